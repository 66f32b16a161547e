#pragma once
// The program started without a screen or a box, for the tools that make what ships from
// the program itself (the base maps, the manual's pictures). Its seams never block: message
// boxes are recorded and answered as told, dialogs return the paths given, time moves only
// when the program waits, and no serial port is listed.
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "mainwin/MainWindowParts.h"
#include "platform/Platform.h"

namespace headless {

struct HeadlessSeams;

class HeadlessProgram {
public:
    // Copies `distFolder` into a program folder and runs the program's start-up there. The
    // folder is a new temporary one, or `programFolder` (a path that shows in pictures the
    // same on every run), which must be empty or missing and is removed at the end.
    explicit HeadlessProgram(const QString &distFolder, const QString &programFolder = {});
    ~HeadlessProgram();
    HeadlessProgram(const HeadlessProgram &) = delete;
    HeadlessProgram &operator=(const HeadlessProgram &) = delete;

    mainwin::MainWindowParts main() const;
    QString programFolder() const;

    // The next open or save dialog's answer.
    void answerOpen(const QString &path);
    void answerSave(const QString &path);
    // Message boxes whose text starts with `prefix` get `answer`; others Ok, No or Cancel.
    void answer(const QString &prefix, platform::Answer answer);

    // The texts of the message boxes shown since the last call.
    QStringList newMessages();
    // The debug log's lines that report a failure.
    QStringList errorLines() const;

private:
    QTemporaryDir folder_;
    QString program_;
    bool ownFolder_ = false;
    std::unique_ptr<HeadlessSeams> seams_; // outlives the application context
};

} // namespace headless
