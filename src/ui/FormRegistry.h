#pragma once
// Every window exists once per run. Touching a window that does not exist yet
// creates it, hidden, and runs its load; it is kept until unloaded.
// Handlers wait inside their work and pump events meanwhile, so a window closed
// while any handler runs only leaves the screen: it is unloaded when the outermost
// handler returns, and touching it until then finds the same, hidden object.
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "ui/Form.h"

namespace ui {

class FormRegistry {
public:
    FormRegistry() = default;
    FormRegistry(const FormRegistry &) = delete;
    FormRegistry &operator=(const FormRegistry &) = delete;
    ~FormRegistry() { unloadAll(); }

    template <class F> F &get() {
        auto it = forms_.find(typeid(F));
        if (it != forms_.end()) return static_cast<F &>(*it->second);
        // Unloaded during a shut-down that is still running: never loaded again.
        if (Form *gone = retired(typeid(F))) return static_cast<F &>(*gone);
        auto owned = std::make_unique<F>();
        F &f = *owned;
        f.setVisible(false);
        f.setResizable(laysOutOnResize<F>());
        // Registered before the load runs, so a load that touches its own window
        // (or a window that touches it back) finds it.
        forms_.emplace(typeid(F), std::move(owned));
        order_.push_back(typeid(F));
        if (f.loadsOnFirstUse()) f.Form_Load();
        return f;
    }

    template <class F> bool loaded() const { return forms_.count(typeid(F)) != 0; }

    template <class F> void unload() { unload(std::type_index(typeid(F))); }

    void unload(std::type_index t);
    // Unloads in reverse order of creation.
    void unloadAll();

    // A close by code or by the user: the window may refuse (Form_QueryUnload) and
    // stays then. True when it is gone (or was never loaded).
    template <class F> bool close() { return close(std::type_index(typeid(F))); }
    bool close(std::type_index t);
    bool close(const Form &form);
    bool empty() const { return forms_.empty(); }
    // True from a close until the window is unloaded.
    bool closing(const Form &form) const;

    // Kept by HandlerScope.
    void enterHandler() { ++depth_; }
    void leaveHandler() noexcept;
    bool inHandler() const { return depth_ > 0; }
    // The loaded windows, in order of creation.
    std::vector<std::type_index> loadedTypes() const { return order_; }

    // The window the user last brought to the front (told by the views); null before
    // any, or once it is unloaded.
    Form *active() const { return active_; }
    void setActive(Form *form) { active_ = form; }

private:
    std::map<std::type_index, std::unique_ptr<Form>> forms_;
    std::vector<std::type_index> order_;
    std::vector<std::type_index> unloading_;
    int depth_ = 0;
    std::vector<std::type_index> pending_;
    // Windows unloaded while another unload runs; freed when the outermost ends, so
    // that code of that shut-down still finds them.
    std::vector<std::pair<std::type_index, std::unique_ptr<Form>>> retired_;
    bool unloadingPending_ = false;
    Form *active_ = nullptr;

    Form *retired(std::type_index t) const;
    void unloadPending();
};

} // namespace ui
