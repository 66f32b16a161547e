// The window as a whole and its capture files: open, save and save as.
#include "diagnostics/KV_Log_HS.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "core/Numbers.h"
#include "core/ProjectFileFormat.h"
#include "link/DigitalStream.h"
#include "project/CaptureFile.h"

namespace diagnostics {
namespace {

const QString kOpenFilter = QStringLiteral("Kestrin Osc logg files (*.vbo);;All (*.*)");
const QString kSaveFilter = QStringLiteral("Logg files (*.vbo);;All (*.*)");

} // namespace

// buildControls() has to come first: it makes the controls whose fonts and tooltips are set below.
KV_Log_HS::KV_Log_HS() : ui::Form("KV_Log_HS") {
    buildControls();
    setCaption("Digital high speed logging 10kHz");
    move(0, 0, 12045, 10650);
    setWindowState(ui::WindowState::Maximized);
    HS_Log_Time_label.bold = true;
    HS_Log_Time_label.fontName = QStringLiteral("Verdana");
    HS_Log_Time_label.setFontSize(8.25);
    txt_LineData.fontName = QStringLiteral("MS Sans Serif");
    txt_LineData.fontSize = 8;
    cmd_ZoomIn.setToolTip("Left click and drag mouse in chart to zoom.");
    cmd_ZoomOut.setToolTip("Right click to zoom out.");
    cmd_ZoomAll.setToolTip("Zoom all");
    MSComm1.onComm = [this] { MSComm1_OnComm(); };
}

KV_Log_HS::~KV_Log_HS() {
    // The chart holds a raw pointer to points_. Members are destroyed in reverse order of
    // declaration, so points_ goes before Osc_Chart; detaching here keeps the chart from pointing
    // at dead points.
    Osc_Chart.setSource(nullptr);
}

void KV_Log_HS::Form_Load() {
    // New captures are written to this folder until Open or Save As picks another.
    Osc_Folder = core::state().Log_folder;
    Update_HSlog_chart();
}

// The std::max floors keep sizes and positions usable when the window is very small, where the
// plain subtraction would go negative.
void KV_Log_HS::Form_Resize() {
    core::ErrorScope es("");
    const int w = width(), h = height();
    es.step([&] {
        Osc_Chart.move(Osc_Chart.left(), Osc_Chart.top(), std::max(w - 360, 1000), std::max(h - 2000, 1000));
    });
    es.step([&] {
        Control_frame.move(Control_frame.left(), std::max(h - 1900, 0), Control_frame.width(),
                           Control_frame.height());
    });
    es.step([&] {
        HS_Log_Time_label.move(1000, 1000, std::max(w / 2, 100), std::max(h / 3, 100));
        // The font grows with the window: a width of 12045 gives 6022 / 100 = 60.22, replacing the
        // 8.25 of the constructor.
        HS_Log_Time_label.setFontSize(std::max(w / 2, 100) / 100.0);
    });
}

// Closing during a capture stops it as the Stop button does: the box leaves the stream,
// the file gets its end and the port and the busy flag are given back. At the program's
// exit nothing waits for the user: no summary, no reload.
void KV_Log_HS::Form_Unload() {
    core::ErrorScope es("");
    es.step([&] {
        if (MSComm1.portOpen() && !Osc_Stopped) stopCapture(!core::state().Exiting);
    });
    // Also needed when the step above did nothing, as with a port left open by a failed start
    // after an earlier capture. After a completed stop it finds the port closed and changes
    // nothing.
    es.step([&] { closeCapture(); });
}

bool KV_Log_HS::Open_File(const QString &path) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        QByteArray text = file.readAll();
        // A fault alone does not refuse the file: the message is shown, and taken() decides
        // whether loading goes on.
        const project::CaptureRead read = project::readCapture(text);
        if (read.fault != project::CaptureRead::Fault::None)
            core::messages().show(project::captureFaultText(QFileInfo(path).fileName(), read),
                                  platform::Buttons::Ok, platform::Icon::Exclamation);
        // Not taken: the loaded one stays in force, and so does its caption.
        if (!read.taken()) return false;
        // Text, offset and length belong together, since samples() builds its view from all three.
        // The count therefore comes last. The offset is relative to the text's start, so it
        // survives the move.
        Osc_File_Text = std::move(text);
        Osc_Data_offset = read.data.offset;
        Osc_Data_length = read.data.length;
        Osc_Samples = samples().count();
    }
    const bool loaded = file.isOpen();
    txt_Log_time.setText(core::formatNumber(Osc_Samples / double(boxlink::kDigitalSamplesPerSecond), "0.0") +
                         QStringLiteral(" sek"));
    // The redraw reads its range from these two boxes, so they are set to the whole capture,
    // counted from 1, before it. A file that could not be opened also gets here, with the former
    // capture still loaded, and returns false.
    txt_start.setText(QStringLiteral("1"));
    txt_stop.setText(QString::number(Osc_Samples));
    Update_HSlog_chart();
    return loaded;
}

void KV_Log_HS::Save_File(const QString &path) {
    // The added line end goes to the file only; Osc_File_Text stays as loaded, so saving twice in
    // a row writes the same bytes.
    if (path.isEmpty()) return;
    // A failed save leaves an earlier file whole.
    const platform::SaveResult saved = core::saveFileReplacing(path, Osc_File_Text + "\r\n");
    if (saved != platform::SaveResult::Saved) {
        core::messages().show(core::saveFailureText(saved), platform::Buttons::Ok, platform::Icon::Critical);
        return;
    }
    Osc_Unnamed = false;
}

void KV_Log_HS::Open_Click() {
    const std::optional<QString> chosen =
        core::platform().fileDialogs->openFile(QStringLiteral("Open"), core::state().Log_folder, kOpenFilter);
    if (!chosen || chosen->isEmpty()) return;
    // Folder, name and caption change only after a successful load, so a cancelled dialog or a
    // refused file leaves Save pointing at the former one.
    if (!Open_File(*chosen)) return;
    const QFileInfo info(*chosen);
    Osc_Folder = info.absolutePath();
    Osc_File_Name = info.fileName();
    setCaption(core::state().Title_prefix + Osc_File_Name);
    Osc_Unnamed = false;
}

void KV_Log_HS::Save_Click() {
    // Start sets the flag for a capture named by date and time, so its first Save asks for a name.
    if (Osc_Unnamed) {
        Save_File_As();
        return;
    }
    Save_File(Osc_Folder + QStringLiteral("/") + Osc_File_Name);
}

void KV_Log_HS::Save_File_As() {
    // The suggested name drops the last four characters: "run1.vbo" becomes "run1". The floor of 0
    // matters because left() returns the whole string for a negative count.
    const std::optional<QString> chosen = core::platform().fileDialogs->saveFile(
        QStringLiteral("Save As"), Osc_Folder,
        Osc_File_Name.left(std::max<qsizetype>(Osc_File_Name.size() - 4, 0)), kSaveFilter);
    if (!chosen || chosen->isEmpty()) return;
    QString path = *chosen;
    // Only a name without a suffix is extended: "run1" becomes "run1.vbo", while "run1.txt" stays.
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".vbo");
    const QFileInfo info(path);
    Osc_Folder = info.absolutePath();
    Osc_File_Name = info.fileName();
    setCaption(core::state().Title_prefix + Osc_File_Name);
    Save_File(QDir(Osc_Folder).filePath(Osc_File_Name));
}

} // namespace diagnostics
