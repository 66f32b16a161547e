/*
 * Installs a fresh application on fake platform parts before each test and uninstalls it
 * afterwards, with file helpers that work in its temporary program folder.
 */
#include "support/AppFixture.h"

#include <QFile>

#include "support/NoCardService.h"

namespace testing_support {

AppFixture::AppFixture() {
    fakes_ = std::make_unique<FakePlatform>(tmp.path());
    fakes = fakes_.get();
    // The application takes ownership of the platform here, while `fakes` keeps plain pointers
    // into it. app() is usable only from this point on.
    app::App::install(std::make_unique<app::App>(fakes_->release()));
    app().transfer.cardLibrary = std::make_unique<NoCardService>();
}

AppFixture::~AppFixture() {
    app::App::uninstall();
}

QString AppFixture::programFile(const QString &name) const {
    return fakes->folders->program + "/" + name;
}

void AppFixture::writeProgramFile(const QString &name, const QByteArray &bytes) const {
    QFile f(programFile(name));
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

QByteArray AppFixture::readProgramFile(const QString &name) const {
    QFile f(programFile(name));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

QStringList AppFixture::debugLines() const {
    QString text = QString::fromLatin1(readProgramFile("Debug_file.log"));
    QStringList lines = text.split("\r\n");
    // Text ending in a line break splits into a last empty piece, as does a missing file's empty
    // text, which so gives no lines.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

} // namespace testing_support
