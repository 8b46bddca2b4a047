#include "frame/Glyphs.h"

#include <QColor>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

// The sixteen colours of a VGA display, in the display's own order.
enum class Vga {
    Black,
    Maroon,
    Green,
    Olive,
    Navy,
    Purple,
    Teal,
    Silver,
    Grey,
    Red,
    Lime,
    Yellow,
    Blue,
    Fuchsia,
    Aqua,
    White
};
using enum Vga;

QColor vga(Vga colour) {
    static constexpr QRgb palette[] = {0xff000000, 0xff800000, 0xff008000, 0xff808000,
                                       0xff000080, 0xff800080, 0xff008080, 0xffc0c0c0,
                                       0xff808080, 0xffff0000, 0xff00ff00, 0xffffff00,
                                       0xff0000ff, 0xffff00ff, 0xff00ffff, 0xffffffff};
    return QColor::fromRgba(palette[static_cast<int>(colour)]);
}

// The disabled look of one pixel: dark ink turns mid grey and the rest lightens, so that the
// picture keeps its shape but loses its colours and most of its contrast.
QRgb greyed(QRgb pixel) {
    if (qAlpha(pixel) == 0)
        return pixel;
    const int lightness = qGray(pixel);
    const Vga grey = lightness < 100 ? Grey : lightness < 200 ? Silver : White;
    return vga(grey).rgba();
}

// Puts the greyed copy of a 16 x 16 picture beside it, as a button picture wants it.
QImage withDisabledHalf(const QImage& normal) {
    QImage both(normal.width() * 2, normal.height(), QImage::Format_ARGB32);
    for (int y = 0; y < normal.height(); ++y)
        for (int x = 0; x < normal.width(); ++x) {
            const QRgb pixel = normal.pixel(x, y);
            both.setPixel(x, y, pixel);
            both.setPixel(x + normal.width(), y, greyed(pixel));
        }
    return both;
}

using Drawing = void (*)(QPainter&);

// A square picture of `size` pixels drawn on transparency, pixel for pixel: no antialiasing
// ever, so that every pixel keeps one of the sixteen colours.
QImage paint(int size, Drawing draw) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    draw(painter);
    return image;
}

QImage glyph(Drawing draw) {
    return withDisabledHalf(paint(16, draw));
}

// Drawing helpers: whole pixels, both corners included.
void dot(QPainter& p, int x, int y, Vga colour) {
    p.setPen(vga(colour));
    p.drawPoint(x, y);
}

void line(QPainter& p, int x0, int y0, int x1, int y1, Vga colour) {
    p.setPen(vga(colour));
    p.drawLine(x0, y0, x1, y1);
}

void fill(QPainter& p, int x0, int y0, int x1, int y1, Vga colour) {
    p.fillRect(QRect(QPoint(x0, y0), QPoint(x1, y1)), vga(colour));
}

void box(QPainter& p, int x0, int y0, int x1, int y1, Vga inside, Vga edge) {
    fill(p, x0, y0, x1, y1, edge);
    if (x1 - x0 >= 2 && y1 - y0 >= 2)
        fill(p, x0 + 1, y0 + 1, x1 - 1, y1 - 1, inside);
}

// A pixel belongs to a disc when its centre does: the shape stays symmetric at every size.
bool inDisc(int x, int y, double cx, double cy, double r) {
    const double dx = x + 0.5 - cx;
    const double dy = y + 0.5 - cy;
    return dx * dx + dy * dy <= r * r;
}

template <typename Visit> void forDisc(double cx, double cy, double r, Visit visit) {
    for (int y = int(std::floor(cy - r)); y <= int(std::ceil(cy + r)); ++y)
        for (int x = int(std::floor(cx - r)); x <= int(std::ceil(cx + r)); ++x)
            if (inDisc(x, y, cx, cy, r))
                visit(x, y);
}

// A filled disc whose outermost pixels (those with a side outside it) take the edge colour.
void disc(QPainter& p, double cx, double cy, double r, Vga inside, Vga edge) {
    forDisc(cx, cy, r, [&](int x, int y) {
        const bool rim = !inDisc(x - 1, y, cx, cy, r) || !inDisc(x + 1, y, cx, cy, r) ||
                         !inDisc(x, y - 1, cx, cy, r) || !inDisc(x, y + 1, cx, cy, r);
        dot(p, x, y, rim ? edge : inside);
    });
}

QRegion discRegion(double cx, double cy, double r) {
    QRegion region;
    forDisc(cx, cy, r, [&](int x, int y) { region += QRect(x, y, 1, 1); });
    return region;
}

