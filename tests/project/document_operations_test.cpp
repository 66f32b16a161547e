// The document's operations with no window made: each changes exactly its cells and
// tells the project notice exactly one event.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QScopedValueRollback>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

#include "app/App.h"
#include "link/LogMemory.h"
#include "logging/DefaultLogLayout.h"
#include "logging/LiveRows.h"
#include "logging/LogSetupEdits.h"
#include "logging/LogView.h"
#include "logging/OpenedLog.h"
#include "project/ProjectDocument.h"
#include "project/ProjectNotice.h"
#include "project/ProjectReader.h"
#include "project/ReadableReport.h"
#include "support/AppFixture.h"

using namespace testing_support;
using project::ProjectDocument;
using Event = project::ProjectNotice::Event;

namespace {

std::string joined(const QStringList &cells) {
    return cells.join(QStringLiteral(", ")).toStdString();
}

// Every member an operation may change but the rows, named as the log state names it:
// `visit(name, a's member, b's member)`. The signal channels are the caller's.
template <class A, class B, class Visit> void eachMember(A &a, B &b, Visit &&visit) {
    visit("Log_Sens_Def_Tab", a.Log_Sens_Def_Tab, b.Log_Sens_Def_Tab);
    visit("Log_Row_Def", a.Log_Row_Def, b.Log_Row_Def);
    visit("Log_Settings_Tab", a.Log_Settings_Tab, b.Log_Settings_Tab);
    visit("an_sel", a.an_sel, b.an_sel);
    visit("Sensor_count", a.Sensor_count, b.Sensor_count);
    visit("Default_save_name", a.Default_save_name, b.Default_save_name);
    visit("Changed_LogMem_Sensors", a.Changed_LogMem_Sensors, b.Changed_LogMem_Sensors);
    visit("Unsaved_Log_File", a.Unsaved_Log_File, b.Unsaved_Log_File);
    visit("Log_start_command", a.Log_start_command, b.Log_start_command);
    visit("Current_file_name", a.Current_file_name, b.Current_file_name);
    visit("Compare_file_name", a.Compare_file_name, b.Compare_file_name);
    visit("Log_save_folder", a.Log_save_folder, b.Log_save_folder);
    visit("texts.Log_settings_text", a.texts.Log_settings_text, b.texts.Log_settings_text);
    visit("texts.Log_row_def_text", a.texts.Log_row_def_text, b.texts.Log_row_def_text);
    visit("New_UnSaved_Logg_File", a.New_UnSaved_Logg_File, b.New_UnSaved_Logg_File);
    visit("First_Important_Log_File_Change", a.First_Important_Log_File_Change,
          b.First_Important_Log_File_Change);
    visit("session.Log_rows", a.session.Log_rows, b.session.Log_rows);
    visit("session.Log_channel_count", a.session.Log_channel_count, b.session.Log_channel_count);
    visit("session.gaps", a.session.gaps, b.session.gaps);
    visit("Log_part_counter", a.Log_part_counter, b.Log_part_counter);
    visit("liveScales", a.liveScales, b.liveScales);
}

// The view's rows, which the document writes beside the log state.
template <class A, class B, class Visit> void eachViewRow(A &a, B &b, Visit &&visit) {
    visit("view.StartRow", a.StartRow, b.StartRow);
    visit("view.StopRow", a.StopRow, b.StopRow);
    visit("view.Compare_start_row", a.Compare_start_row, b.Compare_start_row);
    visit("view.Compare_stop_row", a.Compare_stop_row, b.Compare_stop_row);
}

// What a case compares: the log state without its rows, and the view's rows.
struct Cells {
    Cells(const logging::LogState &log, const logging::ViewSpan &rows) : view(rows) {
        static_cast<logging::SignalChannels &>(state) = log;
        eachMember(state, log, [](const char *, auto &to, const auto &from) { to = from; });
    }
    logging::LogState state;
    logging::ViewSpan view;
};

// The cells an operation changed, named as the log state and the view name them.
QStringList changedCellList(const Cells &a, const Cells &b) {
    QStringList changed;
    // The channel numbers of the named signals, compared as bytes: all int16_t, no padding.
    const logging::SignalChannels &sa = a.state, &sb = b.state;
    const bool channelsChanged = std::memcmp(&sa, &sb, sizeof(logging::SignalChannels)) != 0;
    eachMember(a.state, b.state, [&](const char *name, const auto &x, const auto &y) {
        if constexpr (requires { x[0][0] == y[0][0]; }) {
            // A table: each cell on its own.
            for (size_t i = 0; i < x.size(); ++i)
                for (size_t j = 0; j < x[i].size(); ++j)
                    if (x[i][j] != y[i][j]) changed << QStringLiteral("%1[%2][%3]").arg(name).arg(i).arg(j);
        } else if constexpr (requires { x == y; }) {
            if (x != y) changed << QString::fromLatin1(name);
        } else {
            // The stream's gaps: how many.
            if (x.size() != y.size()) changed << QString::fromLatin1(name);
        }
        // The channels stand where they always stood in the list: after the analog mappings.
        if (channelsChanged && std::strcmp(name, "an_sel") == 0) changed << QStringLiteral("SignalChannels");
    });
    eachViewRow(a.view, b.view, [&](const char *name, int x, int y) {
        if (x != y) changed << QString::fromLatin1(name);
    });
    return changed;
}

std::string changedCells(const Cells &a, const Cells &b) {
    return joined(changedCellList(a, b));
}

// The changed cells against the expected ones, where "Table[*]" stands for one or more
// cells of that table and nothing else.
std::string changedCells(const Cells &a, const Cells &b, const QStringList &expected) {
    QStringList shown;
    const QStringList changed = changedCellList(a, b);
    for (const QString &e : expected) {
        if (!e.endsWith(QLatin1String("[*]"))) continue;
        const QString table = e.chopped(3);
        if (std::any_of(changed.begin(), changed.end(),
                        [&](const QString &c) { return c.startsWith(table + '['); }))
            shown << e;
    }
    for (const QString &c : changed)
        if (!shown.contains(c.left(c.indexOf('[')) + QStringLiteral("[*]"))) shown << c;
    // The patterns stand where the first of their cells would.
    QStringList ordered;
    for (const QString &e : expected)
        if (shown.contains(e)) ordered << e;
    for (const QString &c : shown)
        if (!ordered.contains(c)) ordered << c;
    return joined(ordered);
}

class DocumentOperations : public AppFixture {
protected:
    Cells now() { return Cells(app().log, app().logView.rows); }
    QTemporaryDir dir;
    // Every event the notice tells, in order, while the subscriptions live.
    std::vector<Event> told;
    std::vector<project::ProjectNotice::Subscription> listening;
    void listen() {
        for (Event e : {Event::DefinitionsRead, Event::SettingsChanged, Event::ChannelsChanged,
                        Event::RowsChanged, Event::ViewMoved, Event::ValuesChanged, Event::Named,
                        Event::ViewChanged, Event::Opened, Event::Saved, Event::InputSensorChosen})
            listening.push_back(app().projectNotice.subscribe(e, [this, e] { told.push_back(e); }));
    }
};

TEST_F(DocumentOperations, EachChangesItsCellsAndTellsOneEvent) {
    const struct {
        const char *name;
        std::function<void(logging::LogState &)> before; // the tables as the case needs them
        std::function<void(ProjectDocument &)> operation;
        QStringList cells;
        std::optional<Event> event; // none: what no view draws
    } cases[] = {
        {"setChannelShown",
         {},
         [](ProjectDocument &d) { d.setChannelShown(4, 1); },
         {"Log_Row_Def[4][6]"},
         Event::ChannelsChanged},
        {"setChannelShown off",
         [](logging::LogState &l) { l.Log_Row_Def[7][6] = "1"; },
         [](ProjectDocument &d) { d.setChannelShown(7, 0); },
         {"Log_Row_Def[7][6]"},
         Event::ChannelsChanged},
        {"setChannelCell custom name",
         {},
         [](ProjectDocument &d) { d.setChannelCell(9, 2, "Boost"); },
         {"Log_Row_Def[9][2]"},
         Event::ChannelsChanged},
        {"chooseSensor",
         [](logging::LogState &l) { l.Sensor_count = 10; },
         [](ProjectDocument &d) { EXPECT_TRUE(d.chooseSensor(2, 3, core::Edit::User, 10)); },
         {"Log_Row_Def[2][3]"},
         Event::ChannelsChanged},
        // A list that lacks the sensor changes nothing; the windows still hear of the choice.
        {"chooseSensor refused",
         {},
         [](ProjectDocument &d) { EXPECT_FALSE(d.chooseSensor(2, 30, core::Edit::User, 10)); },
         {},
         Event::ChannelsChanged},
        // A blank memory holds no set-up: the tables stay, and the windows still hear of it.
        {"takeLogMemory blank",
         {},
         [](ProjectDocument &d) {
             boxlink::LogMemoryBlocks blank;
             blank.fill(QString(boxlink::kLogMemoryBlockSize, QLatin1Char(' ')));
             core::ErrorScope es(QString{});
             EXPECT_FALSE(d.takeLogMemory(blank, {}, es, nullptr, nullptr));
         },
         {},
         Event::ChannelsChanged},
        // Channel operations inside one edit, nested ones too, are one change.
        {"ChannelEdits",
         [](logging::LogState &l) { l.Sensor_count = 10; },
         [](ProjectDocument &d) {
             ProjectDocument::ChannelEdits edits(d);
             d.setChannelShown(4, 1);
             {
                 ProjectDocument::ChannelEdits inner(d);
                 EXPECT_TRUE(d.chooseSensor(2, 3, core::Edit::User, 10));
             }
             d.setChannelCell(9, 2, "Boost");
         },
         {"Log_Row_Def[2][3]", "Log_Row_Def[4][6]", "Log_Row_Def[9][2]"},
         Event::ChannelsChanged},
        {"setCell file stamp",
         {},
         [](ProjectDocument &d) { d.setCell(13, 3, "Run"); },
         {"Log_Settings_Tab[13][3]"},
         Event::ValuesChanged},
        {"setCell car value",
         {},
         [](ProjectDocument &d) { d.setCell(12, 2, "1200"); },
         {"Log_Settings_Tab[12][2]"},
         Event::ValuesChanged},
        // A car value as the user changed it: both change flags, as the box's save and LOG
        // WRITE need.
        {"editCarCell",
         {},
         [](ProjectDocument &d) { d.editCarCell(12, 4, "700"); },
         {"Log_Settings_Tab[12][4]", "Changed_LogMem_Sensors", "Unsaved_Log_File"},
         std::nullopt},
        // A unit the calculated signals are captioned in renames them.
        {"editCarCell speed unit",
         [](logging::LogState &l) { logging::putDesignCarCells(l.Log_Settings_Tab); },
         [](ProjectDocument &d) { d.editCarCell(9, 2, "mph", project::CarEdit::Shown); },
         {"Log_Settings_Tab[9][2]", "Unsaved_Log_File"},
         Event::ChannelsChanged},
        {"editCarCell torque unit",
         [](logging::LogState &l) { logging::putDesignCarCells(l.Log_Settings_Tab); },
         [](ProjectDocument &d) { d.editCarCell(11, 2, "ft-lbs", project::CarEdit::Shown); },
         {"Log_Settings_Tab[11][2]", "Unsaved_Log_File"},
         Event::ChannelsChanged},
        {"editCarCell weight unit",
         [](logging::LogState &l) { logging::putDesignCarCells(l.Log_Settings_Tab); },
         [](ProjectDocument &d) { d.editCarCell(10, 2, "lbs", project::CarEdit::Shown); },
         {"Log_Settings_Tab[10][2]", "Unsaved_Log_File"},
         std::nullopt},
        {"chooseGear",
         {},
         [](ProjectDocument &d) { d.chooseGear(3); },
         // The settings text is built from the tables with the view's rows in their cells.
         {"Log_Settings_Tab[5][2]", "Log_Settings_Tab[7][2]", "Log_Settings_Tab[7][3]",
          "Log_Settings_Tab[8][8]", "Unsaved_Log_File", "texts.Log_settings_text"},
         std::nullopt},
        {"setFileName",
         {},
         [](ProjectDocument &d) { d.setFileName("Track.vpj"); },
         {"Current_file_name"},
         Event::Named},
        {"setCompareFileName",
         {},
         [](ProjectDocument &d) { d.setCompareFileName("Other.vpj"); },
         {"Compare_file_name"},
         Event::Named},
        {"editCell file note",
         {},
         [](ProjectDocument &d) { d.editCell(4, 2, "Dry track"); },
         {"Log_Settings_Tab[4][2]", "Unsaved_Log_File"},
         Event::ValuesChanged},
        // The default settings file opened: the project is named as a new one.
        {"nameAsNewProject",
         [](logging::LogState &l) {
             l.Default_save_name = "Track-";
             l.Current_file_name = "RX30_Default_Project_Settings.vpj";
             l.First_Important_Log_File_Change = true;
         },
         [](ProjectDocument &d) {
             d.nameAsNewProject();
             EXPECT_EQ(d.log().Current_file_name, "Track-.vpj");
         },
         {"Current_file_name", "First_Important_Log_File_Change"},
         Event::Named},
        {"markUnsaved with the log memory",
         {},
         [](ProjectDocument &d) { d.markUnsaved(true); },
         {"Changed_LogMem_Sensors", "Unsaved_Log_File"},
         std::nullopt},
        {"setSaveFolder",
         {},
         [](ProjectDocument &d) { d.setSaveFolder("/home/tuner/logs"); },
         {"Log_save_folder"},
         std::nullopt},
        {"setCompareMode",
         {},
         [](ProjectDocument &d) {
             d.setCompareMode(true);
             EXPECT_TRUE(logging::logView().Compare_mode);
         },
         {},
         Event::ViewChanged},
        // A longer compared log stretched the view: the open log's rows are shown again.
        {"setCompareMode off",
         [](logging::LogState &l) {
             logging::logView().Compare_mode = true;
             l.session.Log_rows = 40;
             logging::logView().rows.StartRow = 50;
             logging::logView().rows.StopRow = 90;
         },
         [](ProjectDocument &d) {
             d.setCompareMode(false);
             EXPECT_FALSE(logging::logView().Compare_mode);
         },
         {"view.StartRow", "view.StopRow"},
         Event::ViewChanged},
        {"takeStandAloneChannels",
         {},
         [](ProjectDocument &d) { d.takeStandAloneChannels(); },
         {"SignalChannels"},
         Event::ChannelsChanged},
        {"saveSensorDefinition",
         {},
         [](ProjectDocument &d) {
             logging::SensorDefTable::value_type def{};
             def[1] = "Boost sensor";
             def[2] = "LIN";
             d.saveSensorDefinition(40, def);
         },
         {"Log_Sens_Def_Tab[40][1]", "Log_Sens_Def_Tab[40][2]", "Unsaved_Log_File",
          "First_Important_Log_File_Change"},
         Event::DefinitionsRead},
        {"rebuildRowDefinitionText",
         [](logging::LogState &l) { l.Log_Row_Def[3][1] = "Lambda"; },
         [](ProjectDocument &d) { d.rebuildRowDefinitionText(); },
         {"texts.Log_row_def_text"},
         std::nullopt},
        {"clearChanges",
         [](logging::LogState &l) {
             l.Unsaved_Log_File = l.New_UnSaved_Logg_File = l.First_Important_Log_File_Change = true;
         },
         [](ProjectDocument &d) { d.clearChanges(); },
         {"Unsaved_Log_File", "New_UnSaved_Logg_File", "First_Important_Log_File_Change"},
         std::nullopt},
        {"setViewWindow",
         {},
         [](ProjectDocument &d) { d.setViewWindow(5, 9, 6, 10); },
         {"view.StartRow", "view.StopRow", "view.Compare_start_row", "view.Compare_stop_row"},
         Event::ViewMoved},
        {"setDefaultSaveName",
         {},
         [](ProjectDocument &d) { d.setDefaultSaveName("Track-"); },
         {"Default_save_name"},
         std::nullopt},
        {"setLogMemoryChanged",
         [](logging::LogState &l) { l.Changed_LogMem_Sensors = true; },
         [](ProjectDocument &d) { d.setLogMemoryChanged(false); },
         {"Changed_LogMem_Sensors"},
         std::nullopt},
        {"markUnsaved", {}, [](ProjectDocument &d) { d.markUnsaved(); }, {"Unsaved_Log_File"}, std::nullopt},
        {"setLiveScales",
         {},
         [](ProjectDocument &d) {
             logging::LiveScales s;
             s.MAP_sensor_max = 250;
             d.setLiveScales(s);
         },
         {"liveScales"},
         std::nullopt},
        {"setViewRows",
         {},
         [](ProjectDocument &d) { d.setViewRows(5, 9); },
         {"view.StartRow", "view.StopRow"},
         Event::ViewMoved},
        // The stored view (row 7) inside the rows held, and the start command of cell (19,2).
        {"viewWholeLog",
         [](logging::LogState &l) { l.session.Log_rows = 40; },
         [](ProjectDocument &d) { d.viewWholeLog(); },
         {"Log_Settings_Tab[7][2]", "Log_Settings_Tab[7][3]", "view.StartRow", "view.StopRow"},
         Event::ViewMoved},
        {"stateLength",
         [](logging::LogState &l) { l.session.Log_rows = 40; },
         [](ProjectDocument &d) { d.stateLength(); },
         {"Log_Settings_Tab[3][2]"},
         Event::ValuesChanged},
        // A recording goes on in its next part, which starts without the saved part's gaps.
        {"beginNextRecordingPart",
         [](logging::LogState &l) {
             l.Current_file_name = "RX30_2024-05-01_12.34.56_001.vpj";
             l.Log_part_counter = 1;
             l.session.gaps.push_back({});
         },
         [](ProjectDocument &d) {
             d.beginNextRecordingPart();
             EXPECT_EQ(d.log().Current_file_name, "RX30_2024-05-01_12.34.56_002.vpj");
         },
         {"Current_file_name", "session.gaps", "Log_part_counter"},
         Event::Named},
        {"startNewLog",
         [](logging::LogState &l) {
             logging::logView().Compare_mode = true;
             l.Unsaved_Log_File = l.New_UnSaved_Logg_File = true;
             l.First_Important_Log_File_Change = true;
             l.Log_part_counter = 3;
             l.session.Log_rows = 40;
             logging::logView().rows.StartRow = 5;
             logging::logView().rows.StopRow = 40;
             l.session.gaps.push_back({});
             l.Log_Settings_Tab[3][2] = "1.95 s";
             l.Log_Settings_Tab[1][2] = "2024/05/01";
             l.Log_Settings_Tab[2][2] = "12:34:56";
             l.Log_Settings_Tab[4][2] = "Dry track";
         },
         [](ProjectDocument &d) {
             d.startNewLog("KVLog-new.vpj");
             EXPECT_FALSE(logging::logView().Compare_mode);
         },
         {"Unsaved_Log_File", "view.StartRow", "view.StopRow", "Current_file_name", "New_UnSaved_Logg_File",
          "First_Important_Log_File_Change", "session.Log_rows", "session.gaps", "Log_part_counter",
          "Log_Settings_Tab[1][2]", "Log_Settings_Tab[2][2]", "Log_Settings_Tab[3][2]",
          "Log_Settings_Tab[4][2]"},
         Event::RowsChanged},
        // The first part names the recording from the unit and the file stamps; it is written
        // whole, marked as auto-saved, with its own length, and counts as saved.
        {"saveRecordingPart",
         [](logging::LogState &l) {
             l.Log_Settings_Tab[logging::kUnitNameRow][logging::kUnitNameCell] = "RX30";
             l.Log_Settings_Tab[1][2] = "2024/05/01";
             l.Log_Settings_Tab[2][2] = "12:34:56";
             l.session.Log_rows = 40;
         },
         [this](ProjectDocument &d) {
             // The report's box and system lines from no window.
             auto &sources = project::reportSources();
             const QScopedValueRollback info(sources.boxInfo,
                                             std::function<QString()>([] { return QString(); }));
             const QScopedValueRollback os(sources.osCaption,
                                           std::function<QString()>([] { return QString(); }));
             core::ErrorScope es(QString{});
             EXPECT_EQ(d.saveRecordingPart(dir.path(), es), platform::SaveResult::Saved);
             EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
                       QStringList{"RX30_2024-05-01_12.34.56_001.vpj"});
         },
         {"Log_Settings_Tab[*]", "view.StartRow", "view.StopRow", "Current_file_name",
          "texts.Log_settings_text", "texts.Log_row_def_text", "Log_part_counter"},
         Event::Saved},
        {"setStreamChannels",
         {},
         [](ProjectDocument &d) { d.setStreamChannels(47); },
         {"session.Log_channel_count"},
         std::nullopt},
        // REC: the row shown becomes the recording's first; the live rows before it and their
        // gaps are no part of it.
        {"beginRecordedRows from the row shown",
         [](logging::LogState &l) {
             l.session.Log_rows = 40;
             l.session.gaps.push_back({});
             l.session.LogRawArray.at(40, 3) = 1234;
         },
         [](ProjectDocument &d) {
             d.beginRecordedRows(40);
             EXPECT_EQ(d.log().session.LogRawArray.at(1, 3), 1234);
             EXPECT_EQ(d.log().session.Log_rows, 1);
         },
         {"session.Log_rows", "session.gaps"},
         std::nullopt},
        {"beginRecordedRows with no row shown",
         [](logging::LogState &l) {
             l.session.Log_rows = 40;
             l.session.LogRawArray.at(1, 3) = 77;
         },
         [](ProjectDocument &d) {
             d.beginRecordedRows(0);
             EXPECT_EQ(d.log().session.LogRawArray.at(1, 3), 77);
             EXPECT_EQ(d.log().session.Log_rows, 0);
         },
         {"session.Log_rows"},
         std::nullopt},
        {"resumeRecordedRows after a gap",
         [](logging::LogState &l) { l.session.Log_rows = 8; },
         [](ProjectDocument &d) { d.resumeRecordedRows(12, logging::StreamGap{}); },
         {"session.Log_rows", "session.gaps"},
         std::nullopt},
        {"markRecorded",
         {},
         [](ProjectDocument &d) { d.markRecorded(); },
         {"Unsaved_Log_File", "First_Important_Log_File_Change"},
         std::nullopt},
        {"takeStoredView",
         [](logging::LogState &l) {
             l.session.Log_rows = 100;
             l.Log_Settings_Tab[7][2] = "10";
             l.Log_Settings_Tab[7][3] = "20";
             l.Log_Settings_Tab[19][2] = "Lb";
         },
         [](ProjectDocument &d) { d.takeStoredView(); },
         {"Log_start_command", "view.StartRow", "view.StopRow"},
         Event::SettingsChanged},
        // A comparison keeps the view it shows.
        {"takeStoredView while comparing",
         [](logging::LogState &l) {
             logging::logView().Compare_mode = true;
             l.session.Log_rows = 100;
             l.Log_Settings_Tab[7][2] = "10";
             l.Log_Settings_Tab[7][3] = "20";
             l.Log_Settings_Tab[19][2] = "Lb";
         },
         [](ProjectDocument &d) { d.takeStoredView(); },
         {"Log_start_command"},
         Event::SettingsChanged},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        app().log = logging::LogState{};
        app().logView = logging::LogView{};
        told.clear();
        listening.clear();
        if (c.before) c.before(app().log);
        const Cells before = now();
        listen();
        c.operation(project::document());
        EXPECT_EQ(changedCells(before, now(), c.cells), joined(c.cells));
        EXPECT_EQ(told, c.event ? std::vector<Event>{*c.event} : std::vector<Event>{});
        EXPECT_TRUE(app().forms.loadedTypes().empty());
    }
    listening.clear();
}

