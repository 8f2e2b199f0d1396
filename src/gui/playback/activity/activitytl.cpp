/*
 * Draws the time ruler for the activity graph: a baseline with a tick every tickSpacing pixels,
 * where every tenth tick after the first is long and labelled with a 12-hour clock time. The
 * labels are interpolated across the span between the left and right times received through
 * boundaryTimesChanged. The ruler width is the widget width minus the vertical scroll bar extent
 * and one pixel, so the ticks cover the same width as the graph's view. A span of zero draws the
 * ticks without labels.
 */
#include "playback/activity/activitytl.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

#include "playback/activity/activitysa.h"

ActivityTL::ActivityTL(ActivitySA* area, QWidget* parent)
    : QWidget(parent)
    , scrollArea(area)
{
    setContentsMargins(1, 0, 1, 0);
    setBackgroundRole(QPalette::Dark);
    setMinimumHeight(20);
}

void ActivityTL::measure()
{
    // Without a scroll area no scroll bar extent is subtracted.
    const int extent = scrollArea ? scrollArea->getVerticalScrollbarWidth() : 0;
    rulerWidth = std::max(0, width() - extent - 1);
}

void ActivityTL::setInitialState()
{
    rulerSpanSeconds = 0;
    measure();
    update();
}

void ActivityTL::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    measure();
}

void ActivityTL::boundaryTimesChanged(QDateTime left, QDateTime right)
{
    // Invalid times clear the span, so the ticks are drawn without labels.
    if (!left.isValid() || !right.isValid()) {
        rulerSpanSeconds = 0;
        update();
        return;
    }
    setStartAndEndTimes(left.date().year(), left.date().month(), left.date().day(), left.time().hour(),
                        left.time().minute(), left.time().second(), right.date().year(), right.date().month(),
                        right.date().day(), right.time().hour(), right.time().minute(), right.time().second());
}

void ActivityTL::setStartAndEndTimes(int year1, int month1, int day1, int hour1, int minute1, int second1,
                                     int year2, int month2, int day2, int hour2, int minute2, int second2)
{
    const QDate d1(year1, month1, day1);
    const QDate d2(year2, month2, day2);
    // For example, 2000-01-01 06:00:00 to 2000-01-02 06:00:00 gives 1 * 86400 + 21600 - 21600 =
    // 86400.
    rulerSpanSeconds = int(d1.daysTo(d2) * 86400 + (hour2 * 3600 + minute2 * 60 + second2) -
                           (hour1 * 3600 + minute1 * 60 + second1));
    rulerLeftTime = QDateTime(d1, QTime(hour1, minute1, second1));
    update();
}

// Hour 0 stays 00 AM, 12 stays 12 PM, and 13:05:09 becomes "01:05:09 PM".
QString ActivityTL::twelveHour(const QTime& time)
{
    int hour = time.hour();
    const char* half = "AM";
    if (hour >= 12) {
        half = "PM";
        if (hour > 12)
            hour -= 12;
    }
    return QString::asprintf("%02d:%02d:%02d %s", hour, time.minute(), time.second(), half);
}

QVector<ActivityTL::Tick> ActivityTL::ticks(int width, const QDateTime& left, int spanSeconds)
{
    QVector<Tick> result;
    if (width <= 0)
        return result;
    // The count is ceil(width / spacing) + 1. The last x is clamped to the width, so there is
    // always a tick at the right edge; a width of exactly three spacings gives ticks at 0, s, 2s
    // and 3s.
    const int count = width / tickSpacing + (width % tickSpacing ? 1 : 0) + 1;
    result.reserve(count);
    int x = 0;
    for (int i = 0; i < count; ++i) {
        Tick tick{x, i > 0 && i % 10 == 0, QString()};
        if (tick.labelled && spanSeconds != 0) {
            // The offset is computed in 64 bits. For example, a span of 86400 s over a width of
            // 800 puts the tick at x = 400 at 43200 s.
            const qint64 offset = qint64(spanSeconds) * x / width;
            tick.label = twelveHour(left.addSecs(offset).time());
        }
        result.append(tick);
        x = std::min(x + tickSpacing, width);
    }
    return result;
}

void ActivityTL::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    QFont font = painter.font();
    font.setPointSize(8);
    painter.setFont(font);
    const QFontMetrics metrics(font);

    painter.drawLine(0, rulerBaselineY, rulerWidth, rulerBaselineY);
    const QVector<Tick> all = ticks(rulerWidth, rulerLeftTime, rulerSpanSeconds);
    for (const Tick& tick : all) {
        painter.drawLine(tick.x, tick.labelled ? longTickTopY : shortTickTopY, tick.x, rulerBaselineY);
        if (!tick.label.isEmpty())
            painter.drawText(tick.x - metrics.horizontalAdvance(tick.label) / 2 - 1, 10, tick.label);
    }
}
