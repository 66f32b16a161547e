#pragma once
// Where the chart of a 2-D table lies on its page: below the "Table Control" frame that the
// pages with table tools show at their top right, the same on every such page.
#include "ui/Row.h"

namespace mainwin {

inline constexpr ui::Place kChartBelowTools{3480, 2880, 5575, 5770};

} // namespace mainwin
