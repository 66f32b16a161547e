// Whether a project file can be taken as it stands (the default settings file's check).
#include <gtest/gtest.h>

#include "project/ProjectFileCheck.h"

namespace {

TEST(ProjectFileCheck, NamesWhatMakesAFileDamaged) {
    const QByteArray sound = "[log_row_def]\r\nLog_Row_Def=\t0\tRPM\t\r\n[end log_row_def]\r\n"
                             "[log_dataset]\r\n1\r\n2\r\n[end log_dataset]\r\n";
    const std::pair<QByteArray, const char *> cases[] = {
        {sound, nullptr},
        {"", "it is empty"},
        {"\r\n \r\n", "it is empty"},
        {"Nothing of a project here\r\n", "it holds no project data"},
        {QByteArray(sound).insert(20, '\0'), "it holds bytes that are not text"},
        {QByteArray(sound).insert(20, '\x1A'), "it holds bytes that are not text"},
        {sound.left(sound.indexOf("2\r\n")), "its section [log_dataset] is cut off"},
        {sound + "[log_sens_def]\r\nLog_Sens_Def=\t0\tRaw", "its section [log_sens_def] is cut off"},
    };
    for (const auto &[bytes, fault] : cases) {
        const std::optional<QString> got = project::projectFileFault(bytes);
        EXPECT_EQ(got.value_or("<sound>").toStdString(), fault ? fault : "<sound>") << bytes.toStdString();
    }
}

} // namespace
