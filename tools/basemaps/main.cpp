// Writes the base maps that ship in Basemaps/ the way a tuner makes one: the program starts on
// the shipped folder, the engine configuration, the MAP sensor, the map axes and the injector
// offset time are chosen, the setup guide generates the fuel and ignition maps from its
// calculator inputs, and the project is saved. scripts/basemaps.py holds the recipes and runs this.
//
//   orvex-basemaps --dist DIR --recipes FILE --out DIR
//
// FILE is JSON: {"maps": [{"file", "description", "engineConfig" (the configuration's
// number), "mapSensor", "fuelAxes" and "ignitionAxes" ({"rpm": steps, "load": steps}),
// "fuel" (the guide's fuel calculator texts), "ignition" (its four ignition texts)}]}.
// Any message box or failure line stops it with the text on stderr.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <stdexcept>

#include "HeadlessProgram.h"
#include "core/Context.h"
#include "core/CoreState.h"
#include "guide/KV_AutoSetup_frm.h"
#include "image/ByteDefinitions.h"
#include "image/EngineConfig.h"
#include "image/Image.h"
#include "image/MapBlock.h"
#include "logwin/KV_Log.h"
#include "logwin/KV_Log_Setup.h"
#include "logwin/LogFilePanel.h"
#include "mainwin/IgnitionPages.h"
#include "mainwin/MainMenus.h"
#include "settings/KV_settings.h"
#include "ui/Env.h"
#include "ui/TabControl.h"

namespace {

constexpr int kMapChannel = 3;
constexpr int kIgnitionTab = 1;
constexpr int kIgnition3DPage = 0;

[[noreturn]] void stop(const QString &why) {
    throw std::runtime_error(why.toStdString());
}

// Nothing the program says is expected while a base map is made, but its own question.
void quiet(headless::HeadlessProgram &program, const QString &step) {
    const QStringList said = program.newMessages();
    const QStringList failed = program.errorLines();
    if (!said.isEmpty() || !failed.isEmpty())
        stop(step + QStringLiteral(": ") + (said + failed).join(QStringLiteral(" | ")));
}

// A generator's one question before it replaces its map, answered Yes; nothing else said.
void generated(headless::HeadlessProgram &program, const QString &step, const QString &map) {
    const QStringList said = program.newMessages();
    const QString question = QStringLiteral("Replace the %1 map?").arg(map);
    if (said.size() != 1 || !said[0].contains(question))
        stop(step + QStringLiteral(": no question ") + question + QStringLiteral(" | ") +
             said.join(QStringLiteral(" | ")));
    quiet(program, step);
}

QString text(const QJsonObject &o, const char *key) {
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isString()) stop(QStringLiteral("the recipe has no text \"%1\"").arg(QLatin1String(key)));
    return v.toString();
}

void chooseEngine(int number) {
    auto &tuning = ui::form<settings::KV_settings>();
    const auto entry = image::entryOfNumber(core::state().Engine_Config_Tab,
                                            tuning.engine().Engine_setup_combo.listCount(), number);
    if (!entry) stop(QStringLiteral("no engine configuration %1").arg(number));
    tuning.engine().Engine_setup_combo.setListIndex(*entry);
}

// The steps as a user sets them in the tuning window's axis tables.
void layAxes(const image::MapBlock &block, const QJsonObject &axes, const QString &map) {
    const QJsonArray rpm = axes.value(QStringLiteral("rpm")).toArray();
    const QJsonArray load = axes.value(QStringLiteral("load")).toArray();
    if (rpm.size() != block.cols || load.size() != block.rows)
        stop(QStringLiteral("the %1 map has %2 rpm and %3 load points; the recipe gives %4 and %5")
                 .arg(map)
                 .arg(block.cols)
                 .arg(block.rows)
                 .arg(rpm.size())
                 .arg(load.size()));
    image::Image img = image::pcImage();
    for (int i = 1; i <= block.cols; ++i)
        img.edit(block.rpmStep(i), uint8_t(rpm[i - 1].toInt()), 0);
    for (int i = 1; i <= block.rows; ++i)
        img.edit(block.loadStep(i), uint8_t(load[i - 1].toInt()), 0);
}

// The setting "Injector offset time" at the opening time the fuel map is computed with, so the
// map, its description and the offset Scale % pivots on agree. A time the setting cannot hold
// stops the run.
void setInjectorOffset(const QString &ms) {
    constexpr int kInjectorOffset = 79;
    for (int b = 0; b <= 255; ++b)
        if (image::displayText(kInjectorOffset, b) == ms) {
            image::pcImage().edit(kInjectorOffset, uint8_t(b), 0);
            return;
        }
    stop(QStringLiteral("\"Injector offset time\" cannot hold %1 ms").arg(ms));
}

