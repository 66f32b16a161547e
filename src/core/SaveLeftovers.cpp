/*
 * Finds the temporary files that unfinished saves left in a folder and offers to remove them.
 * nameSaveLeftovers lists them through saveLeftovers, skips the paths already in the shared state,
 * and puts a question to the user for each of the others. A file is deleted only on a Yes.
 */
#include "core/SaveLeftovers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/IniStore.h"
#include "platform/Platform.h"

namespace core {
namespace {

const QString kSuffix = QString::fromLatin1(platform::kSavingSuffix);

} // namespace

QStringList saveLeftovers(const QString &folder) {
    // An empty path would make QDir look in the current directory.
    if (folder.isEmpty()) return {};
    const QDir dir(folder);
    const QString iniTemp = QFileInfo(iniTempFilePath()).fileName() + kSuffix;
    const bool programFolder = QFileInfo(iniTempFilePath()).absoluteDir() == dir;
    QStringList leftovers;
    for (const QString &name : dir.entryList({"*" + kSuffix}, QDir::Files | QDir::Hidden, QDir::Name)) {
        // A file named with the suffix alone has no saved file's name in front of it.
        if (name.size() <= kSuffix.size()) continue;
        // The ini file's own temporary is passed over, but only in its own folder; the same name
        // elsewhere is listed.
        if (programFolder && name == iniTemp) continue;
        leftovers << name;
    }
    return leftovers;
}

QString saveLeftoverQuestion(const QString &folder, const QString &name) {
    const QString saved = name.chopped(kSuffix.size());
    const QString what = name + " is left over from a save of " + saved + " that did not finish";
    const QString beside = QFileInfo::exists(QDir(folder).filePath(saved))
                               ? ". " + saved + " beside it is the last complete save."
                               : ", and no complete save of " + saved + " is beside it.";
    return what + beside + " Remove " + name + "?";
}

void nameSaveLeftovers(const QString &folder) {
    std::vector<QString> &named = state().Named_save_leftovers;
    for (const QString &name : saveLeftovers(folder)) {
        // The absolute path lets one file match itself when its folder is given in another form.
        const QString path = QFileInfo(QDir(folder).filePath(name)).absoluteFilePath();
        if (std::find(named.begin(), named.end(), path) != named.end()) continue;
        // Noted before the question is shown, so a file the user keeps, or one that cannot be
        // removed, is not asked about again.
        named.push_back(path);
        if (messages().show(saveLeftoverQuestion(folder, name), platform::Buttons::YesNo,
                            platform::Icon::Question) != platform::Answer::Yes)
            continue;
        QFile file(path);
        if (!file.remove())
            messages().show(name + " could not be removed: " + file.errorString() + ".",
                            platform::Buttons::Ok, platform::Icon::Exclamation);
    }
}

} // namespace core
