#pragma once
// The base maps shipped in the program folder's "Basemaps": templates a project starts
// from, never the file a tuner's work is saved to unasked.
#include <QString>

namespace project {

bool isBaseMap(const QString &path);

// "<name> is a base map shipped with Orvex ..." asked before a save replaces one.
QString baseMapReplaceQuestion(const QString &path);

} // namespace project
