/*
 * Stores association values through the platform interface, then inspects the two files that
 * result in a temporary data folder: the MIME package and the desktop entry. associate() sets the
 * values and ends with notifyChanged(), and the tests read the files only after that call. The
 * fixture owns folder and store, so a test starts with nothing registered.
 */
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/DesktopAssociation.h"
#include "support/FakePlatform.h"

namespace {

// A file that cannot be opened reads as empty text, so a missing file fails the caller's
// contains() check.
QString readText(const QString &path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

class DesktopAssociation : public ::testing::Test {
protected:
    // Declared first because folders is built from its path and store from folders; members are
    // initialised in this order.
    QTemporaryDir tmp;
    testing_support::FakeFolders folders{tmp.path()};
    std::unique_ptr<platform::FileAssociation> store = platform::makeDesktopAssociation(folders, false);

    void associate(const QString &command, const QString &icon) {
        store->setValue(".vpj", {}, "Velmora File");
        store->setValue("Velmora File\\Shell\\Open\\Command", {}, command);
        if (!icon.isEmpty()) store->setValue("Velmora File\\DefaultIcon", {}, icon);
        store->notifyChanged();
    }
    QString mimeXml() const { return readText(folders.data + "/mime/packages/velmora-file.xml"); }
    QString desktopEntry() const { return readText(folders.data + "/applications/velmora-file.desktop"); }
};

TEST_F(DesktopAssociation, RegistersMimeTypeAndDesktopEntry) {
    associate("/opt/orvex/orvex %1", "/opt/orvex/orvex.png,-1");
    const QString xml = mimeXml();
    EXPECT_TRUE(xml.contains(R"(<mime-type type="application/x-velmora-file">)")) << xml.toStdString();
    EXPECT_TRUE(xml.contains(R"(<glob pattern="*.vpj"/>)")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<comment>Velmora File</comment>")) << xml.toStdString();
    // Whole lines are compared, so an Exec line with extra text after "%f" would not match.
    const QStringList lines = desktopEntry().split('\n');
    for (const char *line :
         {"[Desktop Entry]", "Type=Application", "Name=Velmora File", "Exec=/opt/orvex/orvex %f",
          "MimeType=application/x-velmora-file;", "Icon=/opt/orvex/orvex.png"})
        EXPECT_TRUE(lines.contains(line)) << line;
}

TEST_F(DesktopAssociation, CommandLinesBecomeExecLines) {
    const struct {
        const char *command;
        const char *exec;
    } cases[] = {
        {R"(C:\Orvex\RX_30.exe %1)", "Exec=C:/Orvex/RX_30.exe %f"},
        {"/opt/my tools/orvex \"%1\"", R"(Exec="/opt/my tools/orvex" %f)"},
        {R"("/opt/my tools/orvex" %1)", R"(Exec="/opt/my tools/orvex" %f)"},
        {"/opt/100%/orvex %1", "Exec=/opt/100%%/orvex %f"},
        {"/opt/a$b/orvex %1", R"(Exec="/opt/a\\$b/orvex" %f)"},
        {"/opt/orvex", "Exec=/opt/orvex"},
    };
    for (const auto &c : cases) {
        associate(c.command, {});
        EXPECT_TRUE(desktopEntry().split('\n').contains(c.exec)) << c.command << "\n"
                                                                 << desktopEntry().toStdString();
    }
}

// Without a ".vpj" value the command belongs to no file type, so neither file may appear.
TEST_F(DesktopAssociation, NothingWithoutAnExtension) {
    store->setValue("Velmora File\\Shell\\Open\\Command", {}, "/opt/orvex %1");
    store->notifyChanged();
    EXPECT_FALSE(QFile::exists(folders.data + "/applications/velmora-file.desktop"));
    EXPECT_FALSE(QFile::exists(folders.data + "/mime/packages/velmora-file.xml"));
}

} // namespace
