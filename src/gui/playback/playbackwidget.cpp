#include "playbackwidget.h"

#include <QHBoxLayout>

#include "dvrtreewidgetmanager.h"
#include "playbackmanager.h"

PlaybackWidget::PlaybackWidget(DvrTreeWidgetManager* m, QWidget* parent)
    : QDialog(parent), manager(m)
{
    auto* layout = new QHBoxLayout(this);
    if (manager && manager->playbackTreeWidget)
        layout->addWidget(manager->playbackTreeWidget);   // the pane owns the tree from now on
    hide();
}

PlaybackWidget::~PlaybackWidget() = default;

void PlaybackWidget::setInitialState()
{
    if (!pbManager) {
        pbManager = new PlaybackManager(this);
        if (manager) {
            connect(manager, &DvrTreeWidgetManager::recordedDatesReceived, pbManager,
                    &PlaybackManager::recordedVideoDaysChanged);
            connect(manager, &DvrTreeWidgetManager::removedDVRProxy, pbManager, &PlaybackManager::updateRecordedDays);
            connect(manager, &DvrTreeWidgetManager::doubleClick, pbManager, &PlaybackManager::takeDoubleClick);
        }
    }
    viewerClosed = false;
}

void PlaybackWidget::instantPlayback(int, QString, int) {}

bool PlaybackWidget::isVideoDisplayed()
{
    return false;
}

void PlaybackWidget::stopVideoDisplay(bool) {}
