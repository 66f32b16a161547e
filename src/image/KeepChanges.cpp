#include "image/KeepChanges.h"

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "image/KeptImage.h"
#include "ui/ProjectFilePort.h"

namespace image {
namespace {

void saveSettingsOnly() {
    auto &core = core::state();
    const bool settingsOnly = core.Engine_tuning_only;
    core.Engine_tuning_only = true;
    core::ErrorScope es(QString{});
    es.step([] { ui::projectFilePort().saveSettingsAsked(); });
    core.Engine_tuning_only = settingsOnly;
}

} // namespace

bool askToKeepChanges(const QString &question) {
    if (!image::hasUnkeptChanges()) return true;
    const platform::Answer answer =
        core::messages().show(question, platform::Buttons::YesNoCancel, platform::Icon::Exclamation);
    if (answer == platform::Answer::Cancel) return false;
    if (answer == platform::Answer::Yes) {
        saveSettingsOnly();
        return !image::hasUnkeptChanges();
    }
    image::giveUpChanges();
    return true;
}

bool keepChangesBeforeReplacing(const QString &source) {
    return askToKeepChanges(
        "The settings hold changes that are neither written to the box nor saved to a file.\r\n"
        "Save them to a file before the settings from " +
        source +
        " replace them?\r\n\r\n"
        "Yes: save them, No: replace them, Cancel: keep them.");
}

} // namespace image
