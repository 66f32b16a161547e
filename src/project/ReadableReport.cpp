/*
 * Writes the readable block of a project: program version, operating system and what is known of
 * the connected box. updateReadableReport gathers the sources, has buildReadableReport format them
 * and stores the result in the log state, where ProjectWriter picks it up for the file.
 * buildLogFileView separately joins block texts for display.
 */
#include "project/ReadableReport.h"

#include "core/ErrorScope.h"
#include "core/Installed.h"
#include "core/SectionMarkers.h"
#include "link/BoxState.h"
#include "link/StreamState.h"
#include "logging/LogState.h"

namespace project {

ProgramVersion programVersion() {
    return {ORVEX_VERSION_MAJOR, ORVEX_VERSION_MINOR, ORVEX_VERSION_REVISION};
}

QString buildReadableReport(const ProgramVersion &version, const QString &osCaption,
                            const boxlink::BoxState &box) {
    const QString tab = QStringLiteral("\t");
    const QString &crlf = core::kCrLf;
    // The section's open and close markers enclose the report, so it can be stored as a block of
    // the project text as it is.
    QString out = core::kReadableSection.open + crlf;
    out += QStringLiteral("Orvex version: \t\t") + QString::number(version.major) + '.' +
           QString::number(version.minor) + '.' + QString::number(version.revision) + crlf;
    out += QStringLiteral("Operating system: \t\t") + osCaption + crlf;
    // Without a connection the box fields are left out altogether, so values still held in the box
    // state do not appear as current.
    if (box.Box_connected) {
        out += QStringLiteral("KV-box firmware: \t\t") + box.Box_firmware + crlf;
        out += QStringLiteral("RX-box SC ID: \t\t") + box.Box_dataset_ID + crlf;
        out += QStringLiteral("RX-box Serial: \t\tRX") + box.Box_serial + crlf;
        out += QStringLiteral("System type: \t\t") + box.Box_model + crlf;
        out += QStringLiteral("Status: \t\t\t") + box.Box_status1 + tab + box.Box_status2 + tab + tab + crlf;
        out += QStringLiteral("RX mode: \t\t\t") + box.Box_mode_text + tab +
               (box.Slave_present ? QStringLiteral("Slave present") : QString()) + crlf;
        if (box.Smartcard_present) out += QStringLiteral("Smart card present") + crlf;
        out +=
            (box.Engine_running ? QStringLiteral("Engine running ") : QStringLiteral("Engine not running ")) +
            crlf;
    } else {
        out += QStringLiteral("No RX-system connected") + crlf;
    }
    return out + core::kReadableSection.close + crlf;
}

ReportSources &reportSources() {
    return core::Installed<ReportSources>::get();
}

QString updateReadableReport() {
    core::ErrorScope es({});
    const ReportSources &sources = reportSources();
    // Held by reference, so what the query below changes in the box state is seen when the report
    // is built.
    auto &box = boxlink::boxState();
    // The query fills the box state the report is built from.
    if (!boxlink::streamState().Box_Online)
        es.step([&] {
            if (sources.boxInfo) sources.boxInfo();
        });
    // Declared outside the step and empty at first, so the report can be built without a caption
    // source.
    QString os;
    es.step([&] { os = sources.osCaption ? sources.osCaption() : QString(); });
    QString report = buildReadableReport(programVersion(), os, box);
    // This is the text for saving; the report read from an opened file is kept apart in
    // Readable_settings_read.
    logging::state().texts.Readable_settings_text = report;
    return report;
}

QString buildLogFileView(const QString &settings, const QString &sensDef, const QString &readableRead,
                         const QString &logData, const QString &dataset) {
    const QString &crlf = core::kCrLf;
    // An empty block still leaves its CR LF, so the order of the five parts stays the same.
    return settings + crlf + sensDef + crlf + readableRead + crlf + logData + crlf + dataset + crlf;
}

} // namespace project
