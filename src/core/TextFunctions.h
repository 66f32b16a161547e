#pragma once
// Small text helpers shared by every subsystem: cutting a text between markers, the
// fields of a Tab-separated definition line, hexadecimal and binary digits.
// Texts are compared with exact case; positions count from 1 as the callers count.
#include <QString>
#include <cstdint>

namespace core {

// The part of `text` between the first start marker and the first end marker.
// A marker that is empty or missing counts as not found: with only the end marker
// found the result is the text before it, with only the start marker the text after
// it; with neither, or with the end marker not after the start marker, it is empty.
QString Text_between(const QString &text, const QString &startMarker, const QString &endMarker);

// Field `n` (from 1) of a Tab-separated line whose last field ends at ";" or CR.
// A line with fewer fields gives the empty text (and a "WARNING" box in debug
// mode); a field without an end gives the empty text and a "Did not find data no:"
// line in the main window's transfer log.
void Extract_Data(const QString &line, int n, QString &out);

// Value of the first character as a hexadecimal digit ("0".."9", "A".."F", "a".."f"
// give 0..15); other characters give values outside 0..15 by the same arithmetic
// ("G" 16, " " -16). The empty text gives 0.
int16_t Hex_digit_value(const QString &text);
// 16 x the first digit + the second digit; a missing digit counts as 0 ("6" gives 96).
int16_t Hex_byte_value(const QString &text);

// Base-2 digits of n, most significant first, no leading zeros; "" for 0 and for
// any negative n.
QString Binary_string(int n);

} // namespace core
