/*
 * Shows a month calendar that marks recorded days with an underline and a dotted green background,
 * and clamps navigation to the span of those days. The recorded-day format is built once from
 * Monday's plain format. The marked set is stored so that the next call can unmark it. isMarked
 * reads the underline back. The selected cell is repainted as solid blue with a white day number.
 */
#include "playback/dayselector.h"

#include <QPainter>

DaySelector::DaySelector(QWidget* parent)
    : QCalendarWidget(parent)
{
    // Monday's format is the plain base. Saturday and Sunday are given the same format, so
    // weekends lose their default colouring.
    plainDayFormat = weekdayTextFormat(Qt::Monday);
    recordedDayFormat = plainDayFormat;
    recordedDayFormat.setBackground(QBrush(Qt::green, Qt::Dense7Pattern));
    recordedDayFormat.setFontUnderline(true);

    // The default range is saved so that an empty day set can restore it.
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

    earliest = latest = QDate::currentDate();
    setSelectedDate(QDate::currentDate());
}

void DaySelector::setInitialState()
{
    earliest = latest = QDate::currentDate();
    setSelectedDate(QDate::currentDate());
}

void DaySelector::setVideoAvailableDays(const ZeloRecordedDays& days, bool selectLatest)
{
    // The previous marks are reset to plain before the new ones are applied.
    for (const QDate& day : markedDays.sorted())
        setDateTextFormat(day, plainDayFormat);
    setSelectionMode(QCalendarWidget::SingleSelection);
    for (const QDate& day : days.sorted())
        setDateTextFormat(day, recordedDayFormat);
    markedDays = days;

    if (days.isEmpty()) {
        // No recorded day anywhere: nothing to limit navigation to.
        earliest = latest = QDate();
        setDateRange(openMinimum, openMaximum);
        return;
    }
    latest = days.latest();
    // The maximum is set first, so latest lies inside the range when it is selected;
    // QCalendarWidget ignores a selection outside its range.
    setMaximumDate(latest);
    if (selectLatest)
        setSelectedDate(latest);
    earliest = days.earliest();
    setMinimumDate(earliest);
}

bool DaySelector::isMarked(const QDate& date) const
{
    return dateTextFormat(date).fontUnderline();
}

void DaySelector::paintCell(QPainter* painter, const QRect& rect, PaintedDay date) const
{
    QCalendarWidget::paintCell(painter, rect, date);
    // Other days keep the default painting; the selected day is painted over it.
    if (date != selectedDate())
        return;
    // The pen is saved and restored so that cells painted later are unaffected.
    const QPen pen = painter->pen();
    painter->fillRect(rect, Qt::blue);
    painter->setPen(Qt::white);
    painter->drawText(rect, Qt::AlignCenter, date.toString("d"));
    painter->setPen(pen);
}