// The car data has no home but the log settings' cells: what an operation writes there is
// what the calculation reads, with no window made. A cell that names no unit or gear gives
// the design's choice.
TEST_F(DocumentOperations, CarDataIsWhatTheCellsHold) {
    auto &doc = project::document();
    EXPECT_EQ(doc.log().carData(), logging::CarData{}) << "the design's cells, as the program starts";
    const struct {
        const char *name;
        std::function<void(ProjectDocument &)> operation;
        std::function<void(logging::CarData &)> expected; // the change from the design's data
    } cases[] = {
        {"weight", [](ProjectDocument &d) { d.editCarCell(12, 2, "1200"); },
         [](logging::CarData &c) { c.txt_Weight = "1200"; }},
        {"gearing with a comma", [](ProjectDocument &d) { d.editCarCell(8, 3, "11,5"); },
         [](logging::CarData &c) { c.txt_Gearing[2] = "11.5"; }},
        {"speed unit", [](ProjectDocument &d) { d.editCarCell(9, 2, "mph"); },
         [](logging::CarData &c) { c.Speed_option = 1; }},
        {"a unit the cell does not name", [](ProjectDocument &d) { d.editCarCell(11, 2, "NM"); }, {}},
        {"gear", [](ProjectDocument &d) { d.chooseGear(3); }, [](logging::CarData &c) { c.Gear_option = 3; }},
        {"a gear out of range", [](ProjectDocument &d) { d.setCell(8, 8, "7"); }, {}},
        {"power smoothing", [](ProjectDocument &d) { d.setCell(17, 3, "9"); },
         [](logging::CarData &c) { c.txt_FIR[1] = "9"; }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        app().log = logging::LogState{};
        logging::putDesignCarCells(app().log.Log_Settings_Tab);
        c.operation(doc);
        logging::CarData expected;
        if (c.expected) c.expected(expected);
        EXPECT_EQ(doc.log().carData(), expected);
    }
}

// The blocks of the shipped default project read again over tables that hold them with
// one cell changed: that cell, and the block's one event told after the read, which the
// windows' handlers hear as they were, taking edits.
TEST_F(DocumentOperations, LoadingABlockReadsItsCellsAndTellsOnceAfter) {
    auto &log = app().log;
    project::ProjectReader reader(log, app().logView.rows);
    ASSERT_TRUE(
        reader.readText(QStringLiteral(ORVEX_TEST_DIR "/../../dist/RX30_Default_Project_Settings.vpj")));
    ASSERT_TRUE(reader.cutSections(false, {}));
    ProjectDocument doc(log);
    doc.readSensorDefinitions();
    doc.readSettings();
    const struct {
        const char *name;
        std::function<void(logging::LogState &)> change;
        std::function<void(ProjectDocument &)> load;
        const char *cell;
        Event event;
    } cases[] = {
        {"loadSensorDefinitions", [](logging::LogState &l) { l.Log_Sens_Def_Tab[5][1] = "changed"; },
         [](ProjectDocument &d) { d.loadSensorDefinitions(); }, "Log_Sens_Def_Tab[5][1]",
         Event::DefinitionsRead},
        {"loadSettings", [](logging::LogState &l) { l.Log_Settings_Tab[13][3] = "changed"; },
         [](ProjectDocument &d) { d.loadSettings(); }, "Log_Settings_Tab[13][3]", Event::SettingsChanged},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        c.change(log);
        app().logView.Log_controls_ready = true;
        const Cells before = now();
        bool readyWhenTold = false;
        auto heard = app().projectNotice.subscribe(
            c.event, [&] { readyWhenTold = logging::logView().Log_controls_ready; });
        told.clear();
        listening.clear();
        listen();
        c.load(project::document());
        EXPECT_EQ(changedCells(before, now()), c.cell);
        EXPECT_EQ(told, std::vector<Event>{c.event});
        EXPECT_TRUE(readyWhenTold);
        EXPECT_TRUE(app().forms.loadedTypes().empty());
    }
    listening.clear();
}

// Emptying the calculated rows or the compared log's leaves the other table and the cells.
TEST_F(DocumentOperations, ClearingRowsEmptiesOneTable) {
    auto &session = app().log.session;
    const struct {
        const char *name;
        void (ProjectDocument::*clear)();
        logging::LogTable logging::LogSession::*cleared, logging::LogSession::*kept;
    } cases[] = {
        {"clearCalculatedRows", &ProjectDocument::clearCalculatedRows, &logging::LogSession::LogArray,
         &logging::LogSession::LogCompareArray},
        {"clearComparedRows", &ProjectDocument::clearComparedRows, &logging::LogSession::LogCompareArray,
         &logging::LogSession::LogArray},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        (session.*c.cleared).at(3, 2) = 7.5;
        (session.*c.kept).at(3, 2) = 7.5;
        const Cells before = now();
        told.clear();
        listening.clear();
        listen();
        (project::document().*c.clear)();
        EXPECT_NE((session.*c.cleared).at(3, 2), 7.5);
        EXPECT_EQ((session.*c.kept).at(3, 2), 7.5);
        EXPECT_EQ(changedCells(before, now()), "");
        EXPECT_EQ(told, std::vector<Event>{Event::RowsChanged});
    }
    listening.clear();
}

// A save counts the project saved and tells "saved" once; a template written over (a base
// map) leaves the project as new as it was, so that its first save still asks for a name.
TEST_F(DocumentOperations, ASaveMarksTheProjectSavedUnlessItWroteATemplate) {
    QTemporaryDir dir;
    const struct {
        const char *name;
        project::SaveTarget target;
        bool newAfter;
    } cases[] = {
        {"project", project::SaveTarget::Project, false},
        {"template", project::SaveTarget::Template, true},
    };
    // Saved while the stream runs, the box is not asked for its report.
    app().stream.Box_Online = true;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto &log = app().log;
        log.New_UnSaved_Logg_File = log.Unsaved_Log_File = true;
        told.clear();
        listening.clear();
        listen();
        core::ErrorScope es(QString{});
        const QString path = dir.filePath(QString::fromLatin1(c.name) + ".vpj");
        ASSERT_EQ(project::document().saveProject(path, false, es, c.target), platform::SaveResult::Saved);
        EXPECT_TRUE(QFile::exists(path));
        EXPECT_FALSE(log.Unsaved_Log_File);
        EXPECT_EQ(log.New_UnSaved_Logg_File, c.newAfter);
        EXPECT_EQ(told, std::vector<Event>{Event::Saved});
    }
    listening.clear();
}

