// The car-settings window drawn from the car cells of the log settings.
#include "core/ErrorScope.h"
#include "core/Numbers.h"
#include "logging/CarUnits.h"
#include "logging/LogTableRules.h"
#include "logwin/ControlsBusy.h"
#include "logwin/KV_CarSettings.h"
#include "project/ProjectDocument.h"

namespace logwin {
using logging::CarUnit;
namespace {

// A number rule: the cell's leading number ("." as the point), written back as text.
QString numberText(const QString &cell) {
    return core::plainNumber(core::numberValue(cell));
}

// A unit cell selects its option; another text leaves the options as they are.
template <class Options> void selectUnit(Options &options, CarUnit unit, const QString &cell) {
    if (const std::optional<int> i = logging::carUnitOption(unit, cell)) options[size_t(*i)].setValue(true);
}

} // namespace

void KV_CarSettings::showCarCells() {
    core::ErrorScope es("Read Log settings");
    ControlsBusy busy;
    const auto &tab = project::document().log().Log_Settings_Tab;
    es.step([&] { selectUnit(Speed_option, CarUnit::Speed, tab[9][2]); });
    es.step([&] { selectUnit(Weight_option, CarUnit::Weight, tab[10][2]); });
    es.step([&] { selectUnit(Torque_option, CarUnit::Torque, tab[11][2]); });
    for (size_t g = 1; g <= 6; ++g)
        es.step([&] { txt_Gearing[g].setText(QString(tab[8][g + 1]).replace(',', '.')); });
    es.step([&] { txt_Speed.setText(tab[8][9]); });
    es.step([&] { txt_RPM.setText(tab[8][10]); });
    es.step([&] { txt_Weight.setText(numberText(tab[12][2])); });
    es.step([&] { txt_Min_Hp.setText(numberText(tab[12][3])); });
    es.step([&] { txt_Max_Hp.setText(numberText(tab[12][4])); });
    es.step([&] { txt_AirResistance.setText(numberText(tab[12][6])); });
    es.step([&] { txt_FrontalArea.setText(numberText(tab[12][7])); });
    es.step([&] { txt_AirDensity.setText(numberText(tab[12][8])); });
    es.step([&] { txt_Transloss_0k.setText(numberText(tab[12][9])); });
    es.step([&] { txt_Transloss_6k.setText(numberText(tab[12][10])); });
    es.step([&] { txt_Unitname.setText(tab[logging::kUnitNameRow][logging::kUnitNameCell]); });
}

} // namespace logwin
