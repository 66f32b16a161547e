#include "mainwin/MainWindowLayout.h"

namespace mainwin {
namespace {

// Margins of the pages inside the main tab set at the designed window size.
constexpr int kMainTabsRight = 2900, kMainTabsBottom = 1000;
constexpr int kInnerTabsRight = 90, kInnerTabsBottom = 480;
constexpr int kBackgroundRight = 105, kBackgroundBottom = 480;
constexpr int kVersionAboveBackgroundEnd = 300;
constexpr int kButtonsRight = 90, kButtonsBottom = 560;
constexpr int kTableToolsBottom = 350;
constexpr int kAdjustGap = 10, kAdjustApart = 1000;
constexpr int kChartRight = 240, kChartBottom = 1000;
// HELP's top lies 1300 above the window's bottom; the transfer log ends 60 above it.
constexpr int kTransferLogBottom = 1300 + 60;

void resize(Place &p, int width, int height) {
    if (width < 0 || height < 0) return;
    p.width = width;
    p.height = height;
}

} // namespace

AdjustTops adjustFrameTops(bool bottom, int mainTabsHeight, int tableTools3DTop, int height0, int height1) {
    if (bottom) {
        const int top0 = mainTabsHeight - height0 - kAdjustGap;
        return {top0, top0 - kAdjustApart};
    }
    const int top1 = tableTools3DTop - height1 - kAdjustGap;
    return {top1 - kAdjustApart, top1};
}

MainWindowPlaces layOutMainWindow(int windowWidth, int windowHeight, MainWindowPlaces p) {
    resize(p.mainTabs, windowWidth - kMainTabsRight, windowHeight - kMainTabsBottom);
    const int mainW = p.mainTabs.width, mainH = p.mainTabs.height;

    resize(p.background, mainW - kBackgroundRight, mainH - kBackgroundBottom);
    p.versionLabel.top = p.background.top + p.background.height - kVersionAboveBackgroundEnd;

    // Right-aligned on the "General" page.
    if (mainH - kButtonsBottom >= 0) {
        p.windowButtons.left = mainW - p.windowButtons.width - kButtonsRight;
        p.windowButtons.height = mainH - kButtonsBottom;
    }

    for (Place *tabs : {&p.ignitionTabs, &p.fuelTabs, &p.pwmTabs})
        resize(*tabs, mainW - kInnerTabsRight, mainH - kInnerTabsBottom);

    // The 3-D table tools and the colour panel keep to the bottom of the fuel map page.
    p.tableTools3D.top = p.fuelTabs.height - p.tableTools3D.height - kTableToolsBottom;
    p.colourPanel.top = p.tableTools3D.top;
    const AdjustTops tops = adjustFrameTops(p.mainPage == 0, mainH, p.tableTools3D.top,
                                            p.adjustFrames[0].height, p.adjustFrames[1].height);
    p.adjustFrames[0].top = tops[0];
    p.adjustFrames[1].top = tops[1];

    resize(p.transferLog, p.transferLog.width, windowHeight - p.transferLog.top - kTransferLogBottom);

    for (Place &chart : p.charts)
        resize(chart, mainW - chart.left - kChartRight, mainH - chart.top - kChartBottom);
    return p;
}

} // namespace mainwin
