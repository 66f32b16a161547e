#pragma once
// A file's tuning settings taken into the image as one notice: the main window logs what
// was loaded and runs its full refresh, whose repairs the import then tells as the
// program's own changes. The notice knows no control; where the settings are now is
// `image::SettingsSource`'s.
#include <QString>

#include "core/Notice.h"

namespace project {

enum class ImportEvent {
    // The settings were loaded: the transfer log's text, the full refresh.
    Loaded,
    // The refresh changed some of them: the transfer log's text with their line.
    ChangesTold,
};

struct ImportNote {
    // What the main window's transfer log shows.
    QString log;
};

class ImportNotice : public core::Notice<ImportEvent, 2, const ImportNote &> {
public:
    using Event = ImportEvent;
};

// The program's import notice.
ImportNotice &importNotice();

} // namespace project
