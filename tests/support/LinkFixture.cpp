/*
 * Connects the program's serial port to a box simulator. In memory, the simulator reads the
 * program's clock and each move of simulated time delivers what is due, so waiting itself brings
 * the answers. On a pseudo-terminal the port opens a real device path and the clock is only
 * slowed.
 */
#include "support/LinkFixture.h"

namespace testing_support {

std::string lineName(const ::testing::TestParamInfo<BoxLine> &info) {
    return info.param == BoxLine::Pty ? "Pty" : "Memory";
}

LinkFixture::LinkFixture(BoxLine kind) {
    if (kind == BoxLine::Pty) {
        sim = std::make_unique<boxsim::Simulator>();
        fakes->clock->setSpeed(kPtyClockSpeed);
    } else {
        fakes->clock->simulate();
        sim = std::make_unique<boxsim::Simulator>([] { return app::app().clock().monotonicSeconds(); });
        line = std::make_unique<SimulatedLine>(*sim);
        fakes->clock->onTimeMoved = [this] { line->deliver(); };
        app().port.transports = [this](const QString &path) -> std::unique_ptr<boxlink::Transport> {
            // Only the simulator's own path connects; another path gets no transport.
            return path == sim->slavePath() ? line->connect() : nullptr;
        };
    }
    auto source = std::make_unique<boxlink::ListedPortSource>();
    ports = source.get();
    ports->add(kSimCom, sim->slavePath());
    app().port.portSource = std::move(source);
}

LinkFixture::~LinkFixture() {
    // The port closes while the line and simulator still exist. The hooks capture this fixture, so
    // they are cleared before its members go; the base destructor uninstalls the application
    // later.
    port().setPortOpen(false);
    app().port.transports = nullptr;
    // A test may have put a clock of its own in place of the fake.
    if (app().platform().clock.get() == fakes->clock) fakes->clock->onTimeMoved = nullptr;
}

void LinkFixture::openPort(const QString &settings) {
    port().setCommPort(kSimCom);
    port().setSettings(settings);
    port().setPortOpen(true);
}

bool LinkFixture::waitForBuffered(int count, double seconds) {
    auto &clock = app().clock();
    const double start = clock.monotonicSeconds();
    // The count is tested before the time, so input that arrives during the last wait still
    // succeeds.
    while (port().inBufferCount() < count) {
        if (clock.monotonicSeconds() - start > seconds) return false;
        port().waitForInput(10);
    }
    return true;
}

} // namespace testing_support
