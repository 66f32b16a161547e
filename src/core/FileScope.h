#pragma once
// What a project-file command opens or saves. Each request carries its own: a save that
// runs while a settings-only command waits for the user (a recording's part) is whole.
namespace core {

enum class FileScope {
    // The whole project: the log set-up, the log settings and rows with the tuning settings.
    Project,
    // The tuning settings alone: the settings-only form on a save; on an open, the file's
    // log set-up only when the user asks for it.
    SettingsOnly,
};

} // namespace core
