/*
 * Declares the calls the backup service makes to report progress and the pause, cancel and reload
 * signals, all keyed by the same object pointer. That key is used only as a lookup value.
 */
#ifndef DOWNLOADPROGRESSWIDGET_H
#define DOWNLOADPROGRESSWIDGET_H

#include <QHash>
#include <QObject>
#include <QString>
#include <QWidget>

// The non-modal "Backup Download Progress" window: one incident row per
// recorder (keyed by its DvrProxy as QObject*), camera rows under it.
class DownloadProgressWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DownloadProgressWidget(QWidget* parent = nullptr);

    bool addIncidentWidget(QObject* objID, QString incidentName, qint64 estimatedKB);
    bool addCameraWidget(QObject* objID, QString rowKey, QString name, qint64 estimatedKB);
    void updateCameraDownloadStatus(QString rowKey, int status);
    void updateIncidentDownloadStatus(QObject* objID, int status, QString text);
    // False for a key that was never added.
    bool isDownloadInProgress(QObject* objID);
    bool isIncidentDownloadPaused(QObject* objID);
    void clearIncidentCameraWidgets();
    bool isBusy() const { return busy; }

public slots:
    void fileGenerationProgress(QObject* objID, int percent);
    void cameraDownloadProgress(QObject* objID, QString incidentName, qlonglong progress);
    void done();

signals:
    void pauseDownloadBackup(QObject* objID, bool pause);
    void cancelBackupDownloadProgress(QObject* objID);
    void pauseAllDownloadBackup(bool pause);
    void cancelAllBackupDownloadProgress();
    void reloadIncidentDownload(QObject* objID);

private:
    // Keyed by pointer value; true while that recorder's incident is being downloaded or
    // generated.
    QHash<QObject*, bool> inProgress;
    // Set by any download start or progress, and cleared only by clearing or by done, not by the
    // end of a single recorder.
    bool busy = false;
};

#endif // DOWNLOADPROGRESSWIDGET_H
