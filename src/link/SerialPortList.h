#pragma once
// The serial ports of the PC as numbered COM ports, for the port list of the
// PC-settings window. The device walk asks the port source (PortSource.h); when the
// walk fails, the fixed list COM1..COMn stands in.
#include <QString>
#include <cstdint>
#include <vector>

namespace boxlink {

class clsSerialPort {
public:
    QString Name;        // friendly name, or "COM" + number on the fixed list
    QString Description; // device description (device walk only)
    QString DevPath;     // the device file
    bool IsUsb = false;
    bool IsBusy = false;
    bool WasBusy = false;
    int16_t COMx = 0;

    QString COMxString() const { return "COM" + QString::number(COMx); }
    // True when the port cannot be opened for this program alone (busy or absent).
    bool checkIfOpen() const;
    // True when the port's device exists and is a character device.
    bool CheckIfExist() const;
};

class clsSerialPortList {
public:
    // Fills the list from the device walk (the fixed list COM1..COMn when it fails).
    // CheckIfExist keeps only existing ports, CheckIfBusy drops busy ones, and
    // PopulateOther appends the ports of COM1..COMn that the walk did not find.
    void EnumerateList(int n, bool CheckIfExist, bool CheckIfBusy, bool PopulateOther);
    // Fills the list with the fixed list alone.
    void PopulateList(int n, bool CheckIfExist, bool CheckIfBusy);
    // The port at position i, 1..PortCount; any other position fails.
    clsSerialPort &port(int i);
    void AddPort(const clsSerialPort &p) { ports_.push_back(p); }
    int PortCount() const { return static_cast<int>(ports_.size()); }

private:
    bool EnumerateDevices(bool CheckIfExist, bool CheckIfBusy);
    void BuildFixedList(int n, bool CheckIfExist, bool CheckIfBusy);
    void addFiltered(const clsSerialPort &p, bool CheckIfExist, bool CheckIfBusy);

    std::vector<clsSerialPort> ports_;
};

} // namespace boxlink
