// Every bound control of the tuning-settings window edits its image one way: a change
// is one store of its field, one mark and one fast write where its row asks, with an
// undo snapshot of the image before it; showing the image stores and asks nothing,
// and marks only the fields whose handlers mirror them. A window that hands another
// image drives the same controls over it.
#include <algorithm>

#include <QScopedValueRollback>

#include "core/CoreState.h"
#include "core/ImageSize.h"
#include "image/ByteScroll.h"
#include "image/Image.h"
#include "image/ImageState.h"
#include "image/ShownImage.h"
#include "mainwin/MainWindowParts.h"
#include "settings/BoundControls.h"
#include "settings/SettingsFixture.h"

namespace {

using namespace settings;
using Bytes = image::Bytes;

struct RecordedEdits : image::EditSink {
    void saveUndoSnapshot() override { snapshots.push_back(image::imageState().CardBytes); }
    void requestFastWrite(int byte) override { fastWrites.push_back(byte); }
    void clear() {
        snapshots.clear();
        fastWrites.clear();
    }
    std::vector<Bytes> snapshots;
    std::vector<int> fastWrites;
};

class ImageEdits : public testing_support::SettingsFixture {
protected:
    // Every bar runs its whole range: no engine configuration limits the crank teeth.
    ImageEdits() : SettingsFixture(EngineList::Empty), previous_(&core::Installed<image::EditSink>::get()) {
        core::Installed<image::EditSink>::set(&edits);
    }
    ~ImageEdits() override { core::Installed<image::EditSink>::set(previous_); }

    // The image and its marks as they are, with nothing marked or asked yet.
    void settle() {
        image::imageState().CardByte_marks.fill(0);
        edits.clear();
        before = image::imageState().CardBytes;
    }
    // Indexes of the bytes that differ from `before` / that are marked.
    std::vector<int> changedBytes() const {
        std::vector<int> out;
        for (int i = 0; i < core::kImageSize; ++i)
            if (image::imageState().CardBytes[size_t(i)] != before[size_t(i)]) out.push_back(i);
        return out;
    }
    std::vector<int> markedBytes() const {
        std::vector<int> out;
        for (int i = 0; i < core::kImageSize; ++i)
            if (image::imageState().CardByte_marks[size_t(i)]) out.push_back(i);
        return out;
    }
    void putField(const BitField &f, int v) {
        uint8_t &b = image::imageState().CardBytes[size_t(f.byte)];
        b = uint8_t((b & ~f.mask()) | (v << f.shift));
    }

