/*
 * Draws the current time on a panel and wakes itself when the shown time is due to change. Each
 * timer shot repaints and then arms the next one through scheduleTick(), so the chain lasts as
 * long as every shot rearms it. The painting methods read the clock through shownTime() and keep
 * no time of their own, so a late or extra repaint still shows the right time.
 */
#include "TRxClock.h"

#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cmath>
#include <numbers>

TRxClock::TRxClock(TComponent* owner) : TCustomPanel(owner), m_timer(new QTimer(widget())) {
    // One shot at a time, because each wait is worked out anew from the clock; a repeating timer
    // would carry its delay along.
    m_timer->setSingleShot(true);
    // A coarse timer may fire seconds late over a minute: the minute must change on time.
    m_timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(m_timer, &QTimer::timeout, widget(), [this] {
        Invalidate();
        contentChanged();
        scheduleTick();
    });
    scheduleTick();
}

TRxClock::~TRxClock() {
    // The timer is the widget's child, so it is stopped here and not deleted. Its handler uses
    // this object and must not run once the clock is being torn down.
    m_timer->stop();
}

void TRxClock::setShowMode(TShowClock showMode) {
    if (showMode == m_showMode)
        return;
    m_showMode = showMode;
    Invalidate();
}

void TRxClock::setShowSeconds(bool showSeconds) {
    if (showSeconds == m_showSeconds)
        return;
    m_showSeconds = showSeconds;
    // The pending shot was timed for the old period: after turning seconds on, it could be nearly
    // a minute away. Starting the timer again replaces it.
    scheduleTick();
    Invalidate();
}

QTime TRxClock::shownTime() const {
    const QTime now = QTime::currentTime();
    return QTime(now.hour(), now.minute(), m_showSeconds ? now.second() : 0);
}

QString TRxClock::digitalText(const QTime& time) const {
    return time.toString(m_showSeconds ? "HH:mm:ss" : "HH:mm");
}

void TRxClock::scheduleTick() {
    // Wakes just after the next change of what is shown rather than polling.
    const QTime now = QTime::currentTime();
    const int period = m_showSeconds ? 1000 : 60000;
    const int intoPeriod = m_showSeconds ? now.msec() : now.second() * 1000 + now.msec();
    // The 20 ms put the shot safely past the change, so the repaint does not read the old time.
    // With seconds, at 250 ms into one, the wait is 1000 - 250 + 20 = 770 ms.
    m_timer->start(period - intoPeriod + 20);
}

void TRxClock::paint(QPainter& painter) {
    const QRect face = paintFrame(painter);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_showMode == scDigital)
        paintDigital(painter, face);
    else
        paintAnalog(painter, face);
}

void TRxClock::paintDigital(QPainter& painter, const QRect& face) {
    painter.setFont(Font().toQFont());
    painter.setPen(toQColor(Font().Color()));
    painter.drawText(face, Qt::AlignCenter | Qt::TextSingleLine, digitalText(shownTime()));
}

void TRxClock::paintAnalog(QPainter& painter, const QRect& face) {
    // The shorter side decides: a face of 100 x 60 gives 60 / 2 - 2 = 28. Below 4 the dial is left
    // out and only the frame shows.
    const double radius = std::min(face.width(), face.height()) / 2.0 - 2;
    if (radius < 4)
        return;
    const QPointF centre = QRectF(face).center();
    const QColor ink = toQColor(Font().Color());
    painter.save();
    painter.translate(centre);

    // The hour marks: dots, larger at 12, 3, 6 and 9.
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    for (int hour = 0; hour < 12; ++hour) {
        const double angle = hour * std::numbers::pi / 6;
        const double dot = hour % 3 == 0 ? std::max(1.5, radius / 10) : std::max(1.0, radius / 16);
        // Angles run clockwise from 12 o'clock; the cosine is negated because y grows downwards.
        painter.drawEllipse(
            QPointF(std::sin(angle) * radius * 0.9, -std::cos(angle) * radius * 0.9), dot, dot);
    }

    const QTime time = shownTime();
    auto hand = [&](double turns, double length, double width) {
        const double angle = turns * 2 * std::numbers::pi;
        QPen pen(ink, width, Qt::SolidLine, Qt::RoundCap);
        painter.setPen(pen);
        painter.drawLine(QPointF(0, 0),
                         QPointF(std::sin(angle) * length, -std::cos(angle) * length));
    };
    const double minutes = time.minute() + time.second() / 60.0;
    // The hour hand moves on with the minutes: 9:30 gives (9 + 0.5) / 12, about 0.79 of a turn.
    // Without seconds shownTime() has second 0, so the minute hand moves in whole minutes.
    hand((time.hour() % 12 + minutes / 60) / 12, radius * 0.5, std::max(2.0, radius / 8));
    hand(minutes / 60, radius * 0.75, std::max(1.5, radius / 12));
    if (m_showSeconds)
        hand(time.second() / 60.0, radius * 0.8, 1);
    painter.restore();
}
