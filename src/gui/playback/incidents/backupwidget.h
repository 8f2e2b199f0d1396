#ifndef BACKUPWIDGET_H
#define BACKUPWIDGET_H

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

#include "backup/backuporder.h"

class EventViewer;
class JXEvent;
class QGroupBox;
class QLabel;
class QPushButton;

// The "New Backup" dialog: the incident list (with New, Edit and Delete) at
// the top, the estimated size of the selected incidents, the target folder,
// and Backup Now, which builds one backup order per chosen incident and
// hands them to the playback manager. Before that it asks about backup
// files already in the folder (No keeps only the cameras without a file)
// and about too little free space. It knows the playback viewer only through
// its submit function and the refreshRequested signal.
//
// Sizes are decided in KB: a selection is ready for backup as soon as its
// estimate is above 0 KB, and the MB figure shown is rounded up, so a short
// incident never reads 0 MB.
//
// GUI thread only; run modally by the playback manager, which deletes it
// (with the incident list) afterwards.
class BackupWidget : public QDialog
{
    Q_OBJECT
public:
    // Free space of the file system holding a folder, in KB; 0 when unknown.
    using FreeSpace = std::function<qint64(const QString& path)>;

    BackupWidget(EventViewer* viewer, QString path, QWidget* parent = nullptr);
    // Without an incident list: only order building (buildRequests).
    explicit BackupWidget(QString path, QWidget* parent = nullptr);
    ~BackupWidget() override;

    bool init();
    bool showNewBackupGui();
    void updateBackupButton();

    static qint64 getDiskFreeSpaceInKB(const QString& path);
    // For tests: where the free space comes from.
    void setFreeSpaceSource(FreeSpace source) { freeSpace = std::move(source); }

    // Builds the orders for `chosen` (in list order), asking about existing
    // files and free space; `done` gets them (its receiver owns them) once
    // the last question is answered, or at once when nothing is asked. ok is
    // false, with nothing built, when the folder is missing, nothing is left
    // to download or the user cancels at the space question. `done` does not
    // run when the widget goes away while a question is up.
    using Built = std::function<void(bool ok, QList<BackupOrder*> requests)>;
    void buildRequests(const QList<JXEvent*>& chosen, Built done);

    // The name under which the New Backup dialog looks for an existing file
    // of camera `cameraName` of an incident.
    static QString existingFileTag(const JXEvent& incident);

    // The selected incidents of the list, in list order.
    QList<JXEvent*> selectedIncidents() const;

    // Widgets, for tests.
    QLabel* sizeText() const { return sizeLabel; }
    QLabel* statusText() const { return statusLabel; }
    QLabel* pathText() const { return pathLabel; }
    QPushButton* refreshButtonWidget() const { return refreshButton; }
    QPushButton* changeButtonWidget() const { return changeButton; }
    QPushButton* backupButtonWidget() const { return backupButton; }
    QPushButton* quitButtonWidget() const { return quitButton; }
    EventViewer* eventViewer() const;

    // Hands the orders over (the receiver owns those it takes and leaves
    // the others in the list); true when a download started.
    using Submit = std::function<bool(QList<BackupOrder*>& orders)>;
    void setSubmit(Submit submit) { submitOrders = std::move(submit); }

    // The folder the backup goes to, as Browse sets it.
    void setPath(const QString& folder);

    using QDialog::done;

signals:
    // Refresh: the estimates of the selected incidents are wanted again.
    void refreshRequested();

private slots:
    void updateBackupSize(qlonglong kb);
    void doRefresh();
    void browsePath();
    void doBackup();
    void done();

private:
    QString path;
    struct Plan;
    void askOverwrite(const std::shared_ptr<Plan>& plan);
    void finishRequests(const std::shared_ptr<Plan>& plan, bool ok);
    void submit(QList<BackupOrder*>& requests);

    QPointer<EventViewer> viewer;
    QLabel* sizeLabel = nullptr;
    QPushButton* refreshButton = nullptr;
    QGroupBox* locationGroup = nullptr;
    QLabel* pathLabel = nullptr;
    QPushButton* changeButton = nullptr;
    QLabel* statusLabel = nullptr;
    QPushButton* backupButton = nullptr;
    QPushButton* quitButton = nullptr;
    bool widgetsLaidOut = false;
    bool readyForBackup = false;
    FreeSpace freeSpace;
    Submit submitOrders;
};

#endif // BACKUPWIDGET_H
