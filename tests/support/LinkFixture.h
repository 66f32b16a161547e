#pragma once
// A fresh application context with a box simulator listed as COM kSimCom
// ("USB Serial Port"). The main window's port has the program's start-up defaults;
// openPort() opens it on the simulator through the ordinary open path.
//
// By default the simulator is in memory (SimulatedLine) and the clock is simulated: a
// test takes no real time and its waits end the same way on any machine. With
// BoxLine::Pty the simulator plays on a pseudo-terminal that the port opens by its
// path, as a user's device, on the real clock.
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "boxsim/Simulator.h"
#include "link/PortSource.h"
#include "support/AppFixture.h"
#include "support/SimulatedLine.h"

namespace testing_support {

enum class BoxLine { Memory, Pty };

// Names the cases of a test run on either line:
//   INSTANTIATE_TEST_SUITE_P(Lines, Suite, testing::Values(BoxLine::Memory, BoxLine::Pty), lineName);
std::string lineName(const ::testing::TestParamInfo<BoxLine> &info);

class LinkFixture : public AppFixture {
protected:
    static constexpr int kSimCom = 5;

    explicit LinkFixture(BoxLine kind = BoxLine::Memory);
    ~LinkFixture() override;

    boxlink::SerialPort &port() { return app().port.MSComm1; }
    void openPort(const QString &settings = QStringLiteral("115200,n,8,1"));
    // Waits (running no events) until the port holds `count` characters; false after `seconds`.
    bool waitForBuffered(int count, double seconds = 5.0);

    std::unique_ptr<boxsim::Simulator> sim;
    // A pseudo-terminal shares the machine's load: its fixture runs the clock at a quarter
    // of real time, so that a time-out the box must beat has four times the margin.
    static constexpr double kPtyClockSpeed = 0.25;
    std::unique_ptr<SimulatedLine> line; // in memory only
    boxlink::ListedPortSource *ports = nullptr;
};

} // namespace testing_support
