#ifndef DAYSELECTOR_H
#define DAYSELECTOR_H

#include <QCalendarWidget>
#include <QDate>
#include <QTextCharFormat>

// The playback viewer's month calendar: marks the days on which the recorders
// hold recorded video and limits navigation to the range of those days.
// GUI thread only.
class DaySelector : public QCalendarWidget
{
    Q_OBJECT
public:
    // Character code that marks a recorded day in the merged day string.
    static constexpr ushort RecordedDay = 1;

    explicit DaySelector(QWidget* parent = nullptr);

    // Range of days with recorded video as last computed; invalid when the
    // last string marked no day.
    QDate earliestRecordedDay;
    QDate latestRecordedDay;

    void setInitialState();
    void cleanup() {}
    QDate getSelectedDate() const { return selectedDate(); }

    // `days`: index i stands for today minus i days; the character with code
    // 1 marks a recorded day. Marks of the previous call are cleared first. A
    // string that marks no day (the empty one included) leaves the calendar
    // without marks and its range open.
    void setVideoAvailableDays(const QString& days, bool selectLatest);

    bool isMarked(const QDate& date) const;

protected:
    void paintCell(QPainter* painter, const QRect& rect, const QDate& date) const override;

private:
    QTextCharFormat plainDayFormat;
    QTextCharFormat recordedDayFormat;
    int markedDayCount = 0;
    QDate openMinimum;
    QDate openMaximum;
};

#endif // DAYSELECTOR_H
