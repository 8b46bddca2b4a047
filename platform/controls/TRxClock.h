#pragma once

#include "platform/controls/TCustomPanel.h"

#include <QTime>

class QTimer;

enum TShowClock { scDigital, scAnalog };

// A clock on a panel: the time in hours and minutes (and seconds with ShowSeconds), or an
// analogue dial with its hands, in the control's font colour. Its own timer keeps it current.
class TRxClock : public TCustomPanel {
public:
    explicit TRxClock(TComponent* owner);
    ~TRxClock() override;

    TShowClock ShowMode() const { return m_showMode; }
    // Another face redraws the clock; the same one changes nothing.
    void setShowMode(TShowClock showMode);
    bool ShowSeconds() const { return m_showSeconds; }
    void setShowSeconds(bool showSeconds);

    // The time shown (now, to the minute or to the second).
    QTime shownTime() const;
    // The digital face's text for a time: "09:05", or "09:05:30" with seconds.
    QString digitalText(const QTime& time) const;

protected:
    void paint(QPainter& painter) override;

private:
    void paintDigital(QPainter& painter, const QRect& face);
    void paintAnalog(QPainter& painter, const QRect& face);
    // Waits for the next minute (or second) to begin, then repaints.
    void scheduleTick();

    TShowClock m_showMode = scDigital;
    bool m_showSeconds = true;
    QTimer* m_timer;
};
