#pragma once
// A file's tuning settings taken into the image, or left out by an open, as one notice:
// the main window shows where they came from and runs its full refresh, whose repairs the
// import then tells as the program's own changes. The notice knows no control.
#include <QString>

#include "core/Notice.h"

namespace project {

enum class ImportEvent {
    // The settings were loaded: the transfer log's text, the caption, the full refresh.
    Loaded,
    // The refresh changed some of them: the transfer log's text with their line.
    ChangesTold,
    // An open took none of the file's settings: the caption says so.
    NotTaken,
};

struct ImportNote {
    // The main window's caption; none leaves it.
    QString caption;
    // What the main window's transfer log shows; none leaves it.
    QString log;
};

class ImportNotice : public core::Notice<ImportEvent, 3, const ImportNote &> {
public:
    using Event = ImportEvent;
};

// The program's import notice.
ImportNotice &importNotice();

} // namespace project
