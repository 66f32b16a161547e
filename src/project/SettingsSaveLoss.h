#pragma once
// What a save of the settings alone would take from the project file it replaces: the
// blocks its settings-only form does not hold, and sensor definitions other than its own.
#include <QByteArray>
#include <QString>

namespace project {

struct SettingsSaveLoss {
    bool logSettings = false;
    bool description = false;
    bool sensorDefinitions = false;
    int rows = 0;
    bool any() const { return logSettings || sensorDefinitions || rows > 0; }
};

// `file` is the existing file's bytes, `sensDefText` the block the save would write.
SettingsSaveLoss settingsSaveLoss(const QByteArray &file, const QString &sensDefText);
// The same for a file on disk; nothing for a file that is not there.
SettingsSaveLoss settingsSaveLoss(const QString &path, const QString &sensDefText);

// "run.vpj holds a recording of 6,401 rows; replacing it keeps only the engine settings.
// Replace it and lose the rows?", naming every part that goes.
QString settingsSaveLossQuestion(const QString &name, const SettingsSaveLoss &loss);

// "6401" -> "6,401".
QString groupedCount(int n);

} // namespace project
