#ifndef DAYSELECTOR_H
#define DAYSELECTOR_H

#include <QCalendarWidget>
#include <QDate>
#include <QTextCharFormat>

#include "protocol/zelorecordeddays.h"

// The playback viewer's month calendar: marks the days on which the recorders
// hold recorded video and limits navigation to the range of those days.
// GUI thread only.
class DaySelector : public QCalendarWidget
{
    Q_OBJECT
public:
    explicit DaySelector(QWidget* parent = nullptr);

    // Range of days with recorded video as last computed; invalid when the
    // last string marked no day.
    QDate earliestRecordedDay() const { return earliest; }
    QDate latestRecordedDay() const { return latest; }

    void setInitialState();
    void cleanup() {}
    QDate getSelectedDate() const { return selectedDate(); }

    // Marks `days` (those of the previous call are cleared first) and limits
    // the range to them. No day leaves the calendar without marks and its
    // range open.
    void setVideoAvailableDays(const ZeloRecordedDays& days, bool selectLatest);

    bool isMarked(const QDate& date) const;

protected:
    // Qt 6 passes the painted day by value, Qt 5 by reference.
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    using PaintedDay = QDate;
#else
    using PaintedDay = const QDate&;
#endif
    void paintCell(QPainter* painter, const QRect& rect, PaintedDay date) const override;

private:
    QDate earliest;
    QDate latest;
    QTextCharFormat plainDayFormat;
    QTextCharFormat recordedDayFormat;
    ZeloRecordedDays markedDays;
    QDate openMinimum;
    QDate openMaximum;
};

#endif // DAYSELECTOR_H
