#pragma once
// Size of the settings image; apart from the state so that users of the size alone
// do not rebuild when a state field changes.

namespace core {

constexpr int kImageSize = 2048;

} // namespace core
