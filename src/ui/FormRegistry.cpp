#include "ui/FormRegistry.h"

#include <algorithm>

#include "core/App.h"

namespace ui {

void FormRegistry::unload(std::type_index t) {
    auto it = forms_.find(t);
    if (it == forms_.end()) return;
    std::unique_ptr<Form> f = std::move(it->second);
    forms_.erase(it);
    order_.erase(std::remove(order_.begin(), order_.end(), t), order_.end());
    f->Form_Unload();
    if (core::App::exists() && core::App::get().views) core::App::get().views->formUnloaded(*f);
}

void FormRegistry::unloadAll() {
    while (!order_.empty()) unload(order_.back());
}

} // namespace ui