// An edit of many channels is told once, when the outermost edit ends, and not at all when
// nothing changed; the box's memory is one change with the sensors its rows choose.
TEST_F(DocumentOperations, ChannelEditsTellOnceWhenTheOutermostEnds) {
    auto &doc = project::document();
    auto &log = app().log;
    listen();
    { ProjectDocument::ChannelEdits edits(doc); }
    EXPECT_TRUE(told.empty()) << "nothing changed";
    {
        ProjectDocument::ChannelEdits edits(doc);
        {
            ProjectDocument::ChannelEdits inner(doc);
            doc.setChannelShown(3, 1);
        }
        doc.setChannelShown(5, 1);
        EXPECT_TRUE(told.empty()) << "not before the edit ends";
    }
    EXPECT_EQ(told, std::vector<Event>{Event::ChannelsChanged});

    told.clear();
    const char *names[] = {"Off", "AFR_Std", "TPS_Std", "MAP_250", "CLT_NTC", "IAT_NTC", "Batt"};
    for (size_t s = 0; s < std::size(names); ++s)
        log.Log_Sens_Def_Tab[s][1] = names[s];
    log.Sensor_count = 7;
    boxlink::LogMemoryBlocks memory;
    memory.fill(QString(boxlink::kLogMemoryBlockSize, QLatin1Char(' ')));
    for (auto [block, text] : {std::pair{0, "AFR_Std\tLIN\t"}, {4, "Batt\tLIN\t"}})
        memory[size_t(block)].replace(0, int(std::strlen(text)), QString::fromLatin1(text));
    std::vector<int> chosen;
    core::ErrorScope es(QString{});
    EXPECT_TRUE(doc.takeLogMemory(
        memory,
        [&](int row, int sensor, core::Edit edit) {
            chosen.push_back(row);
            doc.chooseSensor(row, sensor, edit);
        },
        es, nullptr, nullptr));
    EXPECT_EQ(chosen.size(), 2u);
    EXPECT_EQ(told, std::vector<Event>{Event::ChannelsChanged});
    listening.clear();
}

