/*
 * Reads and edits one settings image through pointers to bytes and marks that live elsewhere, so
 * an Image is a light view that must not outlive them. The edit overloads only supply the store
 * step; apply runs it in a fixed order of index checks, undo snapshot, store, marks and fast
 * write. Replacing the image and setting or clearing marks directly bypass that order, so they
 * take no snapshot and request no write.
 */
#include "image/Image.h"

#include <algorithm>

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/Failure.h"
#include "image/ImageState.h"

namespace image {

int Image::byte(int i) const {
    return core::at(*bytes_, i);
}

int Image::word(Word w) const {
    // Low 52 and high 18 give 52 + 256 * 18 = 4660.
    return byte(w.low) + 256 * byte(w.high);
}

int Image::field(const Field &f) const {
    // With shift 4 and width 2 the mask is 0x30, so a byte of 0x65 gives 0x20 >> 4 = 2.
    return (byte(f.byte) & f.mask()) >> f.shift;
}

bool Image::marked(int i) const {
    return marks_ && core::at(*marks_, i) != 0;
}

const Bytes &Image::marks() const {
    static const Bytes kNoMarks{};
    return marks_ ? *marks_ : kNoMarks;
}

template <class Store> void Image::apply(int low, int high, unsigned effects, Store store) {
    // Called only for their range check: a bad index must fail before the snapshot and before half
    // a word is stored.
    core::at(*bytes_, low);
    core::at(*bytes_, high);
    if ((effects & effect::Undo) && sink_) sink_->saveUndoSnapshot();
    // Taken before the store because the marking below compares against them.
    const uint8_t lowBefore = (*bytes_)[size_t(low)], highBefore = (*bytes_)[size_t(high)];
    store(*bytes_);
    if (marks_) {
        // While the full refresh runs only what it changes is marked, whatever the
        // handler asked: the image then differs from what was read or loaded.
        const bool refreshing = quiet_ && *quiet_;
        const auto markIf = [&](int i, uint8_t before) {
            const bool changed = (*bytes_)[size_t(i)] != before;
            if (refreshing ? changed : (effects & effect::Mark) != 0) (*marks_)[size_t(i)] = 255;
        };
        markIf(low, lowBefore);
        markIf(high, highBefore);
    }
    if ((effects & effect::FastWrite) && sink_) sink_->requestFastWrite(low);
}

void Image::edit(int i, uint8_t value, unsigned effects) {
    apply(i, i, effects, [&](Bytes &b) { b[size_t(i)] = value; });
}

void Image::edit(const Field &f, int value, unsigned effects) {
    // A value the field cannot hold would change the byte's other bits.
    if (!f.fits(value)) core::fail(core::kInvalidPropertyValue);
    apply(f.byte, f.byte, effects, [&](Bytes &b) {
        uint8_t &target = b[size_t(f.byte)];
        // Clears the field's bits, then sets the new ones: 0xFF with value 1 at shift 4, width 2
        // becomes 0xCF | 0x10 = 0xDF.
        target = uint8_t((target & ~f.mask()) | (value << f.shift));
    });
}

void Image::edit(Word w, int value, unsigned effects) {
    apply(w.low, w.high, effects, [&](Bytes &b) {
        b[size_t(w.low)] = uint8_t(value & 0xFF);
        b[size_t(w.high)] = uint8_t((value >> 8) & 0xFF);
    });
}

void Image::replace(std::span<const uint8_t> from) {
    // A shorter source is allowed and leaves the bytes after it as they were.
    if (from.size() > bytes_->size()) core::fail(core::kSubscriptOutOfRange);
    std::copy(from.begin(), from.end(), bytes_->begin());
}

void Image::clearMarks(int first, int last) {
    if (!marks_) return;
    core::at(*marks_, first);
    core::at(*marks_, last);
    std::fill(marks_->begin() + first, marks_->begin() + last + 1, uint8_t(0));
}

void Image::mark(int first, int last) {
    if (!marks_) return;
    core::at(*marks_, first);
    core::at(*marks_, last);
    std::fill(marks_->begin() + first, marks_->begin() + last + 1, uint8_t(255));
}

Image pcImage() {
    ImageState &image = imageState();
    // Looked up at each call; without an installed sink the Image gets null and edits skip the
    // snapshot and the fast write.
    EditSink *sink = core::Installed<EditSink>::exists() ? &core::Installed<EditSink>::get() : nullptr;
    return Image(image.CardBytes, &image.CardByte_marks, sink, &core::state().Update_All_running);
}

void requestFastWrite() {
    if (core::Installed<EditSink>::exists()) core::Installed<EditSink>::get().requestFastWrite(-1);
}

} // namespace image
