#pragma once
// The error convention of the program's procedures: each step runs even when an
// earlier one failed; at the end one line "Error in " + label + description goes
// to the debug log for the last failure, and the failure is forgotten.
#include <QString>
#include <exception>
#include <utility>

#include "core/Failure.h"

namespace core {

class ErrorScope {
public:
    // An empty label writes no line (procedures without a label of their own).
    explicit ErrorScope(QString label) : label_(std::move(label)) {}
    ErrorScope(const ErrorScope &) = delete;
    ErrorScope &operator=(const ErrorScope &) = delete;
    ~ErrorScope() { finish(); }

    template <class F> bool step(F &&f) {
        try {
            std::forward<F>(f)();
            return true;
        } catch (const Failure &e) {
            record(e.description());
        } catch (const std::exception &e) {
            record(QString::fromLocal8Bit(e.what()));
        }
        return false;
    }

    bool failed() const { return failed_; }
    const QString &lastDescription() const { return description_; }
    void record(const QString &description) {
        failed_ = true;
        description_ = description;
    }
    // Writes the pending line now (and forgets the failure).
    void finish();
    // Forgets the failure without a line (the caller has reported it).
    void forget() {
        failed_ = false;
        description_.clear();
    }

private:
    QString label_;
    bool failed_ = false;
    QString description_;
};

} // namespace core
