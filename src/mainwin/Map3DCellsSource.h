#pragma once
// The 3-D map window's cells as its chart reads them: rows are the RPM points, series
// the load points, an empty or text cell no point. It keeps the cells it was given, so
// the chart stays as last drawn while the window's array is computed anew.
#include <cmath>
#include <limits>

#include "core/Numbers.h"
#include "image/Map3DData.h"
#include "ui/ChartSource.h"

namespace mainwin {

class Map3DCellsSource : public ui::ChartSource {
public:
    void setCells(const image::Map3DCells &cells) { cells_ = cells; }
    int rowCount() const override { return std::max(0, cells_.points() - 1); }
    int seriesCount() const override { return std::max(0, cells_.loads() - 1); }
    double value(int row, int series) const override {
        const auto v = core::wholeNumber(cells_.at(row, series));
        return v ? *v : std::numeric_limits<double>::quiet_NaN();
    }
    QString seriesLabel(int series) const override { return cells_.at(0, series); }
    QString rowLabel(int row) const override { return cells_.at(row, 0); }

private:
    image::Map3DCells cells_;
};

} // namespace mainwin
