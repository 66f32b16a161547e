// The full refresh's frame: its steps in order, the guard against running inside
// itself, the flags it holds for its run and its two report points.
#include "core/CoreState.h"
#include "core/Failure.h"
#include "core/ImageSize.h"
#include "image/ImageState.h"
#include "mainwin/MainWindowParts.h"
#include "settings/SettingsFixture.h"
#include "support/MapLayoutCalls.h"
#include "support/RefreshProbe.h"

namespace {

using testing_support::SettingsFixture;

// The tuning window's closing steps, then the steps still recorded, in the refresh's order.
const QStringList kTuningSteps{"Update_Option_buttons", "Update_Digital_and_engine", "Update_Crank_view"};

QStringList refreshCalls() {
    return kTuningSteps + testing_support::refreshCalls();
}

class FullRefresh : public SettingsFixture {
protected:
    FullRefresh() {
        app().debugLog.open(programFile("Debug_file.log"));
        main().setEntryHook([this](const QString &op) { onStep(op); });
        // The tuning window's other steps are only offered to the hook.
        probe.onStep = [this](const QString &op) {
            if (kTuningSteps.contains(op))
                onStep(op);
            else if (hook)
                hook(op);
        };
    }
    mainwin::MainWindowParts main() { return {}; }
    void onStep(const QString &op) {
        calls << op;
        undoSuppressed[op] = app().mainwin.Undo_suppress;
        if (hook) hook(op);
    }
    QStringList errorLines() { return debugLines().filter("Error in"); }

    std::function<void(const QString &)> hook;
    std::map<QString, bool> undoSuppressed;
    testing_support::RefreshProbe probe;
};

TEST_F(FullRefresh, RunsItsStepsInOrderWithTheUndoListStillUntilTheCrankView) {
    main().Update_All();
    EXPECT_EQ(calls, refreshCalls());
    for (const QString &step : refreshCalls())
        EXPECT_EQ(undoSuppressed[step], step != "Update_Crank_view") << step.toStdString();
    EXPECT_FALSE(core().Update_All_running);
    EXPECT_FALSE(app().mainwin.Undo_suppress);
    EXPECT_TRUE(errorLines().isEmpty()) << errorLines().join(" | ").toStdString();
}

TEST_F(FullRefresh, ACallFromInsideReturnsAtOnceAndTheOuterRefreshGoesOn) {
    for (bool callerSuppressed : {false, true}) {
        SCOPED_TRACE(callerSuppressed);
        calls.clear();
        int nested = 0;
        hook = [&](const QString &op) {
            if (op != "Update_Option_buttons") return;
            ++nested;
            EXPECT_TRUE(core().Update_All_running);
            main().Update_All();
            EXPECT_TRUE(core().Update_All_running) << "the inner call leaves the flag to the outer one";
        };
        app().mainwin.Undo_suppress = callerSuppressed; // as undo and redo leave it
        main().Update_All();
        EXPECT_EQ(nested, 1);
        EXPECT_EQ(calls, refreshCalls());
        EXPECT_FALSE(core().Update_All_running);
        EXPECT_FALSE(app().mainwin.Undo_suppress);
    }
}

TEST_F(FullRefresh, ABarHandlerItFiresMayAskForARefreshThatDoesNotRun) {
    main().Update_All();
    auto &bar = window().tabs().scroll.byIndex(7);
    int fired = 0;
    bar.onChange = [&, h = bar.onChange] {
        ++fired;
        h();
        main().Update_All();
    };
    image::imageState().CardBytes[7] = uint8_t(bar.value() + 1);
    calls.clear();
    main().Update_All();
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(calls, refreshCalls()) << "one refresh, to its end";
    EXPECT_FALSE(core().Update_All_running);
}

TEST_F(FullRefresh, AFailingStepIsReportedOnceAtTheNextReportPointAndLaterStepsRun) {
    const struct {
        QStringList failing;
        QStringList lines;
    } cases[] = {
        // Two failures before the first report point: the latest is the one reported.
        {{"showPwm2FuelCorr", "Update_Crank_view"}, {"Error in Update Allsecond"}},
        {{"showFuelConsumption"}, {"Error in Update Allfirst"}},
        // One at each report point.
        {{"showPwmOptions", "showFuelConsumption"},
         {"Error in Update Allfirst", "Error in Update Allsecond"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.failing.join(' ').toStdString());
        const qsizetype before = errorLines().size();
        calls.clear();
        hook = [&](const QString &op) {
            const qsizetype k = c.failing.indexOf(op);
            if (k >= 0) core::fail(k == 0 ? "first" : "second");
        };
        main().Update_All();
        EXPECT_EQ(calls, refreshCalls());
        EXPECT_EQ(errorLines().mid(before), c.lines);
        EXPECT_FALSE(core().Update_All_running);
        EXPECT_FALSE(app().mainwin.Undo_suppress);
    }
}

TEST_F(FullRefresh, ShowsTheImageWithoutMarkingOrWritingIt) {
    auto &bytes = image::imageState().CardBytes;
    // The first refresh chooses the window's options, and the handlers of the digital
    // inputs mark what they mirror: from then on only values are shown.
    main().Update_All();
    image::imageState().CardByte_marks.fill(0);
    calls.clear();
    bytes[7] = 120;
    bytes[643] = 33;
    const auto image = bytes;
    main().Update_All();
    EXPECT_EQ(window().tabs().scroll.byIndex(7).value(), 120);
    EXPECT_EQ(window().tabs().scroll.byIndex(643).value(), 33);
    EXPECT_TRUE(image::imageState().CardBytes == image);
    for (int i = 0; i < core::kImageSize; ++i)
        ASSERT_EQ(image::imageState().CardByte_marks[size_t(i)], 0) << i;
    EXPECT_EQ(callsOf("Write_Fast_while_logging"), 0);
}

} // namespace
