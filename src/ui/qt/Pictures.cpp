/*
 * Each model gets a temporary view, built off screen around a local tick, which is rendered into
 * an image and detached from its model before it is destroyed.
 */
#include "ui/qt/Pictures.h"

#include <memory>

#include "ui/qt/BindSet.h"
#include "ui/qt/Chart2D.h"
#include "ui/qt/CustomPlot.h"
#include "ui/qt/FormWindow.h"
#include "ui/qt/RedrawTick.h"

namespace ui::qt {

QImage chartPicture(Chart &chart) {
    RedrawTick tick;
    BindSet set(tick);
    std::unique_ptr<QWidget> w(bindChart2D(chart, nullptr, set));
    set.detach();
    // A plot renders itself at its widget's size.
    if (auto *plot = dynamic_cast<QCustomPlot *>(w.get()))
        return plot->toPixmap(w->width(), w->height()).toImage();
    return w->grab().toImage();
}

QImage formPicture(Form &form) {
    RedrawTick tick;
    FormWindow window(form, tick);
    tick.flush();
    const QImage picture = window.grab().toImage();
    window.detach();
    return picture;
}

} // namespace ui::qt
