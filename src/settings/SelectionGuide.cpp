// The engine-configuration selection guide: EDIT lists the cylinder counts, each level's
// choice narrows the next list, one example left is the result that APPLY applies.
#include <QColor>
#include <QScopedValueRollback>
#include <algorithm>
#include <vector>

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "link/StreamState.h"
#include "settings/EngineTabs.h"
#include "settings/GuideLevels.h"

namespace settings {
namespace {

// Back colour of the configuration frame while an edit is open; endEdit() and
// Engine_Config_Cancle_Click() take it off again.
const QColor kEditing(0xFF, 0x80, 0x80);

void addOnce(ui::ComboBox &list, const QString &text) {
    if (!list.items().contains(text)) list.addItem(text);
}

} // namespace

// Opens an edit. While the box is online it only shows the message and returns before anything is
// touched. Otherwise it drops the result of an earlier edit, so that APPLY cannot pick up an old
// row, and fills the first list.
void EngineTabs::Init_Selection_guide_click() {
    core::ErrorScope es("");
    if (boxlink::streamState().Box_Online) {
        core::messages().show(
            QStringLiteral("Not possible to change during ONLINE MODE, to prevent from change "
                           "during runnig. Go OFFLINE first, to make the change."));
        return;
    }
    editResult_.reset();
    es.step([&] { tabs_.Engine_Config_frame.setBackColor(kEditing); });
    es.step([&] {
        tabs_.Engine_Config_frame.setCaption(
            QStringLiteral("EDITING - Engine configuration. Do not change when engine is running!"));
    });
    es.step([&] { Engine_setup_combo.setEnabled(true); });
    es.step([&] {
        const auto &table = core::state().Engine_Config_Tab;
        // Bounded by both the combo and the table, because a row number found by the guide later
        // serves as an index into each of them.
        const int count = std::min(Engine_setup_combo.listCount(), image::kEngineConfigRows);
        ui::ComboBox &cylinders = guideList(1);
        cylinders.clear();
        cylinders.addItem(table[0][size_t(guideLevel(1).field)]);
        // Filling the list must not start the narrowing: Guide_step() returns at once while this
        // flag is set. The flag drops at the end of this step, so a Guide_step() raised by the
        // selection below is not held back by it.
        const QScopedValueRollback<bool> busy(Guide_busy, true);
        for (int r = 0; r < count; ++r)
            addOnce(cylinders, table[size_t(r)][size_t(guideLevel(1).field)]);
    });
    es.step([&] { guideList(1).setListIndex(0); });
    es.step([&] { Engine_Config_OK.setEnabled(false); });
}

// Rebuilds the list after `level` from the table rows that agree with the choices of levels 1 to
// `level`. If that list is the result level and holds a single example, its row becomes the edit's
// result.
void EngineTabs::Guide_step(int level) {
    if (Guide_busy || core::state().Init_Tabs_running) return;
    core::ErrorScope es("");
    const auto &table = core::state().Engine_Config_Tab;
    const int count = std::min(Engine_setup_combo.listCount(), image::kEngineConfigRows);
    const int next = level + 1;
    ui::ComboBox &nextList = guideList(next);
    // The row that first added each example.
    std::vector<int> exampleRows;
    {
        const QScopedValueRollback<bool> busy(Guide_busy, true);
        // Choices below the changed level no longer fit it, so their lists are emptied down to and
        // including the result list.
        for (int l = next; l <= kGuideResult; ++l)
            es.step([&] { guideList(l).clear(); });
        for (ui::TextBox *t : {&Cylinder_info_txt, &Extra_info_txt, &tabs_.Ign_Channel_order_info_txt[0],
                               &tabs_.Ign_Channel_order_info_txt[1]})
            es.step([&] { t->setText(QString()); });
        if (const char *prompt = guideLevel(next).prompt)
            es.step([&] { nextList.addItem(QString::fromLatin1(prompt)); });
        es.step([&] {
            for (int r = guideLevel(next).firstRow; r <= kGuideLastRow && r < count; ++r) {
                const image::EngineConfigRow &row = table[size_t(r)];
                bool matches = true;
                // A row must match on every level chosen so far; the first difference ends the
                // comparison.
                for (int l = 1; l <= level && matches; ++l)
                    matches = guideList(l).text() == row[size_t(guideLevel(l).field)];
                if (!matches) continue;
                const QString &text = row[size_t(guideLevel(next).field)];
                // Rows with the same text share one entry, and the first of them stands for it: if
                // rows 12 and 15 both match with equal text, the list gets one item and
                // exampleRows holds only 12.
                if (nextList.items().contains(text)) continue;
                nextList.addItem(text);
                exampleRows.push_back(r);
            }
        });
    }
    if (next <= kGuideLevels) {
        // Its prompt: every lower list is left with only its prompt.
        es.step([&] { nextList.setListIndex(0); });
        return;
    }
    // Both counts must be one: a prompt in the list would raise listCount() to two even with a
    // single example.
    if (nextList.listCount() != 1 || exampleRows.size() != 1) return;
    const int r = exampleRows.front();
    const image::EngineConfigRow &row = table[size_t(r)];
    Guide_result_row = r;
    // Only remembered here; the configuration combo is not moved until Engine_Config_OK_Click().
    editResult_ = r;
    es.step([&] {
        nextList.clear();
        nextList.addItem(QStringLiteral("%1: ").arg(r) + row[8]);
        nextList.setListIndex(0);
    });
    es.step([&] { tabs_.Engine_Config_frame.setCaption("Engine configuration.  New selection: " + row[8]); });
    es.step([&] { Selected_Engine_config_row_txt.setText(QString::number(r)); });
    es.step([&] { showTexts(row); });
    es.step([&] { Engine_Config_OK.setEnabled(true); });
}

void EngineTabs::Engine_Config_OK_Click() {
    core::ErrorScope es("");
    if (!editResult_) {
        // Nothing found in this edit: the configuration in force stays, shown again.
        es.step([&] { showEntry(chosenEntry()); });
        es.step([&] { endEdit(); });
        return;
    }
    // Copied first, because endEdit() clears editResult_ and the caption below still needs the
    // row.
    const int r = *editResult_;
    es.step([&] { Engine_setup_combo.setListIndex(r); });
    es.step([&] { endEdit(); });
    es.step([&] {
        tabs_.Engine_Config_frame.setCaption("Engine configuration.  Current selection: " +
                                             core::state().Engine_Config_Tab[size_t(r)][8]);
    });
}

// Closes the edit for both outcomes of APPLY: forgets the result and locks the button and the
// combo. The frame's caption is left alone, so a caller that wants a new one sets it itself.
void EngineTabs::endEdit() {
    core::ErrorScope es("");
    editResult_.reset();
    es.step([&] { tabs_.Engine_Config_frame.setBackColor(QColor()); });
    es.step([&] { Engine_Config_OK.setEnabled(false); });
    es.step([&] { Engine_setup_combo.setEnabled(false); });
}

void EngineTabs::Engine_Config_Cancle_Click() {
    core::ErrorScope es("");
    editResult_.reset();
    // Guide_step() never moves this combo, so its handler works from the combo's own row and not
    // from the guide's result.
    es.step([&] { Engine_setup_combo_Click(); });
    es.step([&] { tabs_.Engine_Config_frame.setBackColor(QColor()); });
    es.step([&] { tabs_.Engine_Config_frame.setCaption(QStringLiteral("Engine configuration")); });
    es.step([&] { Engine_Config_OK.setEnabled(false); });
}

} // namespace settings
