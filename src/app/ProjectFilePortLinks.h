#pragma once
// Carries the main window's project-file commands to the log window's file part.
#include "ui/ProjectFilePort.h"

namespace app {

class ProjectFilePortLinks : public ui::ProjectFilePort {
public:
    void openProject() override;
    void saveProject() override;
    void saveProjectAs() override;
    void openProjectFile(const QString &path) override;
    void saveSettingsAsked() override;
};

} // namespace app
