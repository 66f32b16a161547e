#pragma once
// What a box transfer tells the window that started it. The transfer only reports;
// it never reads what the window shows.
#include <QColor>
#include <QString>

namespace boxlink {

enum class TransferResult {
    Finished,
    Aborted,
    // The port would not open, or no box answered on it: the port scan ran, unless the
    // transfer leaves the port list alone.
    NoPort,
    // An exception ended the transfer.
    Failed,
    // Asked while the connection poll held the port: it runs when the poll step ends.
    Deferred,
    // Another transfer held the port.
    Refused,
};

struct TransferOutcome {
    TransferResult result = TransferResult::Finished;
    // The port this transfer tried would not open, or no box answered on it.
    bool openingFailed = false;
};

class TransferEvents {
public:
    virtual ~TransferEvents() = default;
    // The status line; an invalid colour is the default.
    virtual void setStatus(const QString &text) = 0;
    virtual void setStatusColor(const QColor &color) = 0;
    // The transfer log: replaced, or lines added at its end.
    virtual void setLog(const QString &text) = 0;
    virtual void appendNote(const QString &text) = 0;
    virtual void setLogVisible(bool on) = 0;
    // The write commands' running trace as it stands, or lines added at its end.
    virtual void setTrace(const QString &trace) = 0;
    virtual void appendTrace(const QString &text) = 0;
    virtual void setTransferButtonsEnabled(bool on) = 0;
    // Characters of the awaited reply received so far.
    virtual void progress(int received, int expected) = 0;
    // Looks for the box on the ports again after a failed opening.
    virtual void portScan() = 0;
    virtual void finished(const QString &transfer, const TransferOutcome &outcome) = 0;
};

} // namespace boxlink
