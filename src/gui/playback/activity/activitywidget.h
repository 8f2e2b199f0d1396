#ifndef ACTIVITYWIDGET_H
#define ACTIVITYWIDGET_H

#include <QString>
#include <QWidget>

#include "common/camerakey.h"

class ActivityCore;
class ActivitySA;
class ActivityTL;

// The activity graph of the playback viewer as the manager sees it: the time
// line over the scroll area with the graph. Every call goes straight to the
// graph (the scroll area only measures and scrolls it); the graph's signals
// come out as this widget's. GUI thread only.
class ActivityWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ActivityWidget(QWidget* parent = nullptr);

    ActivitySA* scrollArea() const { return area; }
    ActivityTL* timeLine() const { return ruler; }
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

signals:
    void pointerAt(CameraKey camera, int tilenum, int year, int month, int day, int hour, int minute, int second);
    void playVideoFrom(CameraKey camera, int tilenum, int year, int month, int day, int hour, int minute, int second);
    void shiftActivity(int hours);
    void roiSignal();
    void showEventSignal(CameraKey camera);
    void getActivityGraphData(int tilenum, int samples);

private:
    ActivitySA* area;
    ActivityCore* graph;
    ActivityTL* ruler;
};

#endif // ACTIVITYWIDGET_H
