#include "mainwin/MapChartSource.h"

#include "core/Numbers.h"
#include "image/MapCellRules.h"

namespace mainwin {

double MapChartSource::value(int row, int series) const {
    const int i = block_.cellByte(row, series);
    if (i < 0 || i >= int(bytes_->size())) return 0;
    const uint8_t b = (*bytes_)[size_t(i)];
    // The value its grid cell shows.
    return core::numberValue(cells_ == Cells::Fuel ? image::fuelCellText(b) : image::ignitionCellText(b));
}

} // namespace mainwin
