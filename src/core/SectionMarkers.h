#pragma once
// The marker lines around the sections of a project file and its line break: the log
// setup writes its section texts with them and the project file is cut at them.
#include <QString>

namespace core {

inline const QString kCrLf = QStringLiteral("\r\n");

// One section's opening and closing marker lines.
struct SectionMarkers {
    QString open;
    QString close;
};

inline const SectionMarkers kRowDefSection{QStringLiteral("[log_row_def]"),
                                           QStringLiteral("[end log_row_def]")};
inline const SectionMarkers kSensDefSection{QStringLiteral("[log_sens_def]"),
                                            QStringLiteral("[end log_sens_def]")};
inline const SectionMarkers kReadableSection{QStringLiteral("[readable_settings]"),
                                             QStringLiteral("[end readable_settings]")};
inline const SectionMarkers kSettingsSection{QStringLiteral("[log_settings]"),
                                             QStringLiteral("[end log_settings]")};
inline const SectionMarkers kLogDataSection{QStringLiteral("[log_data]"), QStringLiteral("[end log_data]")};
inline const SectionMarkers kDatasetSection{QStringLiteral("[log_dataset]"),
                                            QStringLiteral("[end log_dataset]")};

} // namespace core