// Hand-placed pixels for the shapes too small for geometry: each character of the rows that
// the legend names is a pixel of its colour, any other leaves the pixel as it is.
struct Ink {
    char key;
    Vga colour;
};

void plot(QPainter& p, int left, int top, std::initializer_list<const char*> rows,
          std::initializer_list<Ink> legend) {
    int y = top;
    for (const char* row : rows) {
        for (int x = left; *row; ++row, ++x)
            for (const Ink& ink : legend)
                if (ink.key == *row)
                    dot(p, x, y, ink.colour);
        ++y;
    }
}

// A white sheet with a black edge, its top right corner folded down over `ear` pixels.
void sheet(QPainter& p, int x0, int y0, int x1, int y1, int ear) {
    const int foldX = x1 - ear;
    const int foldY = y0 + ear;
    for (int y = y0; y <= y1; ++y)
        line(p, x0, y, y < foldY ? foldX + (y - y0) : x1, y, White);
    for (int y = y0 + 1; y < foldY; ++y)
        line(p, foldX, y, foldX + (y - y0) - 1, y, Silver);
    line(p, x0, y0, foldX, y0, Black);
    line(p, x0, y0, x0, y1, Black);
    line(p, x0, y1, x1, y1, Black);
    line(p, x1, foldY, x1, y1, Black);
    line(p, foldX, y0, x1, foldY, Black);
    line(p, foldX, y0, foldX, foldY, Black);
    line(p, foldX, foldY, x1, foldY, Black);
}

// Lines of text between x0 and x1, one every `step` rows from y0 to y1, of ragged lengths.
void textLines(QPainter& p, int x0, int x1, int y0, int y1, int step, int thickness, Vga colour) {
    static constexpr int shortenBy[] = {0, 3, 1, 4, 0, 2};
    const int eighth = std::max(1, (x1 - x0 + 1) / 8);
    int i = 0;
    for (int y = y0; y + thickness - 1 <= y1; y += step, ++i) {
        const int end = std::max(x0, x1 - shortenBy[i % 6] * eighth);
        fill(p, x0, y, end, y + thickness - 1, colour);
    }
}

// A handle going down to the right from (x, y), `width` pixels across each row.
void handle(QPainter& p, int x, int y, int length, int width) {
    for (int i = 0; i < length; ++i) {
        line(p, x + i, y + i, x + i + width - 1, y + i, Black);
        if (width > 2)
            line(p, x + i + 1, y + i, x + i + width - 2, y + i, Maroon);
    }
    line(p, x + length, y + length, x + length + width - 1, y + length, Black);
}

// A magnifying glass: a black-rimmed lens around (cx, cy) of radius r, `rim` pixels thick,
// with its handle down to the right; `glass` paints the inside of the lens, clipped to it.
void magnifier(QPainter& p, double cx, double cy, double r, int rim, int handleLength,
               int handleWidth, Drawing glass) {
    const double reach = r * std::sqrt(0.5);
    handle(p, int(cx + reach) - 1, int(cy + reach) - 1, handleLength, handleWidth);
    disc(p, cx, cy, r, Black, Black);
    for (int ring = 1; ring < rim; ++ring)
        disc(p, cx, cy, r - ring, Grey, Grey);
    disc(p, cx, cy, r - rim, Aqua, Aqua);
    p.save();
    p.setClipRegion(discRegion(cx, cy, r - rim));
    glass(p);
    p.restore();
}

} // namespace

QImage glyphPrinter() {
    return glyph([](QPainter& p) {
        box(p, 4, 1, 11, 6, White, Black); // the paper waiting at the back
        line(p, 6, 3, 9, 3, Grey);
        box(p, 1, 5, 14, 11, Silver, Black); // the body
        line(p, 2, 6, 13, 6, White);
        line(p, 2, 8, 13, 8, Black); // the slot the sheet comes out of
        dot(p, 12, 7, Lime);         // the power light
        box(p, 3, 9, 12, 14, White, Black);
        line(p, 5, 11, 10, 11, Navy);
        line(p, 5, 13, 8, 13, Navy);
    });
}

QImage glyphOpenDoor() {
    return glyph([](QPainter& p) {
        box(p, 2, 1, 9, 14, Yellow, Black); // the doorway, daylight beyond
        // The leaf swings out towards the viewer on the right-hand post, so its free edge looks
        // taller than the hinged one.
        for (int x = 9; x <= 14; ++x) {
            const int grow = (x - 9) / 3;
            line(p, x, 1 - grow, x, 14 + grow, x == 9 || x == 14 ? Black : Maroon);
            dot(p, x, 1 - grow, Black);
            dot(p, x, 14 + grow, Black);
        }
        dot(p, 12, 8, Yellow); // the knob
    });
}

