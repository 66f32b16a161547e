// The error-code rows' buttons: reading the box's counters, clearing them, and the
// development tab's clearing of the distance and fuel totals.
#include <QScopedValueRollback>

#include "core/ErrorScope.h"
#include "link/BoxState.h"
#include "link/ErrorCounters.h"
#include "link/TotalsClear.h"
#include "link/TransferState.h"
#include "settings/FunctionTabs.h"
#include "ui/RefreshPort.h"
#include "ui/TransferPort.h"

namespace settings {

void FunctionTabs::Clear_Err_Counters_cmd_Click(int Index) {
    ui::TransferPort *link = ui::portIfInstalled<ui::TransferPort>();
    if (!link) return;
    core::ErrorScope es("");
    if (Index == 1) {
        es.step([&] { link->readErrorCounters(); });
        return;
    }
    auto &box = boxlink::boxState();
    const QScopedValueRollback<bool> clearing(boxlink::transferState().Clearing_error_codes, true);
    // What the box still holds stays shown when the write does not get through.
    const auto master = box.Error_counters_master;
    const auto slave = box.Error_counters_slave;
    bool indicator = false;
    es.step([&] { indicator = link->errorIndicatorShown(); });
    for (int k = boxlink::kFirstErrorCounter; k <= boxlink::kLastErrorCounter; ++k) {
        box.Error_counters_master[size_t(k)] = 0;
        box.Error_counters_slave[size_t(k)] = 0;
    }
    bool written = false;
    es.step([&] { written = link->writeErrorCounters(); });
    if (!written) {
        box.Error_counters_master = master;
        box.Error_counters_slave = slave;
    }
    es.step([&] { link->showErrorIndicator(written ? false : indicator); });
    es.step([] {
        if (auto *refresh = ui::portIfInstalled<ui::RefreshPort>()) refresh->updateAll();
    });
}

void FunctionTabs::Command5_Click() {
    boxlink::clearDistanceAndFuel();
}

} // namespace settings
