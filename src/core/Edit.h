#pragma once
// Who changes a value: the user, or code filling controls or tables with what they already
// hold (an open, a read of the box). Only a user's edit counts as a change the box or the
// other windows must follow; a control's handler runs alike for both, so its caller says which.
namespace core {

enum class Edit { User, Fill };

} // namespace core
