#ifndef RECORDEDDAYS_H
#define RECORDEDDAYS_H

#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>

#include "protocol/zelorecordeddays.h"

class ActivityWidget;
class DvrProxy;
class DaySelector;
class PBToolbar;

// The days on which the recorders hold recorded video, as the day selector,
// the tool bar's date range and the activity graph show them. Each recorder
// reports its days (when asked, and at its own housekeeping from the time it
// is followed on); the days of all recorders are merged.
//
// Owned by the PlaybackManager; GUI thread only.
class RecordedDays : public QObject
{
    Q_OBJECT
public:
    explicit RecordedDays(QObject* parent = nullptr);

    void setPanes(DaySelector* selector, PBToolbar* toolbar, ActivityWidget* graph);

    // Takes the days `recorder` reports from now on (a recorder that has
    // answered its login; once is enough). Forgotten when the recorder goes:
    // what it reports later is not taken, the days it reported stay until
    // updateRecordedDays.
    void follow(DvrProxy* recorder);
    void forget(DvrProxy* recorder);
    // Asks a recorder that has answered its login and keeps recorded days
    // for its days, and follows it.
    void ask(DvrProxy* recorder);

    // The days any recorder holds.
    ZeloRecordedDays merged() const;
    // Midnight of the first and 23:59:59 of the last recorded day; invalid
    // without recorded days.
    QDateTime earliest() const { return first; }
    QDateTime latest() const { return last; }
    void clear() { masks.clear(); }
    // Shows the merged days on the panes.
    void refresh();

public slots:
    void recordedVideoDaysChanged(QObject* dvrProxyObj, ZeloRecordedDays days);
    void updateRecordedDays(QObject* deletedProxy);

private:
    QPointer<DaySelector> daySelector;
    QPointer<PBToolbar> pbToolbar;
    QPointer<ActivityWidget> activityWidget;
    QMap<QObject*, ZeloRecordedDays> masks;
    QHash<DvrProxy*, QMetaObject::Connection> followed;
    QDateTime first;
    QDateTime last;
};

#endif // RECORDEDDAYS_H
