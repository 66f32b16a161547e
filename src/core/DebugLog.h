#pragma once
// "Debug_file.log": the program's error trail. Every line is flushed at once so a
// crash keeps the trail up to its last line.
#include <QFile>
#include <QString>

namespace core {

class DebugLog {
public:
    // Opens for appending (created when missing). False when the folder is not writable.
    bool open(const QString &path);
    bool isOpen() const { return file_.isOpen(); }
    void write(const QString &line);
    void close();
    QString path() const { return file_.fileName(); }

private:
    QFile file_;
};

} // namespace core
