#pragma once
// The windows the sources declare, found by reading them: every class deriving from
// ui::Form, directly or through a base that does, that no other class derives from.
#include <QString>
#include <QStringList>
#include <map>

namespace testing_support {

// Source texts by file name.
using SourceTexts = std::map<QString, QString>;

// The qualified names of the windows ("settings::KV_settings"), sorted; classes in an
// unnamed namespace or inside another class are left out.
QStringList declaredWindows(const SourceTexts &sources);
// Every .h and .cpp file under `dir`.
SourceTexts readSources(const QString &dir);

} // namespace testing_support
