// The user manual behind F1: its text covers what a new user meets, the build turns the
// current text into a PDF of several pages beside the program, and F1 on the installation
// opens exactly that file.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <functional>
#include <utility>

#include "guide/KV_AutoSetup_frm.h"
#include "support/FreshInstall.h"
#include "ui/Shortcuts.h"

namespace {

QByteArray fileBytes(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString manualText() {
    return QString::fromUtf8(fileBytes(QStringLiteral(ORVEX_MANUAL_SOURCE)));
}

// The pictures the text shows, in the order it shows them.
QStringList picturesOf(const QString &text) {
    static const QRegularExpression picture(QStringLiteral(R"(!\[[^\]]*\]\(([^)]+)\))"));
    QStringList found;
    for (auto it = picture.globalMatch(text); it.hasNext();)
        found << it.next().captured(1);
    return found;
}

TEST(Manual, TheTextCoversWhatANewUserMeets) {
    const QString text = manualText();
    ASSERT_FALSE(text.isEmpty());
    const char *sections[] = {"Installation",
                              "First start and connecting a box",
                              "READ, WRITE, VERIFY and marks",
                              "The main window: maps and table tools",
                              "The tuning window",
                              "Base maps and the setup guide",
                              "Going online",
                              "Live values and gauges",
                              "Recording and the log viewer",
                              "Sensors and log settings",
                              "High-speed capture and analyzer",
                              "Tune cards",
                              "Where files go",
                              "When the box does not answer"};
    for (const char *section : sections)
        EXPECT_TRUE(text.contains(QStringLiteral("\n## ") + QLatin1String(section) + QLatin1Char('\n')))
            << section;
    for (const char *topic : {"make run", "make test", "COM5", "Basemaps", "Manual/RX30_Manual.pdf"})
        EXPECT_TRUE(text.contains(QLatin1String(topic))) << topic;
    const QDir folder = QFileInfo(QStringLiteral(ORVEX_MANUAL_SOURCE)).dir();
    // Every base map that ships is named.
    const QStringList maps = QDir(folder.filePath(QStringLiteral("../dist/Basemaps"))).entryList({"*.vpj"});
    EXPECT_FALSE(maps.isEmpty());
    for (const QString &map : maps)
        EXPECT_TRUE(text.contains(map)) << map.toStdString();
    EXPECT_GE(picturesOf(text).size(), 3);
    for (const QString &picture : picturesOf(text))
        EXPECT_TRUE(QFileInfo::exists(folder.filePath(picture))) << picture.toStdString();
}

TEST(Manual, TheBuildMakesAPdfOfSeveralPagesFromTheCurrentText) {
    const QByteArray pdf = fileBytes(QStringLiteral(ORVEX_MANUAL_PDF));
    ASSERT_TRUE(pdf.startsWith("%PDF-")) << ORVEX_MANUAL_PDF;
    EXPECT_GE(pdf.count("/Type /Page\n"), 8);

    // The source's digest, as the PDF's creator entry names it.
    const QString text = manualText();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(text.toUtf8());
    const QDir folder = QFileInfo(QStringLiteral(ORVEX_MANUAL_SOURCE)).dir();
    for (const QString &picture : picturesOf(text))
        hash.addData(fileBytes(folder.filePath(picture)));
    // The PDF writes its entries in UTF-16, high byte first.
    QByteArray digest;
    for (char c : hash.result().toHex())
        digest.append('\0').append(c);
    EXPECT_TRUE(pdf.contains(digest)) << "the PDF is older than manual/: build again";
}

class ManualHelp : public testing_support::FreshInstallFixture {
protected:
    // The built manual in its place beside the program.
    QString installManual() {
        QDir(programFile(QString())).mkpath(QStringLiteral("Manual"));
        const QString manual = programFile(QStringLiteral("Manual/RX30_Manual.pdf"));
        EXPECT_TRUE(QFile::copy(QStringLiteral(ORVEX_MANUAL_PDF), manual));
        return manual;
    }
};

// F1 and the guide's HELP hand the desktop the manual beside the program; where no program
// shows PDF files, the message says that and where the manual is, not that it is missing.
TEST_F(ManualHelp, HelpOpensTheManualOrSaysThatNoPdfViewerWasFound) {
    const QString manual = installManual();
    const mainwin::MainWindowParts main = startProgram();
    const std::pair<const char *, std::function<void()>> helps[] = {
        {"F1", [&] { EXPECT_TRUE(ui::fireShortcut(main.form(), QKeySequence(QStringLiteral("F1")))); }},
        {"the guide's HELP", [] { ui::form<guide::KV_AutoSetup_frm>().Command2.click(); }},
    };
    for (const auto &[name, help] : helps)
        for (const bool viewer : {true, false}) {
            SCOPED_TRACE(std::string(name) + (viewer ? ", a PDF viewer" : ", no PDF viewer"));
            newMessages();
            fakes->shell->opened.clear();
            fakes->shell->result = viewer;
            help();
            EXPECT_EQ(fakes->shell->opened, QStringList{manual});
            EXPECT_EQ(newMessages(),
                      viewer ? QStringList{}
                             : QStringList{"No program to show PDF files was found.\r\n\r\nThe manual is " +
                                           manual});
        }
    EXPECT_EQ(errorLines(), QStringList{});
}

} // namespace