void fillFuelCalculator(guide::KV_AutoSetup_frm &g, const QJsonObject &f) {
    g.FuelType_option[f.value(QStringLiteral("e85")).toBool() ? 1 : 0].setValue(true);
    g.NumberOfInjectors_txt.setText(text(f, "injectors"));
    g.FuelInjectorSize_txt.setText(text(f, "injectorSize"));
    g.FuelP_txt.setText(text(f, "fuelPressure"));
    g.InjectorOffset_txt.setText(text(f, "injectorOffset"));
    g.lambda_txt.setText(text(f, "lambda"));
    g.Cylinder_volume_txt.setText(text(f, "volume"));
    const QJsonArray rpm = f.value(QStringLiteral("rpm")).toArray();
    const QJsonArray ve = f.value(QStringLiteral("ve")).toArray();
    if (rpm.size() != 5 || ve.size() != 5)
        stop(QStringLiteral("the guide takes five rpm and five VE points"));
    for (int i = 0; i < 5; ++i) {
        g.MaxRPM_txt[i].setText(rpm[i].toString());
        g.Volume_Efficiency_txt[i].setText(ve[i].toString());
    }
    g.max_MAP_txt.setText(text(f, "maxMap"));
    g.idle_MAP_txt.setText(text(f, "idleMap"));
}

void fillIgnitionCalculator(guide::KV_AutoSetup_frm &g, const QJsonObject &i) {
    g.Ign_atm_maxrpm_txt.setText(text(i, "maxRpmAdvance"));
    g.Ign_atm_idle_txt.setText(text(i, "idleAdvance"));
    g.Ign_retard_txt.setText(text(i, "retard"));
    g.Ign_advance_txt.setText(text(i, "vacuumAdvance"));
}

void makeBaseMap(const QString &dist, const QJsonObject &recipe, const QString &out) {
    headless::HeadlessProgram program(dist);
    quiet(program, QStringLiteral("start"));
    const mainwin::MainWindowParts main = program.main();

    chooseEngine(recipe.value(QStringLiteral("engineConfig")).toInt(-1));
    quiet(program, QStringLiteral("engine configuration"));
    if (!ui::form<logwin::KV_Log_Setup>().applySensorChoice(
            kMapChannel, recipe.value(QStringLiteral("mapSensor")).toInt(-1), core::Edit::User))
        stop(QStringLiteral("the MAP sensor was not taken"));
    quiet(program, QStringLiteral("MAP sensor"));
    layAxes(image::fuelMapBlock(), recipe.value(QStringLiteral("fuelAxes")).toObject(),
            QStringLiteral("fuel"));
    layAxes(image::ignitionMapBlock(), recipe.value(QStringLiteral("ignitionAxes")).toObject(),
            QStringLiteral("ignition"));
    setInjectorOffset(text(recipe.value(QStringLiteral("fuel")).toObject(), "injectorOffset"));
    main.Update_All();
    quiet(program, QStringLiteral("axes"));

    auto &g = ui::form<guide::KV_AutoSetup_frm>();
    program.answer(QStringLiteral("'Generate "), platform::Answer::Yes);
    fillFuelCalculator(g, recipe.value(QStringLiteral("fuel")).toObject());
    g.Generate_Autofuel_cmd.click();
    generated(program, QStringLiteral("Generate fuel map"), QStringLiteral("fuel"));
    // The guide's ignition step shows this page; the idle edge is smoothed on it.
    main.mapTabs().setTab(kIgnitionTab);
    main.ignition().SSTab_Ignition.setTab(kIgnition3DPage);
    fillIgnitionCalculator(g, recipe.value(QStringLiteral("ignition")).toObject());
    g.Generate_Autoignition_cmd.click();
    generated(program, QStringLiteral("Generate ignition map"), QStringLiteral("ignition"));

    ui::form<logwin::KV_Log>().files().txt_Log_Free_Text.setText(text(recipe, "description"));
    program.answerSave(out);
    main.menus().mnu_Save_As_Project.click();
    quiet(program, QStringLiteral("save"));
    if (!QFile::exists(out)) stop(QStringLiteral("nothing was saved"));
}

int usage() {
    std::fprintf(stderr, "usage: orvex-basemaps --dist DIR --recipes FILE --out DIR\n");
    return 2;
}

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    QString dist, recipes, out;
    const QStringList args = QCoreApplication::arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--dist"))
            dist = args[i + 1];
        else if (args[i] == QLatin1String("--recipes"))
            recipes = args[i + 1];
        else if (args[i] == QLatin1String("--out"))
            out = args[i + 1];
        else
            return usage();
    }
    if (dist.isEmpty() || recipes.isEmpty() || out.isEmpty()) return usage();
    QFile file(recipes);
    if (!file.open(QIODevice::ReadOnly)) return usage();
    const QJsonArray maps =
        QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("maps")).toArray();
    QDir().mkpath(out);
    for (const QJsonValue &v : maps) {
        const QJsonObject recipe = v.toObject();
        const QString name = recipe.value(QStringLiteral("file")).toString();
        try {
            makeBaseMap(dist, recipe, QDir(out).filePath(name));
        } catch (const std::exception &e) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(name), e.what());
            return 1;
        }
    }
    return 0;
}
