#pragma once
// The one question before the tuner's unkept settings are lost: at the program's close
// and before a READ, a card read or a file replaces the image. The question gives its
// answer; the caller saves.
#include <QString>
#include <functional>

namespace image {

enum class KeepAnswer {
    // Nothing unkept to ask about, or No: the changes were let go.
    Go,
    // Yes: the caller saves them (the settings-only save).
    Save,
    // Cancel: they stay, and the command stops.
    Stay,
};

// Asked only while the image holds changes neither written to the box nor saved.
KeepAnswer askToKeepChanges(const QString &question);

// The question before the settings from `source` ("the box", a file's name) replace them.
KeepAnswer askBeforeReplacing(const QString &source);

// The caller's part of the answer: Save runs `save`; true when the caller may go on (a
// cancelled or failed save keeps the changes and stops it).
bool goesOn(KeepAnswer answer, const std::function<void()> &save);

} // namespace image
