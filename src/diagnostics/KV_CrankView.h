#pragma once
// The crank-wheel window ("Crank and cam viewer"): a 60-2 wheel turned by its scroll
// value, the fixed TDC mark and 51 deg BTDC line, and the cam-sensor marker. It draws
// and changes no setting; other windows set its scroll value.
#include "ui/DrawingBox.h"
#include "ui/Form.h"
#include "ui/ScrollBar.h"
#include "ui/Simple.h"
#include "ui/TextBox.h"

namespace diagnostics {

class KV_CrankView : public ui::Form {
public:
    KV_CrankView();
    void Form_Load() override;

    static constexpr int kPictureTwips = 5400;
    static constexpr double kPictureScale = 24.675;

    UI_CONTROL(ui::DrawingBox, Crank_picture, .at(120, 120, kPictureTwips, kPictureTwips).back(Qt::white));
    // The angle in whole degrees from the 51-degree line to the tooth after the gap.
    UI_CONTROL(ui::ScrollBar, CrankView_VScroll,
               .at(5640, 120, 255, kPictureTwips).range(10000, 0).changes(1, 10).on([this] {
                   CrankView_VScroll_Change();
               }));
    UI_CONTROL(ui::TextBox, Text1, .at(120, 5640, 1200, 315));
    // Degrees counterclockwise from the top; read at each drawing.
    UI_CONTROL(ui::TextBox, Sensor_angle_txt, .at(1440, 5640, 1200, 315).text("0"));
    UI_CONTROL(ui::CommandButton, Command1,
               .at(2760, 5640, 1200, 375).caption("Command1").hidden().on([this] { Command1_Click(); }));
    // On the picture: the fixed TDC mark, and what each drawing moves.
    UI_CONTROL(ui::Label, Label1, .in(Crank_picture).at(2400, 15, 600, 240).caption("TDC"));
    UI_CONTROL(ui::Shape, Line1, .in(Crank_picture).at(2685, 255, 30, 345).back(Qt::black));
    UI_CONTROL(ui::Label, Label_51deg, .in(Crank_picture).at(1230, 1510, 1200, 240).caption("51 deg BTDC"));
    UI_CONTROL(ui::Shape, sensor_shape, .in(Crank_picture).at(3000, 600, 240, 240).back(Qt::blue).overlaps());
    UI_CONTROL(ui::Label, Cam_Sens_lable,
               .in(Crank_picture).at(3300, 600, 1080, 240).caption("Cam sens").overlaps());

    void CrankView_VScroll_Change();
    void Command1_Click();

    // The centre of the drawing (scale units), taken at load, and the last wheel angle.
    double cx = 0, cy = 0;
    double theta0 = 0;

private:
    // Centres `c` on a point of the picture (scale units), kept inside the picture.
    void centreOn(ui::Control &c, double x, double y);
};

} // namespace diagnostics
