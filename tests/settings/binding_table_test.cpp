// Every image binding of the tuning-settings window is one the image can hold: the
// field lies inside its byte, the options of a group edit one field and stand for
// distinct values, and no list offers more entries than its field can store.
#include <map>
#include <set>

#include "core/ImageSize.h"
#include "settings/BoundControls.h"
#include "settings/SettingsFixture.h"

namespace {

using namespace settings;

QString nameOf(const ui::Control &c) {
    return c.index() >= 0 ? QString("%1(%2)").arg(c.name()).arg(c.index()) : c.name();
}

class BindingTableTest : public testing_support::SettingsFixture {};

TEST_F(BindingTableTest, EveryFieldFitsItsByteAndEveryGroupEditsOneField) {
    std::map<const ui::OptionGroup *, std::vector<const BoundOption *>> groups;
    for (BoundControl *b : boundControls(window())) {
        const auto &c = dynamic_cast<const ui::Control &>(*b);
        const BitField &f = b->field();
        EXPECT_TRUE(f.byte >= 0 && f.byte < core::kImageSize) << nameOf(c).toStdString();
        EXPECT_TRUE(f.width >= 1 && f.shift >= 0 && f.shift + f.width <= 8) << nameOf(c).toStdString();
        if (const auto *l = dynamic_cast<const BoundList *>(b)) {
            EXPECT_LE(l->listCount(), 1 << f.width)
                << nameOf(c).toStdString() << " offers more than it can store";
        }
        if (const auto *o = dynamic_cast<const BoundOption *>(b)) {
            EXPECT_TRUE(f.fits(o->stands())) << nameOf(c).toStdString();
            groups[o->group()].push_back(o);
        }
    }
    for (const auto &[group, options] : groups) {
        std::set<int> values;
        for (const BoundOption *o : options) {
            const QString n = nameOf(*o);
            EXPECT_NE(group, nullptr) << n.toStdString() << " has no group";
            EXPECT_EQ(o->field().byte, options.front()->field().byte) << n.toStdString();
            EXPECT_EQ(o->field().mask(), options.front()->field().mask()) << n.toStdString();
            EXPECT_TRUE(values.insert(o->stands()).second)
                << n.toStdString() << " repeats a value of its group";
        }
    }
}

} // namespace
