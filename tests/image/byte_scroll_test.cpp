// Scroll bars bound to the image: a user's move writes, marks and shows the byte; the
// full refresh puts the image on the bar and writes and marks nothing.
#include "core/Context.h"
#include "core/CoreState.h"
#include "core/Failure.h"
#include "image/ByteDefinitionState.h"
#include "image/ByteScroll.h"
#include "image/Image.h"
#include "image/ImageState.h"
#include "support/AppFixture.h"
#include "ui/Form.h"
#include "ui/Simple.h"

namespace {

// Stands in for the edit sink and keeps the requested byte numbers in order, so a test can check
// which bytes were asked for and how often. Undo snapshots are ignored.
struct RecordedFastWrites : image::EditSink {
    void saveUndoSnapshot() override {}
    void requestFastWrite(int byte) override { bytes.push_back(byte); }
    std::vector<int> bytes;
};

class Bars : public ui::Form {
public:
    Bars() : ui::Form("Bars") {
        buildControls();
        move(0, 0, 6000, 3000);
    }
    // Declared before the controls, so it is constructed before Idle, whose handler appends to it,
    // and destroyed after it.
    std::vector<int> seenByHandler;
    UI_CONTROL(ui::Label, Value, .at(3300, 120, 1200, 255));
    // The handler records the byte from the image, not the bar's value, which is how the test can
    // tell that the store came first.
    UI_CONTROL(image::ByteScroll, Idle,
               .at(120, 120, 3000, 255).range(0, 255).byte(10).valueLabel(Value).fastWrite().on([this] {
                   seenByHandler.push_back(image::imageState().CardBytes[10]);
               }));
    // The first address takes the low byte and the second the high byte: 1000 is stored as 232 in
    // 300 and 3 in 301.
    UI_CONTROL(image::ByteScroll, Limit, .at(120, 600, 3000, 255).range(0, 20000).word(300, 301));
    // The range runs downwards, yet values between 50 and 200 are accepted as usual.
    UI_CONTROL(image::ByteScroll, Reversed, .at(120, 1000, 3000, 255).range(200, 50).byte(11));
};

class ByteScrollTest : public testing_support::AppFixture {
protected:
    // With offset 20 and factor 0.5 the label shows (byte - 20) * 0.5, so 100 reads "40.0" and 42
    // reads "11.0".
    ByteScrollTest() {
        auto &s = image::byteDefinitions();
        s.CardByte_offset[10] = 20;
        s.CardByte_factor[10] = 0.5;
        s.CardByte_format[10] = "0.0";
        core::Installed<image::EditSink>::set(&fastWrites);
    }
    // Takes the sink out before the member it points to is destroyed.
    ~ByteScrollTest() override { core::Installed<image::EditSink>::set(nullptr); }
    RecordedFastWrites fastWrites;
};

TEST_F(ByteScrollTest, AUsersMoveWritesMarksShowsAndAsksForTheFastWrite) {
    Bars bars;
    EXPECT_TRUE(bars.seenByHandler.empty()) << "building runs no handler";
    // With Update_All_running off, setting the value counts as a user's move.
    bars.Idle.setValue(100);
    const image::ImageState &s = image::imageState();
    EXPECT_EQ(s.CardBytes[10], 100);
    EXPECT_EQ(s.CardByte_marks[10], 255);
    EXPECT_EQ(bars.Value.caption(), "40.0");
    EXPECT_EQ(fastWrites.bytes, std::vector<int>{10});
    EXPECT_EQ(bars.seenByHandler, std::vector<int>{100}) << "the row's handler runs after the store";

    bars.Limit.setValue(1000);
    EXPECT_EQ(s.CardBytes[300], 1000 % 256);
    EXPECT_EQ(s.CardBytes[301], 1000 / 256);
    EXPECT_EQ(s.CardByte_marks[300], 255);
    EXPECT_EQ(s.CardByte_marks[301], 255);
    EXPECT_EQ(fastWrites.bytes.size(), 1u) << "only rows that ask for it request the fast write";

    bars.Reversed.setValue(60);
    EXPECT_EQ(s.CardBytes[11], 60);
}

TEST_F(ByteScrollTest, TheFullRefreshShowsTheImageAndWritesAndMarksNothing) {
    Bars bars;
    auto &s = core::state();
    // Written straight into the image, which sets no marks, so a mark found later would come from
    // the refresh.
    image::imageState().CardBytes[10] = 42;
    image::imageState().CardBytes[300] = 0x10;
    image::imageState().CardBytes[301] = 0x27;
    // Must lie within 50..200, because showImage throws on a value outside the bar.
    image::imageState().CardBytes[11] = 150;
    s.Update_All_running = true;
    for (image::ByteScroll *b : image::byteScrolls(bars))
        b->showImage();
    s.Update_All_running = false;

    EXPECT_EQ(bars.Idle.value(), 42);
    EXPECT_EQ(bars.Limit.value(), 0x2710);
    EXPECT_EQ(bars.Value.caption(), "11.0");
    EXPECT_EQ(image::imageState().CardBytes[10], 42);
    EXPECT_EQ(image::imageState().CardByte_marks[10], 0);
    EXPECT_EQ(image::imageState().CardByte_marks[300], 0);
    EXPECT_TRUE(fastWrites.bytes.empty());
    EXPECT_EQ(bars.seenByHandler, std::vector<int>{42}) << "the handler still runs on a change";
}

TEST_F(ByteScrollTest, AnImageValueOutsideTheBarIsRefusedAndChangesNothing) {
    Bars bars;
    auto &s = core::state();
    bars.Reversed.setValue(100);
    // The move to 100 marked the byte. Clearing the mark means that one found at the end could
    // only come from the refused call.
    image::imageState().CardByte_marks[11] = 0;
    image::imageState().CardBytes[11] = 250; // beyond the bar's 50..200
    s.Update_All_running = true;
    // EXPECT_THROW catches the exception, so the flag is still reset on the next line.
    EXPECT_THROW(bars.Reversed.showImage(), core::Failure);
    s.Update_All_running = false;
    // Nothing is clamped: the bar stays at 100 and the image at 250.
    EXPECT_EQ(bars.Reversed.value(), 100);
    EXPECT_EQ(image::imageState().CardBytes[11], 250);
    EXPECT_EQ(image::imageState().CardByte_marks[11], 0);
}

} // namespace
