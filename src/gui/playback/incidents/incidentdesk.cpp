/*
 * Keeps the playback viewer's incidents and runs the dialogs that show and change them.
 * showEvents() and backup() open the incident list or New Backup through the Prompter without
 * waiting, and wire the viewer's New, Edit and Delete signals to this desk. newEvent() and
 * editEvent() open an EventDialog, and eventEditorClosed() takes its record. Each taken incident
 * is sent for a size estimate. The answer comes back by tag to estimatedBackupSize(), which
 * updates, clears or drops the incident. eventViewer is set only while a list is open, and the
 * slots check it before they refresh anything; takingEstimates gates late answers the same way.
 */
#include "playback/incidents/incidentdesk.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include <algorithm>
#include <climits>

#include "common/prompter.h"
#include "playback/incidents/backupwidget.h"
#include "playback/incidents/eventdialog.h"
#include "playback/incidents/eventviewer.h"
#include "playback/incidents/eventviewerdialog.h"
#include "playback/incidents/jxevent.h"
#include "playback/playbackdisplay.h"
#include "recorders/dvrtreewidgetmanager.h"

// Texts keep the playback manager's translation context.

IncidentDesk::IncidentDesk(QObject* parent)
    : QObject(parent)
{
}

IncidentDesk::~IncidentDesk()
{
    // Detaches and schedules the deletion of any open editor first, so its record is never taken
    // while the incidents are being deleted.
    closeEventEditor();
    // Deletes every incident and hands an empty list to a viewer that is still alive, so it keeps
    // no borrowed pointers to freed records.
    forgetEvents();
}

void IncidentDesk::setDvrTreeWidgetManager(DvrTreeWidgetManager* manager)
{
    // Held as a QPointer, so a destroyed manager reads as null and the slots that check it do
    // nothing.
    treeManager = manager;
}

void IncidentDesk::setDisplay(QWidget* widget)
{
    // Used only in doBackup, as the parent passed to newBackupVideoRequest.
    display = widget;
}

// --- incidents ----------------------------------------------------------------------

int IncidentDesk::estimateTag(const JXEvent* event)
{
    // Ids count up from 1 for the life of the process; the recorder list
    // carries the tag as an int.
    return event ? int(event->id() & 0x7fffffff) : 0;
}

// Linear search by tag. A result of -1 means the incident was deleted or replaced, and that is how
// a late estimate gets dropped.
int IncidentDesk::incidentPosition(int tag) const
{
    for (int i = 0; i < incidents.size(); ++i) {
        if (estimateTag(incidents.at(i)) == tag)
            return i;
    }
    return -1;
}

void IncidentDesk::OOMM()
{
    PlaybackDisplay::showInfo(QCoreApplication::translate("PlaybackManager", "Out of Memory!"),
                              QCoreApplication::translate("PlaybackManager",
                                                          "The operation could not be performed because the system is "
                                                          "out of memory. Please try again later."));
}

void IncidentDesk::forgetEvents()
{
    // The member is copied and cleared before the deletion, so incidents never holds a freed
    // pointer while the records are destroyed.
    const QList<JXEvent*> gone = incidents;
    incidents.clear();
    qDeleteAll(gone);
    if (eventViewer)
        eventViewer->showEvents(incidents);
}

void IncidentDesk::connectIncidentList(EventViewer* viewer)
{
    connect(viewer, &EventViewer::deleteEvent, this, &IncidentDesk::deleteEvent);
    connect(viewer, &EventViewer::newEvent, this, &IncidentDesk::newEvent);
    connect(viewer, &EventViewer::editEvent, this, &IncidentDesk::editEvent);
    // Estimates are taken only while a list is open and a device list exists to ask; the estimate
    // callback checks this flag.
    takingEstimates = treeManager != nullptr;
}

