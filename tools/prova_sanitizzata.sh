#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The reliability stage: the game logic and its tests built with
# AddressSanitizer and UndefinedBehaviorSanitizer in build-san/ (no window,
# no benchmarks), then the unit tests, the short soak of simulated hands and
# the fuzz corpus run there. The first finding fails the run.
#   tools/prova_sanitizzata.sh          what CI runs, a few minutes
#   tools/prova_sanitizzata.sh --lunga  the long soak too: 100,000 hands
set -euo pipefail
cd "$(dirname "$0")/.."
lunga=0
[ "${1:-}" = "--lunga" ] && lunga=1
tools/dipendenze.sh
# -O1 as the sanitizers advise, and line tables only: half the build time of -O2 -g.
cmake -S . -B build-san -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DCARTAVOLO_SANITIZE=ON \
  -DCARTAVOLO_GUI=OFF -DCARTAVOLO_BENCH=OFF
cmake --build build-san -j"$(nproc)"
export ASAN_OPTIONS=abort_on_error=1:detect_stack_use_after_return=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
if [ "$lunga" -eq 1 ]; then
  CARTAVOLO_MARATONA=100000 build-san/bin/cartavolo_tests --gtest_filter='Maratona.*'
fi
ctest --test-dir build-san --output-on-failure -j"$(nproc)"
