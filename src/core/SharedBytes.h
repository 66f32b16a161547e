#pragma once
// A run of bytes inside a larger array, sharing that array's buffer: a part of a file
// kept without copying it out of the file's bytes.
#include <QByteArray>
#include <QByteArrayView>
#include <utility>

namespace core {

class SharedBytes {
public:
    SharedBytes() = default;
    // All of `bytes`.
    SharedBytes(QByteArray bytes) : whole_(std::move(bytes)), size_(whole_.size()) {}
    // `size` bytes of `whole` from `from`; both within `whole`.
    SharedBytes(QByteArray whole, qsizetype from, qsizetype size)
        : whole_(std::move(whole)), from_(from), size_(size) {}

    QByteArrayView view() const { return {whole_.constData() + from_, size_}; }
    operator QByteArrayView() const { return view(); }
    qsizetype size() const { return size_; }
    bool isEmpty() const { return size_ == 0; }
    bool startsWith(QByteArrayView v) const { return view().startsWith(v); }
    friend bool operator==(const SharedBytes &a, QByteArrayView b) { return a.view() == b; }

private:
    QByteArray whole_;
    qsizetype from_ = 0;
    qsizetype size_ = 0;
};

} // namespace core
