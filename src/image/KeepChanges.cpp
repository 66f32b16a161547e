/*
 * Asks the user before unkept changes are lost and turns the answer into going on or stopping. The
 * asking functions save nothing themselves: they return Save, and goesOn then runs the caller's
 * save and judges the result by the image.
 */
#include "image/KeepChanges.h"

#include "core/Context.h"
#include "core/ErrorScope.h"
#include "image/KeptImage.h"

namespace image {

KeepAnswer askToKeepChanges(const QString &question) {
    if (!image::hasUnkeptChanges()) return KeepAnswer::Go;
    const platform::Answer answer =
        core::messages().show(question, platform::Buttons::YesNoCancel, platform::Icon::Exclamation);
    if (answer == platform::Answer::Cancel) return KeepAnswer::Stay;
    if (answer == platform::Answer::Yes) return KeepAnswer::Save;
    // Remembers the image as it stands, so a later check does not ask again until a byte changes.
    image::giveUpChanges();
    return KeepAnswer::Go;
}

KeepAnswer askBeforeReplacing(const QString &source) {
    return askToKeepChanges(
        "The settings hold changes that are neither written to the box nor saved to a file.\r\n"
        "Save them to a file before the settings from " +
        source +
        " replace them?\r\n\r\n"
        "Yes: save them, No: replace them, Cancel: keep them.");
}

bool goesOn(KeepAnswer answer, const std::function<void()> &save) {
    if (answer != KeepAnswer::Save) return answer == KeepAnswer::Go;
    core::ErrorScope es(QString{});
    es.step([&] {
        if (save) save();
    });
    // The callback returns nothing, so success shows only in the image no longer differing from
    // its kept copy.
    return !image::hasUnkeptChanges();
}

} // namespace image
