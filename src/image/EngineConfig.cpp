#include "image/EngineConfig.h"

#include "core/IniStore.h"
#include "core/TextFunctions.h"

namespace core {
namespace {

const QString kKey = QStringLiteral("Engine_Config");
// A failed read leaves the value as it was; no file can hold this character.
const QString kUnread = QString(QChar(0xFFFF));

} // namespace

QString engineConfigEntry(const EngineConfigRow &row) {
    if (!row[23].startsWith(u'1')) return row[12] + ". Not supported in FW";
    return row[12] + ". Example:" + row[8] + " " + row[1] + "  " + row[2] + "  " + row[3] + "  " + row[4] +
           "  " + row[5] + "  " + row[10] + " Min firmware:" + row[19];
}

EngineConfigs readEngineConfigs() {
    EngineConfigs configs;
    int row = 0;
    for (int n = 1; n <= kEngineConfigLines; ++n) {
        QString value = kUnread;
        Read_ini_value(kKey, value, n);
        // The user has been told once; every further read would fail and tell again.
        if (value == kUnread) break;
        if (value.isEmpty()) continue;
        EngineConfigRow &fields = configs.table[row];
        for (int f = 0; f < kEngineConfigFields; ++f)
            Extract_Data(value, f + 1, fields[f]);
        configs.entries << engineConfigEntry(fields);
        ++row;
    }
    return configs;
}

} // namespace core
