// The resolution boxes of the map axes over every shipped base map: never empty beside
// their unit, whatever steps the base map's axes take.
#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>

#include "mainwin/MainMenus.h"
#include "settings/KV_settings.h"
#include "support/FreshInstall.h"

namespace {

using BaseMapResolutions = testing_support::FreshInstallFixture;

TEST_F(BaseMapResolutions, EveryBaseMapShowsWhatItsAxisStepsAre) {
    const mainwin::MainWindowParts main = startProgram();
    const QStringList files = QDir(programFile("Basemaps")).entryList({"*.vpj"}, QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty());
    // One step, the smallest and the largest of uneven ones, or a dash.
    const QRegularExpression shown(QStringLiteral("^(\\d+(\\.\\d+)?(\u2013\\d+(\\.\\d+)?)?|\u2013)$"));
    const settings::OutputTabs &out = ui::form<settings::KV_settings>().outputs();
    int ranges = 0;
    for (const QString &name : files) {
        SCOPED_TRACE(name.toStdString());
        fakes->fileDialogs->openAnswers.push_back(programFile("Basemaps/" + name));
        fakes->messages->answers.push_back(platform::Answer::Yes);
        main.menus().mnu_OpenProject.click();
        for (size_t i : {0u, 1u}) {
            const struct {
                const char *axis;
                const ui::TextBox &text;
                const ui::Label &unit;
            } boxes[] = {{"rpm", out.d_3D_RPM_text[i], out.d_3D_RPM_unit_label[i]},
                         {"load", out.d_3D_MAP_text[i], out.d_3D_MAP_unit_label[i]}};
            for (const auto &b : boxes) {
                SCOPED_TRACE(std::string(b.axis) + (i == 0 ? " fuel" : " ignition"));
                EXPECT_FALSE(b.unit.caption().isEmpty());
                EXPECT_TRUE(shown.match(b.text.text()).hasMatch()) << b.text.text().toStdString();
                ranges += b.text.text().contains(QChar(0x2013)) && b.text.text().size() > 1;
            }
        }
    }
    EXPECT_GT(ranges, 0) << "the base maps' uneven steps show as ranges";
    EXPECT_EQ(errorLines(), QStringList{});
}

} // namespace
