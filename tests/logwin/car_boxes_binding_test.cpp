// The car boxes are views of their log-settings cells, typed and clicked as a user does:
// an edit writes its cell, which the calculation reads, and a change of the cells by the
// document (a settings load) draws the boxes again.
#include <gtest/gtest.h>

#include <QTest>

#include "LogWindowFixture.h"
#include "logwin/KV_CarSettings.h"
#include "logwin/LogSignalSelector.h"
#include "project/ProjectDocument.h"
#include "support/QtViews.h"
#include "support/TextFit.h"
#include "ui/qt/FormWindow.h"
#include "ui/qt/QtViewHost.h"

using namespace testing_support;

namespace {

class CarBoxes : public LogWindowFixture {
protected:
    CarBoxes() : views(installQtViews()) {}
    QWidget *widget(ui::Form &form, ui::Control &control) {
        ui::qt::flushRedraws();
        ui::qt::FormWindow *window = views->windowOf(form);
        return window ? window->widgetOf(control) : nullptr;
    }
    // A box's text replaced as a user does it: all of it selected, the new text typed.
    void type(ui::Form &form, ui::TextBox &box, const QString &text) {
        QWidget *w = widget(form, box);
        ASSERT_NE(w, nullptr);
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w, text);
        ui::qt::flushRedraws();
    }
    // A click on an option's round mark (its wide box takes no click beyond the caption).
    void click(ui::Form &form, ui::Control &option) {
        QWidget *w = widget(form, option);
        ASSERT_NE(w, nullptr);
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
        ui::qt::flushRedraws();
    }
    logging::LogState &tables() { return app().log; }
    ui::qt::QtViewHost *views;
};

TEST_F(CarBoxes, CarWindowBoxesWriteTheirCellsAndAreDrawnFromThem) {
    auto &tab = tables().Log_Settings_Tab;
    tab[12][2] = "1100";
    auto &car = ui::form<logwin::KV_CarSettings>();
    EXPECT_EQ(car.txt_Weight.text(), "1100") << "a new window shows the cells";
    car.show();
    app().logView.Log_controls_ready = true;

    const struct {
        const char *name;
        ui::TextBox &box;
        int row, cell;
        const char *typed;
        QString logging::CarData::*value;
    } boxes[] = {
        {"weight", car.txt_Weight, 12, 2, "1250", &logging::CarData::txt_Weight},
        {"maximum hp", car.txt_Max_Hp, 12, 4, "650", &logging::CarData::txt_Max_Hp},
        {"frontal area", car.txt_FrontalArea, 12, 7, "2.4", &logging::CarData::txt_FrontalArea},
    };
    for (const auto &b : boxes) {
        SCOPED_TRACE(b.name);
        tables().Unsaved_Log_File = tables().Changed_LogMem_Sensors = false;
        type(car, b.box, b.typed);
        EXPECT_EQ(tab[size_t(b.row)][size_t(b.cell)], b.typed);
        EXPECT_EQ(tables().carData().*b.value, b.typed) << "the calculation reads the cell";
        EXPECT_TRUE(tables().Unsaved_Log_File && tables().Changed_LogMem_Sensors);
    }
    type(car, car.txt_Gearing[3], "15.5");
    EXPECT_EQ(tab[8][4], "15.5");
    EXPECT_EQ(tables().carData().txt_Gearing[3], "15.5");

    click(car, car.Weight_option[1]);
    EXPECT_EQ(tab[10][2], "lbs");
    EXPECT_EQ(tab[12][2], "2756") << "the converted weight goes with its unit";
    EXPECT_EQ(tables().carData().Weight_option, 1);

    // The document's change of the cells (a log setup's load) draws the boxes and stores nothing.
    tab[12][2] = "900";
    tab[10][2] = "kg";
    tab[8][4] = "16";
    tables().Unsaved_Log_File = false;
    project::document().takeStoredView();
    EXPECT_EQ(car.txt_Weight.text(), "900");
    EXPECT_TRUE(car.Weight_option[0].value());
    EXPECT_EQ(car.txt_Gearing[3].text(), "16");
    EXPECT_EQ(tab[12][2], "900");
    EXPECT_FALSE(tables().Unsaved_Log_File);
}

// A car window made before any project is read shows the design's texts; the gearing in
// another speed unit is shown as the design's figures are, whole in its box, and the way
// back gives the figures again.
TEST_F(CarBoxes, GearingInAnotherUnitIsRoundedAsTheDesignsFiguresAndFitsItsBox) {
    auto &car = ui::form<logwin::KV_CarSettings>();
    EXPECT_EQ(car.txt_Unitname.text(), "Unit name");
    const logging::CarData design;
    for (size_t g = 1; g <= 6; ++g)
        EXPECT_EQ(car.txt_Gearing[g].text(), design.txt_Gearing[g]) << g;
    car.show();
    app().logView.Log_controls_ready = true;
    const struct {
        int option;
        std::array<const char *, 6> gearing;
    } units[] = {
        {1, {"4.8", "6.6", "9.2", "12", "16.6", "23"}},
        {2, {"2.14", "2.95", "4.11", "5.36", "7.42", "10.28"}},
        {0, {"7.72", "10.62", "14.81", "19.31", "26.72", "37.01"}},
    };
    for (const auto &u : units) {
        SCOPED_TRACE(u.option);
        click(car, car.Speed_option[size_t(u.option)]);
        for (size_t g = 1; g <= 6; ++g) {
            EXPECT_EQ(car.txt_Gearing[g].text(), u.gearing[g - 1]) << g;
            EXPECT_EQ(tables().Log_Settings_Tab[8][g + 1], u.gearing[g - 1]) << g;
            EXPECT_EQ(textMisfit(*widget(car, car.txt_Gearing[g])), "") << g;
        }
    }
}

TEST_F(CarBoxes, SmoothingBoxesAndGearOptionsWriteTheirCellsAndAreDrawnFromThem) {
    auto &tab = tables().Log_Settings_Tab;
    auto &w = log();
    auto &selector = w.selector();
    w.show();
    app().logView.Log_controls_ready = true;

    type(w, selector.txt_FIR[1], "9");
    EXPECT_EQ(tab[17][3], "6") << "a factor is stored at Enter";
    EXPECT_EQ(tables().carData().txt_FIR[1], "6");
    QTest::keyClick(widget(w, selector.txt_FIR[1]), Qt::Key_Return);
    EXPECT_EQ(tab[17][3], "9");
    EXPECT_EQ(tables().carData().txt_FIR[1], "9");
    EXPECT_TRUE(tables().Unsaved_Log_File);

    click(w, selector.Gear_option[2]);
    EXPECT_EQ(tab[8][8], "3");
    EXPECT_EQ(tables().carData().Gear_option, 3);

    tab[17][3] = "4";
    tab[8][8] = "6";
    project::document().takeStoredView();
    EXPECT_EQ(selector.txt_FIR[1].text(), "4");
    EXPECT_TRUE(selector.Gear_option[5].value());
    EXPECT_EQ(tables().carData().Gear_option, 6);
}

} // namespace
