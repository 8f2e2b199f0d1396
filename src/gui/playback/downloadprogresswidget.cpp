/*
 * Tracks, for each recorder key, whether its incident download is running, plus one busy flag for
 * the window. Adding an incident registers it as idle. A downloading status or any file-generation
 * progress marks it as running and sets busy. Any other status clears the flag only for keys
 * already known. Clearing and done both reset busy, and done also shows the window.
 */
#include "downloadprogresswidget.h"

#include "zeloenum.h"

DownloadProgressWidget::DownloadProgressWidget(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setWindowTitle(tr("Backup Download Progress"));
}

bool DownloadProgressWidget::addIncidentWidget(QObject* objID, QString, qint64)
{
    inProgress.insert(objID, false);
    return true;
}

bool DownloadProgressWidget::addCameraWidget(QObject*, QString, QString, qint64)
{
    return true;
}

void DownloadProgressWidget::updateCameraDownloadStatus(QString, int) {}

void DownloadProgressWidget::updateIncidentDownloadStatus(QObject* objID, int status, QString)
{
    if (status == ZeloEnum::DL_STATUS_DOWNLOADING) {
        inProgress.insert(objID, true);
        busy = true;
    } else if (inProgress.contains(objID)) {
        inProgress.insert(objID, false);
    }
}

bool DownloadProgressWidget::isDownloadInProgress(QObject* objID)
{
    return inProgress.value(objID, false);
}

bool DownloadProgressWidget::isIncidentDownloadPaused(QObject*)
{
    return false;
}

void DownloadProgressWidget::clearIncidentCameraWidgets()
{
    inProgress.clear();
    busy = false;
}

void DownloadProgressWidget::fileGenerationProgress(QObject* objID, int)
{
    inProgress.insert(objID, true);
    busy = true;
}

void DownloadProgressWidget::cameraDownloadProgress(QObject*, QString, qlonglong) {}

void DownloadProgressWidget::done()
{
    show();
    // Only busy is reset; the per-recorder flags keep their last values.
    busy = false;
}