    RecordedEdits edits;
    Bytes before{};

private:
    image::EditSink *previous_;
};

QString controlName(const ui::Control &c) {
    return c.index() >= 0 ? QString("%1(%2)").arg(c.name()).arg(c.index()) : c.name();
}

// How the table moves one bound control: the field value it is shown, then the one a
// change stores. None when the control cannot take two values of its field.
struct Move {
    std::function<void()> change;
    int shown, changed;
};

std::optional<Move> moveOf(BoundControl &b) {
    const BitField &f = b.field();
    if (auto *list = dynamic_cast<BoundList *>(&b)) {
        const int count = std::min(list->listCount(), 1 << f.width);
        if (count < 2) return std::nullopt;
        const int shown = list->listIndex() == 0 ? 1 : 0;
        const int changed = (shown + 1) % count;
        return Move{[list, changed] { list->setListIndex(changed); }, shown, changed};
    }
    if (auto *check = dynamic_cast<BoundCheck *>(&b)) {
        const int shown = check->value() == 1 ? 0 : 1;
        return Move{[check, shown] { check->setValue(1 - shown); }, shown, 1 - shown};
    }
    auto *option = dynamic_cast<BoundOption *>(&b);
    if (!option || !option->group()) return std::nullopt;
    // The option is shown selected; a sibling standing for another value is chosen.
    for (ui::OptionButton *m : option->group()->members())
        if (auto *sibling = dynamic_cast<BoundOption *>(m); sibling && sibling->stands() != option->stands())
            return Move{[sibling] { sibling->setValue(true); }, option->stands(), sibling->stands()};
    return std::nullopt;
}

TEST_F(ImageEdits, EveryBindingStoresOnceWhenChangedAndNothingWhenShown) {
    auto &w = window();
    // The views show the image once: its repairs are done before the first change.
    mainwin::MainWindowParts{}.Update_All();
    int moved = 0;
    for (BoundControl *b : boundControls(w)) {
        const auto &c = dynamic_cast<const ui::Control &>(*b);
        SCOPED_TRACE(controlName(c).toStdString());
        const BitField f = b->field();
        const auto move = moveOf(*b);
        if (!move) continue;
        putField(f, move->shown);
        settle();
        b->showImage();
        EXPECT_EQ(b->imageField(), move->shown);
        EXPECT_TRUE(changedBytes().empty()) << "showing stored";
        EXPECT_TRUE(markedBytes().empty()) << "showing marked";
        EXPECT_TRUE(edits.fastWrites.empty() && edits.snapshots.empty()) << "showing asked the sink";

        settle();
        move->change();
        EXPECT_EQ(b->imageField(), move->changed);
        EXPECT_EQ(image::imageState().CardBytes[size_t(f.byte)] & ~f.mask(),
                  before[size_t(f.byte)] & ~f.mask())
            << "bits beside the field";
        EXPECT_EQ(changedBytes(), std::vector<int>{f.byte});
        // The cut-off's direction marks and writes the cut-off level with it.
        const std::vector<int> also = controlName(c).startsWith("AntiLag_ExtraAir_selection")
                                          ? std::vector<int>{177}
                                          : std::vector<int>{};
        std::vector<int> written{f.byte};
        written.insert(written.end(), also.begin(), also.end());
        std::vector<int> markedByChange = written;
        std::sort(markedByChange.begin(), markedByChange.end());
        const bool marks = b->effects() & effect::Mark;
        EXPECT_EQ(markedBytes(), marks ? markedByChange : std::vector<int>{});
        const bool writes = b->effects() & effect::FastWrite;
        EXPECT_EQ(edits.fastWrites, writes ? written : std::vector<int>{});
        ASSERT_EQ(edits.snapshots.size(), b->effects() & effect::Undo ? 1u : 0u);
        if (!edits.snapshots.empty()) {
            EXPECT_EQ(edits.snapshots[0], before) << "the image before the change";
        }
        ++moved;
    }
    EXPECT_GT(moved, 150);

    for (image::ByteScroll *bar : image::byteScrolls(w)) {
        SCOPED_TRACE(controlName(*bar).toStdString());
        const auto &bind = bar->binding();
        if (bind.highByte >= 0) continue;
        const int high = std::min(bar->high(), 255);
        const int shown = bar->value() == bar->low() ? high : bar->low();
        const int changed = shown == bar->low() ? shown + 1 : shown - 1;
        image::imageState().CardBytes[size_t(bind.byte)] = uint8_t(shown);
        settle();
        bar->showImage();
        EXPECT_EQ(bar->value(), shown);
        EXPECT_TRUE(changedBytes().empty()) << "showing stored";
        EXPECT_TRUE(markedBytes().empty()) << "showing marked";
        EXPECT_TRUE(edits.fastWrites.empty() && edits.snapshots.empty()) << "showing asked the sink";

        settle();
        bar->setValue(changed);
        EXPECT_EQ(changedBytes(), std::vector<int>{bind.byte});
        EXPECT_EQ(image::imageState().CardBytes[size_t(bind.byte)], changed);
        EXPECT_EQ(markedBytes(), std::vector<int>{bind.byte});
        EXPECT_EQ(edits.fastWrites, bind.fastWrite ? std::vector<int>{bind.byte} : std::vector<int>{});
        ASSERT_EQ(edits.snapshots.size(), bind.effects & effect::Undo ? 1u : 0u);
        if (!edits.snapshots.empty()) {
            EXPECT_EQ(edits.snapshots[0], before) << "the image before the change";
        }
    }
}

TEST_F(ImageEdits, AnUndoSnapshotHoldsTheImageBeforeABarsOrAListsChange) {
    auto &w = window();
    image::imageState().CardBytes[32] = 10;
    w.functions().afe_gain_scroll[0].showImage();
    settle();
    w.functions().afe_gain_scroll[0].setValue(11);
    ASSERT_EQ(edits.snapshots.size(), 1u);
    EXPECT_EQ(edits.snapshots[0][32], 10);
    EXPECT_EQ(image::imageState().CardBytes[32], 11);

    for (const char *sensor : {"Throttle", "MAP"})
        w.ig_pos_combo.addItem(sensor);
    image::imageState().CardBytes[3] = 0xF3; // list index 0 in bits 2-3
    w.ig_pos_combo.showImage();
    settle();
    w.ig_pos_combo.setListIndex(1);
    ASSERT_EQ(edits.snapshots.size(), 1u);
    EXPECT_EQ(edits.snapshots[0][3], 0xF3);
    EXPECT_EQ(image::imageState().CardBytes[3], 0xF7);
}

// A choice stores its index in its bits only, over an image of all zeros or all ones; the
// function list keeps "COMPENSATE %" (1) whatever is chosen. The refresh a choice asks for
// is held off here: its repairs (the function list's 1, a PWM load nibble beyond the
// lists set to 0, the blocks' count bytes and steps) are the refresh's, not the choice's.
TEST_F(ImageEdits, AListChoiceStoresItsIndexInItsBitsOnly) {
    auto &w = window();
    // The lists the map build fills have their entries.
    mainwin::MainWindowParts{}.Init_Tabs();
    mainwin::MainWindowParts{}.Update_All();
    for (uint8_t fill : {uint8_t(0x00), uint8_t(0xFF)}) {
        for (BoundControl *b : boundControls(w)) {
            auto *list = dynamic_cast<BoundList *>(b);
            if (!list) continue;
            const BitField f = b->field();
            const bool isFunction = list == &w.FUEL_2nd_MAP_Function_Combo;
            const int count = std::min(list->listCount(), 1 << f.width);
            for (int i = 0; i < count; ++i) {
                // The function list keeps 1 whatever is chosen: choosing 1 again changes nothing.
                if (isFunction && i == 1) continue;
                SCOPED_TRACE(QString("%1 %2 over %3").arg(controlName(*list)).arg(i).arg(fill).toStdString());
                const QScopedValueRollback<bool> refreshHeld(core().Update_All_running, true);
                if (list->listIndex() == i) list->setListIndex(i == 0 ? 1 : 0);
                image::imageState().CardBytes.fill(fill);
                list->setListIndex(i);
                const int byte = image::imageState().CardBytes[size_t(f.byte)];
                EXPECT_EQ(b->imageField(), isFunction ? 1 : i);
                EXPECT_EQ(byte & ~f.mask(), fill & ~f.mask()) << "bits beside the field: " << byte;
            }
        }
    }
}

// A window handing its own image: its controls show and edit that one, unmarked and
// unwritten, and leave the program's image alone.
class ComparedImage : public ui::Form, public image::ImageWindow {
public:
    ComparedImage() : ui::Form("ComparedImage") { buildControls(); }
    image::Image shownImage() override { return image::Image(bytes); }
    Bytes bytes{};
    UI_CONTROL(image::ByteScroll, Bar, .at(120, 120, 2000, 255).range(0, 255).byte(10).fastWrite());
    BoundGroup Group{{215, 1, 1}, effect::Edit};
    UI_ARRAY(BoundOption, 2, Option, .down(120, 600, 2000, 255, 60).group(Group));
};

TEST_F(ImageEdits, AWindowHandingAnotherImageShowsAndEditsThatOne) {
    ComparedImage form;
    form.bytes[10] = 77;
    form.bytes[215] = 0x02;
    settle();
    form.Bar.showImage();
    for (BoundControl *b : boundControls(form))
        b->showImage();
    EXPECT_EQ(form.Bar.value(), 77);
    EXPECT_TRUE(form.Option[1].value());

    form.Bar.setValue(78);
    form.Option[0].setValue(true);
    EXPECT_EQ(form.bytes[10], 78);
    EXPECT_EQ(form.bytes[215], 0x00);
    EXPECT_TRUE(changedBytes().empty()) << "the program's image is not the window's";
    EXPECT_TRUE(markedBytes().empty());
    EXPECT_TRUE(edits.fastWrites.empty());
}

} // namespace
