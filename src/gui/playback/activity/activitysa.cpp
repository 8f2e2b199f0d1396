#include "playback/activity/activitysa.h"

#include <QScrollBar>
#include <QStyle>

#include <algorithm>

#include "playback/activity/activitycore.h"

namespace {
const char* const scrollBarStyle =
    "QScrollBar:horizontal { border: 2px solid darkGray; background: lightGray; height: 15px;"
    " margin: 0px 20px 0px 20px; }"
    "QScrollBar::handle:horizontal { background: blue; min-width: 10px; }"
    "QScrollBar::add-line:horizontal { border: 2px solid darkGray; background: lightGray; width: 20px;"
    " subcontrol-position: right; subcontrol-origin: margin; }"
    "QScrollBar::sub-line:horizontal { border: 2px solid darkGray; background: lightGray; width: 20px;"
    " subcontrol-position: left; subcontrol-origin: margin; }"
    "QScrollBar::left-arrow:horizontal, QScrollBar::right-arrow:horizontal { width: 3px; height: 3px;"
    " background: blue; }"
    "QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal { background: none; }"
    "QScrollBar:vertical { border: 2px solid darkGray; background: lightGray; width: 15px;"
    " margin: 20px 0px 20px 0px; }"
    "QScrollBar::handle:vertical { background: blue; min-height: 10px; }"
    "QScrollBar::add-line:vertical { border: 2px solid darkGray; background: lightGray; height: 20px;"
    " subcontrol-position: bottom; subcontrol-origin: margin; }"
    "QScrollBar::sub-line:vertical { border: 2px solid darkGray; background: lightGray; height: 20px;"
    " subcontrol-position: top; subcontrol-origin: margin; }"
    "QScrollBar::up-arrow:vertical, QScrollBar::down-arrow:vertical { width: 3px; height: 3px;"
    " background: blue; }"
    "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }";
}

ActivitySA::ActivitySA(QWidget* parent)
    : QScrollArea(parent)
    , graph(new ActivityCore)
{
    setMinimumHeight(100);
    setContentsMargins(1, 0, 1, 1);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setBackgroundRole(QPalette::Dark);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setToolTip(tr("Use mouse scroll wheel to zoom activity graph"));
    setStyleSheet(QString::fromLatin1(scrollBarStyle));
    setWidgetResizable(false);
    setWidget(graph);

    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &ActivitySA::horizontalScrollBarValueChanged);
    connect(graph, &ActivityCore::setXDisplacement, this, &ActivitySA::setHorizontalScrollValue);
    connect(graph, &ActivityCore::boundaryTimesChanged, this, &ActivitySA::boundaryTimesChanged);
    connect(graph, &ActivityCore::pointerAt, this, &ActivitySA::pointerAt);
    connect(graph, &ActivityCore::playVideoFrom, this, &ActivitySA::playVideoFrom);
    connect(graph, &ActivityCore::shiftActivity, this, &ActivitySA::shiftActivity);
    connect(graph, &ActivityCore::roiSignal, this, &ActivitySA::roiSignal);
    connect(graph, &ActivityCore::showEventSignal, this, &ActivitySA::showEventSignal);
    connect(graph, &ActivityCore::getActivityGraphData, this, &ActivitySA::getActivityGraphData);
}

int ActivitySA::getVerticalScrollbarWidth() const
{
    return style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

void ActivitySA::setInitialState()
{
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    graph->setViewport(std::max(1, width() - 1 - extent), std::max(1, height() - 1 - extent));
    graph->setInitialState();
}

void ActivitySA::cleanup()
{
    graph->cleanup();
}

void ActivitySA::showActivityForCamera(CameraKey camera, int tile, const QString& label)
{
    graph->showActivityForCamera(camera, tile, label);
}

void ActivitySA::removeActivityForCamera(CameraKey camera, int tile)
{
    graph->removeActivityForCamera(camera, tile);
}

void ActivitySA::setPlaybackTime(CameraKey camera, int tile, int year, int month, int day, int hour, int minute,
                                 int second)
{
    graph->setPlaybackTime(camera, tile, year, month, day, hour, minute, second);
}

void ActivitySA::setEarliestDay(int year, int month, int day)
{
    graph->setEarliestDay(year, month, day);
}

void ActivitySA::setLatestDay(int year, int month, int day)
{
    graph->setLatestDay(year, month, day);
}

void ActivitySA::setActivityData(CameraKey camera, int tile, int length, int kind, const char* data, int year,
                                 int month, int day, int hour, int minute, int second, int brightBars)
{
    graph->setActivityData(camera, tile, length, kind, data, year, month, day, hour, minute, second, brightBars);
}

void ActivitySA::zeroOutActivityData(CameraKey camera, int tile)
{
    graph->zeroOutActivityData(camera, tile);
}

void ActivitySA::zeroOutAllActivityData()
{
    graph->zeroOutAllActivityData();
}

void ActivitySA::setFullscreenCam(CameraKey camera, bool on)
{
    graph->setFullscreenCam(camera, on);
}

void ActivitySA::changeTilenum(CameraKey camera, int tile)
{
    graph->changeTilenum(camera, tile);
}

void ActivitySA::setSynchronousMode(bool on)
{
    graph->setSynchronousMode(on);
}

void ActivitySA::horizontalScrollBarValueChanged(int value)
{
    graph->setHScrollValue(value);
}

void ActivitySA::setHorizontalScrollValue(int value)
{
    horizontalScrollBar()->setValue(value);
}
