/*
 * Stores the new name before telling the listeners, so name() already returns it.
 */
#include "image/SettingsSource.h"

namespace image {

void SettingsSource::setName(const QString &name, core::ErrorScope &es) {
    name_ = name;
    notice_.tell(SourceEvent::Named, es, name);
}

} // namespace image
