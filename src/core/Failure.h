#pragma once
// A failing statement. Procedures with their own error handling catch it per step
// (ErrorScope); procedures without let it reach their caller's step.
#include <QString>
#include <stdexcept>

namespace core {

class Failure : public std::runtime_error {
public:
    explicit Failure(const QString &description)
        : std::runtime_error(description.toStdString()), description_(description) {}
    const QString &description() const { return description_; }

private:
    QString description_;
};

// The descriptions the program's error lines carry for the common failures.
inline const QString kSubscriptOutOfRange = QStringLiteral("Subscript out of range");
inline const QString kInvalidPropertyValue = QStringLiteral("Invalid property value");
inline const QString kDivisionByZero = QStringLiteral("Division by zero");
inline const QString kTypeMismatch = QStringLiteral("Type mismatch");
inline const QString kOverflow = QStringLiteral("Overflow");

[[noreturn]] inline void fail(const QString &description) {
    throw Failure(description);
}

// Checked index into a fixed table: outside [0, size) is a failure, never a wild read.
template <class Container> auto &at(Container &c, long long index) {
    if (index < 0 || index >= static_cast<long long>(std::size(c))) fail(kSubscriptOutOfRange);
    return c[static_cast<size_t>(index)];
}

inline double divide(double a, double b) {
    if (b == 0) fail(kDivisionByZero);
    return a / b;
}

} // namespace core
