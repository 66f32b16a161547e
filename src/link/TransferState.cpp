/*
 * Defines the constructor and destructor after the include of CardLibrary, because destroying the
 * unique_ptr member needs the complete type.
 */
#include "link/TransferState.h"

#include "link/CardLibrary.h"

namespace boxlink {

TransferState::TransferState() = default;
TransferState::~TransferState() = default;

} // namespace boxlink
