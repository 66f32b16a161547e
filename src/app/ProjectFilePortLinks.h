#pragma once
// Carries the main window's project-file commands to the log window's file part.
#include "ui/ProjectFilePort.h"

namespace app {

class ProjectFilePortLinks : public ui::ProjectFilePort {
public:
    void openProject(core::FileScope scope) override;
    void saveProject(core::FileScope scope) override;
    void saveProjectAs(core::FileScope scope) override;
    void openProjectFile(const QString &path) override;
    void saveSettingsAsked() override;
};

} // namespace app
