#pragma once
// The readable settings report stored in every saved project: program version,
// operating system and what the last information query learnt of the box.
#include <QString>
#include <functional>

#include "link/BoxState.h"

namespace project {

struct ProgramVersion {
    int major = 0;
    int minor = 0;
    int revision = 0;
};

ProgramVersion programVersion();

// The whole "[readable_settings]" block, every line ended by CR LF.
QString buildReadableReport(const ProgramVersion &version, const QString &osCaption,
                            const boxlink::BoxState &box);

// Where the report's box and system lines come from: the application installs them and
// tests replace them.
struct ReportSources {
    // Asks the box for its information, telling nothing; its answer.
    std::function<QString()> boxInfo;
    // The operating-system name the PC-settings window shows.
    std::function<QString()> osCaption;
};

ReportSources &reportSources();

// The report as things stand: the box is asked again first unless a stream runs (the
// query then takes no port). It is kept as the report the next save writes.
QString updateReadableReport();

// The log-file settings view: the project's section texts in the order the viewer shows them.
QString buildLogFileView(const QString &settings, const QString &sensDef, const QString &readableRead,
                         const QString &logData, const QString &dataset);

} // namespace project
