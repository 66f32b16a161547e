/*
 * Works out what a project file would lose if a save of the engine settings alone replaced it, and
 * words the question about it. The path form reads the file and hands its bytes to the byte form,
 * which cuts out the blocks and fills a SettingsSaveLoss. The question is built from that record
 * alone and is empty when nothing would go.
 */
#include "project/SettingsSaveLoss.h"

#include <QStringList>

#include "project/ProjectCutter.h"
#include "project/ProjectPreview.h"
#include "project/ProjectTextFile.h"

namespace project {

QString groupedCount(int n) {
    QString digits = QString::number(n);
    // Works from the right, so an insertion never shifts a position still to come: 1234567 gets
    // its commas at 4 and then at 1.
    for (int i = int(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(i, QLatin1Char(','));
    return digits;
}

SettingsSaveLoss settingsSaveLoss(const QByteArray &file, const QString &sensDefText) {
    SettingsSaveLoss loss;
    const ProjectCut cut = cutProjectText(file);
    loss.rows = countLines(cutLogData(QByteArrayView(file)));
    loss.logSettings = cut.settings.state == CutBlock::State::Found;
    if (loss.logSettings)
        loss.description = !previewValues(cut.settings.text)[Preview_Description].value.trimmed().isEmpty();
    // Both sides are trimmed, so blank space at the ends does not count as a difference.
    loss.sensorDefinitions =
        cut.sensDef.state == CutBlock::State::Found && cut.sensDef.text.trimmed() != sensDefText.trimmed();
    return loss;
}

SettingsSaveLoss settingsSaveLoss(const QString &path, const QString &sensDefText) {
    const std::optional<QByteArray> bytes = readFileBytes(path);
    return bytes ? settingsSaveLoss(*bytes, sensDefText) : SettingsSaveLoss{};
}

QString settingsSaveLossQuestion(const QString &name, const SettingsSaveLoss &loss) {
    QStringList parts;
    if (loss.logSettings)
        parts << (loss.description ? QStringLiteral("log settings with a description")
                                   : QStringLiteral("log settings"));
    if (loss.sensorDefinitions) parts << QStringLiteral("sensor definitions of its own");
    if (loss.rows > 0) parts << "a recording of " + groupedCount(loss.rows) + " rows";
    if (parts.isEmpty()) return {};
    QString listed = parts.takeLast();
    if (!parts.isEmpty()) listed = parts.join(QStringLiteral(", ")) + " and " + listed;
    // The rows are added last, so an emptied list with a positive row count means they were the
    // only part.
    const bool rowsOnly = parts.isEmpty() && loss.rows > 0;
    return name + " holds " + listed +
           "; replacing it keeps only the engine settings.\r\n"
           "Replace it and lose " +
           (rowsOnly ? QStringLiteral("the rows") : QStringLiteral("them")) + "?";
}

} // namespace project
