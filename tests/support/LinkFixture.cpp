#include "support/LinkFixture.h"

#include <QElapsedTimer>

namespace testing_support {

LinkFixture::LinkFixture() : sim(std::make_unique<boxsim::Simulator>()) {
    auto source = std::make_unique<boxlink::ListedPortSource>();
    ports = source.get();
    ports->add(kSimCom, sim->slavePath());
    app().link.portSource = std::move(source);
}

LinkFixture::~LinkFixture() {
    port().setPortOpen(false);
}

void LinkFixture::openPort(const QString &settings) {
    port().setCommPort(kSimCom);
    port().setSettings(settings);
    port().setPortOpen(true);
}

bool LinkFixture::waitForBuffered(int count, double seconds) {
    QElapsedTimer t;
    t.start();
    while (port().inBufferCount() < count) {
        if (t.elapsed() > seconds * 1000) return false;
        port().waitForInput(10);
    }
    return true;
}

} // namespace testing_support
