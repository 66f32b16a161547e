#pragma once
// One process-wide instance of a layer's state, owned by the application context
// and reached by the layer without knowing who owns it.
#include <cassert>

namespace core {

template <class T> class Installed {
public:
    static T &get() {
        assert(ptr_);
        return *ptr_;
    }
    static bool exists() { return ptr_ != nullptr; }
    static void set(T *p) { ptr_ = p; }

private:
    static inline T *ptr_ = nullptr;
};

} // namespace core
