/*
 * Keeps one recorded-day mask per recorder object and shows their union on the day selector, the
 * activity graph and the tool bar. follow connects once to a ready recorder's
 * recordedDatesReceived signal and keeps the connection so forget can drop it. ask also queries
 * the recorder when its session has the recorded-days feature. Every mask arrives through
 * recordedVideoDaysChanged, and every change to the masks calls refresh, which derives `first` and
 * `last` from the selector's earliest and latest days.
 */
#include "playback/recordeddays.h"

#include "playback/activity/activitywidget.h"
#include "playback/dayselector.h"
#include "playback/pbtoolbar.h"
#include "protocol/zelodvrproxy.h"
#include "protocol/zeloprotocol.h"
#include "recorders/dvrproxy.h"

RecordedDays::RecordedDays(QObject* parent) : QObject(parent) {}

void RecordedDays::setPanes(DaySelector* selector, PBToolbar* toolbar, ActivityWidget* graph)
{
    daySelector = selector;
    pbToolbar = toolbar;
    activityWidget = graph;
}

void RecordedDays::follow(DvrProxy* recorder)
{
    // Only a recorder that exists, is ready and has a core proxy can be followed; otherwise core
    // is null.
    ZeloDvrProxy* core = recorder && recorder->isReady() ? recorder->coreProxy() : nullptr;
    // A second follow of the same recorder is ignored, so each recorder has at most one
    // connection.
    if (!core || followed.contains(recorder))
        return;
    // `this` is the context object, so the connection also ends when this object is destroyed.
    followed.insert(recorder, connect(&core->queries(), &ZeloRecorderQueries::recordedDatesReceived, this,
                                      [this, recorder](ZeloRecordedDays days) {
                                          recordedVideoDaysChanged(recorder, days);
                                      }));
}

void RecordedDays::forget(DvrProxy* recorder)
{
    // take also removes the entry; for a recorder that was never followed it yields an empty
    // connection and nothing is disconnected.
    disconnect(followed.take(recorder));
}

void RecordedDays::ask(DvrProxy* recorder)
{
    follow(recorder);
    // follow may have refused the recorder (not ready), and then nothing is asked.
    ZeloDvrProxy* core = followed.contains(recorder) ? recorder->coreProxy() : nullptr;
    if (!core || !(core->session().features() & ZeloProtocol::FEATURE_RECORDED_DAYS))
        return;
    core->ask(&ZeloRecorderQueries::recordedDays, this,
              [this, recorder](const ZeloRecorderQueries::RecordedDays& answer) {
                  // Answers carrying an error, or arriving after forget, are dropped.
                  if (answer.error == ZeloEnum::ERR_NONE && followed.contains(recorder))
                      recordedVideoDaysChanged(recorder, answer.days);
              });
}

void RecordedDays::recordedVideoDaysChanged(QObject* dvrProxyObj, ZeloRecordedDays days)
{
    if (!dvrProxyObj)
        return;
    // Replaces the recorder's earlier mask rather than adding to it, so days the recorder no
    // longer reports disappear.
    masks[dvrProxyObj] = days;
    refresh();
}

void RecordedDays::updateRecordedDays(QObject* deletedProxy)
{
    // A proxy that never reported days changes nothing and causes no refresh.
    if (!masks.contains(deletedProxy))
        return;
    masks.remove(deletedProxy);
    refresh();
}

ZeloRecordedDays RecordedDays::merged() const
{
    ZeloRecordedDays all;
    // With no masks the result is the default, empty ZeloRecordedDays.
    for (const ZeloRecordedDays& days : masks)
        all.unite(days);
    return all;
}

void RecordedDays::refresh()
{
    // Without a day selector nothing is shown, and `first` and `last` keep their previous values.
    if (!daySelector)
        return;
    // An empty merge (the last reporting recorder went) clears the marks too.
    daySelector->setVideoAvailableDays(merged(), false);
    // The range is read back from the selector after it took the days; if either end is invalid,
    // the range is cleared everywhere.
    if (!daySelector->earliestRecordedDay().isValid() || !daySelector->latestRecordedDay().isValid()) {
        first = last = QDateTime();
        if (pbToolbar)
            pbToolbar->clearDateRange();
        return;
    }
    const QDate from = daySelector->earliestRecordedDay();
    const QDate to = daySelector->latestRecordedDay();
    first = QDateTime(from, QTime(0, 0, 0));
    last = QDateTime(to, QTime(23, 59, 59));
    if (activityWidget) {
        activityWidget->setEarliestDay(from.year(), from.month(), from.day());
        activityWidget->setLatestDay(to.year(), to.month(), to.day());
    }
    if (pbToolbar) {
        pbToolbar->setBeginDateTime(first);
        pbToolbar->setEndDateTime(last);
    }
}
