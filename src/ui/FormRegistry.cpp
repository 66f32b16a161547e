#include "ui/FormRegistry.h"

#include <algorithm>

#include "ui/Env.h"

namespace ui {

void FormRegistry::unload(std::type_index t) {
    auto it = forms_.find(t);
    if (it == forms_.end()) return;
    if (std::find(unloading_.begin(), unloading_.end(), t) != unloading_.end()) return;
    // The unload handler runs while the window is still registered: what it calls may
    // touch the window again without creating a second one.
    unloading_.push_back(t);
    it->second->Form_Unload();
    unloading_.erase(std::find(unloading_.begin(), unloading_.end(), t));
    it = forms_.find(t);
    if (it == forms_.end()) return;
    std::unique_ptr<Form> f = std::move(it->second);
    forms_.erase(it);
    order_.erase(std::remove(order_.begin(), order_.end(), t), order_.end());
    if (auto *v = views()) v->formUnloaded(*f);
}

bool FormRegistry::close(std::type_index t) {
    auto it = forms_.find(t);
    if (it == forms_.end()) return true;
    if (!it->second->Form_QueryUnload()) return false;
    unload(t);
    return forms_.count(t) == 0;
}

bool FormRegistry::close(const Form &form) {
    for (auto &[t, f] : forms_)
        if (f.get() == &form) return close(t);
    return true;
}

void FormRegistry::unloadAll() {
    // A window loaded by another's unload handler is unloaded in a further round.
    for (int round = 0; round < 3 && !order_.empty(); ++round) {
        const std::vector<std::type_index> loaded = order_;
        for (auto it = loaded.rbegin(); it != loaded.rend(); ++it)
            unload(*it);
    }
}

} // namespace ui
