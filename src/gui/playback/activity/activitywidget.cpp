#include "playback/activity/activitywidget.h"

#include <QBoxLayout>

#include "playback/activity/activitysa.h"
#include "playback/activity/activitytl.h"

ActivityWidget::ActivityWidget(QWidget* parent)
    : QWidget(parent)
{
    setMinimumSize(800, 100);
    setContentsMargins(1, 0, 1, 1);
    setBackgroundRole(QPalette::Dark);

    area = new ActivitySA(this);
    ruler = new ActivityTL(area, this);
    auto* box = new QBoxLayout(QBoxLayout::TopToBottom, this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(ruler);
    box->addWidget(area);

    connect(area, &ActivitySA::boundaryTimesChanged, ruler, &ActivityTL::boundaryTimesChanged);
    connect(area, &ActivitySA::pointerAt, this, &ActivityWidget::pointerAt);
    connect(area, &ActivitySA::playVideoFrom, this, &ActivityWidget::playVideoFrom);
    connect(area, &ActivitySA::shiftActivity, this, &ActivityWidget::shiftActivity);
    connect(area, &ActivitySA::roiSignal, this, &ActivityWidget::roiSignal);
    connect(area, &ActivitySA::showEventSignal, this, &ActivityWidget::showEventSignal);
    connect(area, &ActivitySA::getActivityGraphData, this, &ActivityWidget::getActivityGraphData);
}

ActivityCore* ActivityWidget::core() const
{
    return area->core();
}

void ActivityWidget::setInitialState()
{
    area->setInitialState();
    ruler->setInitialState();
}

void ActivityWidget::cleanup()
{
    area->cleanup();
    ruler->cleanup();
}

void ActivityWidget::showActivityForCamera(CameraKey camera, int tile, const QString& label)
{
    area->showActivityForCamera(camera, tile, label);
}

void ActivityWidget::removeActivityForCamera(CameraKey camera, int tile)
{
    area->removeActivityForCamera(camera, tile);
}

void ActivityWidget::setPlaybackTime(CameraKey camera, int tile, int year, int month, int day, int hour, int minute,
                                     int second)
{
    area->setPlaybackTime(camera, tile, year, month, day, hour, minute, second);
}

void ActivityWidget::setEarliestDay(int year, int month, int day)
{
    area->setEarliestDay(year, month, day);
}

void ActivityWidget::setLatestDay(int year, int month, int day)
{
    area->setLatestDay(year, month, day);
}

void ActivityWidget::setActivityData(CameraKey camera, int tile, int length, int kind, const char* data, int year,
                                     int month, int day, int hour, int minute, int second, int brightBars)
{
    area->setActivityData(camera, tile, length, kind, data, year, month, day, hour, minute, second, brightBars);
}

void ActivityWidget::zeroOutActivityData(CameraKey camera, int tile)
{
    area->zeroOutActivityData(camera, tile);
}

void ActivityWidget::zeroOutAllActivityData()
{
    area->zeroOutAllActivityData();
}

void ActivityWidget::setFullscreenCam(CameraKey camera, bool on)
{
    area->setFullscreenCam(camera, on);
}

void ActivityWidget::changeTilenum(CameraKey camera, int tile)
{
    area->changeTilenum(camera, tile);
}

void ActivityWidget::setSynchronousMode(bool on)
{
    area->setSynchronousMode(on);
}
