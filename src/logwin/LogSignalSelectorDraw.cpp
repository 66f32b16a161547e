// The selector drawn from the log tables: the gear, the smoothing factors and the
// signal boxes of the channel definitions.
#include <QScopedValueRollback>

#include "core/ErrorScope.h"
#include "core/Failure.h"
#include "core/Numbers.h"
#include "logging/DefaultLogLayout.h"
#include "logging/LogSetupLayout.h"
#include "logging/SignalSelector.h"
#include "logwin/ControlsBusy.h"
#include "logwin/LogSignalSelector.h"
#include "project/ProjectDocument.h"

namespace logwin {
namespace {

// Attributes compared with 0 and 1 are numbers; an empty one is 0.
int attribute(const QString &cell) {
    return static_cast<int>(core::numberValue(cell));
}

} // namespace

void LogSignalSelector::showSettings() {
    core::ErrorScope es("Read Log settings");
    ControlsBusy busy;
    const auto &tab = project::document().log().Log_Settings_Tab;
    const int gear = attribute(tab[8][8]);
    if (gear >= 1 && gear <= 6) es.step([&] { Gear_option[size_t(gear - 1)].setValue(true); });
    es.step([&] { txt_FIR[0].setText(tab[17][2]); });
    es.step([&] { txt_FIR[1].setText(tab[17][3]); });
}

void LogSignalSelector::showChannels() {
    if (boxesBusy_) return;
    const QScopedValueRollback drawing(boxesBusy_, true);
    core::ErrorScope es("Show Right Log signals");
    // A box of a channel not logged shows unticked and stores it: the other views hear of
    // it once, after the draw.
    project::ProjectDocument::ChannelEdits edits(project::document());
    const auto &rows = project::document().log().Log_Row_Def;
    for (int c = 0; c < logging::kSetupChannels; ++c) {
        const auto &a = rows[size_t(c)];
        ui::CheckBox &view = Check_SignalsToView[size_t(c)];
        ui::CheckBox &secondary = Secondary_Check[size_t(c)];
        es.step([&] { view.setCaption(signalCaption(c)); });
        es.step([&] { view.setValue(attribute(a[4])); });
        es.step([&] { secondary.setValue(attribute(a[5])); });
        const bool logged = attribute(a[6]) != 0;
        es.step([&] {
            if (!logged) view.setValue(0);
            view.setVisible(logged);
            view.setEnabled(logged);
            secondary.setVisible(logged);
            secondary.setEnabled(logged);
        });
        if (attribute(a[7]) != 0) continue;
        es.step([&] {
            view.setValue(0);
            view.setVisible(false);
            secondary.setVisible(false);
        });
    }
}

QString LogSignalSelector::signalCaption(int channel) {
    const std::optional<QString> caption = logging::signalCaption(project::document().log(), channel);
    if (!caption) core::fail(QStringLiteral("Type mismatch"));
    return *caption;
}

void LogSignalSelector::showStandAloneColours() {
    core::ErrorScope es("Load stand alone default signal names");
    for (const logging::ChannelColourGroup &group :
         logging::standAloneColourGroups(project::document().log()))
        for (int c = group.first; c <= group.last; ++c)
            es.step([&] { core::at(Check_SignalsToView, c).setBackColor(group.colour); });
}

} // namespace logwin
