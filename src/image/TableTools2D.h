#pragma once
// The 2-D table tools' rules as pure functions: which table the visible tabs offer,
// which of its rows a grid selection covers, and the byte each tool makes of a row.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace image::tools2d {

enum class Table { IgnitionComp, FuelMap, FuelRpm, Lambda, Pwm };

struct Target {
    Table table;
    int first; // image byte of table row 1
    int rows;
    int pwmMap = 0; // 1..4 on a PWM map
};

// The tab shown by the main tab set and by its ignition, fuel and PWM tab sets.
struct VisibleTabs {
    int main = 0;
    int ignition = 0;
    int fuel = 0;
    int pwm = 0;
};
// Nothing where the visible page holds no 2-D table.
std::optional<Target> target(const VisibleTabs &tabs, int fuelRpmRows, int pwmRows);

// The rows between a grid's Row and RowSel, whichever is the larger.
struct Selection {
    int first;
    int last;
};
Selection selection(int row, int rowSel);
// Image bytes of the selected table rows, top down; grid rows past the table are left out.
std::vector<int> selectedBytes(const Target &t, const Selection &s);

// "+" and "-": one byte unit; nothing at the byte's own limit (the row stays unmarked).
std::optional<uint8_t> stepped(uint8_t byte, int direction);

// The ramps add (steep) or take away (flat) one unit per row from the anchor: the
// first selected row, or the last for the "_L" tools. Clamped to the byte, never skipped.
enum class Ramp { Steep, Flat, SteepL, FlatL };
uint8_t ramped(Ramp ramp, uint8_t byte, int row, const Selection &s);

// Scale by percent about a table's zero byte (ignition 128, fuel 100 or 50), cut
// towards the lower byte.
uint8_t scaledAbout(uint8_t byte, double percent, int zero);
// A duty byte scaled, halves to the even byte.
uint8_t scaledDuty(uint8_t byte, double percent);
// The zero byte of a fuel compensation table on its narrow or wide scale.
int fuelZero(bool wide);

// A sensor's reverse conversion to byte units; empty where there is none.
using Reverse = std::function<std::optional<int>(double)>;
// A sensor value as a byte; empty outside 0..255 (the row then keeps its byte).
std::optional<uint8_t> sensorByte(const Reverse &reverse, double value);

// "Set value": a value in the table's unit as its byte.
uint8_t linearByte(double value, double factor, double offsetExtra, double offset);
// Only the "COMPENSATE %" function (list index 1) stores a fuel compensation value.
std::optional<uint8_t> fuelCompSet(double value, int function, bool wide);
uint8_t dutySet(double value);
// A closed-loop boost target; the sensor's reverse is a whole number already.
std::optional<uint8_t> boostSet(const Reverse &reverse, double value);

} // namespace image::tools2d
