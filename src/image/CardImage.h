#pragma once
// The settings image: its start-up defaults, the bulk clearing of change marks and
// the bit operations the views use on bit fields. Bit 0 is the least significant
// bit; a bit text has 8 characters, bit 7 first ("10001000" is 136).
#include <QString>
#include <cstdint>

namespace image {

// Builds the default image (and, for a stand-alone dataset ID of 200 or more, the
// display definitions and stand-alone presets). Marks are not touched.
void Init_Cardbyte();
// Presets the stand-alone ranges of the image (maps cleared, warning levels set).
void Clear_StandAlone_CardByte();
// Marks of bytes 0..1023 become 0; those of the second kilobyte are kept.
void Clear_Err_Cardbyte();

// Value of an 8-character (or 16-character) bit text: only characters "1" count;
// any other length gives 0.
int16_t Bin_2_Dec(const QString &text);
// 1 when the bit is set, else 0 (also for a failed read).
int16_t Get_CardByte_bit(int address, int bit);
// The byte's 8-character bit text, bit 7 first.
QString Show_Cardbyte_bits(int address);

} // namespace image
