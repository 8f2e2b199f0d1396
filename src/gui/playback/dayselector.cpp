#include "playback/dayselector.h"

#include <QPainter>

DaySelector::DaySelector(QWidget* parent)
    : QCalendarWidget(parent)
{
    plainDayFormat = weekdayTextFormat(Qt::Monday);
    recordedDayFormat = plainDayFormat;
    recordedDayFormat.setBackground(QBrush(Qt::green, Qt::Dense7Pattern));
    recordedDayFormat.setFontUnderline(true);

    openMinimum = minimumDate();
    openMaximum = maximumDate();

    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    setSelectionMode(QCalendarWidget::SingleSelection);
    setGridVisible(true);
    setNavigationBarVisible(true);
    setContentsMargins(1, 1, 1, 1);
    setMaximumHeight(200);
    setWeekdayTextFormat(Qt::Saturday, plainDayFormat);
    setWeekdayTextFormat(Qt::Sunday, plainDayFormat);

    earliestRecordedDay = latestRecordedDay = QDate::currentDate();
    setSelectedDate(QDate::currentDate());
}

void DaySelector::setInitialState()
{
    earliestRecordedDay = latestRecordedDay = QDate::currentDate();
    setSelectedDate(QDate::currentDate());
}

void DaySelector::setVideoAvailableDays(const QString& days, bool selectLatest)
{
    const QDate today = QDate::currentDate();
    for (int i = 0; i < markedDayCount; ++i)
        setDateTextFormat(today.addDays(-i), plainDayFormat);
    setSelectionMode(QCalendarWidget::SingleSelection);

    int nearest = -1;
    int farthest = -1;
    for (int j = 0; j < days.size(); ++j) {
        if (days.at(j).unicode() == RecordedDay) {
            setDateTextFormat(today.addDays(-j), recordedDayFormat);
            if (nearest == -1)
                nearest = j;
            farthest = j;
        } else {
            setDateTextFormat(today.addDays(-j), plainDayFormat);
        }
    }
    markedDayCount = days.size();

    if (nearest == -1) {
        // No recorded day anywhere: nothing to limit navigation to.
        earliestRecordedDay = latestRecordedDay = QDate();
        setDateRange(openMinimum, openMaximum);
        return;
    }
    latestRecordedDay = today.addDays(-nearest);
    setMaximumDate(latestRecordedDay);
    if (selectLatest)
        setSelectedDate(latestRecordedDay);
    earliestRecordedDay = today.addDays(-farthest);
    setMinimumDate(earliestRecordedDay);
}

bool DaySelector::isMarked(const QDate& date) const
{
    return dateTextFormat(date).fontUnderline();
}

void DaySelector::paintCell(QPainter* painter, const QRect& rect, const QDate& date) const
{
    QCalendarWidget::paintCell(painter, rect, date);
    if (date != selectedDate())
        return;
    const QPen pen = painter->pen();
    painter->fillRect(rect, Qt::blue);
    painter->setPen(Qt::white);
    painter->drawText(rect, Qt::AlignCenter, date.toString("d"));
    painter->setPen(pen);
}
