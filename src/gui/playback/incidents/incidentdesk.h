#ifndef INCIDENTDESK_H
#define INCIDENTDESK_H

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

#include "playback/incidents/eventviewer.h"
#include "common/camerakey.h"

struct BackupOrder;
class DvrTreeWidgetManager;
class EventDialog;
class JXEvent;
class QDialog;
class QWidget;

// The playback viewer's incidents and New Backup: the incident list dialog,
// the incident editor (shown, not waited for), the recorders' size estimates
// and the hand-over of backup orders to the device list. The incidents are
// owned here, in the row order of the incident list; estimates are matched
// to incidents by JXEvent::id(), never by position, so an edit or delete
// while an answer is on its way cannot touch another incident.
//
// Owned by the PlaybackManager; GUI thread only. Its notices are shown and
// not waited for; the incident list and New Backup are opened, and their end
// is handled when they close (not at all when the desk went first).
class IncidentDesk : public QObject
{
    Q_OBJECT
public:
    // The playback window's times an incident is offered in: the activity
    // window's start and the span of recorded days.
    struct Span {
        QDateTime windowStart;
        QDateTime earliest;
        QDateTime latest;
    };
    explicit IncidentDesk(QObject* parent = nullptr);
    ~IncidentDesk() override;

    void setDvrTreeWidgetManager(DvrTreeWidgetManager* manager);
    // The parent of the backup download window (the playback display).
    void setDisplay(QWidget* display);
    void setSpanSource(std::function<Span()> source) { spanSource = std::move(source); }


    QList<JXEvent*> getIncidents() const { return incidents; }
    EventViewer* getEventViewer() const { return eventViewer; }
    // Asks the incident's recorder for its backup size; the answer comes to
    // estimatedBackupSize() carrying estimateTag(event) while the incident
    // list is open.
    void getBackupEstimate(JXEvent* event);
    // The request tag of an incident's estimate (its id).
    static int estimateTag(const JXEvent* event);
    // Deletes every incident.
    void forgetEvents();
    void OOMM();
    // The editor goes without taking anything (the viewer is closing).
    void closeEventEditor();
    // Seam: called with each incident editor once it is on screen (tests
    // fill it in here).
    void setEventDialogHook(std::function<void(EventDialog*)> hook) { eventDialogHook = std::move(hook); }

public slots:
    void showEvents();
    void newEvent();
    void editEvent();
    void deleteEvent();
    void showEventDialog(CameraKey camera);
    void handleDvrChangedIndex(int index);
    void estimatedBackupSize(qlonglong newCameraBitMask, qlonglong size, QList<QString> noVideoCamList,
                             int eventIndex);

private:
    int incidentPosition(int tag) const;
    // Opens the incident list or New Backup (taking the dialog) and returns;
    // incidentListClosed follows when it closes.
    void openIncidentList(QDialog* dialog);
    void incidentListClosed();
    // Shows the incident editor and returns; the incident is taken when it
    // closes. `originalId` is the edited incident's, 0 for a new one.
    void openEventEditor(std::unique_ptr<EventDialog> dialog, bool compareNames, quint64 originalId);
    void eventEditorClosed();
    // The closed editor's record unless it was cancelled, failed or
    // duplicates an incident (each with its notice).
    std::unique_ptr<JXEvent> takeNewRecord(EventDialog* dialog, bool compareNames);
    void connectIncidentList(EventViewer* viewer);
    void disconnectIncidentList(EventViewer* viewer);

    QList<JXEvent*> incidents;
    QPointer<EventViewer> eventViewer;
    bool takingEstimates = false;   // an incident list is open
    bool backupStarted = false;   // New Backup, while open, started a download
    std::function<void(EventDialog*)> eventDialogHook;
    QPointer<EventDialog> eventEditor;
    bool editorComparesNames = false;
    quint64 editedIncidentId = 0;

    // --- New Backup --------------------------------------------------------------------
public:
    // Hands the New Backup dialog's orders to the device list, which owns
    // them from here on (whatever the result); true when a download started.
    bool doBackup(QList<BackupOrder*>& events);
    // Asks again for the estimates of the incidents selected in the open
    // list (the dialog's Refresh).
    void getBackupEstimateRefresh();
    // Seam: the dialog's folder; empty (the default) is the platform's
    // download folder.
    void setBackupFolder(const QString& folder) { backupFolder = folder; }
    QString getBackupFolder() const;

public slots:
    // The New Backup dialog; nothing while a backup download runs (the
    // download window comes to the front instead).
    void backup();

private:
    Span currentSpan() const { return spanSource ? spanSource() : Span(); }

    QString backupFolder;
    QPointer<DvrTreeWidgetManager> treeManager;
    QPointer<QWidget> display;
    std::function<Span()> spanSource;
};

#endif // INCIDENTDESK_H
