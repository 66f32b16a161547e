/*
 * Checks how names are made fit for the file system: cleaning a piece of text used within a name,
 * cleaning a name that may hold folders, and adding a default extension.
 */
#include <gtest/gtest.h>

#include "core/FileNameText.h"
#include "core/FileNames.h"

namespace {

TEST(FileNameSafe, ReplacesWhatAFileNameCannotHold) {
    // Each forbidden character becomes its own dash, so a carriage return and line feed leave two.
    // NUL is added as a QChar because a literal would end there.
    const std::pair<QString, QString> cases[] = {
        {"Volvo 240 Turbo", "Volvo 240 Turbo"},
        {"..\\..\\x", "..-..-x"},
        {"a/b:c*d?e\"f<g>h|i", "a-b-c-d-e-f-g-h-i"},
        {QString("tab\there\r\nend") + QChar(0) + QChar(127), "tab-here--end--"},
        {QString::fromLatin1("\xC5sa \xE9t\xE9"), QString::fromLatin1("\xC5sa \xE9t\xE9")},
        {"", ""},
    };
    for (const auto &[text, safe] : cases)
        EXPECT_EQ(core::fileNameSafe(text), safe) << text.toStdString();
}

TEST(CheckFileName, ReplacesTheEightCharactersAndKeepsFoldersAndDots) {
    // Backslashes survive here, unlike in fileNameSafe, so "..\\run 1.vpj" still points to the
    // parent folder; a slash is replaced like the colon.
    const std::pair<QString, QString> cases[] = {
        {"a:b/c*d?e<f>g|h\"i\\j.vpj", "a-b-c-d-e-f-g-h-i\\j.vpj"},
        {"KVLog-_2024/05/01_12:34:56.vpj", "KVLog-_2024-05-01_12-34-56.vpj"},
        {"..\\run 1.vpj", "..\\run 1.vpj"},
        {"", ""},
    };
    for (const auto &[name, valid] : cases)
        EXPECT_EQ(core::checkFileName(name), valid) << name.toStdString();
}

// A name from a save dialog: the dots of a generated name's time are no extension.
TEST(WithDefaultExtension, AddsTheExtensionUnlessTheNameEndsInIt) {
    // Only the wanted extension counts, in any case of letters: "run1.VPJ" stays, but "run1.txt"
    // becomes "run1.txt.vpj".
    const std::pair<QString, QString> cases[] = {
        {"/logs/run1", "/logs/run1.vpj"},
        {"/logs/run1.vpj", "/logs/run1.vpj"},
        {"/logs/run1.VPJ", "/logs/run1.VPJ"},
        {"/logs/Unit name_2024-05-01_10.59.36_004", "/logs/Unit name_2024-05-01_10.59.36_004.vpj"},
        {"/logs/Unit_01.05.2024...", "/logs/Unit_01.05.2024....vpj"},
        {"/logs/run1.txt", "/logs/run1.txt.vpj"},
        {"/my.logs/run1", "/my.logs/run1.vpj"},
    };
    for (const auto &[chosen, saved] : cases)
        EXPECT_EQ(core::withDefaultExtension(chosen, "vpj"), saved) << chosen.toStdString();
}

} // namespace
