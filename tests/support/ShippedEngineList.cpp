/*
 * Appends the shipped engine lines to the program folder's INI, then reads the configurations and
 * puts them into the state's table and the tuning window's list.
 */
#include "support/ShippedEngineList.h"

#include <QDir>
#include <QFile>

#include "core/Context.h"
#include "core/CoreState.h"
#include "image/EngineConfig.h"
#include "settings/KV_settings.h"
#include "ui/Env.h"

namespace testing_support {

namespace {

QByteArray shippedEngineLines() {
    QFile ini(QDir(QStringLiteral(ORVEX_DIST_DIR)).filePath(QStringLiteral("RX30.ini")));
    // Each line kept ends in one CR LF, whether the shipped file ended it with LF or CR LF. A file
    // that cannot be opened gives no lines.
    QByteArray lines;
    if (!ini.open(QIODevice::ReadOnly)) return lines;
    // The lines as shipped: their trailing tabs end the last field.
    for (QByteArray line : ini.readAll().split('\n'))
        if (line.startsWith("Engine_Config=")) lines += line.chopped(line.endsWith('\r') ? 1 : 0) + "\r\n";
    return lines;
}

} // namespace

void installShippedEngineList() {
    QFile ini(QDir(core::folders().programFolder()).filePath(core::state().Ini_file_name));
    if (ini.open(QIODevice::Append)) ini.write(shippedEngineLines());
    // Closing writes out the buffered lines before the configurations are read.
    ini.close();
    const image::EngineConfigs configs = image::readEngineConfigs();
    core::state().Engine_Config_Tab = configs.table;
    auto &list = ui::form<settings::KV_settings>().engine().Engine_setup_combo;
    // The list starts afresh, while the INI only grows: a second call appends the same lines
    // again.
    list.clear();
    for (const QString &entry : configs.entries)
        list.addItem(entry);
}

} // namespace testing_support
