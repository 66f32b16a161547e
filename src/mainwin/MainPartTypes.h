#pragma once
// The main window and its parts, declared for the shell and for what reaches them without it.

namespace mainwin {

class BoostProgMain;
class CommPanel;
class CommPanelFace;
class CompensationBars;
class DeveloperRow;
class FastWriteUndo;
class FuelPages;
class GeneralPage;
class IgnitionPages;
class LiveDataPanel;
class MainMenus;
class Map3DViews;
class OperatingPointMarks;
class PwmPages;
class Tables2D;
class TableTools;
class TableTools3D;

} // namespace mainwin
