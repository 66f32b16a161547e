#pragma once
// The table limits: the range a value of the 2-D table in view may take in display
// units and the rule from a display value to its byte, byte_chk(value x Table_factor +
// Table_offset_extra + Table_offset). Each rule below writes only the fields its
// table sets; the others keep what the previous one left.
#include <QString>
#include <optional>

namespace mainwin {

struct TableLimits {
    double Table_max = 0;
    double Table_min = 0;
    double Table_factor = 0;
    double Table_offset = 0;
    double Table_offset_extra = 0;
};

namespace limits {

void setEncoding(TableLimits &l, double factor, double offset);
// The ignition compensation table.
void igmap(TableLimits &l);
// The rpm table of the ignition sub-tabs: by the dataset and bits 4 and 5 of byte 44.
void igrpm(TableLimits &l, int datasetId, int byte44);
// A fuel compensation table by the function's list index and its scale; an index
// outside 0..2 changes nothing.
void fuelComp(TableLimits &l, int functionIndex, bool wide);
void fuelrpm(TableLimits &l);
// A PWM map: duty in per cent, or the boost sensor's range (`boostRange`, empty where
// it has no sensor: the limits then stay) with closed-loop boost.
struct BoostRange {
    std::optional<double> low;
    std::optional<double> high;
};
void pwmDuty(TableLimits &l);
void pwmBoost(TableLimits &l, const BoostRange &boostRange);
// The PWM1 compensation by the dataset, without closed-loop boost.
void pwmRpm(TableLimits &l, int datasetId);

// The text a limit box shows: the plain number, or two decimals for the boost range.
QString limitText(double value);
QString boostLimitText(double value);
// The "Set value" text held inside the limits; a text within them stays as typed.
QString setValueText(const QString &text, const TableLimits &l);

} // namespace limits
} // namespace mainwin
