#pragma once
// What a save killed before it finished (the program ended, the power gone) leaves: the
// bytes it was writing, in "<name>.saving" beside <name>, which it never replaced and which
// holds the last complete save. Such a leftover is named to the user once a run, when its
// folder is looked at, and removed only when the user says so.
#include <QString>
#include <QStringList>

namespace core {

// The leftovers' file names in `folder`, by name; the preference file's own is none (its
// next write reuses it).
QStringList saveLeftovers(const QString &folder);

// The question naming leftover `name` in `folder`.
QString saveLeftoverQuestion(const QString &folder, const QString &name);

// Asks about each leftover in `folder` not named before in this run and removes it on Yes;
// a removal that fails is said.
void nameSaveLeftovers(const QString &folder);

} // namespace core
