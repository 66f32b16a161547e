#pragma once
// Where each property of a sensor definition (one row of Log_Sens_Def_Tab) sits.
// A table sensor keeps its 33 points where a linear one keeps gain and offset.
namespace logging {

inline constexpr int kPropNumber = 0;
inline constexpr int kPropName = 1;
inline constexpr int kPropKind = 2; // "LIN", "L2C", "Tab"/"TAB", "Status1", "Status2"
inline constexpr int kPropInputUnit = 3;
inline constexpr int kPropUnit = 4;
inline constexpr int kPropDecimals = 5;
inline constexpr int kPropGain = 6;
inline constexpr int kPropOffset = 7;
inline constexpr int kPropMin = 8; // limits of the reverse conversion
inline constexpr int kPropMax = 9;

inline constexpr int kPropFirstPoint = 6; // point j of a table sensor is property 6 + j
inline constexpr int kTablePoints = 33;
inline constexpr int kCountsPerPoint = 1024; // point j stands at raw 1024 * j

} // namespace logging
