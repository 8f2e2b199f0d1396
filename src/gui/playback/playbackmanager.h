#ifndef PLAYBACKMANAGER_H
#define PLAYBACKMANAGER_H

#include <QObject>
#include <QString>

// Drives the playback viewer's tiles, time and recorded days.
class PlaybackManager : public QObject
{
    Q_OBJECT
public:
    explicit PlaybackManager(QObject* parent = nullptr);

public slots:
    void recordedVideoDaysChanged(QObject* dvrProxyObj, QString days);
    void updateRecordedDays(QObject* deletedProxy);
    void takeDoubleClick();
};

#endif // PLAYBACKMANAGER_H
