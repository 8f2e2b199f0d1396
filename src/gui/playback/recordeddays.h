#ifndef RECORDEDDAYS_H
#define RECORDEDDAYS_H

#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

#include "protocol/zelorecordeddays.h"

class ActivityWidget;
class DaySelector;
class PBToolbar;

// The days on which the recorders hold recorded video, as the day selector,
// the tool bar's date range and the activity graph show them. Each recorder
// reports its days; the days of all recorders are merged.
//
// Owned by the PlaybackManager; GUI thread only.
class RecordedDays : public QObject
{
    Q_OBJECT
public:
    explicit RecordedDays(QObject* parent = nullptr);

    void setPanes(DaySelector* selector, PBToolbar* toolbar, ActivityWidget* graph);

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
    QDateTime first;
    QDateTime last;
};

#endif // RECORDEDDAYS_H
