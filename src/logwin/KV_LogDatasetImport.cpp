// Loading the settings image's first kilobyte stored in a project's "[log_dataset]"
// block into the image.
#include "core/Context.h"
#include "link/LinkState.h"
#include "logging/LogState.h"
#include "ui/Env.h"
#include "mainwin/BoostProgMain.h"
#include "image/CardImage.h"
#include "project/DatasetSection.h"
#include "core/ErrorScope.h"
#include "logwin/KV_Log.h"

namespace logging {

void KV_Log::cmd_Export_Log_vbc_settings_Click() {
    importDataset();
}

bool KV_Log::importDataset() {
    core::ErrorScope es("Export Log vbc settings");
    const core::DatasetParse parsed = core::parseDatasetSection(logging::state().Log_dataset_text);
    for (int extra = core::kDatasetBytes; extra < parsed.lineCount; ++extra)
        core::debugLog().write(QStringLiteral("Error. Can not read out the settings from the project file"));
    // A block with a line that is no byte is refused whole: loading the rest would
    // leave a stale byte in the image looking like a loaded one.
    if (!parsed.valid) {
        core::messages().show(QStringLiteral("This project file does not include any valid tuning settings"),
                            platform::Buttons::Ok, platform::Icon::Information);
        return false;
    }
    auto &staging = boxlink::state().Receive_image;
    std::copy(parsed.bytes.begin(), parsed.bytes.end(), staging.begin());

    const int stored = staging[255];
    const int selected = core::state().Dataset_ID;
    if (stored != selected) {
        const QString question = "File has different dataset ID (" + QString::number(stored) +
                                 ") than currently selected in preferences (" + QString::number(selected) +
                                 "), load anyway?\r\n(Dataset ID is not changed.)";
        if (core::messages().show(question, platform::Buttons::OkCancel) != platform::Answer::Ok) return false;
    }
    std::copy(staging.begin(), staging.begin() + core::kDatasetBytes, core::state().CardBytes.begin());

    auto &main = ui::form<core::BoostProgMain>();
    const QString &name = core::state().Current_file_name;
    es.step([&] {
        main.Debug_txt.setText("Settings loaded from " + name + " " +
                               core::clock().now().time().toString(QStringLiteral("HH:mm:ss")) + "\r\n");
    });
    core::state().Settings_file_name = QStringLiteral("New1.vpj");
    es.step([&] { main.setCaption(core::state().Title_prefix + "Settings loaded from " + name); });
    es.step([&] { main.Update_All(); });
    // The loaded image counts as not changed against the box.
    es.step([] { core::Clear_Err_Cardbyte(); });
    return true;
}

} // namespace logging
