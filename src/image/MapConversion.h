#pragma once
// The fuel and ignition 3-D maps as values: the byte codes of typed and converted cell
// values, and the conversion of a saved map (its texts, as the conversion window shows
// them) onto new break-points by linear interpolation, first along rpm, then along load.
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace image {

// How a map's cells stand for values.
struct MapCodec {
    // The cell text of a byte (also what the main grids show).
    QString (*text)(uint8_t b);
    // A computed value to its byte, halves to even.
    uint8_t (*encode)(double v);
    // A typed or pasted text to its byte (the inverse of the texts, 0.001 tolerance).
    uint8_t (*typed)(const QString &text);
    // A typed text at or beyond the map's limit becomes the limit's text.
    QString (*cap)(const QString &text);
};

// Injection time: 0 ms, 1 + 0.06 b for 1..24, 0.1 b from 25; limit 25.5 ms.
extern const MapCodec kFuelCodec;
// 0.2 degrees a unit; limit 51 degrees.
extern const MapCodec kIgnitionCodec;

// A computed injection time in ms to its byte by the rule of typed texts (the quotient
// cut after the clamp's 0.001 tolerance).
uint8_t fuelTimeByte(double ms);

// A map as saved: its rpm and load labels and its cell texts, load row by load row.
struct SavedMap {
    std::vector<QString> rpm;
    std::vector<QString> load;
    std::vector<QString> cells;

    int cols() const { return int(rpm.size()); }
    int rows() const { return int(load.size()); }
    // Load row r, rpm column c, both 1-based.
    const QString &cell(int r, int c) const { return cells[size_t((r - 1) * cols() + (c - 1))]; }
};

// The map on the new rpm axis and the saved load axis (saved rows x new columns), and
// the map on both new axes (new rows x new columns), row by row. A cell no bracket
// reached (only where saved labels are no numbers) is empty and keeps its byte.
struct ConvertedMap {
    int cols = 0;
    std::vector<std::optional<uint8_t>> step1;
    std::vector<std::optional<uint8_t>> cells;
};

// Resamples `saved` onto the new break-points. Along each axis the first saved bracket
// P < x <= Q decides; a break-point at or below the first saved one holds the first
// saved column (or row), one above the last holds the last. Saved labels that are no
// numbers close no bracket; cell texts that are no numbers read as 0.
ConvertedMap convertMap(const SavedMap &saved, const std::vector<double> &rpm,
                        const std::vector<double> &load, const MapCodec &codec);

} // namespace image
