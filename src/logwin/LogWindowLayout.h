#pragma once
// Where the log window's panels go for a window of W x H twips and the panels shown.
// Sizes the layout keeps are the design's; everything else follows the window.
namespace logwin {

struct LogPlace {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const LogPlace &) const = default;
};

// The six "Views" boxes' panels, in the boxes' order.
struct LogPanels {
    bool files = true;    // frame_File
    bool selector = true; // frame_Select_Signals
    bool controls = true; // frame_Log_Controls, the bottom strip
    bool logging = true;  // frame_Logging
    bool filter = true;   // frame_Signal_Smoothing
    bool fileInfo = true; // File_Info_Frame and File_Info_Frame_tmp
};

struct LogWindowPlaces {
    LogPlace files, fileInfo, logging, filter, selector, controls, chart, lineData;
    int selectorScrollHeight = 0; // Signal_Select_scroll, from its top inside the selector
};

// The smallest window: a smaller one is set to this size (both sides).
constexpr int kLogMinWidth = 6575, kLogMinHeight = 4050;
constexpr int kLogDesignWidth = 14415, kLogDesignHeight = 10650;

// The design sizes of the panels the layout does not change.
struct LogDesign {
    static constexpr int filesWidth = 6375, filesHeight = 2415;
    static constexpr int infoWidth = 4335, infoHeight = 2415;
    static constexpr int selectorWidth = 3300;
    static constexpr int controlsHeight = 1095;
    static constexpr int columnWidth = 3180, loggingHeight = 1455, filterHeight = 855;
    static constexpr int chartLeft = 120;
    static constexpr int lineDataWidth = 7095, lineDataHeight = 285;
    static constexpr int selectorScrollTop = 645;
};

LogWindowPlaces layOutLogWindow(int width, int height, const LogPanels &panels);

} // namespace logwin
