#include <gtest/gtest.h>

#include "core/FileNameText.h"

namespace {

TEST(FileNameSafe, ReplacesWhatAFileNameCannotHold) {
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

} // namespace
