#pragma once
// Where the main window's tab sets, charts and frames go for a window of W x H twips.
// Each rule reads the places already laid out before it; a rule that would give a
// control a negative width or height leaves that control as it was.
#include <array>

namespace mainwin {

struct Place {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const Place &) const = default;
};

struct MainWindowPlaces {
    Place mainTabs;                 // sstab_Main
    Place background, versionLabel; // the "General" page
    Place windowButtons;            // Start_Logg_cmd_frame
    Place ignitionTabs, fuelTabs, pwmTabs;
    Place tableTools3D; // tblctrl_3D
    Place colourPanel;  // Color_3D_control_frame, level with the 3-D table tools
    std::array<Place, 2> adjustFrames;
    // Debug_txt: the transfer log keeps its bottom above HELP, so a smaller window never
    // cuts it and HELP never covers it.
    Place transferLog;
    // Ig2ndMapChart, IG_3rd_Chart, FuelLambdaChart, FuelRpmChart, FuelMapChart, PwmMapChart(0..4)
    std::array<Place, 10> charts;
    // The selected page of sstab_Main: on "General" the adjust frames go to its bottom.
    int mainPage = 0;
};

// Tops of the two live-adjust frames: at the bottom of the main tab set (box 0 lowest),
// or above the 3-D table tools (box 1 lowest); the other 1000 twips above.
using AdjustTops = std::array<int, 2>;
AdjustTops adjustFrameTops(bool bottom, int mainTabsHeight, int tableTools3DTop, int height0, int height1);

MainWindowPlaces layOutMainWindow(int windowWidth, int windowHeight, MainWindowPlaces places);

} // namespace mainwin
