#include "mainwin/MapChartSource.h"

#include "core/Numbers.h"
#include "image/MapCellRules.h"

namespace mainwin {

void MapChartSource::hold() {
    if (holding() || block_.rows <= 0 || block_.cols <= 0) return;
    heldCols_ = block_.cols;
    for (int r = 1; r <= block_.rows; ++r)
        for (int c = 1; c <= block_.cols; ++c)
            held_.push_back(imageValue(r, c));
}

double MapChartSource::value(int row, int series) const {
    if (!holding()) return imageValue(row, series);
    const size_t i = size_t(row - 1) * size_t(heldCols_) + size_t(series - 1);
    // Points added by a new map size since: on the floor until the chart follows again.
    return series <= heldCols_ && i < held_.size() ? held_[i] : 0;
}

double MapChartSource::imageValue(int row, int series) const {
    const int i = block_.cellByte(row, series);
    if (i < 0 || i >= int(bytes_->size())) return 0;
    const uint8_t b = (*bytes_)[size_t(i)];
    // The value its grid cell shows.
    return core::numberValue(cells_ == Cells::Fuel ? image::fuelCellText(b) : image::ignitionCellText(b));
}

} // namespace mainwin
