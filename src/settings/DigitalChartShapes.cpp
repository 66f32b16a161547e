// The on/off pictures of the digital outputs drawn by moving and colouring their cells;
// the views redraw the moved cells at their next tick.
#include <cmath>

#include "core/ErrorScope.h"
#include "image/ShownImage.h"
#include "settings/DigitalChart.h"
#include "settings/OutputTabs.h"

namespace settings {
namespace {

const QColor kLit(128, 255, 128);

int twips(double v) {
    return int(std::lround(v));
}

} // namespace

void OutputTabs::Update_Digital_chart() {
    core::ErrorScope es(""); // a cell that cannot be set is passed over
    ui::ControlArray<ui::Shape, 9> *const pictures[] = {&Dig1_shape, &Dig2_shape, &Dig3_shape, &Dig4_shape};
    for (int n = 1; n <= 4; ++n) {
        auto &cells = *pictures[n - 1];
        es.step([&] {
            const image::Image image = image::imageOf(cells[0]);
            const int b = digitalBlock(n);
            const DigitalChart chart =
                digitalChart(image.byte(b + 1), image.byte(b + 2), image.byte(b + 3), image.byte(b + 4));
            for (size_t k = 0; k < cells.size(); ++k) {
                const DigitalCell &c = chart.cells[k];
                ui::Shape &shape = cells[k];
                shape.setBackColor(c.lit ? kLit : QColor());
                shape.setLeft(twips(c.left));
                shape.setTop(twips(c.top));
                shape.setWidth(twips(c.width));
                shape.setHeight(twips(c.height));
            }
        });
    }
}

} // namespace settings
