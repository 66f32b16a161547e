// The engines ask and tell; the windows act on what they hear. With no window loaded: the
// question before unkept settings are replaced gives its answer and the caller saves, a
// file's settings taken into the image tell the import notice what was loaded and what the
// main window's refresh then changed, and a setting's change is named in the words the
// application gives the image.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "app/App.h"
#include "core/CoreState.h"
#include "core/Installed.h"
#include "image/ImageState.h"
#include "image/KeepChanges.h"
#include "image/KeptImage.h"
#include "image/SettingChanges.h"
#include "image/SettingsSource.h"
#include "mainwin/BoostProgMain.h"
#include "project/DatasetImport.h"
#include "project/ImportNotice.h"
#include "settings/KV_settings.h"
#include "settings/SettingChangeText.h"
#include "support/AppFixture.h"
#include "support/FakePlatform.h"
#include "ui/Env.h"

using namespace testing_support;
using project::ImportEvent;
using project::ImportNote;

namespace {

class EnginesAsk : public AppFixture {
protected:
    // The log holds the program's own first kilobyte as its dataset.
    void datasetOfTheImage() {
        QString text = QStringLiteral("[log_dataset]\r\n");
        for (int i = 0; i < project::kDatasetBytes; ++i)
            text += QString::number(app().imageState.CardBytes[size_t(i)]) + "\r\n";
        app().log.texts.Log_dataset_text = text + "[end log_dataset]";
    }
    // Imports with only `heard` following the notice; `refresh` stands for the main
    // window's full refresh.
    std::vector<std::pair<ImportEvent, ImportNote>> import(const std::function<void()> &refresh) {
        std::vector<std::pair<ImportEvent, ImportNote>> heard;
        project::ImportNotice &followed = project::importNotice();
        project::ImportNotice notice;
        core::Installed<project::ImportNotice>::set(&notice);
        auto loaded = notice.subscribe(ImportEvent::Loaded, [&](const ImportNote &n) {
            heard.emplace_back(ImportEvent::Loaded, n);
            refresh();
        });
        auto changed = notice.subscribe(ImportEvent::ChangesTold, [&](const ImportNote &n) {
            heard.emplace_back(ImportEvent::ChangesTold, n);
        });
        EXPECT_TRUE(project::importDatasetSettings(app().log, {QStringLiteral("run1.vpj"), true}));
        core::Installed<project::ImportNotice>::set(&followed);
        return heard;
    }
};

TEST_F(EnginesAsk, TheKeepQuestionGivesItsAnswerAndTheCallerSaves) {
    using image::KeepAnswer;
    using platform::Answer;
    struct Case {
        bool unkept;
        Answer answer;
        KeepAnswer expected;
        bool saveKeeps;
        bool goesOn;
        bool asked;
    };
    const Case cases[] = {
        {false, Answer::Cancel, KeepAnswer::Go, false, true, false},
        {true, Answer::No, KeepAnswer::Go, false, true, true},
        {true, Answer::Cancel, KeepAnswer::Stay, false, false, true},
        {true, Answer::Yes, KeepAnswer::Save, true, true, true},
        // A cancelled save keeps the changes, and the command stops.
        {true, Answer::Yes, KeepAnswer::Save, false, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << int(c.answer) << " unkept " << c.unkept << " saved " << c.saveKeeps);
        image::keepImage();
        if (c.unkept) app().imageState.CardBytes[100] ^= 1;
        fakes->messages->shown.clear();
        fakes->messages->answers = {c.answer};
        const KeepAnswer answer = image::askBeforeReplacing(QStringLiteral("the box"));
        EXPECT_EQ(answer, c.expected);
        EXPECT_EQ(fakes->messages->shown.size(), c.asked ? 1u : 0u);
        int saves = 0;
        EXPECT_EQ(image::goesOn(answer,
                                [&] {
                                    ++saves;
                                    if (c.saveKeeps) image::keepImage();
                                }),
                  c.goesOn);
        EXPECT_EQ(saves, answer == KeepAnswer::Save ? 1 : 0);
        // No answers the changes away: asked again, nothing is unkept.
        EXPECT_EQ(image::hasUnkeptChanges(), c.unkept && !c.goesOn);
    }
    EXPECT_TRUE(ui::forms().loadedTypes().empty());
}

TEST_F(EnginesAsk, AnImportTellsWhatItLoadedAndLeavesTheMainWindowToShowIt) {
    datasetOfTheImage();
    const auto heard = import([] {});
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].first, ImportEvent::Loaded);
    EXPECT_EQ(image::settingsSource().name(), "Settings loaded from run1.vpj");
    EXPECT_TRUE(heard[0].second.log.startsWith("Settings loaded from run1.vpj "))
        << heard[0].second.log.toStdString();
    EXPECT_TRUE(heard[0].second.log.endsWith("\r\n"));
    EXPECT_EQ(app().core.Settings_file_name, "New1.vpj");
    EXPECT_FALSE(ui::forms().loaded<mainwin::BoostProgMain>());
}

TEST_F(EnginesAsk, WhatTheRefreshChangesAfterAnImportIsToldAfterIt) {
    datasetOfTheImage();
    constexpr int kFanStart = 30;
    const int before = app().imageState.CardBytes[kFanStart];
    const auto heard = import([&] { app().imageState.CardBytes[kFanStart] = uint8_t(before ^ 1); });
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].first, ImportEvent::ChangesTold);
    const QString line = image::programChangesLine({{kFanStart, before, before ^ 1}});
    EXPECT_EQ(heard[1].second.log, heard[0].second.log + line + "\r\n");
    EXPECT_EQ(app().imageState.Program_changes,
              (std::vector<image::SettingChange>{{kFanStart, before, before ^ 1}}));
}

TEST_F(EnginesAsk, AChangeIsNamedInTheWordsTheApplicationGivesTheImage) {
    const std::vector<image::SettingChange> change{{276, 12, 0}};
    EXPECT_EQ(image::changesText(change), settings::settingChangeText(276, 12, 0));
    app().imageState.settingChangeText = nullptr;
    EXPECT_EQ(image::changesText(change), QStringLiteral("Setting byte 276 12 \u2192 0"));
    EXPECT_FALSE(ui::forms().loaded<settings::KV_settings>());
}

} // namespace
