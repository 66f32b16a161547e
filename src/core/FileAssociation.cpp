#include "core/FileAssociation.h"

#include "core/Context.h"

namespace core {

void Associate_file_type(const QString &typeName, const QString &commandLine, const QString &extension,
                         const QString &verb, const QString &iconReference) {
    platform::FileAssociation &store = *core::platform().association;
    const QString shellVerb = verb.isEmpty() ? QStringLiteral("Open") : verb;
    // Each entry on its own: one that cannot be written does not stop the next.
    store.setValue("." + extension, {}, typeName);
    store.setValue(typeName + "\\Shell\\" + shellVerb + "\\Command", {}, commandLine);
    if (!iconReference.isEmpty()) store.setValue(typeName + "\\DefaultIcon", {}, iconReference);
    store.notifyChanged();
}

} // namespace core
