#include "project/ProjectFileCheck.h"

#include <algorithm>

#include "core/SectionMarkers.h"
#include "project/ProjectCutter.h"
#include "project/ProjectTextFile.h"

namespace project {

std::optional<QString> projectFileFault(const QByteArray &bytes) {
    const bool blank = std::all_of(bytes.begin(), bytes.end(),
                                   [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    if (blank) return QStringLiteral("it is empty");
    if (!readableAsText(bytes)) return QStringLiteral("it holds bytes that are not text");
    if (!holdsProjectSection(bytes)) return QStringLiteral("it holds no project data");
    for (const core::SectionMarkers *m :
         {&core::kRowDefSection, &core::kSensDefSection, &core::kReadableSection, &core::kSettingsSection,
          &core::kLogDataSection, &core::kDatasetSection}) {
        const QByteArray open = m->open.toLatin1();
        const qsizetype at = bytes.indexOf(open);
        if (at >= 0 && bytes.indexOf(m->close.toLatin1(), at + open.size()) < 0)
            return "its section " + m->open + " is cut off";
    }
    return std::nullopt;
}

} // namespace project
