#pragma once
// A fresh application context per test, with fake seams and its own temporary
// program folder (INI, debug log and project files land there).
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/App.h"
#include "support/FakePlatform.h"

namespace testing_support {

class AppFixture : public ::testing::Test {
protected:
    AppFixture();
    ~AppFixture() override;

    app::App &app() { return app::App::get(); }
    QString programFile(const QString &name) const;
    // Writes a file into the program folder (Latin-1, as given).
    void writeProgramFile(const QString &name, const QByteArray &bytes) const;
    QByteArray readProgramFile(const QString &name) const;
    // The debug log's lines so far.
    QStringList debugLines() const;

    QTemporaryDir tmp;
    FakePlatform *fakes = nullptr;

private:
    std::unique_ptr<FakePlatform> fakes_;
};

} // namespace testing_support
