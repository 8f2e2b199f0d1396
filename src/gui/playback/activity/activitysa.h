#ifndef ACTIVITYSA_H
#define ACTIVITYSA_H

#include <QDateTime>
#include <QScrollArea>
#include <QString>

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
    void showActivityForCamera(int camera, int tile, const QString& label);
    void removeActivityForCamera(int camera, int tile);
    void setPlaybackTime(int camera, int tile, int year, int month, int day, int hour, int minute, int second);
    void setEarliestDay(int year, int month, int day);
    void setLatestDay(int year, int month, int day);
    void setActivityData(int camera, int tile, int length, int kind, const char* data, int year, int month, int day,
                         int hour, int minute, int second, int brightBars);
    void zeroOutActivityData(int camera, int tile);
    void zeroOutAllActivityData();
    void setFullscreenCam(int camera, bool on);
    void changeTilenum(int camera, int tile);
    void setSynchronousMode(bool on);

    int getVerticalScrollbarWidth() const;

signals:
    void pointerAt(int camnum, int tilenum, int year, int month, int day, int hour, int minute, int second);
    void playVideoFrom(int camnum, int tilenum, int year, int month, int day, int hour, int minute, int second);
    void shiftActivity(int hours);
    void roiSignal();
    void showEventSignal(int camnum);
    void getActivityGraphData(int tilenum, int samples);
    void boundaryTimesChanged(QDateTime left, QDateTime right);

public slots:
    void horizontalScrollBarValueChanged(int value);
    void setHorizontalScrollValue(int value);

private:
    ActivityCore* graph;
};

#endif // ACTIVITYSA_H
