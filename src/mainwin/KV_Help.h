#pragma once
// The help window: a text the HELP buttons fill, and the crank and cam trigger help
// with its pictures.
#include <array>

#include "mainwin/TriggerHelpPictures.h"
#include "ui/DrawingBox.h"
#include "ui/Form.h"
#include "ui/RichTextBox.h"
#include "ui/Simple.h"

namespace mainwin {

class KV_Help : public ui::Form {
    // The wheel picture's place in the frame (twips), its units pixels of 15 twips.
    static constexpr int kWheelLeft = 120, kWheelTop = 2520, kTwipsPerUnit = 15;
    static constexpr ui::Place wheelLabel(double y) {
        constexpr int kHeight = 225;
        const int left = kWheelLeft + int(kWheelLabelsLeft) * kTwipsPerUnit;
        return {left, kWheelTop + int(y) * kTwipsPerUnit - kHeight / 2, kWheelLeft + 2985 - left, kHeight};
    }

public:
    KV_Help();
    // The text follows the window's size, its margins kept.
    void Form_Resize() override;
    bool closesOnEscape() const override { return true; }

    UI_CONTROL(ui::RichTextBox, Help_txt, .at(120, 120, 6840 - 500, 4965 - 800));
    UI_CONTROL(ui::Frame, Engine_config_help,
               .at(120, 120, 6480, 4200).caption("Crank and cam trigger help").hidden().overlaps());
    // Drawn by code: a signal triggering on its falling edges, one on its rising edge, and
    // the missing-tooth wheel with its sensor.
    UI_ARRAY(
        ui::DrawingBox, 3, Help_picture,
        .in(Engine_config_help)
            .places({{120, 300, 3705, 750}, {4080, 300, 1500, 1425}, {kWheelLeft, kWheelTop, 2985, 1125}})
            .back(Qt::white));
    // What the wheel's leaders point at, written on the picture's free right part.
    UI_ARRAY(ui::Label, 2, Wheel_label,
             .in(Engine_config_help)
                 .places({wheelLabel(kWheelGapLeaderY), wheelLabel(kWheelSensorY)})
                 .captions({"Missing tooth", "Sensor"})
                 .overlaps());
    // The labels keep their design indexes.
    UI_ARRAY(
        ui::Label, 5, Description_label,
        .in(Engine_config_help)
            .places({{120, 1080, 3705, 255},
                     {120, 1800, 3840, 660},
                     {4080, 1800, 1500, 255},
                     {3240, 2520, 3120, 1095},
                     {120, 3720, 6240, 375}})
            .captions(
                {"Negative slope",
                 "Turn the engine to 51 deg BTDC. Count how many teeth there are between sensor and "
                 "missing pulse. ",
                 "Positive slope",
                 "You can specify the timing of when to start the fuel injection pulse, relative to the "
                 "missing pulse (ie 51 deg before TDC). The normal is about 400 deg after TDC.",
                 "To adjust the slope of crank and cam, you make a high speed digital logging and try to "
                 "identify if the signal goes up or down"})
            .each([](ui::Row &r, size_t i) {
                r.withIndex(std::array{1, 2, 4, 20, 23}[i]);
            }));
};

// The About box: product, version, and the company on its own line.
void showAboutBox();

} // namespace mainwin