void IncidentDesk::disconnectIncidentList(EventViewer* viewer)
{
    // Cuts every connection from this viewer to the desk, not only the three made above.
    if (viewer)
        disconnect(viewer, nullptr, this, nullptr);
    takingEstimates = false;
}

void IncidentDesk::showEvents()
{
    if (eventViewer)
        return;   // a list or New Backup is already open
    auto* viewer = new EventViewer;
    auto dialog = std::make_unique<EventViewerDialog>(viewer);   // owns the viewer from init on
    // Either init can fail. The viewer is deleted by hand only if the dialog has not yet taken it
    // as a child; otherwise the dialog's unique_ptr deletes both.
    if (!viewer->init() || !dialog->init()) {
        if (!viewer->parent())
            delete viewer;
        OOMM();
        return;
    }
    eventViewer = viewer;
    // On failure, returning lets the unique_ptr destroy the dialog and the viewer inside it; no
    // signals were connected yet.
    if (!viewer->showEvents(incidents)) {
        eventViewer = nullptr;
        OOMM();
        return;
    }
    connectIncidentList(viewer);
    // Ownership passes to openIncidentList, and the dialog deletes itself when it closes.
    openIncidentList(dialog.release());
}

void IncidentDesk::openIncidentList(QDialog* dialog)
{
    // Shown, not waited for; the dialog goes when it closes, or with the desk.
    dialog->setModal(true);
    // Whichever comes first removes the dialog: its own close, or the destruction of the desk
    // through deleteLater.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(this, &QObject::destroyed, dialog, &QObject::deleteLater);
    // Reset for each opening, so the download window is raised only for a backup started in this
    // session.
    backupStarted = false;
    // Returns at once. The result code is ignored, and every close ends in incidentListClosed.
    Prompter::instance().open(dialog, this, [this](int) { incidentListClosed(); });
}

void IncidentDesk::incidentListClosed()
{
    // Both kinds of list end here. Signals are cut and estimates stop being taken before
    // eventViewer is cleared.
    disconnectIncidentList(eventViewer);
    eventViewer = nullptr;
    // The viewer became the active window again when New Backup closed: the
    // download window comes to the front only now.
    if (backupStarted && treeManager)
        treeManager->showBackupDownloadWindow();
}

void IncidentDesk::newEvent()
{
    // A default CameraKey, since showEventDialog does not use its argument.
    showEventDialog(CameraKey());
}

void IncidentDesk::openEventEditor(std::unique_ptr<EventDialog> dialog, bool compareNames, quint64 originalId)
{
    // Shown, not waited for: the incident is taken when the editor closes
    // (eventEditorClosed). The editor is modal, so a second one cannot be
    // asked for meanwhile; should one be, the open editor stays.
    if (eventEditor)
        return;
    // From here the desk reaches the editor only through the QPointer, and deleteLater in
    // eventEditorClosed or closeEventEditor removes it.
    EventDialog* editor = dialog.release();
    eventEditor = editor;
    // Kept until the editor closes. They decide whether names are compared and which incident the
    // result replaces.
    editorComparesNames = compareNames;
    editedIncidentId = originalId;
    // Picking another recorder in the editor reloads its camera list through
    // handleDvrChangedIndex.
    connect(editor, &EventDialog::DvrIndexChanged, this, &IncidentDesk::handleDvrChangedIndex);
    connect(editor, &EventDialog::closed, this, &IncidentDesk::eventEditorClosed);
    editor->show();
    editor->raise();
    editor->activateWindow();
    if (eventDialogHook)
        eventDialogHook(editor);
}

void IncidentDesk::closeEventEditor()
{
    // The editor is cleared and disconnected before it is hidden, so nothing it emits from here on
    // reaches the desk and its record is never taken.
    if (EventDialog* editor = eventEditor.data()) {
        eventEditor = nullptr;
        disconnect(editor, nullptr, this, nullptr);
        editor->hide();
        editor->deleteLater();
    }
}

