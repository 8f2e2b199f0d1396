/*
 * Builds the playback activity pane: a scroll area that holds the graph, with a time line stacked
 * above it, and forwards each manager call unchanged to the graph. The graph is obtained from the
 * scroll area, so the area must exist before the graph pointer is taken and before the ruler,
 * which is also given the area. The graph's visible-window signal drives the ruler directly. Its
 * other signals are connected signal-to-signal, so they come out as this widget's own.
 */
#include "playback/activity/activitywidget.h"

#include <QBoxLayout>

#include "playback/activity/activitycore.h"
#include "playback/activity/activitysa.h"
#include "playback/activity/activitytl.h"

ActivityWidget::ActivityWidget(QWidget* parent)
    : QWidget(parent)
{
    // The pane is kept at least 800 by 100 pixels, with a one-pixel margin on the left, right and
    // bottom and none on top.
    setMinimumSize(800, 100);
    setContentsMargins(1, 0, 1, 1);
    setBackgroundRole(QPalette::Dark);

    // Order matters: the graph pointer comes from the area, and the ruler is handed the area, so
    // the area is created first.
    area = new ActivitySA(this);
    graph = area->core();
    ruler = new ActivityTL(area, this);
    auto* box = new QBoxLayout(QBoxLayout::TopToBottom, this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(ruler);
    box->addWidget(area);

    // The ruler's labels follow the time window the graph reports whenever it scrolls or changes
    // range.
    connect(graph, &ActivityCore::boundaryTimesChanged, ruler, &ActivityTL::boundaryTimesChanged);
    // Signal-to-signal connections re-emit the graph's signals with the same arguments as this
    // widget's signals.
    connect(graph, &ActivityCore::pointerAt, this, &ActivityWidget::pointerAt);
    connect(graph, &ActivityCore::playVideoFrom, this, &ActivityWidget::playVideoFrom);
    connect(graph, &ActivityCore::shiftActivity, this, &ActivityWidget::shiftActivity);
    connect(graph, &ActivityCore::roiSignal, this, &ActivityWidget::roiSignal);
    connect(graph, &ActivityCore::showEventSignal, this, &ActivityWidget::showEventSignal);
    connect(graph, &ActivityCore::getActivityGraphData, this, &ActivityWidget::getActivityGraphData);
}

void ActivityWidget::setInitialState()
{
    // The scroll area's viewport is measured ahead of the graph and ruler resets.
    area->measureViewport();
    graph->setInitialState();
    ruler->setInitialState();
}

void ActivityWidget::cleanup()
{
    graph->cleanup();
    // The time line's cleanup has an empty body, so only the graph does any work here.
    ruler->cleanup();
}

void ActivityWidget::showActivityForCamera(CameraKey camera, int tile, const QString& label)
{
    graph->showActivityForCamera(camera, tile, label);
}

void ActivityWidget::removeActivityForCamera(CameraKey camera, int tile)
{
    graph->removeActivityForCamera(camera, tile);
}

void ActivityWidget::setPlaybackTime(CameraKey camera, int tile, int year, int month, int day, int hour, int minute,
                                     int second)
{
    graph->setPlaybackTime(camera, tile, year, month, day, hour, minute, second);
}

void ActivityWidget::setEarliestDay(int year, int month, int day)
{
    graph->setEarliestDay(year, month, day);
}

void ActivityWidget::setLatestDay(int year, int month, int day)
{
    graph->setLatestDay(year, month, day);
}

void ActivityWidget::setActivityData(CameraKey camera, int tile, int length, int kind, const char* data, int year,
                                     int month, int day, int hour, int minute, int second, int brightBars)
{
    // The raw data pointer and its length pass through untouched; whether the bytes are kept after
    // the call is up to the graph.
    graph->setActivityData(camera, tile, length, kind, data, year, month, day, hour, minute, second, brightBars);
}

void ActivityWidget::zeroOutActivityData(CameraKey camera, int tile)
{
    graph->zeroOutActivityData(camera, tile);
}

void ActivityWidget::zeroOutAllActivityData()
{
    graph->zeroOutAllActivityData();
}

void ActivityWidget::setFullscreenCam(CameraKey camera, bool on)
{
    graph->setFullscreenCam(camera, on);
}

void ActivityWidget::changeTilenum(CameraKey camera, int tile)
{
    graph->changeTilenum(camera, tile);
}

void ActivityWidget::setSynchronousMode(bool on)
{
    graph->setSynchronousMode(on);
}
