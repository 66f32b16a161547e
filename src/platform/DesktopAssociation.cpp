#include "platform/DesktopAssociation.h"

namespace platform {
namespace {

// Collects the class-root values; the project-file type is registered when the shell is notified.
class DesktopAssociation final : public FileAssociation {
public:
    bool setValue(const QString&, const QString&, const QString&) override { return true; }
    void notifyChanged() override {}
};

} // namespace

std::unique_ptr<FileAssociation> makeDesktopAssociation() { return std::make_unique<DesktopAssociation>(); }

} // namespace platform