void IncidentDesk::eventEditorClosed()
{
    auto* editor = qobject_cast<EventDialog*>(sender());
    // Only the current editor counts; a signal from any other sender is ignored.
    if (!editor || editor != eventEditor)
        return;
    eventEditor = nullptr;
    disconnect(editor, nullptr, this, nullptr);
    // deleteLater keeps the editor alive for takeNewRecord below.
    editor->deleteLater();
    const bool compareNames = editorComparesNames;
    const quint64 originalId = editedIncidentId;
    std::unique_ptr<JXEvent> event = takeNewRecord(editor, compareNames);
    if (event) {
        JXEvent* taken = event.release();
        int at = -1;
        // An originalId of 0 (a new incident) skips the search. For an edit, the loop finds the
        // row that holds the edited incident's id.
        for (int i = 0; originalId && i < incidents.size(); ++i) {
            if (incidents.at(i)->id() == originalId)
                at = i;
        }
        if (at >= 0) {
            // The old record is deleted and its row reused, so the incident keeps its place in the
            // list.
            delete incidents.at(at);
            incidents[at] = taken;
        } else {
            // A new incident, or one that left the list while it was being
            // edited: the edit stands as an incident of its own.
            incidents.append(taken);
        }
        // Every taken incident is estimated again; the answer may trim its cameras or remove it.
        getBackupEstimate(taken);
    }
    // Refreshed whatever the outcome: an estimate may have dropped an
    // incident while the editor was open.
    if (eventViewer)
        eventViewer->showEvents(incidents);
}

std::unique_ptr<JXEvent> IncidentDesk::takeNewRecord(EventDialog* dialog, bool compareNames)
{
    // A cancelled editor yields nothing and shows no notice.
    if (!dialog->isAccepted())
        return nullptr;
    // The desk owns the returned record; a null record is reported as out of memory.
    std::unique_ptr<JXEvent> event(dialog->getEvent());
    if (!event) {
        OOMM();
        return nullptr;
    }
    // The first incident that equals the new record, or shares its name when names are compared,
    // ends the check with its notice.
    for (const JXEvent* other : incidents) {
        if (*other == *event) {
            PlaybackDisplay::showInfo(
                QCoreApplication::translate("PlaybackManager", "Duplicate Incident"),
                QCoreApplication::translate("PlaybackManager",
                                            "This incident already exists, not adding to list of incidents."));
            return nullptr;
        }
        // compareNames is true from showEventDialog and false from editEvent, so only new
        // incidents must have unique names.
        if (compareNames && other->name() == event->name()) {
            PlaybackDisplay::showInfo(
                QCoreApplication::translate("PlaybackManager", "Duplicate Incident Name"),
                QCoreApplication::translate("PlaybackManager",
                                            "This incident name already exists, select a different incident name."));
            return nullptr;
        }
    }
    return event;
}

void IncidentDesk::showEventDialog(CameraKey)
{
    QList<QString> names;
    QList<int> rows;
    // Without a device list the count is 0, and the offline notice follows.
    const int count = treeManager ? treeManager->getAllDVRCountForBackup(treeManager->liveTree(), names, rows) : 0;
    if (count <= 0 || rows.isEmpty()) {
        PlaybackDisplay::showInfo(
            QCoreApplication::translate("PlaybackManager", "New Incident"),
            QCoreApplication::translate("PlaybackManager",
                                        "NVR is offline or may not have support for backup feature. "
                                        "Please check and try again later."));
        return;
    }
    QList<int> cameras;
    QList<QString> cameraNames;
    // The camera list starts with the first offered recorder, which matches the position 0 given
    // to setDVRCountAndNames below.
    const int cameraCount = treeManager->getCamerasOfDVRForBackup(treeManager->liveTree(), rows.first(), cameras,
                                                                  cameraNames);

    auto dialog = std::make_unique<EventDialog>();
    dialog->setModal(true);
    if (!dialog->init()) {
        OOMM();
        return;
    }
    dialog->setDVRCountAndNames(count, 0, rows, names);
    // A new incident starts as ten minutes (600 s) from the activity window's start, bounded by
    // the recorded span; a window starting at 10:00 gives 10:00 to 10:10.
    if (!dialog->setCameraNamesAndNumbers(cameraCount, cameras, cameraNames)
        || !dialog->setStartAndEndTimes(currentSpan().windowStart, currentSpan().windowStart.addSecs(600))
        || !dialog->setMinimumStartTime(currentSpan().earliest) || !dialog->setMaximumEndTime(currentSpan().latest)
        || !dialog->setAutoGenerateName(true) || !dialog->setupWidget()) {
        OOMM();
        return;
    }
    // compareNames true and originalId 0: a new incident needs a unique name and replaces nothing.
    openEventEditor(std::move(dialog), true, 0);
}

