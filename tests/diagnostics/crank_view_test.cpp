// The crank-wheel view: its geometry (wheel angle, teeth, stubs, the 51-degree line,
// the cam-sensor marker) and the window that draws it from its scroll value.
#include <cmath>

#include "core/Context.h"
#include "core/Failure.h"
#include "diagnostics/KV_CrankView.h"
#include "diagnostics/KV_CrankViewGeometry.h"
#include "image/ImageState.h"
#include "support/AppFixture.h"
#include "ui/Env.h"
#include "ui/WindowPort.h"

namespace {

using namespace diagnostics;
// Tolerance for values that are equal but for rounding; the stroke comparisons below use 1e-6
// instead.
constexpr double kEps = 1e-9;

// Divides by the view's own kPi, not the exact pi, so that its angles convert back to whole
// degrees. With the exact pi 262 degrees would come out about 0.008 low and miss kEps.
double degrees(double radians) {
    return radians / (2 * crank::kPi) * 360;
}

TEST(CrankGeometry, WheelAngleIsTheValuePast141Degrees) {
    EXPECT_NEAR(degrees(crank::wheelAngle(121)), 262, kEps);
    EXPECT_NEAR(degrees(crank::wheelAngle(0)), 141, kEps);
    EXPECT_NEAR(crank::radians(180), 3.1415, kEps) << "pi is taken as 3.1415";
    // An angle above one turn loses a turn: 7.283 - 6.283 = 1.
    EXPECT_NEAR(crank::reduced(6.283 + 1), 1, kEps);
    EXPECT_NEAR(crank::reduced(6.283), 6.283, kEps) << "only angles above 6.283 are reduced";
}

TEST(CrankGeometry, TeethSitAtASixDegreePitchWithTwoStubsClockwiseOfToothZero) {
    const double theta0 = crank::wheelAngle(0);
    // Tooth n has its edges at 6n and 6n + 3 degrees, so tooth 57 starts at 342. 58 and 59 are the
    // stubs, 12 and 6 degrees clockwise of tooth 0.
    const struct {
        int tooth;
        double first, second; // degrees counterclockwise of the 51-degree line
    } cases[] = {{0, 0, 3}, {1, 6, 9}, {57, 342, 345}, {58, 348, 351}, {59, 354, 357}};
    for (const auto &c : cases) {
        const auto e = crank::toothEdges(theta0, c.tooth);
        // The expected angle may pass a full turn, so it is reduced as well: tooth 57 lies at 141
        // + 342 = 483 degrees, which is 123.
        EXPECT_NEAR(e.first, crank::reduced(crank::radians(141 + c.first)), kEps) << c.tooth;
        EXPECT_NEAR(e.second, crank::reduced(crank::radians(141 + c.second)), kEps) << c.tooth;
    }
}

TEST(CrankGeometry, ValuesAFullTurnApartDrawTheSame) {
    const crank::Point centre{12.3375, 12.3375};
    // 10000, the largest value the bar accepts, is 27 turns of 360 plus 280.
    for (const auto &[a, b] : {std::pair{10000, 280}, std::pair{360, 0}}) {
        const auto sa = crank::wheelStrokes(a, centre, 12.3375), sb = crank::wheelStrokes(b, centre, 12.3375);
        ASSERT_EQ(sa.size(), sb.size());
        for (size_t i = 0; i < sa.size(); ++i) {
            EXPECT_NEAR(sa[i].x1, sb[i].x1, 1e-6) << a << " stroke " << i;
            EXPECT_NEAR(sa[i].y2, sb[i].y2, 1e-6) << a << " stroke " << i;
            EXPECT_NEAR(sa[i].from, sb[i].from, 1e-6) << a << " stroke " << i;
        }
    }
    // The 51-degree line, 58 teeth of two edges and an arc, 60 roots, two stubs.
    EXPECT_EQ(crank::wheelStrokes(0, centre, 1).size(), 1u + 58 * 3 + 60 + 2 * 3);
}

TEST(CrankGeometry, CamSensorAngleFromItsText) {
    // A number is turned by 90 degrees, so -90 gives 0 by the sum. Text that is not wholly a
    // number gives 0 directly, not 90; 45x is not read as 45.
    const struct {
        const char *text;
        double degreesFromThreeOClock;
    } cases[] = {{"0", 90}, {"90", 180}, {"-90", 0}, {"abc", 0}, {"", 0}, {"45x", 0}};
    for (const auto &c : cases)
        EXPECT_NEAR(degrees(crank::camSensorAngle(QString::fromLatin1(c.text))), c.degreesFromThreeOClock,
                    kEps)
            << c.text;
}

class CrankView : public testing_support::AppFixture {
protected:
    KV_CrankView &view() { return ui::form<KV_CrankView>(); }
    // The centre of a control on the picture, in twips.
    static QPointF centreOf(const ui::Control &c) {
        return {c.left() + c.width() / 2.0, c.top() + c.height() / 2.0};
    }
};

TEST_F(CrankView, TheScrollValueTurnsTheWheelAndShowsInText1) {
    KV_CrankView &v = view();
    v.CrankView_VScroll.setValue(121);
    EXPECT_EQ(v.Text1.text(), "121");
    EXPECT_NEAR(degrees(v.theta0), 262, kEps);
    // 1 + 174 + 60 + 6 = 241 strokes.
    EXPECT_EQ(v.Crank_picture.strokes().size(), 1u + 58 * 3 + 60 + 2 * 3);
    // A value outside 0..10000 is refused; the picture stays.
    const auto before = v.Crank_picture.strokes().size();
    EXPECT_THROW(v.CrankView_VScroll.setValue(10001), core::Failure);
    EXPECT_EQ(v.CrankView_VScroll.value(), 121);
    EXPECT_EQ(v.Text1.text(), "121");
    EXPECT_EQ(v.Crank_picture.strokes().size(), before);
}

TEST_F(CrankView, CamSensorMarkerAndLabelsFollowTheirAngles) {
    KV_CrankView &v = view();
    const double R = KV_CrankView::kPictureTwips / 2.0;
    // The marker stands at the text plus 90 degrees, counterclockwise from three o'clock, with y
    // growing downwards: 90 gives 180, the left edge, and 180 gives 270, the bottom. abc gives 0,
    // the right edge.
    const struct {
        const char *text;
        QPointF at;
    } cases[] = {{"90", {0, R}}, {"abc", {2 * R, R}}, {"180", {R, 2 * R}}};
    for (const auto &c : cases) {
        v.Sensor_angle_txt.setText(c.text);
        v.Command1.click();
        // Kept inside the picture: within half its size of the point.
        const QPointF p = centreOf(v.sensor_shape);
        EXPECT_NEAR(p.x(), c.at.x(), v.sensor_shape.width() / 2.0 + 1) << c.text;
        EXPECT_NEAR(p.y(), c.at.y(), v.sensor_shape.height() / 2.0 + 1) << c.text;
        EXPECT_EQ(centreOf(v.Cam_Sens_lable).y(), p.y()) << c.text;
    }
    EXPECT_TRUE(v.sensor_shape.circle);
    // The 51-degree label starts at the line's inner end (0.7 R at 141 degrees).
    EXPECT_NEAR(v.Label_51deg.left(), R + 0.7 * R * std::cos(crank::radians(141)), 2);
    // y is subtracted because it runs down the picture. The sine of 141 degrees is about 0.629, so
    // the top is near R - 0.44 R = 0.56 R.
    EXPECT_NEAR(v.Label_51deg.top(), R - 0.7 * R * std::sin(crank::radians(141)), 2);
}

TEST_F(CrankView, MovingTheBarChangesNoSetting) {
    image::ImageState &image = image::imageState();
    // Copies, not references; a reference would compare the image with itself.
    const auto bytes = image.CardBytes;
    const auto marks = image.CardByte_marks;
    view().CrankView_VScroll.setValue(500);
    EXPECT_EQ(image.CardBytes, bytes);
    EXPECT_EQ(image.CardByte_marks, marks);
}

TEST_F(CrankView, SettingTheValueFromAnotherWindowLoadsItHidden) {
    // Checked before view() is called, as asking for the form could itself load it.
    EXPECT_FALSE(ui::forms().loaded<KV_CrankView>());
    ui::windowPort().setCrankView(70);
    ASSERT_TRUE(ui::forms().loaded<KV_CrankView>());
    EXPECT_FALSE(view().visible());
    EXPECT_EQ(view().CrankView_VScroll.value(), 70);
    // -1 lies below the range as 10001 lies above it. Through the port too the failure reaches the
    // caller and the bar keeps 70.
    EXPECT_THROW(ui::windowPort().setCrankView(-1), core::Failure);
    EXPECT_EQ(view().CrankView_VScroll.value(), 70);
}

} // namespace
