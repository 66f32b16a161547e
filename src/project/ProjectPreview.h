#pragma once
// What the log window's file list previews of a project without opening it: the
// values behind the keys of its log settings ("Log_Date", tab, value, tab ...).
#include <QString>
#include <array>

namespace project {

// In the order they are looked for: date, time, length, file name, note.
enum PreviewField { Preview_Date, Preview_Time, Preview_Length, Preview_File_Name, Preview_Description };
constexpr int kPreviewFields = 5;
const std::array<QString, kPreviewFields> &previewKeys();

struct PreviewValue {
    bool found = false; // the key occurs in the text
    QString value;      // the text between the separator behind the key and the next tab
};

// The first occurrence of each key (exact case). A key without a tab behind its value
// gives an empty value.
std::array<PreviewValue, kPreviewFields> previewValues(const QString &text);

} // namespace project
