// Every real window drawn through the Qt views: each control gets a widget of its
// kind, at the place its model gives.
#include <QAbstractScrollArea>
#include <functional>

#include "diagnostics/KV_Debug.h"
#include "guide/Autoguide_startup_Dialog.h"
#include "logwin/KV_Log.h"
#include "logwin/KV_Log_Setup.h"
#include "logwin/KV_Sensor_Editor.h"
#include "logwin/KV_Setting_Summary.h"
#include "mainwin/BoostProgMain.h"
#include "mainwin/frmSplash.h"
#include "platform/Platform.h"
#include "prefs/KV_prefs.h"
#include "settings/KV_settings.h"
#include "support/AppFixture.h"
#include "ui/Chart.h"
#include "ui/CheckBox.h"
#include "ui/Env.h"
#include "ui/FileSystemLists.h"
#include "ui/Grid.h"
#include "ui/ListBox.h"
#include "ui/OptionButton.h"
#include "ui/ProgressBar.h"
#include "ui/RichTextBox.h"
#include "ui/ScrollBar.h"
#include "ui/Simple.h"
#include "ui/TabControl.h"
#include "ui/TextBox.h"
#include "ui/qt/Binders.h"
#include "ui/qt/QtViewHost.h"

namespace {

using platform::twipsToPixels;

// The Qt classes a control kind may be drawn with (a list is a combo when one line high).
QStringList widgetKindsOf(const ui::Control &c) {
    auto is = [&c](auto *type) {
        return dynamic_cast<const std::remove_pointer_t<decltype(type)> *>(&c) != nullptr;
    };
    if (is((ui::Label *)nullptr) || is((ui::Picture *)nullptr)) return {"QLabel"};
    if (is((ui::Frame *)nullptr)) return {"QGroupBox"};
    if (is((ui::Shape *)nullptr)) return {"QFrame"};
    if (is((ui::CommandButton *)nullptr)) return {"QPushButton"};
    if (is((ui::TextBox *)nullptr)) return {"QLineEdit", "QPlainTextEdit"};
    if (is((ui::RichTextBox *)nullptr)) return {"QPlainTextEdit"};
    if (is((ui::CheckBox *)nullptr)) return {"QCheckBox"};
    if (is((ui::OptionButton *)nullptr)) return {"QRadioButton"};
    if (is((ui::ScrollBar *)nullptr)) return {"QScrollBar"};
    if (is((ui::ListBox *)nullptr) || is((ui::DriveListBox *)nullptr)) return {"QComboBox", "QListWidget"};
    if (is((ui::FileListBox *)nullptr)) return {"QListWidget"};
    if (is((ui::DirListBox *)nullptr)) return {"QLabel"};
    if (is((ui::TabControl *)nullptr)) return {"QTabWidget"};
    if (is((ui::Grid *)nullptr)) return {"QTableWidget"};
    if (is((ui::Chart *)nullptr)) return {"QCustomPlot", "QWidget"};
    if (is((ui::ProgressBar *)nullptr)) return {"QProgressBar"};
    return {};
}

class WindowsDrawn : public testing_support::AppFixture {
protected:
    WindowsDrawn() {
        auto host = std::make_unique<ui::qt::QtViewHost>();
        views = host.get();
        app().setViews(std::move(host));
    }
    ui::qt::QtViewHost *views = nullptr;
};

TEST_F(WindowsDrawn, EveryControlOfEveryWindowHasItsWidgetAtItsPlace) {
    const std::vector<std::function<ui::Form &()>> windows{
        []() -> ui::Form & { return ui::form<core::BoostProgMain>(); },
        []() -> ui::Form & { return ui::form<boxlink::KV_prefs>(); },
        []() -> ui::Form & { return ui::form<logging::KV_Log>(); },
        []() -> ui::Form & { return ui::form<logging::KV_Log_Setup>(); },
        []() -> ui::Form & { return ui::form<logging::KV_Sensor_Editor>(); },
        []() -> ui::Form & { return ui::form<logging::KV_Setting_Summary>(); },
        []() -> ui::Form & { return ui::form<settings::KV_settings>(); },
        []() -> ui::Form & { return ui::form<diagnostics::KV_Debug>(); },
        []() -> ui::Form & { return ui::form<core::frmSplash>(); },
        []() -> ui::Form & { return ui::form<guide::Autoguide_startup_Dialog>(); },
    };
    for (const auto &window : windows) {
        ui::Form &form = window();
        form.show();
        ui::qt::FormWindow *w = views->windowOf(form);
        ASSERT_NE(w, nullptr) << form.name().toStdString();
        for (const ui::Control *c : form.controls()) {
            if (ui::qt::drawnWithoutWidget(*c)) continue;
            const std::string who =
                (form.name() + "." + c->name() + "(" + QString::number(c->index()) + ")").toStdString();
            QWidget *widget = w->widgetOf(*c);
            ASSERT_NE(widget, nullptr) << who;
            const QStringList kinds = widgetKindsOf(*c);
            ASSERT_FALSE(kinds.isEmpty()) << who << ": a kind this test does not know";
            const bool rightKind = std::any_of(kinds.begin(), kinds.end(), [&](const QString &k) {
                return widget->inherits(qPrintable(k));
            });
            EXPECT_TRUE(rightKind) << who << " drawn as " << widget->metaObject()->className();
            const QRect place(twipsToPixels(c->left()), twipsToPixels(c->top()), twipsToPixels(c->width()),
                              twipsToPixels(c->height()));
            EXPECT_EQ(widget->geometry(), place) << who;
            EXPECT_EQ(widget->isVisibleTo(widget->parentWidget()), c->visible()) << who;
        }
        form.hide();
    }
}

} // namespace
