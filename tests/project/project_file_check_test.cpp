// Whether a project file can be taken as it stands (the default settings file's check).
#include <gtest/gtest.h>

#include "project/ProjectFileCheck.h"

namespace {

// A fault comes back as text and a file without fault as an empty optional, which the cases write
// as nullptr.
TEST(ProjectFileCheck, NamesWhatMakesAFileDamaged) {
    const QByteArray sound = "[log_row_def]\r\nLog_Row_Def=\t0\tRPM\t\r\n[end log_row_def]\r\n"
                             "[log_dataset]\r\n1\r\n2\r\n[end log_dataset]\r\n";
    // Offset 20 lies inside the second line, as the first takes 15 bytes. A line of exactly the
    // limit passes and one character more is a fault, also when lone carriage returns end the
    // lines. insert() and replace() change their object, hence the copies of sound.
    const std::pair<QByteArray, const char *> cases[] = {
        {sound, nullptr},
        {"", "it is empty"},
        {"\r\n \r\n", "it is empty"},
        {"Nothing of a project here\r\n", "it holds no project data"},
        {QByteArray(sound).insert(20, '\0'), "it holds bytes that are not text"},
        {QByteArray(sound).insert(20, '\x1A'), "it holds bytes that are not text"},
        {sound.left(sound.indexOf("2\r\n")), "its section [log_dataset] is cut off"},
        {sound + "[log_sens_def]\r\nLog_Sens_Def=\t0\tRaw", "its section [log_sens_def] is cut off"},
        {sound + QByteArray(project::kProjectLineLimit, 'x'), nullptr},
        {sound + QByteArray(project::kProjectLineLimit + 1, 'x') + "\r\n",
         "its line 8 is longer than 1000000 characters"},
        {QByteArray(sound).replace("\r\n", "\r").append(QByteArray(project::kProjectLineLimit + 1, 'x')),
         "its line 8 is longer than 1000000 characters"},
        // Long between line feeds, yet cut into short lines by lone carriage returns.
        {sound + QByteArray(project::kProjectLineLimit, 'x') + "\r" + QByteArray(10, 'y') + "\r\n", nullptr},
    };
    for (const auto &[bytes, fault] : cases) {
        const std::optional<QString> got = project::projectFileFault(bytes);
        // The placeholder turns "no fault" into a string too, so a missed fault and a wrong one
        // both show as a plain text difference.
        EXPECT_EQ(got.value_or("<sound>").toStdString(), fault ? fault : "<sound>") << bytes.toStdString();
    }
}

// The default settings file must also hold the kilobyte it sets the image from.
TEST(ProjectFileCheck, TheDefaultFileNeedsAWholeDataset) {
    const QByteArray rowDef = "[log_row_def]\r\nLog_Row_Def=\t0\tRPM\t\r\n[end log_row_def]\r\n";
    // Only the first value is chosen by the case and the others are valid, so dataset(1024, "256")
    // holds a single bad one. lines includes that first value.
    const auto dataset = [](int lines, const QByteArray &first) {
        QByteArray out = "[log_dataset]\r\n" + first + "\r\n";
        for (int i = 1; i < lines; ++i)
            out += QByteArray::number(i % 256) + "\r\n";
        return out + "[end log_dataset]\r\n";
    };
    // Two values are a fault here, though the check above accepts a dataset of two. left(30) ends
    // right after the value 4, and the missing closing marker is named rather than the count.
    const std::pair<QByteArray, const char *> cases[] = {
        {rowDef + dataset(1024, "0"), nullptr},
        {rowDef + dataset(1024, " 255 "), nullptr},
        {rowDef, "it holds no dataset"},
        {rowDef + dataset(1024, "256"), "its dataset holds a value that is no byte"},
        {rowDef + dataset(1024, "x"), "its dataset holds a value that is no byte"},
        {rowDef + dataset(1023, "0"), "its dataset holds 1023 values instead of 1024"},
        {rowDef + dataset(2, "0"), "its dataset holds 2 values instead of 1024"},
        {"", "it is empty"},
        {rowDef + dataset(1024, "0").left(30), "its section [log_dataset] is cut off"},
    };
    for (const auto &[bytes, fault] : cases) {
        const std::optional<QString> got = project::defaultProjectFault(bytes);
        // Shows only the start of the file, as a full dataset would bury the message.
        EXPECT_EQ(got.value_or("<sound>").toStdString(), fault ? fault : "<sound>")
            << bytes.left(80).toStdString();
    }
}

} // namespace
