#pragma once
// A 3-D map block as a chart reads it: rows are load points, series rpm points, values
// the cells' shown values, straight from the image. The refresh tells it the block and
// the axis texts it drew.
#include <QString>
#include <vector>

#include "image/Image.h"
#include "image/MapBlock.h"
#include "ui/ChartSource.h"

namespace mainwin {

class MapChartSource : public ui::ChartSource {
public:
    enum class Cells { Fuel, Ignition };
    MapChartSource(const image::Bytes &bytes, Cells cells) : bytes_(&bytes), cells_(cells) {}

    void setBlock(const image::MapBlock &block) { block_ = block; }
    void setLabels(std::vector<QString> rpm, std::vector<QString> load) {
        rpm_ = std::move(rpm);
        load_ = std::move(load);
    }

    // A chart switched off keeps the values it showed: `hold` keeps them (once), until
    // `follow` reads the image again.
    void hold();
    void follow() { held_.clear(); }
    bool holding() const { return !held_.empty(); }

    int rowCount() const override { return block_.rows; }
    int seriesCount() const override { return block_.cols; }
    double value(int row, int series) const override;
    QString seriesLabel(int series) const override { return labelOf(rpm_, series); }
    QString rowLabel(int row) const override { return labelOf(load_, row); }

private:
    static QString labelOf(const std::vector<QString> &texts, int i) {
        return i >= 1 && i <= int(texts.size()) ? texts[size_t(i - 1)] : QString();
    }
    const image::Bytes *bytes_;
    Cells cells_;
    image::MapBlock block_;
    std::vector<QString> rpm_, load_;
    // Row by row, as the block stood when held.
    std::vector<double> held_;
    int heldCols_ = 0;
    double imageValue(int row, int series) const;
};

} // namespace mainwin
