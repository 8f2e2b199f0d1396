#include "playbackmanager.h"

PlaybackManager::PlaybackManager(QObject* parent)
    : QObject(parent)
{
}

void PlaybackManager::recordedVideoDaysChanged(QObject*, QString) {}
void PlaybackManager::updateRecordedDays(QObject*) {}
void PlaybackManager::takeDoubleClick() {}
