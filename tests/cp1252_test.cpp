// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/cp1252.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace cartavolo