void IncidentDesk::handleDvrChangedIndex(int index)
{
    auto* dialog = qobject_cast<EventDialog*>(sender());
    if (!dialog || !treeManager)
        return;
    QList<int> cameras;
    QList<QString> names;
    const int count = treeManager->getCamerasOfDVRForBackup(treeManager->liveTree(), index, cameras, names);
    // The editor's camera list is replaced by the cameras of the recorder at the index it
    // reported.
    dialog->setCameraNamesAndNumbers(count, cameras, names);
}

void IncidentDesk::editEvent()
{
    if (!eventViewer || !treeManager)
        return;
    QList<int> selected;
    eventViewer->getSelectedEvents(selected);
    // Editing needs exactly one selected incident.
    if (selected.size() != 1)
        return;
    // value() gives null for a position out of range, which ends the edit.
    JXEvent* original = incidents.value(selected.first());
    if (!original)
        return;
    QList<QString> names;
    QList<int> rows;
    const int count = treeManager->getAllDVRCountForBackup(treeManager->liveTree(), names, rows);
    // The edited incident's own recorder must be online, not just any recorder.
    if (count <= 0 || !treeManager->isDVROnline(treeManager->liveTree(), original->dvrIndex())) {
        PlaybackDisplay::showInfo(QCoreApplication::translate("PlaybackManager", "Edit Incident"),
                                  QCoreApplication::translate("PlaybackManager",
                                                              "NVR is offline or may not have support for backup "
                                                              "feature. Please check and try again later."));
        return;
    }
    QList<int> cameras;
    QList<QString> cameraNames;
    const int cameraCount = treeManager->getCamerasOfDVRForBackup(treeManager->liveTree(), original->dvrIndex(),
                                                                  cameras, cameraNames);
    // The recorder's entry in the editor's list: its place among the offered rows.
    int position = rows.indexOf(original->dvrIndex());
    // A recorder that is no longer offered falls back to the first entry.
    if (position < 0)
        position = 0;
    // The edit is tracked by id, so eventEditorClosed finds the incident even if its row moved in
    // the meantime.
    const quint64 originalId = original->id();

    auto dialog = std::make_unique<EventDialog>();
    dialog->setModal(true);
    if (!dialog->init()) {
        OOMM();
        return;
    }
    dialog->setDVRCountAndNames(count, position, rows, names);
    bool ok = dialog->setCameraNamesAndNumbers(cameraCount, cameras, cameraNames);
    // Marks each of the incident's cameras; a position missing from cameraNumbers() passes -1.
    for (int i = 0; ok && i < original->cameraCount(); ++i)
        dialog->setSelectedCameraNumber(original->cameraNumbers().value(i, -1));
    ok = ok && dialog->setStartAndEndTimes(original->start(), original->end())
         && dialog->setMinimumStartTime(currentSpan().earliest) && dialog->setMaximumEndTime(currentSpan().latest)
         && dialog->setEventName(original->name()) && dialog->setAutoGenerateName(original->autoName())
         && dialog->setupWidget();
    if (!ok) {
        OOMM();
        return;
    }
    dialog->makeSelectedVisible();
    // Names are not compared when editing.
    openEventEditor(std::move(dialog), false, originalId);
}

