#pragma once

#include <QWidget>

class TBalloonHint;

// The window of one balloon hint: the text wrapped in the balloon's shape, its shadow beside it.
class BalloonWindow : public QWidget {
public:
    BalloonWindow();

    // Shows `text` next to the pointer at `pointer` (global), as `balloon` says.
    void showHint(const TBalloonHint& balloon, const QString& text, const QPoint& pointer);

    const QString& text() const { return m_text; }
    // The balloon's body, without its shadow, in the window's coordinates.
    QRect body() const { return m_body; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    QRect m_body;
    QRect m_textRect;
    int m_lineWidth = 0;
    int m_shadowDepth = 0;
    bool m_rounded = true;
};
