#ifndef DOWNLOADPROGRESSWIDGET_H
#define DOWNLOADPROGRESSWIDGET_H

#include <QDialog>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

class PushButton;
class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The non-modal "Backup Download Progress" window: one incident row per
// running incident, keyed by its recorder's DvrProxy (as QObject*, never
// dereferenced), and two child rows per camera file, keyed by the incident
// name. Per key the rows are kept in start order; the last one is the key's
// current incident (or camera file), on which every update acts.
//
// Ownership: every row widget is a cell widget of the tree and belongs to
// its row; the bookkeeping holds guarded pointers only, so a row (or the
// window) going deletes each widget exactly once.
//
// GUI thread only.
class DownloadProgressWidget : public QDialog
{
    Q_OBJECT
public:
    explicit DownloadProgressWidget(QWidget* parent = nullptr);
    ~DownloadProgressWidget() override;

    bool addIncidentWidget(QObject* objID, QString incidentName, qint64 estimatedKB);
    bool addCameraWidget(QObject* objID, QString rowKey, QString name, qint64 estimatedKB);
    void updateCameraDownloadStatus(QString rowKey, int status);
    void updateIncidentDownloadStatus(QObject* objID, int status, QString text);
    bool isDownloadInProgress(QObject* objID);
    bool isIncidentDownloadPaused(QObject* objID);
    void clearIncidentCameraWidgets();
    void removeIncidentCameraWidgets(QObject* objID, QString incidentName);
    // The busy flag: some download of the request is still under way.
    bool isBusy() const { return downloadsActive; }

    // The current rows' texts and buttons, read by the tests.
    QString incidentStatusText(QObject* objID) const;
    QString incidentSizeText(QObject* objID) const;
    QString cameraNameText(const QString& rowKey) const;
    int cameraProgressValue(const QString& rowKey) const;
    PushButton* pauseButton(const QString& rowKey) const;
    PushButton* cancelButton(const QString& rowKey) const;
    PushButton* reloadButton(QObject* objID) const;
    QPushButton* cancelAllButtonWidget() const { return cancelAllButton; }
    QTreeWidget* tree() const { return progressTree; }

public slots:
    void fileGenerationProgress(QObject* objID, int percent);
    void cameraDownloadProgress(QObject* objID, QString incidentName, qlonglong progress);
    void reloadIncidentPressed(QString incidentName, QObject* objID);
    void pauseCameraDownloadPressed(QString name, QObject* objID);
    void cancelCameraDownloadPressed(QString name, QObject* objID);
    void cancelBackupDownloadPressed();
    void done();

signals:
    void pauseDownloadBackup(QObject* objID, bool pause);
    void cancelBackupDownloadProgress(QObject* objID);
    void pauseAllDownloadBackup(bool pause);
    void cancelAllBackupDownloadProgress();
    void reloadIncidentDownload(QObject* objID);
    // The same, naming the failed incident whose row was clicked (a
    // recorder may hold several failed incidents).
    void reloadNamedIncidentDownload(QObject* objID, QString incidentName);

private:
    struct IncidentRow {
        QString name;
        qint64 estimate = 0;   // KB
        qint64 progress = 0;   // KB
        QTreeWidgetItem* item = nullptr;
        QPointer<QLabel> nameLabel;
        QPointer<QLabel> statusLabel;
        QPointer<QLabel> sizeLabel;
        QPointer<PushButton> reloadButton;
    };
    struct CameraRow {
        QString name;
        qint64 estimate = 0;
        qint64 progress = 0;
        bool paused = false;
        QPointer<QLabel> nameLabel;
        QPointer<QProgressBar> bar;
        QPointer<PushButton> pauseButton;
        QPointer<PushButton> cancelButton;
    };

    IncidentRow* currentIncident(QObject* objID);
    const IncidentRow* currentIncident(QObject* objID) const;
    CameraRow* currentCamera(const QString& key);
    const CameraRow* currentCamera(const QString& key) const;
    void updateIncidentStatus(QObject* objID, const QString& text);
    void updateSizeText(IncidentRow* row);
    void fitWidth();
    void showCameraPauseStopButton(const QString& key, bool show);
    void finishCameraRow(const QString& key, const QString& prefix);
    void bringToFront();

    QTreeWidget* progressTree = nullptr;
    QPushButton* cancelAllButton = nullptr;
    QLabel* noteLabel = nullptr;
    QMap<QObject*, QList<IncidentRow>> incidents;
    QMap<QString, QList<CameraRow>> cameras;
    QHash<QObject*, bool> incidentInProgress;
    bool downloadsActive = false;
};

#endif // DOWNLOADPROGRESSWIDGET_H
