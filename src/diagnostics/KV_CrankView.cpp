/*
 * Draws the wheel as strokes and places the label and the sensor marker as controls in the same
 * picture. A scroll change ends in Command1_Click(), which rebuilds the drawing from the scroll
 * value, the sensor text and the centre set in Form_Load(). Strokes use scale units but controls
 * move in twips, so their points pass through toTwips().
 */
#include "diagnostics/KV_CrankView.h"

#include <algorithm>

#include "core/ErrorScope.h"
#include "diagnostics/KV_CrankViewGeometry.h"

namespace diagnostics {
namespace {
// 5400 / 24.675 is about 218.8 twips a unit: 12.3375 units, half the scale, gives 2700, the
// middle.
int toTwips(double units) {
    return int(std::lround(units * KV_CrankView::kPictureTwips / KV_CrankView::kPictureScale));
}
} // namespace

KV_CrankView::KV_CrankView() : ui::Form("KV_CrankView") {
    buildControls();
    setCaption("Crank and cam viewer");
    move(0, 0, 6135, 6495);
    Crank_picture.setScale(kPictureScale, kPictureScale);
    Label1.centred = true;
    Cam_Sens_lable.centred = true;
}

void KV_CrankView::Form_Load() {
    core::ErrorScope es("");
    // The centre comes first: Command1_Click() draws around cx and cy, which are 0 until then.
    es.step([&] {
        cx = Crank_picture.scaleWidth() / 2;
        cy = Crank_picture.scaleHeight() / 2;
    });
    es.step([&] { Command1_Click(); });
    es.step([&] { sensor_shape.circle = true; });
}

void KV_CrankView::CrankView_VScroll_Change() {
    core::ErrorScope es("");
    es.step([&] { Text1.setText(QString::number(CrankView_VScroll.value())); });
    es.step([&] { Command1_Click(); });
}

// A marker centred on the rim would stick out: at the top point (2700, 0) a 240-twip shape gets
// left 2580 and top -120, which is clamped to 0. The control must not be larger than the picture,
// or the clamp's bounds would cross.
void KV_CrankView::centreOn(ui::Control &c, double x, double y) {
    const int left = std::clamp(toTwips(x) - c.width() / 2, 0, kPictureTwips - c.width());
    const int top = std::clamp(toTwips(y) - c.height() / 2, 0, kPictureTwips - c.height());
    c.move(left, top, c.width(), c.height());
}

void KV_CrankView::Command1_Click() {
    core::ErrorScope es("");
    const crank::Point centre{cx, cy};
    const double R = Crank_picture.scaleHeight() / 2;
    es.step([&] { Crank_picture.clear(); });
    es.step([&] {
        const crank::Point inner = crank::onCircle(centre, crank::kLine51Inner * R, crank::line51Angle());
        Label_51deg.move(toTwips(inner.x), toTwips(inner.y), Label_51deg.width(), Label_51deg.height());
    });
    es.step([&] {
        const crank::Point s =
            crank::onCircle(centre, crank::kCamSensor * R, crank::camSensorAngle(Sensor_angle_txt.text()));
        centreOn(sensor_shape, s.x, s.y);
        centreOn(Cam_Sens_lable, s.x, s.y);
    });
    es.step([&] {
        theta0 = crank::wheelAngle(CrankView_VScroll.value());
        Crank_picture.add(crank::wheelStrokes(CrankView_VScroll.value(), centre, R));
    });
}

} // namespace diagnostics
