#ifndef ACTIVITYCORE_H
#define ACTIVITYCORE_H

#include <QDate>
#include <QDateTime>
#include <QImage>
#include <QMap>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

#include "common/camerakey.h"

class QAction;
class QMenu;

// The painted surface of the playback viewer's activity graph: one row per
// camera in playback, each with the camera's activity over one 24-hour window
// as bars, a band carrying its playback position, and its label.
//
// Each activity block is rendered once into a fixed picture of 28800 columns
// (three seconds per column, the largest of its samples); a paint scales only
// the columns of the exposed area. GUI thread only.
class ActivityCore : public QWidget
{
    Q_OBJECT
public:
    // Picture geometry and row layout.
    static constexpr int PictureColumns = 28800;
    static constexpr int PictureHeight = 31;
    static constexpr int Baseline = 30;
    static constexpr int MaxBar = 30;
    static constexpr int FullSamples = 86400;
    static constexpr int RowPitch = 55;
    static constexpr int FirstRowY = 2;
    static constexpr int BandHeight = 8;
    static constexpr int LabelOffset = 49;
    static constexpr int ZoomNotches = 15;

    explicit ActivityCore(QWidget* parent = nullptr);
    ~ActivityCore() override;

    // The size of the scroll area's view, given before setInitialState
    // (the width is -1 until measured).
    void setViewport(int width, int height)
    {
        viewportWidth = width;
        viewportHeight = height;
    }
    // One playback time for all cameras (never used by the viewer, which
    // switches it off on each opening).
    void setSynchronousMode(bool on) { synchronousMode = on; }

    void setInitialState();
    void cleanup() {}
    void setEarliestDay(int year, int month, int day) { earliestDay = QDate(year, month, day); }
    void setLatestDay(int year, int month, int day) { latestDay = QDate(year, month, day); }
    void showActivityForCamera(CameraKey camera, int tile, const QString& label);
    void removeActivityForCamera(CameraKey camera, int tile);
    void setPlaybackTime(CameraKey camera, int tile, int year, int month, int day, int hour, int minute, int second);
    void setActivityData(CameraKey camera, int tile, int length, int kind, const char* data, int year, int month,
                         int day, int hour, int minute, int second, int brightBars);
    void zeroOutActivityData(CameraKey camera, int tile);
    void zeroOutAllActivityData();
    void setHScrollValue(int value);
    void setFullscreenCam(CameraKey camera, bool on);
    void changeTilenum(CameraKey camera, int tile);

    // The "Actions" menu of the graph (twelve window shifts), enabled only
    // when a camera has data; the caller owns it. contextMenuEvent runs it.
    QMenu* createContextMenu(QWidget* parent);

    // Expands a block of fewer than 86400 samples to 86400 (each sample
    // repeated 86400 / length times); the positions the repetition does not
    // reach are zero. Longer blocks come back unchanged.
    static QByteArray expandSamples(const char* data, int length);
    // Renders samples into a 28800 x 31 picture (white, red baseline, one bar
    // per column); `bright` selects light green bars. Null when the picture
    // cannot be allocated.
    static QImage renderPicture(const QByteArray& samples, bool bright);
    // A zeroed picture: white with a black baseline.
    static QImage zeroedPicture();
    // Tests: while set, no picture can be allocated (as when memory runs out).
    static void setPicturesFailForTesting(bool fail);

    // Read-outs the tests read.
    int graphWidthPixels() const { return graphWidth; }
    double currentSecondsPerPixel() const { return secondsPerPixel; }
    int zoomLevel() const { return zoomNotch; }
    QDateTime windowStart() const { return activityWindowStart; }
    QDateTime leftBoundaryTime() const { return leftBoundary; }
    bool hasPicture(CameraKey camera) const { return graphPictures.contains(camera); }
    QImage picture(CameraKey camera) const { return graphPictures.value(camera); }
    int pictureCount() const { return graphPictures.size(); }
    int tileSampleCount(int tile) const { return tileSampleCounts.value(tile, 0); }
    int tileOf(CameraKey camera) const { return cameraTiles.value(camera, -1); }
    QDateTime pointerTime(CameraKey camera) const { return pointerTimes.value(camera); }
    QRect barsRect(CameraKey camera) const { return graphRects.value(camera); }
    CameraKey fullscreenCamera() const { return fullscreenGraphCamera; }

signals:
    void pointerAt(CameraKey camera, int tilenum, int year, int month, int day, int hour, int minute, int second);
    void playVideoFrom(CameraKey camera, int tilenum, int year, int month, int day, int hour, int minute, int second);
    void boundaryTimesChanged(QDateTime left, QDateTime right);
    void setXDisplacement(int value);
    void shiftActivity(int hours);
    void roiSignal();
    void showEventSignal(CameraKey camera);
    void getActivityGraphData(int tilenum, int samples);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    int viewportWidth = -1;
    int viewportHeight = 0;
    bool synchronousMode = true;
    void resizeSurface();
    void layoutRows();
    int pointerColumn(const QDateTime& t) const;
    CameraKey cameraAt(const QPoint& pos) const;
    void applyZoom(int notch);

    // The first and last day with recorded video on the session's
    // recorders, set by the playback viewer as the recorded days change;
    // nothing reads them today.
    QDate earliestDay;
    QDate latestDay;
    int graphWidth = 1;
    int graphHeight = 1;
    double minColumnsPerPixel = 1.0;
    double maxColumnsPerPixel = 1.0;
    double columnsPerPixel = 1.0;
    double zoomStep = 0.0;
    double secondsPerPixel = 1.0;
    int zoomNotch = 0;   // 0 = whole day in view, ZoomNotches = full detail
    QDateTime activityWindowStart;
    QDateTime leftBoundary;
    QDateTime rightBoundary;
    int scrollValue = 0;
    QPoint graphPressPosition;

    QMap<CameraKey, QImage> graphPictures;   // camera -> its 28800 x 31 activity picture
    QMap<CameraKey, QString> cameraLabels;
    QMap<CameraKey, int> cameraTiles;
    QMap<CameraKey, QRect> graphRects;
    QMap<CameraKey, QRect> pointerBandRects;
    QMap<CameraKey, QDateTime> pointerTimes;
    QMap<int, int> tileSampleCounts;   // tile -> samples in its last block
    CameraKey fullscreenGraphCamera;

    QAction* shiftActions[12] = {};
};

#endif // ACTIVITYCORE_H
