// Draws the manual's pictures from the program itself, without a screen: the program starts
// on the shipped folder, opens a base map and shows the windows the manual describes, each
// drawn as it would be shown. scripts/manual_pictures.py runs this.
//
//   orvex-shots --dist DIR --out DIR
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <cstdio>
#include <stdexcept>

#include "HeadlessProgram.h"
#include "diagnostics/KV_Log_HS.h"
#include "guide/KV_AutoSetup_frm.h"
#include "logwin/KV_Log.h"
#include "logwin/KV_Sensor_Editor.h"
#include "mainwin/CommPanel.h"
#include "mainwin/FuelPages.h"
#include "mainwin/MainMenus.h"
#include "prefs/KV_prefs.h"
#include "settings/KV_settings.h"
#include "ui/Env.h"
#include "ui/TabControl.h"
#include "ui/qt/Pictures.h"

namespace {

constexpr int kFuelTab = 2;
constexpr int kFuelCalculatorStep = 6;
// The program folder the pictures show.
const QString kProgramFolder = QStringLiteral("/tmp/Orvex");
// The main window's communication panel, in pixels.
const QRect kCommPanel(0, 0, 170, 420);

bool save(const QImage &picture, const QString &out, const char *name) {
    const QString path = QDir(out).filePath(QLatin1String(name));
    // The null test comes first; the .png ending of the name then selects the file format.
    if (picture.isNull() || !picture.save(path)) {
        std::fprintf(stderr, "orvex-shots: could not draw %s\n", name);
        return false;
    }
    return true;
}

// The window is left shown after it is drawn; a caller that wants it gone has to hide it.
template <class F> QImage shown(F &window) {
    window.show();
    return ui::qt::formPicture(window);
}

int drawPictures(const QString &dist, const QString &out) {
    QDir().mkpath(out);
    // Throws when the folder already holds something, which main() turns into exit status 1. It
    // must outlive the windows used below, since its destructor uninstalls the application
    // context.
    headless::HeadlessProgram program(dist, kProgramFolder);
    const mainwin::MainWindowParts main = program.main();
    // Updated with &=, which always evaluates its right side, so after one failed picture the
    // others are still drawn.
    bool ok = true;

    main.comm().Manual_RW_cmd.click();
    ok &= save(ui::qt::formPicture(main.form()).copy(kCommPanel), out, "box_panel.png");
    main.comm().Manual_RW_cmd.click();

    // Both answers must be in place before the menu click. Otherwise the open dialog would return
    // no path, and a yes/no question would get No.
    program.answerOpen(QDir(kProgramFolder).filePath(QStringLiteral("Basemaps/4cyl_NA_1bar_MAP.vpj")));
    program.answer(QStringLiteral("Do you want to use tuning settings"), platform::Answer::Yes);
    main.menus().mnu_OpenProject.click();
    main.mapTabs().setTab(kFuelTab);
    main.fuel().SSTab_Fuel.setTab(0);
    ok &= save(ui::qt::formPicture(main.form()), out, "main_fuel_map.png");

    auto &guide = ui::form<guide::KV_AutoSetup_frm>();
    guide.show();
    guide.Command1.click();
    // The page after Command1 counts as step 1, so Next is clicked five times to reach step 6.
    for (int step = 1; step < kFuelCalculatorStep; ++step)
        guide.Autosetup_next[0].click();
    ok &= save(ui::qt::formPicture(guide), out, "guide_fuel_calculator.png");
    guide.hide();

    ok &= save(shown(ui::form<settings::KV_settings>()), out, "tuning_settings.png");
    ok &= save(shown(ui::form<prefs::KV_prefs>()), out, "pc_settings.png");
    ok &= save(shown(ui::form<logwin::KV_Log>()), out, "log_window.png");
    ok &= save(shown(ui::form<logwin::KV_Sensor_Editor>()), out, "sensor_editor.png");
    ok &= save(shown(ui::form<diagnostics::KV_Log_HS>()), out, "high_speed_logging.png");

    // The lookahead drops just the question answered above; other box texts are joined with the
    // log's error lines.
    const QStringList said = program.newMessages().filter(QRegularExpression(
                                 QStringLiteral("^(?!Do you want to use tuning settings)"))) +
                             program.errorLines();
    if (!said.isEmpty())
        std::fprintf(stderr, "orvex-shots: %s\n", qPrintable(said.join(QStringLiteral(" | "))));
    // Messages are printed for the reader, but the status depends on the pictures alone.
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char **argv) {
    // Qt picks its platform plugin while QApplication is constructed, so this must come before it.
    // A value the caller has set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    // Five counts the program's own name and two option pairs, accepted in this order only.
    if (args.size() != 5 || args[1] != QLatin1String("--dist") || args[3] != QLatin1String("--out")) {
        std::fprintf(stderr, "usage: orvex-shots --dist DIR --out DIR\n");
        return 2;
    }
    // If drawing throws, unwinding destroys the HeadlessProgram first, so its folder is removed
    // before the message is printed.
    try {
        return drawPictures(args[2], args[4]);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "orvex-shots: %s\n", e.what());
        return 1;
    }
}
