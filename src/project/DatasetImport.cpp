#include "project/DatasetImport.h"

#include "core/Context.h"
#include "image/Image.h"

namespace project {

DatasetImport::DatasetImport(const logging::LogState &log)
    : parsed_(core::parseDatasetSection(log.Log_dataset_text)) {
    for (int extra = core::kDatasetBytes; extra < parsed_.lineCount; ++extra)
        core::debugLog().write(QStringLiteral("Error. Can not read out the settings from the project file"));
}

void DatasetImport::loadIntoImage() const {
    if (!parsed_.valid) return;
    image::pcImage().replace(parsed_.bytes);
}

} // namespace project
