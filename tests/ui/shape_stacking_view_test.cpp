// The operating point's marker, bars and row frames lie over the map grids they mark;
// shapes drawn as backgrounds stay under the controls on them.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWidget>
#include <cctype>
#include <string>

#include "mainwin/GeneralPage.h"
#include "mainwin/LiveDataPanel.h"
#include "mainwin/MainWindowParts.h"
#include "mainwin/Map3DViews.h"
#include "mainwin/OperatingPointMarks.h"
#include "mainwin/PwmPages.h"
#include "mainwin/Tables2D.h"
#include "support/QtViews.h"
#include "ui/qt/FormWindow.h"

namespace {

using Pick = const ui::Control &(*)(const mainwin::MainWindowParts &);

// Each case names two controls of the main window, and the test checks that the first one's widget
// lies above the second's. The fixture shows the window, the case's two Pick functions fetch the
// controls from it, and the widgets' places in their parent's child list are compared, since Qt
// stacks siblings in that order with the last on top.
struct Stacking {
    std::string what;
    Pick upper, lower;
};

// A lambda without captures converts to the plain function pointer Pick, so the table can name
// controls before any window exists.
#define PICK(expr) [](const mainwin::MainWindowParts &m) -> const ui::Control & { return expr; }

const Stacking kCases[] = {
    {"ignition marker over its grid", PICK(m.operatingPoint().Curser_IGN), PICK(m.maps3d().Ignition_3D_Grid)},
    {"fuel marker over its grid", PICK(m.operatingPoint().Curser_3dfuel), PICK(m.maps3d().Fuel_3D_Grid)},
    {"ignition bar over its grid", PICK(m.operatingPoint().IGN_Curser_frame[3]),
     PICK(m.maps3d().Ignition_3D_Grid)},
    {"fuel bar over its grid", PICK(m.operatingPoint().FUEL_Curser_frame[0]), PICK(m.maps3d().Fuel_3D_Grid)},
    {"PWM row frame over its grid", PICK(m.operatingPoint().Curser_PWM[1]), PICK(m.pwm().PWM_MAP_Grid[1])},
    {"2nd ignition row frame over its grid", PICK(m.operatingPoint().Curser_IGN_2nd),
     PICK(m.tables2d().Ig_2ndMAP_Grid)},
    {"lambda row frame over its grid", PICK(m.operatingPoint().Curser_fuel_table[2]),
     PICK(m.tables2d().Fuel_Lambda_Grid)},
    // Backgrounds keep their place under what is drawn on them.
    {"label over the white background", PICK(m.general().Label5), PICK(m.general().White_background)},
    {"live-data name over its bar", PICK(m.liveData().Log_bar_name[0]), PICK(m.liveData().Log_bar[0])},
};

#undef PICK

class ShapeStacking : public testing_support::QtViewsFixture, public ::testing::WithParamInterface<Stacking> {
protected:
    ShapeStacking() : main(mainwin::MainWindowParts::built()) {
        main.form().show();
        QCoreApplication::processEvents();
        // The base fixture is constructed first, so views can be used here; a null result is left
        // for the test to report.
        window = views->windowOf(main.form());
    }
    mainwin::MainWindowParts main;
    ui::qt::FormWindow *window = nullptr;
};

TEST_P(ShapeStacking, UpperControlStacksAboveLower) {
    ASSERT_NE(window, nullptr);
    QWidget *upper = window->widgetOf(GetParam().upper(main));
    QWidget *lower = window->widgetOf(GetParam().lower(main));
    ASSERT_TRUE(upper && lower);
    // Positions in a child list can be compared only between children of the same parent.
    ASSERT_EQ(upper->parentWidget(), lower->parentWidget()) << "siblings on one page";
    const QObjectList &stack = upper->parentWidget()->children();
    EXPECT_GT(stack.indexOf(upper), stack.indexOf(lower));
}

INSTANTIATE_TEST_SUITE_P(MainWindow, ShapeStacking, ::testing::ValuesIn(kCases), [](const auto &info) {
    std::string name;
    // gtest does not accept spaces or hyphens in test names: "live-data name over its bar" becomes
    // "livedatanameoveritsbar". Cases must still differ after this. The cast matters because
    // isalnum is undefined for negative char values.
    for (char c : info.param.what)
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    return name;
});

} // namespace
