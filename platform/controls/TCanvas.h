#pragma once

class QPainter;
class TBitmap;

// A drawing surface over a control's client area; (0, 0) is the client area's top-left corner
// and whatever falls outside it, or outside the part being repainted, is clipped. It draws only
// while its control is painting (inside OnPaint); at other times drawing does nothing.
class TCanvas {
public:
    TCanvas() = default;
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    // Draws the whole bitmap at its own size, opaque, its top-left corner at (x, y).
    void Draw(int x, int y, const TBitmap& bitmap);

    // The painter in use while painting, or nullptr.
    QPainter* painter() const { return m_painter; }
    // Binds the canvas to a painter for the time of one paint (nullptr to release it).
    void setPainter(QPainter* painter) { m_painter = painter; }

private:
    QPainter* m_painter = nullptr;
};
