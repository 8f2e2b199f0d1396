/*
 * Holds the live view's links to the device-list manager and the tool container, and answers the
 * shell's requests. Most requests return at once with a fixed result. Showing cameras adds a
 * recorder only when the manager has none. A double click in the live device tree reaches
 * doubleClick through the connection made in setDvrWidgetManager, so the manager must be set
 * before double clicks can arrive.
 */
#include "videodisplaywidget.h"

#include "dvrtreewidgetmanager.h"
#include "toolcontainerwidget.h"

VideoDisplayWidget::VideoDisplayWidget(QWidget* parent)
    : QWidget(parent)
{
}

VideoDisplayWidget::~VideoDisplayWidget() = default;

void VideoDisplayWidget::setDvrWidgetManager(DvrTreeWidgetManager* m)
{
    manager = m;
    // With a null manager, or one without a live tree, nothing is connected and double clicks in
    // the tree never reach this view.
    if (manager && manager->liveTreeWidget)
        connect(manager->liveTreeWidget, &LiveDvrTreeWidget::doubleClick, this, &VideoDisplayWidget::doubleClick);
}

void VideoDisplayWidget::setToolContainer(ToolContainerWidget* container)
{
    toolContainer = container;
}

// Every proxy, null included, may be removed, because no layout here holds a stream.
bool VideoDisplayWidget::canRemoveDvr(DvrProxy*)
{
    return true;
}

void VideoDisplayWidget::clear() {}
void VideoDisplayWidget::makeFullscreen() {}
void VideoDisplayWidget::tourAll() {}
void VideoDisplayWidget::selectAll() {}
void VideoDisplayWidget::unselectAll() {}

void VideoDisplayWidget::showSelectedCameras()
{
    // A null manager does nothing; a manager that already has recorders is left alone, and only an
    // empty list gets one added.
    if (manager && manager->numDvrs() == 0)
        manager->addDvr();
}

void VideoDisplayWidget::showAllCameras()
{
    if (manager && manager->numDvrs() == 0)
        manager->addDvr();
}

void VideoDisplayWidget::showIPCViewer(QByteArray&) {}
void VideoDisplayWidget::suspendTopLayoutStreams() {}
void VideoDisplayWidget::resumeTopLayoutStreams() {}

bool VideoDisplayWidget::isVideoDisplayed()
{
    return false;
}

void VideoDisplayWidget::stopVideoDisplay(bool) {}

bool VideoDisplayWidget::saveSettings(QSettings&, SimpleCrypt*)
{
    return true;
}

bool VideoDisplayWidget::restoreFromSettings(QSettings&, SimpleCrypt*)
{
    return true;
}

void VideoDisplayWidget::doubleClick() {}
