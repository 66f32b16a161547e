/*
 * Checks which entries core::Associate_file_type hands to a fake association store for a given
 * type, command, extension, verb and icon. Tests make one call, then compare the recorded key and
 * value pairs, order included, and expect exactly one change notification.
 */
#include <gtest/gtest.h>

#include "core/FileAssociation.h"
#include "support/AppFixture.h"

namespace {

using Entry = testing_support::FakeAssociation::Entry;

class FileAssociation : public testing_support::AppFixture {
protected:
    std::vector<std::pair<QString, QString>> written() const {
        std::vector<std::pair<QString, QString>> out;
        for (const Entry &e : fakes->association->entries) {
            // A named value fails the test but is still collected, as EXPECT does not return.
            EXPECT_TRUE(e.name.isEmpty()) << "only default values are written";
            out.emplace_back(e.key, e.value);
        }
        return out;
    }
};

TEST_F(FileAssociation, ProjectFilesOpenWithTheProgram) {
    // The extension comes without its dot, and the empty verb becomes "Open" in the command key.
    core::Associate_file_type("Velmora File", "C:\\Orvex\\RX_30.exe %1", "vpj", "",
                              "C:\\Orvex\\RX_30.exe,-1");
    const std::vector<std::pair<QString, QString>> expected{
        {".vpj", "Velmora File"},
        {"Velmora File\\Shell\\Open\\Command", "C:\\Orvex\\RX_30.exe %1"},
        {"Velmora File\\DefaultIcon", "C:\\Orvex\\RX_30.exe,-1"},
    };
    EXPECT_EQ(written(), expected);
    EXPECT_EQ(fakes->association->notified, 1);
}

TEST_F(FileAssociation, GivenVerbAndNoIcon) {
    // An empty icon leaves out the DefaultIcon entry entirely.
    core::Associate_file_type("T", "run %1", "abc", "Edit", "");
    const std::vector<std::pair<QString, QString>> expected{{".abc", "T"},
                                                            {"T\\Shell\\Edit\\Command", "run %1"}};
    EXPECT_EQ(written(), expected);
    EXPECT_EQ(fakes->association->notified, 1);
}

TEST_F(FileAssociation, FailingEntriesDoNotStopTheRest) {
    // Extension, command and icon are still attempted, and the notification still goes out.
    fakes->association->result = false;
    core::Associate_file_type("T", "run %1", "abc", "", "icon");
    EXPECT_EQ(fakes->association->entries.size(), 3u);
    EXPECT_EQ(fakes->association->notified, 1);
}

} // namespace