// The main and tuning windows show the analog inputs' sensors: a user's choice of one is told
// after the channels' change, once per edit; a fill's choice, a refused one and a channel
// that is no input tell only the channels' change.
TEST_F(DocumentOperations, AnInputsSensorChoiceIsToldOncePerEditAfterTheChannels) {
    auto &doc = project::document();
    auto &log = app().log;
    logging::setStandAloneSignalChannels(log);
    log.Sensor_count = 10;
    const int afr = log.Signal_channel_AFR - 1, map = log.Signal_channel_MAP - 1,
              rpm = log.Signal_channel_RPM - 1;
    const std::vector<Event> channels{Event::ChannelsChanged};
    const std::vector<Event> input{Event::ChannelsChanged, Event::InputSensorChosen};
    constexpr core::Edit user = core::Edit::User;
    const struct {
        const char *what;
        std::function<void()> choose;
        std::vector<Event> told;
    } cases[] = {
        {"an input", [&] { doc.chooseSensor(afr, 3, user); }, input},
        {"no input", [&] { doc.chooseSensor(rpm, 3, user); }, channels},
        {"a fill's choice", [&] { doc.chooseSensor(map, 3, core::Edit::Fill); }, channels},
        {"refused", [&] { doc.chooseSensor(map, 30, user); }, channels},
        {"three inputs in one edit",
         [&] {
             ProjectDocument::ChannelEdits edits(doc);
             doc.chooseSensor(afr, 4, user);
             ProjectDocument::ChannelEdits inner(doc);
             doc.chooseSensor(map, 4, user);
             doc.chooseSensor(rpm, 4, user);
         },
         input},
    };
    std::vector<Event> heard;
    std::vector<project::ProjectNotice::Subscription> subscriptions;
    for (Event e : {Event::ChannelsChanged, Event::InputSensorChosen, Event::ValuesChanged})
        subscriptions.push_back(app().projectNotice.subscribe(e, [&heard, e] { heard.push_back(e); }));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        heard.clear();
        c.choose();
        EXPECT_EQ(heard, c.told);
    }
}

