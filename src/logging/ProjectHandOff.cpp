// Minimal call points until the log setup and the log engine take them over: the
// dataset block is built from the image, the other texts stay as they are, and the
// readers leave the tables alone.
#include "logging/ProjectHandOff.h"

#include "core/App.h"
#include "core/ProjectFileFormat.h"

namespace logging::handoff {

void rebuildSectionTexts() {
    const auto &bytes = core::app().core.CardBytes;
    QString text = core::kDatasetSection.open + core::kCrLf;
    for (int i = 0; i < 1024; ++i)
        text += QString::number(bytes[size_t(i)]) + core::kCrLf;
    core::app().log.Log_dataset_text = text + core::kDatasetSection.close + core::kCrLf;
}

void loadDefaultLayout() {}
void readSensorDefinitions() {}
void readLogSettings() {}
void readLogRows() {}
void clearDataArrays() {}

} // namespace logging::handoff
