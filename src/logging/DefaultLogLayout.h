#pragma once
// The stand-alone log layout: the column of every named signal and the colour of
// each group of channel rows in the log window and the log-settings window.
#include <QColor>
#include <vector>

#include "logging/SignalChannels.h"

namespace logging {

void setStandAloneSignalChannels(SignalChannels &s);

struct ChannelColourGroup {
    int first; // channels first..last
    int last;
    QColor colour;
};

// In the order they are applied; bounds come from the family, so none before it is set.
std::vector<ChannelColourGroup> standAloneColourGroups(const SignalChannels &s);

} // namespace logging