void IncidentDesk::deleteEvent()
{
    if (!eventViewer)
        return;
    QList<int> selected;
    eventViewer->getSelectedEvents(selected);
    if (selected.isEmpty())
        return;
    // Sorted and de-duplicated because the viewer reports positions in selection order. Removing
    // from the highest row down keeps lower positions valid: for rows 1 and 3, row 3 goes first,
    // then row 1.
    std::sort(selected.begin(), selected.end());
    selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
    for (int i = selected.size() - 1; i >= 0; --i) {
        const int row = selected.at(i);
        // Positions outside the list are skipped.
        if (row < 0 || row >= incidents.size())
            continue;
        delete incidents.takeAt(row);
    }
    eventViewer->showEvents(incidents);
}

void IncidentDesk::getBackupEstimate(JXEvent* event)
{
    // Only an incident still in the list is estimated, and only while a device list exists.
    if (!event || !incidents.contains(event) || !treeManager)
        return;
    // The duration in seconds is clamped to 0..INT_MAX for the int parameter, so an end before the
    // start sends 0.
    const qint64 duration = event->start().secsTo(event->end());
    // The tag, not the pointer or the position, travels with the request, so a late answer is
    // either matched or dropped.
    const int tag = estimateTag(event);
    using Estimate = ZeloRecorderQueries::BackupEstimate;
    treeManager->getBackupEstimateSize(
        event->dvrIndex(), qint64(event->cameraBitMask()), event->start().toMSecsSinceEpoch(),
        int(std::clamp<qint64>(duration, 0, INT_MAX)), this, [this, tag](const Estimate& answer) {
            // A recorder without backup says nothing, and neither does one
            // whose link was down when asked.
            const ZeloEnum::eErrorType error = answer.error;
            // After the list closes, every answer is dropped. While it is open, only these three
            // errors are.
            if (!takingEstimates || error == ZeloEnum::ERR_FEATURE_NOT_SUPPORTED
                || error == ZeloEnum::ERR_CONNECTION_FAILED || error == ZeloEnum::ERR_NO_SESSION)
                return;
            // Every other answer, whatever its error, passes its mask and size on.
            estimatedBackupSize(answer.cameraMask, answer.size, answer.noVideoCameras, tag);
        });
}

void IncidentDesk::estimatedBackupSize(qlonglong newCameraBitMask, qlonglong size, QList<QString> noVideoCamList,
                                          int eventIndex)
{
    const int position = incidentPosition(eventIndex);
    if (position < 0)
        return;   // the incident was edited or deleted since the request
    JXEvent* event = incidents.at(position);
    // A negative size clears the estimate and only redraws the row.
    if (size < 0) {
        event->clearEstimate();
        if (eventViewer)
            eventViewer->highlightItem(position);
        return;
    }
    // Zero means no video at all: the incident leaves the list, and its name is read before the
    // record is deleted.
    if (size == 0) {
        const QString name = event->name();
        delete incidents.takeAt(position);
        if (eventViewer)
            eventViewer->showEvents(incidents);
        PlaybackDisplay::showInfo(
            QCoreApplication::translate("PlaybackManager", "No camera video files for backup"),
            QCoreApplication::translate("PlaybackManager",
                                        "For backup incident: %1 <br> All Camera video files are not available for a "
                                        "given time interval. Not adding this incident to the backup incident list.")
                .arg(name.toHtmlEscaped()));
        return;
    }
    // The cameras that lost their bit, each by its own name.
    const quint64 newMask = quint64(newCameraBitMask);
    QString missing;
    // Bits set before but clear in the answer: a mask of 0b101 answered with 0b001 leaves 0b100,
    // so one camera is listed.
    const QList<int> dropped = JXEvent::camerasInMask(event->cameraBitMask() & ~newMask);
    for (int number : dropped) {
        QString cameraName = event->cameraNameOf(number);
        if (cameraName.isEmpty())
            cameraName = QCoreApplication::translate("PlaybackManager", "Camera %1").arg(number + 1);
        missing += QStringLiteral("<br>") + cameraName.toHtmlEscaped();
    }
    // The recorder's own no-video list is used only when no camera lost its bit.
    if (dropped.isEmpty()) {
        for (const QString& cameraName : noVideoCamList)
            missing += QStringLiteral("<br>") + cameraName.toHtmlEscaped();
    }
    const QString name = event->name();
    // Stores the narrowed mask and the size, then redraws the row so it shows the new size.
    event->takeEstimate(newMask, size);
    if (eventViewer)
        eventViewer->highlightItem(position);
    // A notice appears only when some camera's video is missing.
    if (!missing.isEmpty()) {
        PlaybackDisplay::showInfo(
            QCoreApplication::translate("PlaybackManager", "Missing some camera video files for backup"),
            QCoreApplication::translate("PlaybackManager",
                                        "For backup incident: %1 <br> Following camera video files are not available "
                                        "for a given time interval:%2")
                .arg(name.toHtmlEscaped(), missing));
    }
}

