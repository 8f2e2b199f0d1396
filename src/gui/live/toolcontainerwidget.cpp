/*
 * Builds the container's one PlaybackTool in a vertical box and passes each of the tool's signals
 * on through a container signal of the same shape, so listeners connect to the container rather
 * than the tool. showPlaybackTool then shows or hides the container alone.
 */
#include "live/toolcontainerwidget.h"

#include <QVBoxLayout>

#include "live/playbacktool.h"

ToolContainerWidget::ToolContainerWidget(QWidget* parent) : QWidget(parent)
{
    playbackTool = new PlaybackTool(this);
    QVBoxLayout* box = new QVBoxLayout;
    box->addWidget(playbackTool);
    // The tool is hidden on its own, so showing the container does not show it; whoever wants the
    // controls visible must also show tool().
    playbackTool->setVisible(false);
    setLayout(box);
    hide();
    // Signal-to-signal connections: each re-emission carries the tool's arguments unchanged, such
    // as gotoRelativeTime's delta or gotoAbsoluteTime's date and time.
    connect(playbackTool, &PlaybackTool::playbackControl, this, &ToolContainerWidget::playbackControl);
    connect(playbackTool, &PlaybackTool::playPressed, this, &ToolContainerWidget::playClicked);
    connect(playbackTool, &PlaybackTool::stopPressed, this, &ToolContainerWidget::stopClicked);
    connect(playbackTool, &PlaybackTool::ffPressed, this, &ToolContainerWidget::ffClicked);
    connect(playbackTool, &PlaybackTool::rewPressed, this, &ToolContainerWidget::rewClicked);
    connect(playbackTool, &PlaybackTool::gotoRelativeTime, this, &ToolContainerWidget::gotoRelativeTime);
    connect(playbackTool, &PlaybackTool::gotoAbsoluteTime, this, &ToolContainerWidget::gotoAbsoluteTime);
    connect(playbackTool, &PlaybackTool::slowMotion, this, &ToolContainerWidget::slowMotion);
    connect(playbackTool, &PlaybackTool::goLive, this, &ToolContainerWidget::goLive);
}

void ToolContainerWidget::showPlaybackTool(bool visible)
{
    setVisible(visible);
}
