#pragma once
// Per-byte display definitions: a setting byte is shown as (byte - offset) x factor
// in its display format ("0", "0.0", "0.00", "0.000").
#include <QString>

namespace image {

// Stores the byte's default value and its definition; each of the four stores is
// tried on its own (a byte above 1024 keeps its value but gets no definition).
void Set_Cbyte(int address, double defaultValue, double offset, double factor, const QString &format);

// The stand-alone table: sensor slots, bit-field defaults, every display definition
// and the map-block bases.
void Set_StandAlone_ScrollFactors();

// (byte - offset) x factor of image byte `address` (0..1024; others fail).
double Cardbyte_display_value(int address);
// The same value written in the byte's display format.
QString Cardbyte_display_text(int address);
// The same for `value` standing in byte `address` (whichever image it comes from).
double displayValue(int address, int value);
QString displayText(int address, int value);

} // namespace image
