#include "project/DatasetImport.h"

#include <algorithm>

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "image/CardImage.h"
#include "image/Image.h"
#include "image/KeptImage.h"
#include "image/SettingChanges.h"
#include "image/SettingsSource.h"
#include "image/TuneCard.h"
#include "link/BoxState.h"
#include "link/TransferView.h"
#include "project/ImportNotice.h"

namespace project {

DatasetImport::DatasetImport(const logging::LogState &log)
    : parsed_(project::parseDatasetSection(log.texts.Log_dataset_text)) {
    for (int extra = project::kDatasetBytes; extra < parsed_.lineCount; ++extra)
        core::debugLog().write(QStringLiteral("Error. Can not read out the settings from the project file"));
}

void DatasetImport::loadIntoImage() const {
    if (!parsed_.valid) return;
    image::pcImage().replace(parsed_.bytes);
    image::keepImage();
}

ImportNotice &importNotice() {
    return core::Installed<ImportNotice>::get();
}

bool datasetIdAccepted(int stored) {
    const int selected = core::state().Dataset_ID;
    if (stored == selected) return true;
    return core::messages().show(image::datasetQuestion(stored, selected), platform::Buttons::OkCancel) ==
           platform::Answer::Ok;
}

bool importDatasetSettings(const logging::LogState &log, const DatasetSource &from) {
    core::ErrorScope es("Export Log vbc settings");
    const DatasetImport dataset(log);
    if (!dataset.valid()) {
        core::messages().show(QStringLiteral("This project file does not include any valid tuning settings"),
                              platform::Buttons::Ok, platform::Icon::Information);
        return false;
    }
    // Staged where a read from the box lands, as the image read does.
    auto &staging = boxlink::boxState().Receive_image;
    std::copy(dataset.bytes().begin(), dataset.bytes().end(), staging.begin());

    if (!from.idAnswered && !datasetIdAccepted(dataset.datasetId())) return false;
    dataset.loadIntoImage();

    const QString &name = from.name.isEmpty() ? log.Current_file_name : from.name;
    const QString loadedLine = "Settings loaded from " + name + " " +
                               core::clock().now().time().toString(QStringLiteral("HH:mm:ss")) + "\r\n";
    core::state().Settings_file_name = QStringLiteral("New1.vpj");
    // The loaded image counts as not changed against the box; what the refresh then repairs in it
    // is the program's own change and keeps its marks.
    es.step([] { image::Clear_Err_Cardbyte(); });
    image::settingsSource().setName("Settings loaded from " + name, es);
    importNotice().tell(ImportEvent::Loaded, es, {loadedLine});
    // The refresh's own changes are told, and are no tuning work to ask about: opening the
    // file again brings them back.
    QString line;
    es.step([&] {
        const auto changes = image::changesFrom(dataset.bytes());
        image::setProgramChanges(changes);
        image::keepImage();
        if (!changes.empty()) line = image::programChangesLine(changes);
    });
    if (line.isEmpty()) return true;
    importNotice().tell(ImportEvent::ChangesTold, es, {loadedLine + line + "\r\n"});
    es.step([&] { boxlink::view().setStatus(line); });
    return true;
}

} // namespace project
