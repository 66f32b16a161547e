#pragma once
// The open project as a document of the log state, with no window on its path: the cut
// blocks read into the log tables in the order an open takes them, and the tables
// written back as a project file. Windows follow through the project notice.
#include <QString>

#include "core/ErrorScope.h"

#include "logging/LogCalculator.h"
#include "logging/LogSetupText.h"
#include "logging/LogState.h"

namespace project {

class ProjectDocument {
public:
    explicit ProjectDocument(logging::LogState &log) : log_(log) {}

    // The sensor-definition block into the sensor table.
    void readSensorDefinitions(const logging::Warn &notice = {},
                               const logging::SensorProgress &progress = {});
    // The log-settings block, then the channel definitions with each channel's sensor
    // taken as its list offers it. A comparison keeps the user's view choices.
    void readSettings(const logging::Warn &warning = {});
    // The cut log rows into the raw table, calculated.
    void readRows(const logging::CalcConditions &conditions, logging::CalcHooks hooks = {});

    // A recording's part is saved whole and marked as auto-saved.
    void prepareRecordingSave();
    // The section texts a save writes, from the tables, the image and the box's report.
    void buildSectionTexts(const QString &readableReport);
    // Writes the file, replacing an earlier one only once the new one is complete.
    bool write(const QString &path, bool settingsOnly) const;
    // The same, telling a full disk from the other failures.
    platform::SaveResult save(const QString &path, bool settingsOnly) const;
    // The save every path takes: the box's report asked anew, the section texts and the
    // file; once written, the project counts as saved and the notice tells "saved".
    // Failures before the write do not stop it: they are left in `es`.
    platform::SaveResult saveProject(const QString &path, bool settingsOnly, core::ErrorScope &es);

    // The channel's sensor as a choice from a list of `listed` sensors stores it
    // (its analog slot and twin channel follow); false when the list lacks it.
    static bool takeSensorChoice(logging::LogState &log, int channel, int sensor, int listed);
    // How many sensors the channel's list offers (only the first channels have lists).
    static int listedSensors(const logging::LogState &log, int channel);

private:
    logging::LogState &log_;
};

} // namespace project
