#include "project/DatasetImport.h"

#include "core/Context.h"
#include "image/Image.h"
#include "image/KeptImage.h"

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

} // namespace project
