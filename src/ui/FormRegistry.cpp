#include "ui/FormRegistry.h"

#include <algorithm>

#include "ui/EnvState.h"
#include "ui/ViewHost.h"

namespace ui {

bool closingWindow(const Form &form) {
    return hasEnv() && env().forms && env().forms->closing(form);
}

void FormRegistry::unload(std::type_index t) {
    auto it = forms_.find(t);
    if (it == forms_.end()) return;
    if (std::find(unloading_.begin(), unloading_.end(), t) != unloading_.end()) return;
    // The unload handler runs while the window is still registered: what it calls may
    // touch the window again without creating a second one.
    unloading_.push_back(t);
    it->second->Form_Unload();
    unloading_.erase(std::find(unloading_.begin(), unloading_.end(), t));
    pending_.erase(std::remove(pending_.begin(), pending_.end(), t), pending_.end());
    it = forms_.find(t);
    if (it == forms_.end()) return;
    std::unique_ptr<Form> f = std::move(it->second);
    forms_.erase(it);
    order_.erase(std::remove(order_.begin(), order_.end(), t), order_.end());
    if (active_ == f.get()) active_ = nullptr;
    for (auto &[type, other] : forms_)
        if (other->owner() == f.get()) other->setOwner(nullptr);
    if (auto *v = views()) v->formUnloaded(*f);
    if (!unloading_.empty() || unloadingPending_) retired_.emplace_back(t, std::move(f));
    if (unloading_.empty() && !unloadingPending_) retired_.clear();
}

bool FormRegistry::close(std::type_index t) {
    auto it = forms_.find(t);
    if (it == forms_.end()) return true;
    if (std::find(pending_.begin(), pending_.end(), t) != pending_.end()) return true;
    if (!it->second->Form_QueryUnload()) return false;
    if (depth_ > 0) {
        // A running handler may still use it (or wait inside a call on it).
        pending_.push_back(t);
        it->second->hide();
        return true;
    }
    unload(t);
    return forms_.count(t) == 0;
}

bool FormRegistry::closing(const Form &form) const {
    for (const std::type_index &t : pending_) {
        auto it = forms_.find(t);
        if (it != forms_.end() && it->second.get() == &form) return true;
    }
    return false;
}

void FormRegistry::leaveHandler() noexcept {
    if (depth_ > 0) --depth_;
    if (depth_ == 0) unloadPending();
}

void FormRegistry::unloadPending() {
    if (unloadingPending_ || pending_.empty()) return;
    unloadingPending_ = true;
    while (!pending_.empty()) {
        const std::type_index t = pending_.front();
        try {
            unload(t);
        } catch (...) {
            // The window goes all the same; its unload reports its own errors.
        }
        pending_.erase(std::remove(pending_.begin(), pending_.end(), t), pending_.end());
    }
    unloadingPending_ = false;
    retired_.clear();
}

Form *FormRegistry::retired(std::type_index t) const {
    for (const auto &[type, f] : retired_)
        if (type == t) return f.get();
    return nullptr;
}

bool FormRegistry::close(const Form &form) {
    for (auto &[t, f] : forms_)
        if (f.get() == &form) return close(t);
    return true;
}

void FormRegistry::unloadAll() {
    // A window loaded by another's unload handler is unloaded in a further round.
    pending_.clear();
    const bool outermost = !unloadingPending_;
    unloadingPending_ = true;
    for (int round = 0; round < 3 && !order_.empty(); ++round) {
        const std::vector<std::type_index> loaded = order_;
        for (auto it = loaded.rbegin(); it != loaded.rend(); ++it)
            unload(*it);
    }
    if (!outermost) return;
    unloadingPending_ = false;
    retired_.clear();
}

} // namespace ui
