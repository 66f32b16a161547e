#pragma once
// The auto-setup fuel calculator: from a few engine and injector figures, the power the
// air supports, the power the injectors can fuel, the pulse at the highest manifold
// pressure and the rpm up to which the injectors keep up. Texts are read by the
// leading-number rule; the injector count and size must be whole numbers. A step that
// cannot be computed leaves its figure as it was.
#include <QString>
#include <array>
#include <cstdint>

namespace image::autosetup {

// The calculator's inputs as typed, with the design defaults.
struct FuelCalcInputs {
    QString injectors = QStringLiteral("4");
    QString injectorSize = QStringLiteral("300");
    QString fuelPressure = QStringLiteral("3");
    QString injectorOffset = QStringLiteral("1.2");
    QString lambda = QStringLiteral("1");
    QString volume = QStringLiteral("2300");
    QString maxMap = QStringLiteral("1.0");
    QString idleMap = QStringLiteral("0.2");
    std::array<QString, 5> rpm{QStringLiteral("800"), QStringLiteral("2000"), QStringLiteral("4000"),
                               QStringLiteral("6500"), QStringLiteral("7000")};
    std::array<QString, 5> ve{QStringLiteral("65"), QStringLiteral("70"), QStringLiteral("80"),
                              QStringLiteral("75"), QStringLiteral("60")};
    bool e85 = false;
    bool sequential = true;
};

// The figures the window keeps between calculations (all 0 when it is created).
struct EngineFigures {
    int16_t airHp = 0;
    int16_t fuelCapacity = 0;
    int16_t fuelHp = 0;
    double pulseAtMaxMap = 0; // ms without the opening time; halved when semi-sequential
    int16_t reachableRpm = 0;
};

// The air side: power at the maxP point (0 when a needed box is empty).
void updateAirPower(const FuelCalcInputs &in, EngineFigures &f);
// The fuel side: capacity, fuel power, pulse and reachable rpm (fuel power 0 when a
// needed box is empty; the others then keep their values).
void updateFuelPower(const FuelCalcInputs &in, EngineFigures &f);

// The captions of the analysis display.
struct Analysis {
    QString airHp;
    QString fuelCaption;
    QString fuelHp;
    QString underCaption;
    QString underValue;
    QString pulseCaption;
    QString pulseValue;
};
Analysis analysis(const EngineFigures &f, const FuelCalcInputs &in);

// The five rpm points made increasing: a point not above the one before becomes that
// one plus 1 (a text that is not a whole number leaves its successor alone).
std::array<QString, 5> increasingRpmPoints(std::array<QString, 5> rpm);

// Every "," of `text` as "."; true when that changed it.
bool decimalPoint(QString &text);

} // namespace image::autosetup
