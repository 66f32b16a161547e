#pragma once
// The settings image's first kilobyte as stored in the open project's "[log_dataset]"
// block, on its way into the image.
#include <array>
#include <cstdint>

#include "logging/LogState.h"
#include "project/DatasetSection.h"

namespace project {

class DatasetImport {
public:
    // Parses the log state's dataset text; every value line past the kilobyte is
    // logged as an error.
    explicit DatasetImport(const logging::LogState &log);

    // The block has exactly the kilobyte's value lines and each is a byte. A block
    // with one line that is no byte is refused whole: loading the rest would leave a
    // stale byte in the image looking like a loaded one.
    bool valid() const { return parsed_.valid; }
    const std::array<uint8_t, project::kDatasetBytes> &bytes() const { return parsed_.bytes; }
    // The dataset ID the stored settings were made for.
    int datasetId() const { return parsed_.bytes[255]; }
    // Puts the bytes into the settings image (only a valid block).
    void loadIntoImage() const;

private:
    project::DatasetParse parsed_;
};

// Settings made for dataset ID `stored` while another is selected are loaded only after
// the user's Ok; true when they may be.
bool datasetIdAccepted(int stored);

struct DatasetSource {
    // The name "Settings loaded from" shows; empty: the log's current name.
    QString name;
    // The dataset ID was asked about before the open changed anything.
    bool idAnswered = false;
};

// The open project's stored settings into the image, asked about when they were made for
// another dataset ID; the import notice tells them loaded (the main window shows them and
// refreshes), then what the refresh changed.
// True when the settings went into the image.
bool importDatasetSettings(const logging::LogState &log, const DatasetSource &from = {});

} // namespace project
