/*
 * Hands callers a reference to the project notice that core::Installed supplies.
 */
#include "project/ProjectNotice.h"

#include "core/Installed.h"

namespace project {

ProjectNotice &projectNotice() {
    return core::Installed<ProjectNotice>::get();
}

} // namespace project
