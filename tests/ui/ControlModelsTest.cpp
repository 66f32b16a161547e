#include <gtest/gtest.h>

#include "core/Failure.h"
#include "ui/ScrollBar.h"

TEST(ScrollBarModel, Smoke) {
    ui::ScrollBar s;
    s.setRange(255, 0);
    EXPECT_TRUE(s.reversed());
    EXPECT_THROW(s.setValue(256), core::Failure);
}
