/*
 * Appends lines to one log file; a line written while none is open is dropped.
 */
#include "core/DebugLog.h"

namespace core {

bool DebugLog::open(const QString &path) {
    // QFile refuses to open twice, so an earlier file is closed first.
    if (file_.isOpen()) file_.close();
    file_.setFileName(path);
    return file_.open(QIODevice::WriteOnly | QIODevice::Append);
}

void DebugLog::write(const QString &line) {
    if (!file_.isOpen()) return;
    file_.write(line.toLatin1());
    file_.write("\r\n");
    file_.flush();
}

void DebugLog::close() {
    if (file_.isOpen()) file_.close();
}

} // namespace core
