#pragma once
// The open project as one notice, beside the live rows': the document tells when its
// blocks were read into the log tables or written, and the windows that show the tables
// draw their own controls from them. The notice knows no control.
#include "core/Notice.h"

namespace project {

enum class ProjectEvent {
    // The sensor definitions were read: the sensor lists show them.
    DefinitionsRead,
    // The log settings and channel definitions were read (an open, or a setup loaded).
    SettingsChanged,
    // A channel's sensor or shown flag changed.
    ChannelsChanged,
    // The log's rows changed as a whole: calculated again, emptied, or a fresh log begun.
    RowsChanged,
    // The rows the charts show moved.
    ViewMoved,
    // A cell of the log settings changed (the file information shows some).
    ValuesChanged,
    // The open log's name, or the compared log's, changed: the caption shows them.
    Named,
    // A log opened for comparison is shown beside the open one, or no longer.
    ViewChanged,
    // The log rows were read: the chart and the refresh show the project.
    Opened,
    // The project was written: its name, the report and the file choices are shown.
    Saved,
    // A user's choice (or code's made as one) gave an analog input another sensor: the
    // main and tuning windows show their maps and settings in its units.
    InputSensorChosen,
};

class ProjectNotice : public core::Notice<ProjectEvent, 11> {
public:
    using Event = ProjectEvent;
};

// The program's project notice.
ProjectNotice &projectNotice();

} // namespace project
