// After a READ the tuning-settings window shows the box's image on every bound
// control, and the PC image stays what was read: a VERIFY right after finds it equal,
// also where a 16-bit pair holds more than its bar can show.
#include <gtest/gtest.h>

#include "boxsim/Box.h"
#include "core/CoreState.h"
#include "mainwin/CommPanel.h"
#include "mainwin/MainLinkFixture.h"
#include "settings/BoundControls.h"
#include "settings/KV_settings.h"
#include "support/KeepableImage.h"

namespace {

class ReadThenVerify : public testing_support::MainLinkFixture {
protected:
    ReadThenVerify() {
        app().box.Box_connected = true;
        app().core.Dataset_ID = 210;
        sim->with([](boxsim::Box &b) {
            for (size_t i = 0; i < b.image.size(); ++i)
                b.image[i] = uint8_t((i * 7 + 1) & 0xFF);
            b.image[21] = 40; // within the dwell bar's 0..50
            b.image[36] = 9;  // within the crank-fuel bar's 0..15
            testing_support::keepableImage(b.image);
            for (size_t i = 80; i <= 83; ++i)
                b.image[i] = 0xFF; // both 16-bit pairs above 32767
        });
    }
    std::array<uint8_t, 2048> boxImage() {
        return sim->with([](boxsim::Box &b) { return b.image; });
    }
    // Whether the control shows its field of the image; none when it cannot show it.
    static std::optional<bool> showsField(settings::BoundControl &b) {
        const int field = b.imageField();
        if (auto *list = dynamic_cast<settings::BoundList *>(&b)) {
            if (field >= list->listCount()) return std::nullopt;
            return list->listIndex() == field;
        }
        if (auto *check = dynamic_cast<settings::BoundCheck *>(&b)) return check->value() == (field ? 1 : 0);
        auto &option = dynamic_cast<settings::BoundOption &>(b);
        return option.value() == (field == option.stands());
    }
};

TEST_F(ReadThenVerify, EveryBoundControlShowsTheReadImageAndVerifyFindsItEqual) {
    auto &kv = ui::form<settings::KV_settings>(); // built, showing the old image
    w.comm().Read_bin_command_cmd.click();
    ASSERT_TRUE(w.comm().rs232_text.text().startsWith("Read finished"))
        << w.comm().rs232_text.text().toStdString();

    const auto box = boxImage();
    for (size_t i = 0; i < 1024; ++i)
        ASSERT_EQ(app().imageState.CardBytes[i], box[i]) << "byte " << i << " is not what was read";

    int shown = 0;
    for (settings::BoundControl *b : settings::boundControls(kv)) {
        const auto &c = dynamic_cast<const ui::Control &>(*b);
        const auto shows = showsField(*b);
        if (!shows) continue;
        EXPECT_TRUE(*shows) << c.name().toStdString() << "(" << c.index() << ")";
        ++shown;
    }
    for (image::ByteScroll *bar : image::byteScrolls(kv)) {
        const int v = bar->imageValue();
        if (!bar->inRange(v) || bar->binding().byte >= 1024) continue;
        EXPECT_EQ(bar->value(), v) << bar->name().toStdString() << "(" << bar->index() << ")";
        ++shown;
    }
    EXPECT_GT(shown, 250);
    EXPECT_EQ(kv.tabs().scroll_16b.byIndex(80).value(), 32767);
    EXPECT_EQ(kv.tabs().scroll_16b.byIndex(82).value(), 32767);

    w.comm().Verify_bR_Settings_Click();
    const QString notes = w.transferLog().text();
    EXPECT_TRUE(notes.contains("No master miss match")) << notes.toStdString();
    EXPECT_FALSE(notes.contains("Master miss match ")) << notes.toStdString();
    EXPECT_TRUE(w.comm().rs232_text.text().startsWith("Verify finished"))
        << w.comm().rs232_text.text().toStdString();
}

} // namespace
