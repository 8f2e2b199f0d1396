#ifndef ZELORECORDEDDAYS_H
#define ZELORECORDEDDAYS_H

#include <QDate>
#include <QList>
#include <QMetaType>
#include <QSet>
#include <QString>

// The days on which recorded video is held, as dates: what one recorder
// reports, or the days of several recorders together. A plain value; any
// thread.
class ZeloRecordedDays
{
public:
    ZeloRecordedDays() = default;

    // The recorder's day string as its reply gives it: character i stands
    // for `newest` minus i days, '1' marks a recorded day. Days after
    // `notAfter` are left out (a recorder whose calendar runs ahead of ours).
    static ZeloRecordedDays fromDayString(const QString& days, const QDate& newest, const QDate& notAfter);

    void insert(const QDate& day);
    // The days of both.
    ZeloRecordedDays& unite(const ZeloRecordedDays& other);

    bool contains(const QDate& day) const { return days.contains(day); }
    bool isEmpty() const { return days.isEmpty(); }
    int count() const { return days.size(); }
    // The first and the last day; invalid when there is none.
    QDate earliest() const;
    QDate latest() const;
    // Every day, oldest first.
    QList<QDate> sorted() const;

    bool operator==(const ZeloRecordedDays& other) const { return days == other.days; }
    bool operator!=(const ZeloRecordedDays& other) const { return days != other.days; }

private:
    QSet<QDate> days;
};

Q_DECLARE_METATYPE(ZeloRecordedDays)

#endif // ZELORECORDEDDAYS_H
