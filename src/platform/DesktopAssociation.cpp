/*
 * Collects registry-style keys and values and turns them into files the desktop reads: a MIME
 * description per file type and, when a command is known, a desktop entry. setValue only stores;
 * the disk is untouched until notifyChanged, so that call has to follow the values. It groups the
 * extension keys by type name, finds each type's command and icon in the same map, and writes
 * below the user's data folder. The free functions reshape Windows-style names, paths and command
 * lines on the way.
 */
#include "platform/DesktopAssociation.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QXmlStreamWriter>
#include <map>

namespace platform {
namespace {

// Registry keys ignore case.
struct Caseless {
    // Also decides which keys are the same: ".VPJ" and ".vpj" sort neither way, so they share one
    // map entry.
    bool operator()(const QString &a, const QString &b) const {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    }
};

// "Velmora File" -> "velmora-file": the name of the MIME type and of both files.
QString slugOf(const QString &typeName) {
    QString s = typeName.toLower();
    // A whole run of other characters becomes one hyphen and the next step trims the ends: "C++
    // (Data)" gives "c-data-", then "c-data".
    s.replace(QRegularExpression("[^a-z0-9]+"), "-");
    s.remove(QRegularExpression("^-+|-+$"));
    return s.isEmpty() ? QStringLiteral("file") : s;
}

// The values arrive shaped for the registry: "\" separates folders.
QString localPath(QString path) {
    path = path.trimmed();
    // The size test keeps a lone quote mark, which both starts and ends the string, from counting
    // as a pair.
    if (path.size() >= 2 && path.startsWith('"') && path.endsWith('"')) path = path.mid(1, path.size() - 2);
    return path.replace('\\', '/');
}

// A desktop-entry argument: quoted when it holds a reserved character.
QString execArgument(const QString &arg) {
    static const QRegularExpression reserved(R"([\s"'\\><~|&;$*?#()`])");
    QString q = arg;
    // A percent sign opens a field code in Exec, so a literal one is doubled, with or without
    // quoting.
    q.replace("%", "%%");
    if (!q.contains(reserved)) return q;
    // The backslash must come first, or the backslashes added for the other characters would be
    // doubled too.
    for (const char *c : {"\\", "\"", "`", "$"})
        q.replace(c, QString("\\") + c);
    return '"' + q + '"';
}

// "C:\x\prog.exe %1" -> "/x/prog.exe %f" (string values escape their backslashes once more).
QString execLine(const QString &commandLine) {
    static const QRegularExpression fileArg(R"(\s*"?%1"?\s*$)");
    QRegularExpressionMatch m = fileArg.match(commandLine);
    const QString program = m.hasMatch() ? commandLine.left(m.capturedStart()) : commandLine;
    QString line = execArgument(localPath(program));
    // Added after execArgument has run, which would otherwise turn the field code into a literal
    // "%%f".
    if (m.hasMatch()) line += " %f";
    // Second escaping layer, over the finished line: "/opt/a$b" is quoted as "/opt/a\$b" and
    // stored as "/opt/a\\$b".
    return line.replace("\\", "\\\\");
}

// "C:\x\prog.exe,-1" -> "/x/prog.exe": the resource index means nothing here.
QString iconPath(const QString &reference) {
    QString r = reference;
    // The index goes before localPath runs, because quotes are stripped only when the closing one
    // is the last character.
    r.remove(QRegularExpression(",\\s*-?\\d+\\s*$"));
    return localPath(r);
}

// QSaveFile writes to a temporary file and commit() moves it into place; a failed write also makes
// commit() return false, so its own result needs no check.
bool writeFile(const QString &path, const QByteArray &bytes) {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(bytes);
    return f.commit();
}

class DesktopAssociation final : public FileAssociation {
public:
    DesktopAssociation(Folders &folders, bool refreshCaches) : folders_(folders), refresh_(refreshCaches) {}

    bool setValue(const QString &key, const QString &name, const QString &value) override {
        if (!name.isEmpty()) return false; // only default values carry meaning here
        // A repeated key, in whatever case, replaces the earlier value.
        values_[key] = value;
        return true;
    }

    void notifyChanged() override {
        // Extensions by type name.
        std::map<QString, QStringList, Caseless> extensions;
        for (const auto &[key, value] : values_)
            if (key.startsWith('.') && key.size() > 1 && !value.isEmpty()) extensions[value] << key.mid(1);
        const QDir data(folders_.userDataFolder());
        bool wrote = false;
        // The |= does not short-circuit, so one type's success or failure never stops the next
        // from being written.
        for (const auto &[type, exts] : extensions)
            wrote |= registerType(data, type, exts);
        if (wrote && refresh_) refreshCaches(data);
    }

private:
    QString value(const QString &key) const {
        auto it = values_.find(key);
        return it == values_.end() ? QString() : it->second;
    }

    // The command of the "Open" verb, else of the first verb registered for the type.
    QString command(const QString &type) const {
        const QString open = value(type + "\\Shell\\Open\\Command");
        if (!open.isEmpty()) return open;
        const QString prefix = type + "\\Shell\\";
        // The map is sorted, so "first" means alphabetical: Edit is found before Print, whichever
        // was set earlier.
        for (const auto &[key, v] : values_)
            if (key.startsWith(prefix, Qt::CaseInsensitive) && key.endsWith("\\Command", Qt::CaseInsensitive))
                return v;
        return {};
    }

    // True only if each file attempted was written. A type without a command gets just its MIME
    // description, and the desktop entry is still tried when that description failed.
    bool registerType(const QDir &data, const QString &type, const QStringList &exts) const {
        const QString slug = slugOf(type);
        const QString mimeType = "application/x-" + slug;
        if (!data.mkpath("mime/packages") || !data.mkpath("applications")) return false;

        QByteArray xml;
        QXmlStreamWriter w(&xml);
        w.setAutoFormatting(true);
        w.writeStartDocument();
        w.writeStartElement("mime-info");
        w.writeDefaultNamespace("http://www.freedesktop.org/standards/shared-mime-info");
        w.writeStartElement("mime-type");
        w.writeAttribute("type", mimeType);
        w.writeTextElement("comment", type);
        for (const QString &e : exts) {
            w.writeEmptyElement("glob");
            w.writeAttribute("pattern", "*." + e);
        }
        w.writeEndElement();
        w.writeEndElement();
        w.writeEndDocument();
        bool ok = writeFile(data.filePath("mime/packages/" + slug + ".xml"), xml);

        const QString cmd = command(type);
        if (cmd.isEmpty()) return ok;
        QString entry = "[Desktop Entry]\nType=Application\nName=" + type + "\nExec=" + execLine(cmd) +
                        "\nMimeType=" + mimeType + ";\nNoDisplay=true\n";
        const QString icon = value(type + "\\DefaultIcon");
        if (!icon.isEmpty()) entry += "Icon=" + iconPath(icon) + "\n";
        ok &= writeFile(data.filePath("applications/" + slug + ".desktop"), entry.toUtf8());
        return ok;
    }

    // Started detached and not waited for; a tool that is not installed is skipped.
    static void refreshCaches(const QDir &data) {
        const std::pair<const char *, QString> tools[] = {
            {"update-mime-database", data.filePath("mime")},
            {"update-desktop-database", data.filePath("applications")}};
        for (const auto &[tool, folder] : tools) {
            const QString program = QStandardPaths::findExecutable(tool);
            if (!program.isEmpty()) QProcess::startDetached(program, {folder});
        }
    }

    // Borrowed, so the Folders object must outlive this one.
    Folders &folders_;
    bool refresh_;
    std::map<QString, QString, Caseless> values_;
};

} // namespace

std::unique_ptr<FileAssociation> makeDesktopAssociation(Folders &folders, bool refreshCaches) {
    return std::make_unique<DesktopAssociation>(folders, refreshCaches);
}

} // namespace platform