// --- New Backup ---------------------------------------------------------------------

QString IncidentDesk::getBackupFolder() const
{
    // An empty folder falls back to the platform's download location.
    return backupFolder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DownloadLocation)
                                  : backupFolder;
}

void IncidentDesk::backup()
{
    if (eventViewer || !treeManager)
        return;   // a list or New Backup is already open
    if (treeManager->isBackupDownloadInProgress())
        return;   // that call brought the download window to the front
    auto* viewer = new EventViewer;
    if (!viewer->init()) {
        delete viewer;
        OOMM();
        return;
    }
    // The dialog places the viewer in its layout and owns it from then on.
    auto dialog = std::make_unique<BackupWidget>(viewer, getBackupFolder());
    // Same rule as in showEvents: the viewer is deleted by hand only if the dialog has not taken
    // it.
    if (!dialog->init()) {
        if (!viewer->parent())
            delete viewer;
        OOMM();
        return;
    }
    // Orders the dialog submits go to doBackup, and its result goes back to the dialog.
    dialog->setSubmit([this](QList<BackupOrder*>& orders) { return doBackup(orders); });
    connect(dialog.get(), &BackupWidget::refreshRequested, this, &IncidentDesk::getBackupEstimateRefresh);
    eventViewer = viewer;
    connectIncidentList(viewer);
    // Only New Backup shows backup sizes and reports them.
    viewer->setComputeBackupSize(true);
    // On failure the connections are undone, and the unique_ptr then destroys the dialog and its
    // viewer.
    if (!viewer->showEvents(incidents)) {
        disconnectIncidentList(viewer);
        eventViewer = nullptr;
        OOMM();
        return;
    }
    openIncidentList(dialog.release());
}

bool IncidentDesk::doBackup(QList<BackupOrder*>& events)
{
    // Without a device list the orders are deleted here, so the caller never keeps them, whatever
    // the result.
    if (!treeManager) {
        qDeleteAll(events);
        events.clear();
        return false;
    }
    const bool started = treeManager->newBackupVideoRequest(events, display);
    // Once set, the flag stays set until the next list opens, so a later failed order cannot keep
    // the download window from being raised.
    backupStarted = backupStarted || started;
    return started;
}

void IncidentDesk::getBackupEstimateRefresh()
{
    if (!eventViewer)
        return;
    QList<int> positions;
    eventViewer->getSelectedEvents(positions);
    for (int i : std::as_const(positions)) {
        // Only selected incidents whose estimatedSize() is not negative are asked again; positions
        // outside the list give null and are skipped.
        JXEvent* e = incidents.value(i);
        if (e && e->estimatedSize() >= 0)
            getBackupEstimate(e);
    }
}
