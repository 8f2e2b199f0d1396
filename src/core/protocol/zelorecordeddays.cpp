/*
 * Turns a recorder's day string into a set of valid dates, and answers membership, bounds and
 * ordering from that unordered set.
 */
#include "protocol/zelorecordeddays.h"

#include <algorithm>

ZeloRecordedDays ZeloRecordedDays::fromDayString(const QString& text, const QDate& newest, const QDate& notAfter)
{
    ZeloRecordedDays result;
    // Without a valid newest day no character can be placed, so the result is empty.
    if (!newest.isValid())
        return result;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('1'))
            continue;
        // For example, the text "101" with newest day D gives D and D minus two days.
        const QDate day = newest.addDays(-i);
        // An invalid notAfter sets no upper limit.
        if (day.isValid() && (!notAfter.isValid() || day <= notAfter))
            result.days.insert(day);
    }
    return result;
}

void ZeloRecordedDays::insert(const QDate& day)
{
    if (day.isValid())
        days.insert(day);
}

ZeloRecordedDays& ZeloRecordedDays::unite(const ZeloRecordedDays& other)
{
    days.unite(other.days);
    return *this;
}

QDate ZeloRecordedDays::earliest() const
{
    return days.isEmpty() ? QDate() : *std::min_element(days.cbegin(), days.cend());
}

QDate ZeloRecordedDays::latest() const
{
    return days.isEmpty() ? QDate() : *std::max_element(days.cbegin(), days.cend());
}

QList<QDate> ZeloRecordedDays::sorted() const
{
    QList<QDate> list = days.values();
    std::sort(list.begin(), list.end());
    return list;
}
