#pragma once
// Online and stream: the log window's connection and recording.
#include <QString>

#include "ui/Port.h"

namespace ui {

class OnlinePort {
public:
    virtual ~OnlinePort() = default;

    // Log window.
    virtual void startOnline() = 0;
    virtual void stopOnline() = 0;
    virtual void setOnlineButtonEnabled(bool on) = 0;
    virtual void setErrorCodeMenuVisible(bool shown) = 0;
    virtual void clearCurrentData() = 0;
    // The log window's REC (`on`) or PAUS.
    virtual void setRecording(bool on) = 0;
    // The log window's "Status flag" button, shown while the debug mode is on.
    virtual void setStatusFlagVisible(bool shown) = 0;
};

inline OnlinePort &onlinePort() {
    return port<OnlinePort>();
}

} // namespace ui
