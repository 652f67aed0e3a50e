// SPDX-License-Identifier: GPL-3.0-or-later
// How numbers and texts stand in the two files. Numbers are written in the
// print convention: a blank where a minus sign would stand, the number, a
// blank. Reading takes the first input item of a line: leading blanks
// skipped, a number ends at a blank, a comma or the line end, a text at a
// comma or the line end, a quoted text at its closing quote.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cartavolo {

// A single in the print convention: up to 7 significant digits, no fraction
// when whole, "." as the decimal separator (as the reader expects it on any
// system), no zero before the point (" .5 ").
std::string numero_stampato(float v);

// The line's first item as a decimal number; nothing when the item is empty or
// not a number (NaN, infinity and out-of-range values included).
std::optional<double> leggi_numero(std::string_view riga);

// The line's first item as text. A quoted item without its closing quote
// gives nothing.
std::optional<std::string_view> leggi_testo(std::string_view riga);

}  // namespace cartavolo
