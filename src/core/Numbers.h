#pragma once
// Numbers as the program reads and writes them: the leading-number parse of typed
// and stored texts, the byte clamp, rounding, display formats and plain number text.
// Every text made here uses "." as its decimal point, whatever the user's locale.
#include <QString>
#include <cstdint>
#include <optional>

namespace core {

// The number parse: the number a text starts with. Leading blanks (space, tab, CR,
// LF) are skipped, then an optional sign, decimal digits with at most one "." and an
// optional exponent ("E" or "e", optional sign, digits). Reading stops at the first
// character that cannot continue the number. A text without such a number, or with
// one beyond the double range, gives 0; `found` tells whether a number was there.
double numberValue(const QString &text, bool *found = nullptr);

// The whole text as one number (blanks around it allowed, "." as decimal point);
// nothing when anything else is in it ("12abc", "", "1,5"). For values that must be
// numbers, such as a stored preference read into a numeric variable.
std::optional<double> wholeNumber(const QString &text);

// The number parse after every "," has become "."; never fails (0 instead).
double Comma_val(const QString &text);

// A typed number with a decimal comma. The empty text gives 0 and is left alone;
// otherwise the first "," in the caller's text becomes "." and its leading number is
// the result. A number argument is read through its own plain text.
double val_chk(QString &value);
double val_chk(const QString &value);
double val_chk(double value);

// The clamp of a value to an image byte: above 255 gives 255, below 0 gives 0, then
// the integer part of value + 0.001 (so 12.9995 gives 13). A caller's variable gets
// the clamped value back (a value inside 0..255 stays as it was); an empty text
// counts as 0, a text or a number that is not a number as 255 (with a "Byte chk"
// line in the debug log).
uint8_t byte_chk(double &value);
uint8_t byte_chk(const double &value);
uint8_t byte_chk(QString &value);
uint8_t byte_chk(const QString &value);

// x minus the largest whole number not above x: 0 <= result < 1.
double Frac_part(double x);

// Rounding on the value's 15-significant-digit decimal form (the digits a user
// sees), so 2.675 is a half at two decimals. Halves go to the even neighbour.
double roundHalfEven(double x, int decimals = 0);
// As above, halves away from zero (the rule of the display formats).
double roundHalfAway(double x, int decimals = 0);

// A value in a display format: "0", "0.0", "0.00" or "0.000" (the number of "0"
// after the point is the number of decimals). Halves go away from zero and a
// value that rounds to zero never shows a minus sign. An empty or unknown
// pattern gives the plain number text.
QString formatNumber(double value, const QString &pattern);
// The same with the number of decimals given directly (0 and more).
QString formatDecimals(double value, int decimals);

// The plain (general) text of a number: up to 15 significant digits, no trailing
// zeros, no grouping ("62.5", "16000", "0.0032", "-1.5"); exponent form only for
// magnitudes from 1E+15 and below 1E-04.
QString plainNumber(double value);

} // namespace core
