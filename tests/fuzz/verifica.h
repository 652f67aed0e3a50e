// SPDX-License-Identifier: GPL-3.0-or-later
// What the fuzz targets hold true for every input: a failure names the
// property and aborts, which both libFuzzer and the corpus run report.
#pragma once

#include <cstdio>
#include <cstdlib>

#define VERIFICA(condizione)                                                          \
  do {                                                                                \
    if (!(condizione)) {                                                              \
      std::fprintf(stderr, "%s:%d: non vale: %s\n", __FILE__, __LINE__, #condizione); \
      std::abort();                                                                   \
    }                                                                                 \
  } while (0)
