#pragma once
// A setting bar of the main window. Its handler stores the value itself (it is also
// called directly to redraw the bar's text and charts), and a value that differs from
// its byte is marked and written even while the full refresh sets the bar.
#include "image/ByteScroll.h"

namespace mainwin {

class MainScroll : public image::ByteScroll {
public:
    explicit MainScroll(ui::Row &row) : image::ByteScroll(row) { marksDuringRefresh_ = true; }

protected:
    void attachHandler(const ui::Row &r) override { onChange = r.handler(); }
};

} // namespace mainwin
