#pragma once
// The developer window's texts of the settings image: plain decimal fields separated by
// TAB, lines ended by CR LF. Pure: the caller passes the image and its marks.
#include <QString>
#include <functional>

#include "image/Image.h"
#include "image/MapBlock.h"

namespace image {

// The byte's eight bits, bit 7 first ("00100001" for 33).
QString bitText(uint8_t value);

// One line per flag byte, in the window's fixed order: number, TAB, bits and legend.
QString flagBytesDump(const Bytes &bytes);
// Bytes 0..1023: number, value, bits and the per-byte note (always "0").
QString allBytesDump(const Bytes &bytes);
// The marked bytes of 0..1010; empty when none is marked.
QString changedBytesDump(const Bytes &bytes, const Bytes &marks);
// The column-count byte and rpm steps, the row-count byte and load steps, an empty line,
// then the cells a load row a line; each entry "address:value" and TAB. Addresses
// outside the image are left out.
QString mapBlockDump(const Bytes &bytes, const MapBlock &block);
// Bytes first..last: number, TAB, value.
QString byteValuesDump(const Bytes &bytes, int first, int last);

// A table as text: the header line, then a line per first index 0..rows-1 with the
// cells of second index 0..cols-1, each followed by TAB (`tabAfterCells` false: none).
QString tableDump(const QString &header, int rows, int cols, const std::function<QString(int, int)> &cell,
                  bool tabAfterCells = true);

} // namespace image
