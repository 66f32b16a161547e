#pragma once
// A form holding one chart, large enough for a plot's axes, labels and marks to show.
#include "ui/Chart.h"
#include "ui/Form.h"

namespace testing_support {

class ChartForm : public ui::Form {
public:
    explicit ChartForm(const char *name = "ChartForm", ui::Chart::Kind kind = ui::Chart::Kind::Line2D)
        : ui::Form(name) {
        move(0, 0, 9000, 7000);
        chart.move(150, 150, 7500, 6000);
        chart.kind = kind;
        add({&chart});
    }
    ui::Chart chart{"chart"};
};

} // namespace testing_support
