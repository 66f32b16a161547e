#pragma once
// Writing the current project from the log state: the section texts the log setup
// built, with the raw log rows between them.
#include <QByteArray>
#include <QString>

#include "logging/LogState.h"
#include "platform/Platform.h"

namespace project {

class ProjectWriter {
public:
    explicit ProjectWriter(const logging::LogState &log) : log_(log) {}

    // The file's bytes; the settings-only form carries no log rows.
    QByteArray build(bool settingsOnly) const;
    // Writes the file, replacing any earlier one only once the new one is complete.
    // False on any failure (the earlier file stays as it was).
    bool write(const QString &path, bool settingsOnly) const;
    // The same, telling a full disk from the other failures.
    platform::SaveResult save(const QString &path, bool settingsOnly) const;

private:
    const logging::LogState &log_;
};

} // namespace project
