/*
 * Builds the list of COM ports from the devices the port source reports, from the plain numbers 1
 * to n, or from both. Either way each candidate goes through addFiltered, which can drop absent or
 * busy ports. Both builders empty the list first, so a caller that wants both results must set the
 * first aside.
 */
#include "link/SerialPortList.h"

#include <sys/stat.h>

#include "core/Failure.h"
#include "link/PortState.h"

namespace boxlink {
namespace {

// The port source must be set before any list is built or a port's existence is checked.
PortSource &source() {
    return *portState().portSource;
}

// The COM number in a friendly name "... (COMn)"; 0 when there is none.
int comNumberOf(const QString &friendlyName) {
    // "USB Serial (COM7)" leaves "7)" after the marker and gives 7. The upper limit keeps the
    // number within the 16 bits of COMx.
    const auto at = friendlyName.indexOf(QLatin1String("(COM"));
    if (at < 0) return 0;
    const QString rest = friendlyName.mid(at + 4);
    const auto close = rest.indexOf(QChar(')'));
    if (close < 0) return 0;
    bool ok = false;
    const int n = rest.left(close).toInt(&ok);
    return ok && n > 0 && n <= 32767 ? n : 0;
}

} // namespace

// The test really opens the device for a moment, with a new port's default settings, DTR and RTS
// off. A port this program itself holds open counts as busy too, and so does number 0, which
// setCommPort refuses.
bool clsSerialPort::checkIfOpen() const {
    SerialPort probe;
    try {
        probe.setCommPort(COMx);
        probe.setPortOpen(true);
    } catch (const core::Failure &) {
        return true;
    }
    probe.setPortOpen(false);
    return false;
}

bool clsSerialPort::CheckIfExist() const {
    const QString path = COMx > 0 ? source().devicePath(COMx) : QString();
    struct stat st {};
    return !path.isEmpty() && ::stat(path.toLocal8Bit().constData(), &st) == 0 && S_ISCHR(st.st_mode);
}

void clsSerialPortList::EnumerateList(int n, bool CheckIfExist, bool CheckIfBusy, bool PopulateOther) {
    std::vector<clsSerialPort> others;
    if (PopulateOther) {
        // Built first and moved aside, because the device walk clears ports_.
        BuildFixedList(n, CheckIfExist, CheckIfBusy);
        others = std::move(ports_);
        ports_.clear();
    }
    if (!EnumerateDevices(CheckIfExist, CheckIfBusy)) {
        BuildFixedList(n, CheckIfExist, CheckIfBusy);
        return;
    }
    if (ports_.empty() || others.empty()) return;
    // A copy, since ports_ grows in the loop. If the walk finds COM3 and n is 4, the list becomes
    // COM3, COM1, COM2, COM4.
    const std::vector<clsSerialPort> found = ports_;
    for (const auto &other : others) {
        bool listed = false;
        for (const auto &p : found)
            listed = listed || p.COMx == other.COMx;
        if (!listed) ports_.push_back(other);
    }
}

void clsSerialPortList::PopulateList(int n, bool CheckIfExist, bool CheckIfBusy) {
    BuildFixedList(n, CheckIfExist, CheckIfBusy);
}

clsSerialPort &clsSerialPortList::port(int i) {
    return core::at(ports_, i - 1);
}

bool clsSerialPortList::EnumerateDevices(bool CheckIfExist, bool CheckIfBusy) {
    ports_.clear();
    const auto devices = source().devices();
    // No value means the walk itself failed; an empty set of devices is still a success.
    if (!devices) return false;
    for (const auto &d : *devices) {
        const int comx = comNumberOf(d.friendlyName);
        if (comx == 0) continue;
        clsSerialPort p;
        p.Name = d.friendlyName;
        p.Description = d.description;
        p.IsUsb = d.location.endsWith(QLatin1String("USB"));
        p.COMx = static_cast<int16_t>(comx);
        p.DevPath = source().devicePath(comx);
        addFiltered(p, CheckIfExist, CheckIfBusy);
    }
    return true;
}

void clsSerialPortList::BuildFixedList(int n, bool CheckIfExist, bool CheckIfBusy) {
    ports_.clear();
    for (int i = 1; i <= n && i <= 32767; ++i) {
        clsSerialPort p;
        p.Name = "COM" + QString::number(i);
        p.COMx = static_cast<int16_t>(i);
        p.DevPath = source().devicePath(i);
        addFiltered(p, CheckIfExist, CheckIfBusy);
    }
}

void clsSerialPortList::addFiltered(const clsSerialPort &p, bool CheckIfExist, bool CheckIfBusy) {
    // Existence is checked first, so an absent port is dropped without an attempt to open it.
    if (CheckIfExist && !p.CheckIfExist()) return;
    if (CheckIfBusy && p.checkIfOpen()) return;
    ports_.push_back(p);
}

} // namespace boxlink
