// SPDX-License-Identifier: GPL-3.0-or-later
// The files are Windows-1252 text; the program's strings are UTF-8. A
// character that has no place in the other encoding is an error: nothing is
// ever replaced by a "?".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cartavolo {

// UTF-8 to Windows-1252 bytes; nothing when a character cannot be encoded or
// the text is not valid UTF-8.
std::optional<std::string> a_cp1252(std::string_view utf8);

// Windows-1252 bytes to UTF-8; nothing for the five bytes the code page leaves
// undefined (81, 8D, 8F, 90, 9D).
std::optional<std::string> da_cp1252(std::string_view cp1252);

}  // namespace cartavolo
