#ifndef ACTIVITYSA_H
#define ACTIVITYSA_H

#include <QDateTime>
#include <QScrollArea>
#include <QString>

#include "common/camerakey.h"

class ActivityCore;

// The scroll area around the activity graph: measures the visible area for
// the graph, couples its horizontal scroll bar to the graph's time range and
// relays the graph's signals. GUI thread only.
class ActivitySA : public QScrollArea
{
    Q_OBJECT
public:
    explicit ActivitySA(QWidget* parent = nullptr);

    ActivityCore* core() const { return graph; }

    void setInitialState();
    void cleanup();
    void showActivityForCamera(CameraKey camera, int tile, const QString& label);
    void removeActivityForCamera(CameraKey camera, int tile);
    void setPlaybackTime(CameraKey camera, int tile, int year, int month, int day, int hour, int minute, int second);
    void setEarliestDay(int year, int month, int day);
    void setLatestDay(int year, int month, int day);
    void setActivityData(CameraKey camera, int tile, int length, int kind, const char* data, int year, int month,
                         int day, int hour, int minute, int second, int brightBars);
    void zeroOutActivityData(CameraKey camera, int tile);
    void zeroOutAllActivityData();
    void setFullscreenCam(CameraKey camera, bool on);
    void changeTilenum(CameraKey camera, int tile);
    void setSynchronousMode(bool on);

    int getVerticalScrollbarWidth() const;

signals:
    void pointerAt(CameraKey camera, int tilenum, int year, int month, int day, int hour, int minute, int second);
    void playVideoFrom(CameraKey camera, int tilenum, int year, int month, int day, int hour, int minute, int second);
    void shiftActivity(int hours);
    void roiSignal();
    void showEventSignal(CameraKey camera);
    void getActivityGraphData(int tilenum, int samples);
    void boundaryTimesChanged(QDateTime left, QDateTime right);

public slots:
    void horizontalScrollBarValueChanged(int value);
    void setHorizontalScrollValue(int value);

private:
    ActivityCore* graph;
};

#endif // ACTIVITYSA_H
