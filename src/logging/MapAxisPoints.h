#pragma once
// The break-points of a 3-D map's axes as every view shows them (the map grids, the axis
// grids, the 3-D charts, the map conversion and the map generators): rpm = 62.5 x point,
// load = the load sensor's conversion of 128 x point.
#include <QString>
#include <optional>
#include <vector>

#include "image/MapBlock.h"
#include "logging/LogState.h"

namespace logging {

// An rpm point as a whole number of rpm, halves up (1 shows "63", 255 "15938").
QString rpmText(int point);
// A load point through the sensor of `slot` in `log`'s definitions, rounded to the
// sensor's decimals; empty where the slot has no sensor definition (RPM among them).
std::optional<double> loadOfPoint(const LogState &log, int slot, int point);

std::vector<QString> rpmAxisTexts(const image::Image &image, const image::MapBlock &block);
// Number texts with the sensor's decimals (plain numbers where it names none); empty
// texts where the slot has no sensor.
std::vector<QString> loadAxisTexts(const LogState &log, const image::Image &image,
                                   const image::MapBlock &block, int slot);

// The break-points 1..N as numbers, as the grids show them: the rpm axis in whole rpm,
// the load axis through the sensor of `slot` (empty points where the slot has none).
std::vector<std::optional<double>> rpmBreakPoints(const image::Image &image, const image::MapBlock &block);
std::vector<std::optional<double>> loadBreakPoints(const LogState &log, const image::Image &image,
                                                   const image::MapBlock &block, int slot);

// The load one step of `step` covers on the sensor of `slot`: conversion(128 x step) -
// conversion(0); empty without a sensor.
std::optional<double> loadStepValue(const LogState &log, int slot, int step);
// The unit of the sensor of `slot`; empty where the slot has no sensor definition.
std::optional<QString> loadUnit(const LogState &log, int slot);

} // namespace logging