QImage glyphQuestionMark() {
    return glyph([](QPainter& p) {
        disc(p, 8, 8, 6.9, Blue, Navy);
        plot(p, 4, 3,
             {"..####..", //
              ".##..##.", //
              ".....##.", //
              "....##..", //
              "...##...", //
              "...##...", //
              "........", //
              "...##...", //
              "...##..."},
             {{'#', White}});
    });
}

QImage glyphOpenBook() {
    return glyph([](QPainter& p) {
        // Each page, from its outer edge to the spine: its top and bottom sag towards the spine.
        static constexpr int top[] = {3, 3, 3, 3, 4, 4, 5};
        static constexpr int bottom[] = {12, 12, 12, 13, 13, 13, 14};
        for (int i = 0; i < 7; ++i)
            for (int x : {i, 15 - i}) {
                line(p, x, top[i], x, bottom[i], i == 0 ? Black : White);
                dot(p, x, top[i], Black);
                dot(p, x, bottom[i], Black);
                dot(p, x, bottom[i] + 1, Navy); // the cover
            }
        line(p, 7, 5, 7, 14, Black);
        line(p, 8, 5, 8, 14, Grey);
        for (int y : {6, 8, 10}) {
            line(p, 2, y, 5, y, Grey);
            line(p, 10, y, 13, y, Grey);
        }
    });
}

QImage glyphMagnifier() {
    return glyph([](QPainter& p) {
        magnifier(p, 6, 6, 5.2, 1, 5, 3, [](QPainter& p) {
            dot(p, 4, 4, White); // a glint
            dot(p, 5, 4, White);
            dot(p, 4, 5, White);
        });
    });
}

QImage glyphTheme() {
    return glyph([](QPainter& p) {
        fill(p, 7, 6, 8, 7, Black); // the links, under the boxes
        fill(p, 3, 8, 12, 8, Black);
        fill(p, 3, 9, 4, 9, Black);
        fill(p, 11, 9, 12, 9, Black);
        box(p, 5, 1, 10, 5, Yellow, Black);
        box(p, 1, 10, 6, 14, Aqua, Black);
        box(p, 9, 10, 14, 14, Lime, Black);
    });
}

QImage glyphSheetOfText() {
    return glyph([](QPainter& p) {
        sheet(p, 2, 1, 13, 14, 4);
        line(p, 4, 3, 8, 3, Red); // the title
        textLines(p, 4, 11, 6, 12, 2, 1, Black);
    });
}

QImage glyphWalkingFigure() {
    return glyph([](QPainter& p) {
        plot(p, 0, 0,
             {".........hhh....", //
              "........hhhhh...", //
              "........hhhhh...", //
              ".........hhh....", //
              "........ssss....", //
              ".......ssssss...", //
              "......sss.sss...", //
              ".....ss..sss.s..", //
              "....ss...sss..s.", //
              "........tttt....", //
              ".......tt.ttt...", //
              "......tt...ttt..", //
              ".....tt.....tt..", //
              "....tt......tt..", //
              "..ttt.......tt..", //
              "..k.........kkk."},
             {{'h', Maroon}, {'s', Red}, {'t', Navy}, {'k', Black}});
    });
}

QImage iconDocumentSearch() {
    return paint(32, [](QPainter& p) {
        sheet(p, 3, 1, 22, 28, 6);
        textLines(p, 6, 19, 5, 26, 3, 1, Black);
        magnifier(p, 19, 17, 7.5, 2, 6, 3, [](QPainter& p) {
            fill(p, 11, 9, 27, 25, White);
            textLines(p, 12, 26, 11, 24, 4, 2, Navy); // the same text, enlarged
        });
    });
}

QImage iconBookSearch() {
    return paint(32, [](QPainter& p) {
        struct Spine {
            int left, right, top;
            Vga dark, light, band;
        };
        static constexpr Spine spines[] = {
            {2, 6, 7, Maroon, Red, Yellow},   {6, 11, 4, Navy, Blue, White},
            {11, 14, 9, Green, Lime, Yellow}, {14, 19, 5, Purple, Fuchsia, White},
            {19, 23, 8, Teal, Aqua, White},   {23, 28, 6, Olive, Yellow, Black}};
        for (const Spine& s : spines) {
            box(p, s.left, s.top, s.right, 24, s.dark, Black);
            line(p, s.left + 1, s.top + 1, s.left + 1, 23, s.light);
            line(p, s.left + 1, s.top + 3, s.right - 1, s.top + 3, s.band);
            line(p, s.left + 1, 21, s.right - 1, 21, s.band);
        }
        box(p, 1, 25, 30, 28, Olive, Black); // the shelf
        line(p, 2, 26, 29, 26, Yellow);
    });
}
