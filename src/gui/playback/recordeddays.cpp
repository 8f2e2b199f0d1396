#include "playback/recordeddays.h"

#include "playback/activity/activitywidget.h"
#include "playback/dayselector.h"
#include "playback/pbtoolbar.h"

RecordedDays::RecordedDays(QObject* parent) : QObject(parent) {}

void RecordedDays::setPanes(DaySelector* selector, PBToolbar* toolbar, ActivityWidget* graph)
{
    daySelector = selector;
    pbToolbar = toolbar;
    activityWidget = graph;
}

void RecordedDays::recordedVideoDaysChanged(QObject* dvrProxyObj, ZeloRecordedDays days)
{
    if (!dvrProxyObj)
        return;
    masks[dvrProxyObj] = days;
    refresh();
}

void RecordedDays::updateRecordedDays(QObject* deletedProxy)
{
    if (!masks.contains(deletedProxy))
        return;
    masks.remove(deletedProxy);
    refresh();
}

ZeloRecordedDays RecordedDays::merged() const
{
    ZeloRecordedDays all;
    for (const ZeloRecordedDays& days : masks)
        all.unite(days);
    return all;
}

void RecordedDays::refresh()
{
    if (!daySelector)
        return;
    // An empty merge (the last reporting recorder went) clears the marks too.
    daySelector->setVideoAvailableDays(merged(), false);
    if (!daySelector->earliestRecordedDay().isValid() || !daySelector->latestRecordedDay().isValid()) {
        first = last = QDateTime();
        if (pbToolbar)
            pbToolbar->clearDateRange();
        return;
    }
    const QDate from = daySelector->earliestRecordedDay();
    const QDate to = daySelector->latestRecordedDay();
    first = QDateTime(from, QTime(0, 0, 0), Qt::LocalTime);
    last = QDateTime(to, QTime(23, 59, 59), Qt::LocalTime);
    if (activityWidget) {
        activityWidget->setEarliestDay(from.year(), from.month(), from.day());
        activityWidget->setLatestDay(to.year(), to.month(), to.day());
    }
    if (pbToolbar) {
        pbToolbar->setBeginDateTime(first);
        pbToolbar->setEndDateTime(last);
    }
}
