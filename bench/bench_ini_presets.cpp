// Start-up reading the preference file of a dealer with many model presets.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "app/App.h"
#include "core/IniStore.h"

namespace {

class SilentMessages final : public platform::MessageBoxes {
public:
    platform::Answer show(const QString &, platform::Buttons, platform::Icon, const QString &) override {
        return platform::Answer::Ok;
    }
    void notify(const QString &, const QString &) override {}
};

class SteadyClock final : public platform::Clock {
public:
    SteadyClock() { timer.start(); }
    double monotonicSeconds() override { return timer.nsecsElapsed() / 1e9; }
    QDateTime now() override { return QDateTime::currentDateTime(); }
    void processEvents() override {}
    void sleepMs(int) override {}
    QElapsedTimer timer;
};

class TempFolders final : public platform::Folders {
public:
    explicit TempFolders(QString root) : root_(std::move(root)) {}
    QString programFolder() override { return root_; }
    QString documentsFolder() override { return root_; }
    QString userDataFolder() override { return root_; }
    QString userProfile() override { return root_; }

private:
    QString root_;
};

struct PresetIni {
    QTemporaryDir dir;
    explicit PresetIni(int presets) {
        auto p = std::make_unique<platform::Platform>();
        p->messages = std::make_unique<SilentMessages>();
        p->clock = std::make_unique<SteadyClock>();
        p->folders = std::make_unique<TempFolders>(dir.path());
        app::App::install(std::make_unique<app::App>(std::move(p)));
        QByteArray text = "comport1=3\r\ncard_data_dir=/cards\r\n";
        for (int i = 0; i < presets; ++i)
            text += "preset_list=C9002640<Model " + QByteArray::number(i) +
                    ">@40,100,s8,r247$note!InjKey\xA3\r\n";
        text += "User_Preset=7\r\n";
        QFile f(dir.filePath("RX30.ini"));
        f.open(QIODevice::WriteOnly);
        f.write(text);
    }
    ~PresetIni() { app::App::uninstall(); }
};

void BM_StartUpReadsPresets(benchmark::State &state) {
    PresetIni ini(int(state.range(0)));
    for (auto _ : state) {
        core::Init_ini_file();
        benchmark::DoNotOptimize(app::app().core.User_Preset_count);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StartUpReadsPresets)->Arg(500)->Arg(8000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    QCoreApplication qapp(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
