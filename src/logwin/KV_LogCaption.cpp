// The window's caption follows the document's names and the connection's state.
#include "core/Context.h"
#include "core/CoreState.h"
#include "logging/LogState.h"
#include "logging/LogView.h"
#include "logwin/KV_Log.h"
#include "logwin/LogOnlinePanel.h"
#include "project/ProjectDocument.h"

namespace logwin {

void KV_Log::showCaption() {
    const auto &doc = project::document();
    const auto &log = doc.log();
    const QString &prefix = core::state().Title_prefix;
    const boxlink::SessionState state = boxlink::onlineSession().state();
    QString caption = prefix + log.Current_file_name;
    // Comparison is tested first, so while two files are compared the connection's state does not
    // show. The online caption replaces the file name instead of adding to it.
    if (logging::logView().Compare_mode)
        caption += " compared with " + log.Compare_file_name;
    else if (state == boxlink::SessionState::Online)
        caption = prefix + " " + online().streamUnit() + " ONLINE, NOT RECORDING";
    else if (state == boxlink::SessionState::Recording && log.Log_part_counter > 0 && !doc.currentPartSaved())
        caption += "*";
    // Kept even when the online caption leaves the name out, because showCaptionOfRows compares
    // against it.
    captionName_ = log.Current_file_name;
    setCaption(caption);
}

void KV_Log::showCaptionOfRows() {
    // A change of session state or of the saved mark alone does not get past this test; it needs
    // showCaption itself.
    if (captionName_ != project::document().log().Current_file_name) showCaption();
}

} // namespace logwin
