/*
 * Shows backup download progress in a non-modal tool window. Each incident gets one top-level tree
 * row with its status and a reload button, and under it a name line and a progress line for each
 * camera file. Incident rows are kept per objID, and the last one added is the current incident;
 * the row's tooltip holds the incident name, which addCameraWidget and removal use to find it.
 * Camera rows are kept per incident name, and the last one added is the current camera. Row
 * buttons and the cancel-all button become signals, with a confirmation first for cancels.
 * addIncidentWidget must come first for a name, or addCameraWidget finds no row and returns false.
 */
#include "backup/downloadprogresswidget.h"

#include <algorithm>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/prompter.h"
#include "backup/pushbutton.h"
#include "backup/treewidgetitem.h"
#include "base/zeloenum.h"

using namespace ZeloEnum;

// The row buttons' pictures live in the application's resources; the window
// may be made before (or without) the main window that loads them.
static void initRowIcons()
{
    Q_INIT_RESOURCE(app);
}

namespace {

// Builds a 24×24 flat icon button carrying the row key and objID, which come back through
// buttonClicked to the press slots below; its picture comes from the resource path given.
PushButton* rowButton(const QString& name, QObject* objID, const char* icon, const QString& tip)
{
    auto* b = new PushButton(name, objID);
    b->setFixedSize(24, 24);
    b->setIconSize(QSize(24, 24));
    b->setFlat(true);
    b->setIcon(QIcon(QString::fromLatin1(icon)));
    b->setToolTip(tip);
    // Hidden at first: camera buttons appear only on DL_STATUS_DOWNLOADING, and the reload button
    // only on failure.
    b->hide();
    return b;
}

} // namespace

