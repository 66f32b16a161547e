#include "logwin/LogWindowLayout.h"

#include <algorithm>

namespace logwin {

LogWindowPlaces layOutLogWindow(int width, int height, const LogPanels &panels) {
    using D = LogDesign;
    LogWindowPlaces p;
    p.files = {50, 250, D::filesWidth, D::filesHeight};
    p.fileInfo = {panels.files ? p.files.left + p.files.width + 50 : 50, 250, D::infoWidth, D::infoHeight};
    const int column = width - D::selectorWidth - 150;
    // The strip runs under the right column where the selector ends above it (or is off);
    // beside a selector that runs down to the window's foot it ends where the chart does.
    const bool selectorBeside = panels.selector && !(panels.controls && width < 14040);
    const int stripWidth = (selectorBeside ? column : width) - 100;
    p.controls = {0, height - D::controlsHeight - 850, stripWidth, D::controlsHeight};

    p.logging = {column, 250, D::columnWidth, D::loggingHeight};
    p.filter = {column, panels.logging ? p.logging.top + p.logging.height + 50 : 250, D::columnWidth,
                D::filterHeight};
    int selectorTop = 100;
    if (panels.filter)
        selectorTop = p.filter.top + p.filter.height + 50;
    else if (panels.logging)
        selectorTop = p.logging.top + p.logging.height + 50;
    // A narrow window ends the selector above the strip; a wide one lets it run past the strip.
    const int selectorHeight =
        panels.controls && width < 14040 ? p.controls.top - selectorTop - 50 : height - selectorTop - 850;
    // A window too small for its panels gives them no height rather than a negative one.
    p.selector = {column, selectorTop, D::selectorWidth, std::max(0, selectorHeight)};
    p.selectorScrollHeight = std::max(0, selectorHeight - D::selectorScrollTop - 900);

    const int chartTop = panels.files ? D::filesHeight + 50 : 250;
    int chartHeight = height - 750;
    if (panels.files) chartHeight -= D::filesHeight;
    if (panels.controls) chartHeight -= D::controlsHeight;
    const int chartWidth = (panels.selector ? p.selector.left : width) - 100;
    chartHeight = std::max(0, chartHeight);
    p.chart = {D::chartLeft, chartTop, chartWidth, chartHeight};
    p.lineData = {D::chartLeft + 250, chartTop + chartHeight - 550, D::lineDataWidth, D::lineDataHeight};
    return p;
}

} // namespace logwin
