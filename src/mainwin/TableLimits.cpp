/*
 * Fills a TableLimits with the range and byte encoding of one table, and holds typed texts inside
 * that range. Because the rules overwrite a shared struct piecemeal, a caller switching tables
 * must run the rule of the new table before reading any field.
 */
#include "mainwin/TableLimits.h"

#include "core/Numbers.h"

namespace mainwin::limits {
namespace {

constexpr int kStandAloneDataset = 200;

void setRange(TableLimits &l, double max, double min) {
    l.Table_max = max;
    l.Table_min = min;
}

} // namespace

// Clears the extra offset too, so one left by another table cannot shift the new bytes.
void setEncoding(TableLimits &l, double factor, double offset) {
    l.Table_factor = factor;
    l.Table_offset_extra = 0;
    l.Table_offset = offset;
}

// The range spans the whole byte: 25.4 x 5 + 128 = 255 and -25.6 x 5 + 128 = 0.
void igmap(TableLimits &l) {
    setRange(l, 25.4, -25.6);
    setEncoding(l, 5, 128);
}

void igrpm(TableLimits &l, int datasetId, int byte44) {
    if (datasetId >= kStandAloneDataset) {
        setRange(l, 51, 0);
        setEncoding(l, 5, 0);
        return;
    }
    struct Row {
        double max, min, factor;
    };
    // By bit 5 and bit 4 of byte 44.
    static constexpr Row rows[4] = {
        {198, -200, 0.64}, {25.4, -25.6, 5}, {99, -100, 1.281}, {12.7, -12.8, 10}};
    // Byte 44 = 0x20 has bit 5 alone set, which picks row 2: 99 to -100 at factor 1.281.
    const Row &r = rows[(byte44 >> 4) & 3];
    setRange(l, r.max, r.min);
    setEncoding(l, r.factor, 128);
}

// Sets the range alone; factor and offsets stay as they were.
void fuelComp(TableLimits &l, int functionIndex, bool wide) {
    switch (functionIndex) {
    case 0:
        setRange(l, 25.4, 0);
        break;
    case 1:
        setRange(l, wide ? 410 : 155, -100);
        break;
    case 2:
        setRange(l, 0, -25.4);
        break;
    default:
        break;
    }
}

// The top is 199 because 199 x 1.28 = 254.72 fits a byte, while 200 would give 256.
void fuelrpm(TableLimits &l) {
    setRange(l, 199, 0);
    setEncoding(l, 256.0 / 200.0, 0);
}

void pwmDuty(TableLimits &l) {
    setRange(l, 100, 0);
    setEncoding(l, 200.0 / 100.0, 0);
}

void pwmBoost(TableLimits &l, const BoostRange &boostRange) {
    setEncoding(l, 0, 0);
    // Rounded to the two decimals the boxes show.
    if (boostRange.high) l.Table_max = core::Comma_val(boostLimitText(*boostRange.high));
    if (boostRange.low) l.Table_min = core::Comma_val(boostLimitText(*boostRange.low));
}

void pwmRpm(TableLimits &l, int datasetId) {
    if (datasetId >= kStandAloneDataset)
        pwmDuty(l);
    else
        fuelrpm(l);
}

QString limitText(double value) {
    return core::plainNumber(value);
}

QString boostLimitText(double value) {
    return core::formatNumber(value, QStringLiteral("0.00"));
}

// The minimum is tested on the text already capped, so it has the last word. With igmap's limits
// "30" becomes "25.4".
QString setValueText(const QString &text, const TableLimits &l) {
    QString held = text;
    if (core::Comma_val(held) > l.Table_max) held = limitText(l.Table_max);
    if (core::Comma_val(held) < l.Table_min) held = limitText(l.Table_min);
    return held;
}

} // namespace mainwin::limits
