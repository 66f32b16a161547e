// Lines written into the canvas's pixels: where the painter's own thin lines lie, never
// outside the clip, laid over the device in one go, and only for painters whose pixels
// are the device's.
#include <gtest/gtest.h>

#include <QPainter>
#include <QPicture>
#include <vector>

#include "support/PixelsNear.h"
#include "ui/qt/PixelCanvas.h"

namespace {

// Draws the same segments on equal white images with QPainter and with PixelCanvas and compares
// the pixels. The canvas is used in a fixed order: begin takes the painter and returns the
// drawable rectangle in its coordinates, or nothing when it refuses the painter; line writes
// within that rectangle; compose lays the result on the device and empties the canvas. Ink and
// paper are opaque, so pixels can be compared with them exactly.
constexpr QRgb kInk = 0xff102080;
constexpr QRgb kPaper = 0xffffffff;

struct Segment {
    const char *name;
    QPoint a, b;
    // Level, upright and true diagonals have one right set of pixels.
    bool exact;
};

// A new QImage holds uninitialised pixels, so the fill is what makes two images comparable.
QImage paper() {
    QImage image(64, 48, QImage::Format_ARGB32_Premultiplied);
    image.fill(kPaper);
    return image;
}

// The reference picture: pen width 0 is a cosmetic one-pixel line, and without antialiasing a
// pixel is either ink or paper.
QImage byPainter(const Segment &s, QRect clip) {
    QImage image = paper();
    QPainter painter(&image);
    painter.setClipRect(clip);
    painter.setPen(QPen(QColor::fromRgba(kInk), 0));
    const QPoint ends[] = {s.a, s.b};
    painter.drawPolyline(ends, 2);
    return image;
}

QImage byCanvas(const Segment &s, QRect clip) {
    QImage image = paper();
    QPainter painter(&image);
    painter.setClipRect(clip);
    ui::qt::PixelCanvas canvas;
    const auto where = canvas.begin(painter);
    EXPECT_TRUE(where.has_value());
    // EXPECT_TRUE only records a failure and goes on, so an empty result must not be dereferenced
    // here.
    if (where) canvas.line(s.a, s.b, kInk, *where);
    canvas.compose(painter);
    return image;
}

TEST(PixelCanvas, LinesLieWhereThePaintersLinesLieAndStayInTheClip) {
    constexpr int kFar = 1 << 24;
    const Segment segments[] = {
        {"level", {3, 10}, {50, 10}, true},
        {"level leftwards", {50, 12}, {3, 12}, true},
        {"upright", {20, 2}, {20, 40}, true},
        {"upright upwards", {22, 40}, {22, 2}, true},
        {"diagonal", {5, 5}, {35, 35}, true},
        {"shallow", {48, 2}, {64, 7}, false},
        {"steep", {23, 0}, {32, 35}, false},
        {"steep leftwards", {40, 3}, {31, 44}, false},
        {"shallow upwards", {2, 40}, {60, 25}, false},
        {"from far away", {-kFar, -kFar / 3}, {40, 20}, false},
        {"through the whole plot", {-kFar, kFar / 2}, {kFar, -kFar / 2}, false},
        {"beyond the clip", {-30, 2}, {-2, 45}, true},
    };
    // The clip covers x 8 to 47 and y 6 to 35, so the level line from x 3 to 50 keeps 40 pixels.
    const QRect whole(0, 0, 64, 48), clip(8, 6, 40, 30);
    for (const Segment &s : segments) {
        const QImage canvas = byCanvas(s, whole), painter = byPainter(s, whole);
        // The segment beyond the clip counts as exact though it slants: it ends at x -2, so both
        // images stay blank.
        if (s.exact) {
            EXPECT_TRUE(canvas == painter) << s.name;
        } else {
            EXPECT_EQ(test::strayPixels(canvas, painter, kPaper), 0) << s.name;
            // Counted the other way too, since a canvas that drew nothing would have no stray
            // pixels of its own.
            EXPECT_EQ(test::strayPixels(painter, canvas, kPaper), 0) << s.name;
        }
        // Clipped, the line keeps its pixels inside the clip and loses those outside.
        const QImage clipped = byCanvas(s, clip);
        // Compared with the unclipped canvas, not the painter: cutting a line at the clip must not
        // change how it rounds further on.
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x)
                ASSERT_EQ(clipped.pixel(x, y), clip.contains(x, y) ? canvas.pixel(x, y) : kPaper)
                    << s.name << " at " << x << ", " << y;
    }
    // A line within one pixel is that pixel.
    const QImage dot = byCanvas({"dot", {30, 30}, {30, 30}, true}, whole);
    EXPECT_EQ(dot.pixel(30, 30), kInk);
    EXPECT_EQ(test::strayPixels(dot, paper(), kPaper), 1);
}

TEST(PixelCanvas, ComposingLaysTheLinesOverTheDeviceOnceAtThePaintersPlace) {
    QImage image = paper();
    image.setPixel(5, 5, 0xff00ff00);
    QPainter painter(&image);
    // Painter point 0, 0 is now device pixel 10, 4, so the line down to 0, 3 covers device rows 4
    // to 7, both ends included.
    painter.translate(10, 4);
    ui::qt::PixelCanvas canvas;
    const auto where = canvas.begin(painter);
    ASSERT_TRUE(where.has_value());
    EXPECT_EQ(*where, QRect(-10, -4, 64, 48)) << "the device, in the painter's coordinates";
    EXPECT_TRUE(canvas.empty());
    canvas.line({0, 0}, {0, 3}, kInk, *where);
    EXPECT_FALSE(canvas.empty());
    canvas.compose(painter);
    EXPECT_TRUE(canvas.empty());
    for (int y = 4; y <= 7; ++y)
        EXPECT_EQ(image.pixel(10, y), kInk) << y;
    EXPECT_EQ(image.pixel(10, 8), kPaper);
    EXPECT_EQ(image.pixel(5, 5), 0xff00ff00u) << "what was there stays";

    // Emptied: the next picture starts from nothing.
    painter.fillRect(QRect(-10, -4, 64, 48), QColor::fromRgba(kPaper));
    canvas.compose(painter);
    EXPECT_EQ(image.pixel(10, 5), kPaper);
}

TEST(PixelCanvas, TakesOnlyPaintersDrawingTheDevicesOwnPixels) {
    struct Case {
        const char *name;
        void (*set)(QPainter &);
    };
    // Each state breaks the one-to-one match of canvas and device pixels or, with two clip
    // rectangles, does not fit the single rectangle begin returns.
    const Case refused[] = {
        {"scaled", [](QPainter &p) { p.scale(2, 2); }},
        {"half a pixel off", [](QPainter &p) { p.translate(0.5, 0); }},
        {"see-through", [](QPainter &p) { p.setOpacity(0.5); }},
        {"another composition", [](QPainter &p) { p.setCompositionMode(QPainter::CompositionMode_Xor); }},
        {"clipped to two rectangles",
         [](QPainter &p) { p.setClipRegion(QRegion(0, 0, 10, 10) + QRegion(20, 20, 10, 10)); }},
    };
    for (const Case &c : refused) {
        QImage image = paper();
        QPainter painter(&image);
        c.set(painter);
        ui::qt::PixelCanvas canvas;
        EXPECT_FALSE(canvas.begin(painter).has_value()) << c.name;
    }
    QPicture picture;
    QPainter recording(&picture);
    ui::qt::PixelCanvas canvas;
    EXPECT_FALSE(canvas.begin(recording).has_value()) << "a recording has no pixels";
}

} // namespace
