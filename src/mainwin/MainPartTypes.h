#pragma once
// The main window and its parts, declared for the shell and for what reaches them without it.

namespace mainwin {

class BoostProgMain;
class MainShell;
class CommPanel;
class CommPanelFace;
class CompensationBars;
class DeveloperRow;
class FastWriteUndo;
class FuelPages;
class FuelPagesFace;
class GeneralPage;
class IgnitionPages;
class IgnitionPagesFace;
class LiveDataPanel;
class MainMenus;
class Map3DViews;
class Map3DViewsFace;
class OperatingPointMarks;
class PwmPages;
class PwmPagesFace;
class Tables2D;
class Tables2DFace;
class TableTools;
class TableTools3D;

} // namespace mainwin
