#pragma once
// A fresh application context with a box simulator listed as COM kSimCom
// ("USB Serial Port"). The main window's port has the program's start-up defaults;
// openPort() opens it on the simulator through the ordinary open path.
#include <memory>

#include "boxsim/Simulator.h"
#include "link/PortSource.h"
#include "support/AppFixture.h"

namespace testing_support {

class LinkFixture : public AppFixture {
protected:
    static constexpr int kSimCom = 5;

    LinkFixture();
    ~LinkFixture() override;

    boxlink::SerialPort &port() { return app().link.MSComm1; }
    void openPort(const QString &settings = QStringLiteral("115200,n,8,1"));
    // Waits (running no events) until the port holds `count` characters; false after `seconds`.
    bool waitForBuffered(int count, double seconds = 5.0);

    std::unique_ptr<boxsim::Simulator> sim;
    boxlink::ListedPortSource *ports = nullptr;
};

} // namespace testing_support
