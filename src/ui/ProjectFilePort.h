#pragma once
// Project files: the main window's File commands that the log window runs.
#include <QString>

#include "core/FileScope.h"
#include "ui/Port.h"

namespace ui {

class ProjectFilePort {
public:
    virtual ~ProjectFilePort() = default;

    virtual void openProject(core::FileScope scope) = 0;
    virtual void saveProject(core::FileScope scope) = 0;
    virtual void saveProjectAs(core::FileScope scope) = 0;
    virtual void openProjectFile(const QString &path) = 0;
    // The settings alone under a name the user gives, as the program asks before they are
    // lost (a Save answer to `image::askBeforeReplacing`): the log folder and a name of no
    // file there are proposed.
    virtual void saveSettingsAsked() = 0;
};

inline ProjectFilePort &projectFilePort() {
    return port<ProjectFilePort>();
}

} // namespace ui
