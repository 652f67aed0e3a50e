// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/nome_giocatore.h"

#include <gtest/gtest.h>

#include "storage/cp1252.h"

namespace cartavolo {
namespace {

TEST(Cp1252, ConvertsBothWaysAndRefusesWhatItCannotHold) {
  EXPECT_EQ(a_cp1252("Player£11€è"), std::string("Player\xA3"
                                                 "11\x80\xE8"));
  EXPECT_EQ(da_cp1252("\xA3\x80\xE8"), "£€è");
  EXPECT_EQ(a_cp1252(""), "");
  // Never a "?": a character outside the code page, broken UTF-8, an undefined byte.
  EXPECT_EQ(a_cp1252("Łukas"), std::nullopt);
  EXPECT_EQ(a_cp1252("Ann\xFF"), std::nullopt);
  EXPECT_EQ(da_cp1252("Ann\x81"), std::nullopt);
}

TEST(NomeGiocatore, TheNameBoxRules) {
  struct Caso {
    const char* nome;
    EsitoNome esito;
  };
  const Caso casi[] = {
      {"Anna", EsitoNome::accettato},       {"Player", EsitoNome::accettato},
      {"maria", EsitoNome::accettato},   // the comparison is case-sensitive
      {"Zoë-Lu", EsitoNome::accettato},  // six characters, seven UTF-8 bytes
      {"Ann", EsitoNome::lunghezza},        {"Abcdefg", EsitoNome::lunghezza},
      {"", EsitoNome::lunghezza},           {"Marian", EsitoNome::nome_computer},
      {"XMaria", EsitoNome::nome_computer}, {"Matteo", EsitoNome::nome_computer},
      {"Carlo1", EsitoNome::nome_computer}, {"An,na", EsitoNome::caratteri},
      {"An\"na", EsitoNome::caratteri},     {"An£na", EsitoNome::caratteri},
      {"Ann\r\na", EsitoNome::caratteri},   {"An\tna", EsitoNome::caratteri},
      {" Anna", EsitoNome::caratteri},      {"Łukas", EsitoNome::caratteri},
  };
  for (const Caso& c : casi) {
    EXPECT_EQ(esamina_nome(c.nome), c.esito) << c.nome;
    EXPECT_EQ(nome_accettabile(c.nome), c.esito == EsitoNome::accettato) << c.nome;
  }
  // What the box may hold while it is typed: a short name is fine, a bad character is not.
  EXPECT_TRUE(testo_ammesso("An"));
  EXPECT_TRUE(testo_ammesso(""));
  EXPECT_FALSE(testo_ammesso("A,"));
}

}  // namespace
}  // namespace cartavolo
