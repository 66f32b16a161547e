#pragma once
// The fresh installation as the application tests use it: its log tables and channel
// names, and online with the box streaming.
#include <QDir>
#include <QStringList>
#include <optional>
#include <string>

#include "logging/LogState.h"
#include "logging/SensorConversion.h"
#include "logwin/KV_Log.h"
#include "logwin/LogOnlinePanel.h"
#include "logwin/Online_dialog.h"
#include "support/FreshInstall.h"
#include "ui/Env.h"

namespace testing_support {

inline constexpr int kStreamed = 47;
// Lists compared as text read well in a failure.
inline std::string joined(const QStringList &texts) {
    return texts.join(" | ").toStdString();
}

inline const QString kDefaultProject = QStringLiteral("RX30_Default_Project_Settings.vpj");

class FreshInstall : public FreshInstallFixture {
protected:
    logging::LogState &log() { return app().log; }
    // Texts a user sees that name nothing: an empty unit, a dangling " from " or " - ".
    static QStringList blankCaptions(const ui::Form &form) {
        QStringList blank;
        auto isBlank = [](const QString &t) {
            return t.contains("[]") || t.endsWith(" from ") || t.endsWith(" - ") || t.endsWith(" from");
        };
        if (isBlank(form.caption())) blank << form.name() + ": " + form.caption();
        for (const ui::Control *c : form.controls())
            if (c->visible() && isBlank(c->caption())) blank << c->name() + ": " + c->caption();
        return blank;
    }
    const QString &channelName(int c) { return log().Log_Row_Def[size_t(c)][1]; }
    const QString &customName(int c) { return log().Log_Row_Def[size_t(c)][2]; }
    // The user's log folder, which a first start makes in the test's home.
    QString userLogFile(const QString &name) const {
        return fakes->folders->documents + "/Velmora/Logfiles/" + name;
    }
    // The projects saved there, by name, without the folder's marker file.
    QStringList savedLogs() const {
        QStringList saved = QDir(userLogFile({})).entryList({"*.vpj"}, QDir::Files, QDir::Name);
        saved.removeAll(QStringLiteral("Velmora_log_folder_creator.vpj"));
        return saved;
    }
};

// Online with the box streaming: the start's question answered Yes, the online dialog
// closed without a transfer, or answered READ.
class FreshInstallOnline : public FreshInstall {
protected:
    logwin::KV_Log &logWindow() { return ui::form<logwin::KV_Log>(); }
    enum class Answer { Close, Read };
    mainwin::MainWindowParts startOnline(Answer answer = Answer::Close) {
        fakes->messages->answers.push_back(platform::Answer::Yes);
        fakes->clock->onProcessEvents = [this, answer] {
            if (!ui::forms().loaded<logwin::Online_dialog>()) return;
            auto &dialog = ui::form<logwin::Online_dialog>();
            if (!dialog.shown() || app().stream.Online_dialog_answered) return;
            shippedRows = log().Log_Row_Def;
            shippedSensors = log().Log_Sens_Def_Tab;
            if (answer == Answer::Read)
                dialog.ReadButton.click();
            else
                app().forms.close<logwin::Online_dialog>();
        };
        const mainwin::MainWindowParts w = startProgram();
        fakes->clock->onProcessEvents = nullptr;
        return w;
    }
    // The log setup as the dialog found it.
    logging::RowDefTable shippedRows{};
    logging::SensorDefTable shippedSensors{};
    // The stream's tick as the event loop runs it, while it is on.
    void stream(double seconds) {
        auto &tick = logWindow().online().stream().tick;
        for (double t = 0; t < seconds; t += 0.2) {
            fakes->clock->advance(0.2);
            fakes->clock->processEvents();
            if (tick.timerEnabled()) tick.fire();
        }
    }
    // A row of the stock box: channel c is 257 x c above channel 0.
    bool isBoxRow(int row) {
        const auto &raw = log().session.LogRawArray;
        for (int c = 1; c < kStreamed; ++c)
            if (raw.at(row, c) - raw.at(row, 0) != 257.0 * c) return false;
        return true;
    }
    // The channel's value in `row` as its shipped definition gives it.
    std::optional<double> expected(int row, int c) {
        const QString sensor = log().Log_Row_Def[size_t(c)][3];
        bool number = false;
        const int def = sensor.toInt(&number);
        if (!number) return std::nullopt;
        return logging::Forward_Log_Sensor_Calc(logging::state(), def, log().session.LogRawArray.at(row, c));
    }
};

} // namespace testing_support