// A frame body of `channels` values, channel c holding first + c; `damaged` spoils its check.
QByteArray frameBody(int channels, int first, bool damaged = false) {
    QByteArray body(1, char(channels));
    int sum = channels;
    for (int c = 0; c < channels; ++c) {
        const int v = first + c;
        body += char(v >> 8);
        body += char(v & 0xFF);
        sum += (v >> 8) + (v & 0xFF);
    }
    sum += damaged ? 5 : 0;
    body += char((sum - 1) >> 8);
    body += char((sum - 1) & 0xFF);
    return body;
}

// The stream's rows go into the tables a frame at a time and are told once per read, as
// "rows calculated" of the live rows: a frame every 10 ms is no event of its own.
TEST_F(DocumentOperations, StreamRowsAreToldOncePerRead) {
    auto &doc = project::document();
    auto &session = app().log.session;
    doc.setStreamChannels(47);
    std::vector<int> rowsTold;
    const auto rows = app().liveRows.subscribe(logging::LiveRows::Event::RowsCalculated,
                                               [&](int row) { rowsTold.push_back(row); });
    listen();
    const struct {
        int row;
        bool counted;
        bool gap;
        bool damaged;
        int logRows, gaps;
    } frames[] = {
        {1, true, false, false, 1, 0},
        {2, true, true, false, 2, 1},
        // A paused recording's live row after the log: never one of its rows.
        {3, false, false, false, 2, 1},
        {3, false, false, true, 2, 1},
    };
    for (const auto &f : frames) {
        SCOPED_TRACE(f.row);
        const QString note =
            doc.putStreamRow(f.row, frameBody(47, 100 * f.row, f.damaged), f.counted,
                             f.gap ? std::optional<logging::StreamGap>(logging::StreamGap{}) : std::nullopt);
        EXPECT_EQ(note.isNull(), !f.damaged) << note.toStdString();
        doc.calculateStreamRow(f.row, {.liveRows = true});
        EXPECT_EQ(session.LogRawArray.at(f.row, 46), 100 * f.row + 46);
        EXPECT_EQ(session.Log_rows, f.logRows);
        EXPECT_EQ(session.gaps.size(), size_t(f.gaps));
    }
    EXPECT_TRUE(rowsTold.empty());
    EXPECT_TRUE(told.empty());
    core::ErrorScope es(QString{});
    doc.tellStreamRows(3, es);
    EXPECT_EQ(rowsTold, std::vector<int>{3});
    EXPECT_TRUE(told.empty());
    listening.clear();
}

// A document over another's tables changes those and none of the application's.
TEST_F(DocumentOperations, ADocumentOverOtherTablesLeavesTheApplicationsAlone) {
    logging::LogState other;
    ProjectDocument doc(other);
    listen();
    doc.setCell(13, 3, "Run");
    EXPECT_EQ(other.Log_Settings_Tab[13][3], "Run");
    EXPECT_TRUE(app().log.Log_Settings_Tab[13][3].isEmpty());
    EXPECT_EQ(&project::document().log(), &app().log);
    EXPECT_EQ(told, std::vector<Event>{Event::ValuesChanged});
}

} // namespace
