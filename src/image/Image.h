#pragma once
// A settings image as views and transfers reach it: read access, one way to edit it
// and one way to replace it whole. The program's own image is the core state's bytes
// and change marks (pcImage()); another image (the box's copy, a card, a compared
// file) can drive the same views without marks.
#include <array>
#include <cstdint>
#include <span>

#include "core/ImageSize.h"

namespace image {

using Bytes = std::array<uint8_t, core::kImageSize>;

// What an edit does beyond storing.
namespace effect {
enum : unsigned {
    Mark = 1,      // change mark 255 on the stored bytes (while the full refresh runs, every
                   // store that changes a byte marks it, and no other)
    FastWrite = 2, // the edit sink is asked for the fast write
    Undo = 4,      // the edit sink takes an undo snapshot before the store
    Edit = Mark | FastWrite,
};
} // namespace effect

// Bits shift .. shift + width - 1 of one byte.
struct Field {
    int byte = -1;
    int shift = 0;
    int width = 8;
    int mask() const { return ((1 << width) - 1) << shift; }
    bool fits(int v) const { return v >= 0 && v < (1 << width); }
};

// A 16-bit value kept as a low and a high byte.
struct Word {
    int low = -1;
    int high = -1;
};

// Where the program's edits go beyond its image (installed by the application; absent,
// nothing is asked).
class EditSink {
public:
    virtual ~EditSink() = default;
    // The image is about to change: an undo snapshot of it as it is now.
    virtual void saveUndoSnapshot() = 0;
    // A stored byte should reach an online box.
    virtual void requestFastWrite(int byte) = 0;
};

class Image {
public:
    // An image nobody writes to the box has no marks and no sink. While *quiet is
    // true (the full refresh runs) an edit marks exactly the bytes it changes.
    explicit Image(Bytes &bytes, Bytes *marks = nullptr, EditSink *sink = nullptr,
                   const bool *quiet = nullptr)
        : bytes_(&bytes), marks_(marks), sink_(sink), quiet_(quiet) {}

    const Bytes &bytes() const { return *bytes_; }
    // Out-of-range indexes fail (core::Failure).
    int byte(int i) const;
    int word(Word w) const;
    int field(const Field &f) const;
    bool marked(int i) const;
    // The change marks; an image without marks has none (every byte 0).
    const Bytes &marks() const;

    // Undo snapshot first when asked, then the store, the marks (while the full refresh
    // runs: the changed bytes) and the fast write. Every index is checked before anything happens;
    // a value the field cannot hold is refused the same way.
    void edit(int byte, uint8_t value, unsigned effects);
    void edit(const Field &f, int value, unsigned effects);
    void edit(Word w, int value, unsigned effects);

    // The image from its first byte becomes `from` (READ, a project's settings, a card);
    // marks are left to the caller's own rule.
    void replace(std::span<const uint8_t> from);
    // Marks of bytes first..last become 0.
    void clearMarks(int first, int last);
    // Marks bytes first..last changed (bytes a compare found different).
    void mark(int first, int last);

private:
    // The edit of one byte or a pair (low == high for one byte).
    template <class Store> void apply(int low, int high, unsigned effects, Store store);
    Bytes *bytes_;
    Bytes *marks_;
    EditSink *sink_;
    const bool *quiet_;
};

// The program's settings image: the image state's bytes and marks, and the installed sink.
Image pcImage();
// After a group of marked edits: the installed sink is asked once for the fast write.
void requestFastWrite();

} // namespace image