// Lays out the tree (Incident, Status, Progress), the cancel-all button and a note, then centres
// the window on the primary screen when there is one.
DownloadProgressWidget::DownloadProgressWidget(QWidget* parent)
    : QDialog(parent)
{
    initRowIcons();
    auto* mainLayout = new QVBoxLayout(this);
    progressTree = new QTreeWidget(this);
    progressTree->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    progressTree->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    progressTree->setLineWidth(2);
    progressTree->setSortingEnabled(false);
    progressTree->setWordWrap(true);
    progressTree->setSelectionMode(QAbstractItemView::SingleSelection);
    progressTree->setHeaderLabels({tr("Incident"), tr("Status"), tr("Progress")});
    progressTree->setColumnWidth(0, 450);
    progressTree->setColumnWidth(1, 200);

    cancelAllButton = new QPushButton(tr("Cancel all backup and any pending download(s)"), this);
    // Stays disabled until some download reports generation progress or DL_STATUS_DOWNLOADING.
    cancelAllButton->setEnabled(false);
    connect(cancelAllButton, &QPushButton::clicked, this, &DownloadProgressWidget::cancelBackupDownloadPressed);
    noteLabel = new QLabel(tr("Note:") + QLatin1Char('\n')
                               + tr("It is recommended to keep blank layout or empty tile in the background to "
                                    "improve the downloading speed."),
                           this);
    noteLabel->setWordWrap(true);

    mainLayout->addWidget(progressTree);
    mainLayout->addSpacing(10);
    mainLayout->addWidget(cancelAllButton);
    mainLayout->addSpacing(10);
    mainLayout->addWidget(noteLabel);

    setWindowTitle(tr("Backup Download Progress"));
    setSizeGripEnabled(false);
    setMinimumSize(750, 400);
    setModal(false);
    // A tool window with a title bar and only a close button; being non-modal, the rest of the GUI
    // stays usable while downloads run.
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

DownloadProgressWidget::~DownloadProgressWidget()
{
    // Clears the tree and every row record, so no stale pointers stay in the maps.
    clearIncidentCameraWidgets();
}

// --- rows -------------------------------------------------------------------------

bool DownloadProgressWidget::addIncidentWidget(QObject* objID, QString incidentName, qint64 estimatedKB)
{
    // Only estimate and progress are counted, in kilobytes; progress starts at zero, so a 10000 KB
    // estimate first reads "0 / 10 MB".
    IncidentRow row;
    row.name = incidentName;
    row.estimate = estimatedKB;

    auto* item = new TreeWidgetItem(objID);
    // The tooltip role doubles as the row's lookup key: addCameraWidget and
    // removeIncidentCameraWidgets match the incident name against it.
    item->setData(0, Qt::ToolTipRole, incidentName);
    progressTree->addTopLevelItem(item);
    row.item = item;

    // The name is HTML-escaped because the label renders rich text, so a name containing '<' shows
    // as written.
    row.nameLabel = new QLabel(QStringLiteral("<b>") + incidentName.toHtmlEscaped() + QStringLiteral("</b>"));
    row.nameLabel->setTextFormat(Qt::RichText);
    row.statusLabel = new QLabel(tr("Generating files to download...   "));
    row.reloadButton = rowButton(incidentName, objID, ":/reloadDownload.png", tr("Reload / Re-try incident download"));
    connect(row.reloadButton, &PushButton::buttonClicked, this, &DownloadProgressWidget::reloadIncidentPressed);
    auto* statusBox = new QWidget;
    auto* statusLayout = new QHBoxLayout(statusBox);
    statusLayout->setContentsMargins(0, 0, 0, 0);
    statusLayout->addWidget(row.statusLabel);
    statusLayout->addWidget(row.reloadButton, 0, Qt::AlignCenter);
    row.sizeLabel = new QLabel;

    // The tree takes every cell widget; the row owns them from here on.
    progressTree->setItemWidget(item, 0, row.nameLabel);
    progressTree->setItemWidget(item, 1, statusBox);
    progressTree->setItemWidget(item, 2, row.sizeLabel);
    // Appended last, so it becomes the current incident for this objID in every later lookup.
    incidents[objID].append(row);
    updateSizeText(&incidents[objID].last());
    fitWidth();
    return true;
}

bool DownloadProgressWidget::addCameraWidget(QObject* objID, QString rowKey, QString name, qint64 estimatedKB)
{
    // Takes the first top-level row whose tooltip equals rowKey, whatever recorder it belongs to.
    QTreeWidgetItem* parentRow = nullptr;
    for (int i = 0; i < progressTree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = progressTree->topLevelItem(i);
        if (item->data(0, Qt::ToolTipRole).toString() == rowKey) {
            parentRow = item;
            break;
        }
    }
    if (!parentRow)
        return false;

    // Only the current camera file of an incident shows its buttons.
    showCameraPauseStopButton(rowKey, false);

    CameraRow row;
    row.name = name;
    row.estimate = estimatedKB;
    row.nameLabel = new QLabel(QStringLiteral("<b>") + tr("Downloading: ") + QStringLiteral("</b>")
                               + name.toHtmlEscaped());
    row.nameLabel->setToolTip(name);
    row.bar = new QProgressBar;
    // The bar counts kilobytes; the estimate is clamped into int range, so a negative estimate
    // gives 0 and a huge one gives INT_MAX.
    row.bar->setRange(0, int(std::clamp<qint64>(estimatedKB, 0, INT_MAX)));
    row.bar->setValue(0);
    row.pauseButton = rowButton(rowKey, objID, ":/pauseDownload.png", tr("Pause download"));
    row.cancelButton = rowButton(rowKey, objID, ":/cancelDownload.png", tr("Cancel download"));
    connect(row.pauseButton, &PushButton::buttonClicked, this, &DownloadProgressWidget::pauseCameraDownloadPressed);
    connect(row.cancelButton, &PushButton::buttonClicked, this, &DownloadProgressWidget::cancelCameraDownloadPressed);
    auto* box = new QWidget;
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(row.bar);
    layout->addWidget(row.pauseButton);
    layout->addWidget(row.cancelButton);

    // The parent row gets two new children, a name line and a bar line, and ends up expanded so
    // both show.
    parentRow->setExpanded(false);
    auto* nameRow = new QTreeWidgetItem(parentRow);
    progressTree->setItemWidget(nameRow, 0, row.nameLabel);
    auto* progressRow = new QTreeWidgetItem(parentRow);
    progressTree->setItemWidget(progressRow, 0, box);
    parentRow->setExpanded(true);
    cameras[rowKey].append(row);
    return true;
}

void DownloadProgressWidget::removeIncidentCameraWidgets(QObject* objID, QString incidentName)
{
    // Nothing to remove when this objID has no incident rows.
    auto it = incidents.find(objID);
    if (it == incidents.end() || it->isEmpty())
        return;
    for (int i = 0; i < progressTree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = progressTree->topLevelItem(i);
        // Both the objID and the name must match, so a same-named incident of another recorder
        // keeps its row.
        if (item->type() == TreeWidgetItem::Type && static_cast<TreeWidgetItem*>(item)->incidentKey() == objID
            && item->data(0, Qt::ToolTipRole).toString() == incidentName) {
            // Deleting the row deletes its children and every cell widget once.
            delete progressTree->takeTopLevelItem(i);
            break;
        }
    }
    // Searches from the back, so for duplicate names the most recently added record goes.
    for (int i = it->size() - 1; i >= 0; --i) {
        if (it->at(i).name == incidentName) {
            it->removeAt(i);
            break;
        }
    }
    if (it->isEmpty())
        incidents.erase(it);
    // Camera rows are keyed by name alone and go together with the incident.
    cameras.remove(incidentName);
}

void DownloadProgressWidget::clearIncidentCameraWidgets()
{
    // Also called from the destructor, so each widget pointer is checked before use.
    downloadsActive = false;
    if (progressTree)
        progressTree->clear();
    if (cancelAllButton)
        cancelAllButton->setEnabled(false);
    incidents.clear();
    cameras.clear();
    incidentInProgress.clear();
}

// --- lookups ------------------------------------------------------------------------

DownloadProgressWidget::IncidentRow* DownloadProgressWidget::currentIncident(QObject* objID)
{
    auto it = incidents.find(objID);
    // Current means the last added; nullptr when the key has no rows or an empty list.
    return it == incidents.end() || it->isEmpty() ? nullptr : &it->last();
}

const DownloadProgressWidget::IncidentRow* DownloadProgressWidget::currentIncident(QObject* objID) const
{
    auto it = incidents.find(objID);
    return it == incidents.end() || it->isEmpty() ? nullptr : &it->last();
}

DownloadProgressWidget::CameraRow* DownloadProgressWidget::currentCamera(const QString& key)
{
    auto it = cameras.find(key);
    return it == cameras.end() || it->isEmpty() ? nullptr : &it->last();
}

const DownloadProgressWidget::CameraRow* DownloadProgressWidget::currentCamera(const QString& key) const
{
    auto it = cameras.find(key);
    return it == cameras.end() || it->isEmpty() ? nullptr : &it->last();
}

QString DownloadProgressWidget::incidentStatusText(QObject* objID) const
{
    const IncidentRow* r = currentIncident(objID);
    // Each text getter returns an empty string, and the progress getter returns -1, when there is
    // no current row or its widget is gone.
    return r && r->statusLabel ? r->statusLabel->text() : QString();
}

QString DownloadProgressWidget::incidentSizeText(QObject* objID) const
{
    const IncidentRow* r = currentIncident(objID);
    return r && r->sizeLabel ? r->sizeLabel->text() : QString();
}

QString DownloadProgressWidget::cameraNameText(const QString& rowKey) const
{
    const CameraRow* c = currentCamera(rowKey);
    return c && c->nameLabel ? c->nameLabel->text() : QString();
}

int DownloadProgressWidget::cameraProgressValue(const QString& rowKey) const
{
    const CameraRow* c = currentCamera(rowKey);
    return c && c->bar ? c->bar->value() : -1;
}

PushButton* DownloadProgressWidget::pauseButton(const QString& rowKey) const
{
    const CameraRow* c = currentCamera(rowKey);
    return c ? c->pauseButton.data() : nullptr;
}

PushButton* DownloadProgressWidget::cancelButton(const QString& rowKey) const
{
    const CameraRow* c = currentCamera(rowKey);
    return c ? c->cancelButton.data() : nullptr;
}

PushButton* DownloadProgressWidget::reloadButton(QObject* objID) const
{
    const IncidentRow* r = currentIncident(objID);
    return r ? r->reloadButton.data() : nullptr;
}

// --- progress and status ------------------------------------------------------------

void DownloadProgressWidget::updateSizeText(IncidentRow* row)
{
    // Kilobytes are shown as whole megabytes by integer division: 2500 of 10000 KB reads "2 / 10
    // MB".
    if (row->sizeLabel)
        row->sizeLabel->setText(QString::number(row->progress / 1000) + QStringLiteral(" / ")
                                + QString::number(row->estimate / 1000) + QStringLiteral(" MB"));
}

void DownloadProgressWidget::fitWidth()
{
    progressTree->resizeColumnToContents(1);
    // Keeps the window at least as wide as the three columns plus 10 pixels, so resizing column 1
    // to a long status never clips the others.
    setMinimumWidth(progressTree->columnWidth(0) + progressTree->columnWidth(1) + progressTree->columnWidth(2) + 10);
}

void DownloadProgressWidget::fileGenerationProgress(QObject* objID, int)
{
    if (!objID)
        return;
    // The percentage is ignored; the first report only marks the incident as running and makes
    // cancel-all available.
    downloadsActive = true;
    cancelAllButton->setEnabled(true);
    incidentInProgress.insert(objID, true);
}

void DownloadProgressWidget::cameraDownloadProgress(QObject* objID, QString incidentName, qlonglong progress)
{
    if (objID) {
        if (IncidentRow* r = currentIncident(objID)) {
            // Progress arrives as increments; the incident total takes each one and the size text
            // is redrawn from it.
            r->progress += progress;
            updateSizeText(r);
        }
    }
    if (!incidentName.isEmpty()) {
        if (CameraRow* c = currentCamera(incidentName)) {
            c->progress += progress;
            // Once the running total passes the bar's maximum (an estimate below the real size),
            // the bar stays where it was instead of being set out of range.
            if (c->bar && c->progress <= c->bar->maximum())
                c->bar->setValue(int(c->progress));
        }
    }
}

void DownloadProgressWidget::showCameraPauseStopButton(const QString& key, bool show)
{
    if (CameraRow* c = currentCamera(key)) {
        if (c->pauseButton)
            c->pauseButton->setVisible(show);
        if (c->cancelButton)
            c->cancelButton->setVisible(show);
    }
}

void DownloadProgressWidget::finishCameraRow(const QString& key, const QString& prefix)
{
    if (CameraRow* c = currentCamera(key)) {
        if (c->bar)
            c->bar->hide();
        if (c->nameLabel)
            c->nameLabel->setText(QStringLiteral("<b>") + prefix + QStringLiteral("</b>") + c->name.toHtmlEscaped());
    }
}

void DownloadProgressWidget::updateCameraDownloadStatus(QString rowKey, int status)
{
    // Downloading shows the current camera's buttons and returns; done and cancelled first rewrite
    // the label and hide the bar; every other status only hides the buttons.
    switch (status) {
    case DL_STATUS_DOWNLOADING:
        showCameraPauseStopButton(rowKey, true);
        return;
    case DL_STATUS_DONE:
        finishCameraRow(rowKey, tr("Downloaded: "));
        break;
    case DL_STATUS_CANCELLED:
        finishCameraRow(rowKey, tr("Cancelled: "));
        break;
    default:
        break;
    }
    showCameraPauseStopButton(rowKey, false);
}

void DownloadProgressWidget::updateIncidentDownloadStatus(QObject* objID, int status, QString text)
{
    switch (status) {
    case DL_STATUS_DOWNLOADING:
        downloadsActive = true;
        cancelAllButton->setEnabled(true);
        incidentInProgress.insert(objID, true);
        break;
    case DL_STATUS_DONE:
        if (IncidentRow* r = currentIncident(objID)) {
            // A finished incident shows its full estimate, e.g. "10 / 10 MB", even if the summed
            // increments fell short.
            r->progress = r->estimate;
            updateSizeText(r);
        }
        incidentInProgress.insert(objID, false);
        break;
    case DL_STATUS_FAILED:
        if (IncidentRow* r = currentIncident(objID)) {
            // Failure reveals the row's reload button, which leads to reloadIncidentPressed.
            if (r->reloadButton)
                r->reloadButton->show();
        }
        incidentInProgress.insert(objID, false);
        break;
    case DL_STATUS_CANCELLED:
        incidentInProgress.insert(objID, false);
        break;
    default:
        break;
    }
    updateIncidentStatus(objID, text);
}

void DownloadProgressWidget::updateIncidentStatus(QObject* objID, const QString& text)
{
    if (IncidentRow* r = currentIncident(objID)) {
        if (r->statusLabel)
            r->statusLabel->setText(text);
    }
    fitWidth();
}

bool DownloadProgressWidget::isDownloadInProgress(QObject* objID)
{
    // Unknown objIDs count as not in progress.
    return incidentInProgress.value(objID, false);
}

bool DownloadProgressWidget::isIncidentDownloadPaused(QObject* objID)
{
    const IncidentRow* r = currentIncident(objID);
    if (!r)
        return false;
    // Paused state lives on the current incident's latest camera row, which is found by the
    // incident's name.
    const CameraRow* c = currentCamera(r->name);
    return c && c->paused;
}

// --- user actions ---------------------------------------------------------------------

void DownloadProgressWidget::bringToFront()
{
    // Hiding then showing brings the window back up after the confirmation.
    hide();
    show();
}

void DownloadProgressWidget::pauseCameraDownloadPressed(QString name, QObject* objID)
{
    CameraRow* c = currentCamera(name);
    // A guarded pointer, because receivers of the signal emitted below may delete the row and its
    // button.
    QPointer<PushButton> button = c ? c->pauseButton : nullptr;
    if (button)
        button->setEnabled(false);
    // Without a camera row the request is always a pause (wasPaused is false), and no flag is
    // stored.
    const bool wasPaused = c && c->paused;
    if (c)
        c->paused = !wasPaused;
    emit pauseDownloadBackup(objID, !wasPaused);
    // When the button went away during the emit, there is no icon or status left to update.
    if (!button)
        return;
    if (wasPaused) {
        button->setIcon(QIcon(QStringLiteral(":/pauseDownload.png")));
        button->setToolTip(tr("Pause download"));
        updateIncidentStatus(objID, tr("Downloading....   "));
    } else {
        button->setIcon(QIcon(QStringLiteral(":/resumeDownload.png")));
        button->setToolTip(tr("Resume download"));
        updateIncidentStatus(objID, tr("Paused.   "));
    }
    button->setEnabled(true);
}

void DownloadProgressWidget::cancelCameraDownloadPressed(QString name, QObject* objID)
{
    QPointer<PushButton> button;
    bool userPaused = false;
    if (CameraRow* c = currentCamera(name)) {
        button = c->cancelButton;
        userPaused = c->paused;
    }
    if (button)
        button->setEnabled(false);
    // Downloading stops while the question is open; a download the user had already paused is left
    // alone, so answering No does not resume it.
    if (!userPaused)
        emit pauseDownloadBackup(objID, true);
    // The window is the context: gone with its recorder meanwhile, it
    // takes the answer with it.
    Prompter::instance().ask(this, QMessageBox::Warning, tr("Cancel download"),
                             tr("Do you really want to Cancel backup for this Incident?"),
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No, this,
                             [this, objID, userPaused, button](QMessageBox::StandardButton answer) {
                                 if (answer == QMessageBox::Yes) {
                                     emit cancelBackupDownloadProgress(objID);
                                 } else {
                                     if (!userPaused)
                                         emit pauseDownloadBackup(objID, false);
                                     if (button)
                                         button->setEnabled(true);
                                 }
                                 bringToFront();
                             });
}

void DownloadProgressWidget::cancelBackupDownloadPressed()
{
    cancelAllButton->setEnabled(false);
    emit pauseAllDownloadBackup(true);
    Prompter::instance().ask(this, QMessageBox::Warning, tr("Cancel download"),
                             tr("Do you really want to Cancel backup and any pending download(s)?"),
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No, this,
                             [this](QMessageBox::StandardButton answer) {
                                 if (answer == QMessageBox::Yes) {
                                     // Cancel-all goes out only if downloads are still marked
                                     // active; done() or a clear may have reset the flag while the
                                     // question was open, and then the button just stays disabled.
                                     if (downloadsActive)
                                         emit cancelAllBackupDownloadProgress();
                                 } else {
                                     // Answering No undoes both steps taken before the question:
                                     // the button is enabled again and every download resumes.
                                     cancelAllButton->setEnabled(true);
                                     emit pauseAllDownloadBackup(false);
                                 }
                                 bringToFront();
                             });
}

void DownloadProgressWidget::reloadIncidentPressed(QString incidentName, QObject* objID)
{
    // Hidden at once, so a second click cannot arrive before the deferred removal runs.
    if (IncidentRow* r = currentIncident(objID)) {
        if (r->reloadButton)
            r->reloadButton->hide();
    }
    // The button that was clicked sits in the row being removed: remove it
    // (and start again) once its click has returned.
    QTimer::singleShot(0, this, [this, incidentName, objID] {
        // The row goes first, so the restarted incident adds a fresh row, which then becomes the
        // current one for this objID; both reload signals follow, one with and one without the
        // name.
        removeIncidentCameraWidgets(objID, incidentName);
        emit reloadIncidentDownload(objID);
        emit reloadNamedIncidentDownload(objID, incidentName);
    });
}

void DownloadProgressWidget::done()
{
    show();
    // Shown and raised even if the user had closed it, so the final state is visible.
    raise();   // not left under another window once all is done
    downloadsActive = false;
    cancelAllButton->setEnabled(false);
}
