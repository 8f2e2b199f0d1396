/*
 * The New Backup dialog, with the incident list embedded on top. The list's size reports switch
 * Backup Now on and off. Backup gathers the selected incidents and builds one order per incident.
 * Its overwrite and free-space questions are asynchronous, so the work in progress lives in a
 * shared Plan that each answer callback holds. askOverwrite resumes from the plan's cursor after
 * every answer. The finished orders reach the Built callback, which submits them and closes the
 * dialog a second later.
 */
#include "playback/incidents/backupwidget.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <vector>

#include <sys/statvfs.h>

#include "playback/incidents/eventviewer.h"
#include "playback/incidents/jxevent.h"
#include "common/prompter.h"
#include "QsLog.h"

// With a viewer, its Done button is hidden and its size reports are followed. The widgets
// themselves are built only by init.
BackupWidget::BackupWidget(EventViewer* viewer_, QString path_, QWidget* parent)
    : QDialog(parent)
    , path(path_)
    , viewer(viewer_)
    , freeSpace(&BackupWidget::getDiskFreeSpaceInKB)
{
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    if (viewer) {
        viewer->showDoneButton(false);
        connect(viewer, &EventViewer::newBackupSizeKB, this, &BackupWidget::updateBackupSize);
    }
}

// Without a viewer there is no list, so selectedIncidents returns nothing.
BackupWidget::BackupWidget(QString path_, QWidget* parent)
    : BackupWidget(nullptr, path_, parent)
{
    setWindowTitle(tr("New Backup"));
}

BackupWidget::~BackupWidget()
{
    if (viewer)
        disconnect(viewer, &EventViewer::newBackupSizeKB, this, &BackupWidget::updateBackupSize);
}

EventViewer* BackupWidget::eventViewer() const
{
    return viewer;
}

bool BackupWidget::init()
{
    return showNewBackupGui();
}

bool BackupWidget::showNewBackupGui()
{
    // A second call returns at once, so the widgets are built only once.
    if (widgetsLaidOut)
        return true;
    sizeLabel = new QLabel(tr("Estimated Backup Size: No incident selected"), this);
    refreshButton = new QPushButton(tr("Refresh"), this);
    // The refresh button stays hidden until a size report of 0.
    refreshButton->hide();
    connect(refreshButton, &QPushButton::clicked, this, &BackupWidget::doRefresh);
    auto* sizeRow = new QHBoxLayout;
    sizeRow->addWidget(sizeLabel);
    sizeRow->addWidget(refreshButton);

    locationGroup = new QGroupBox(tr("Backup Location:"), this);
    pathLabel = new QLabel(path, locationGroup);
    // Plain text keeps markup characters in a folder name from being interpreted.
    pathLabel->setTextFormat(Qt::PlainText);
    changeButton = new QPushButton(tr("Change"), locationGroup);
    connect(changeButton, &QPushButton::clicked, this, &BackupWidget::browsePath);
    auto* locationRow = new QHBoxLayout(locationGroup);
    locationRow->addWidget(pathLabel, 1);
    locationRow->addWidget(changeButton);

    statusLabel = new QLabel(tr("No incidents are selected for backup"), this);

    backupButton = new QPushButton(tr("Backup Now"), this);
    backupButton->setEnabled(false);
    // Quit is the default button and Backup Now is not auto-default, so pressing Enter quits
    // rather than starting a backup.
    backupButton->setAutoDefault(false);
    connect(backupButton, &QPushButton::clicked, this, &BackupWidget::doBackup);
    quitButton = new QPushButton(tr("Quit"), this);
    quitButton->setDefault(true);
    quitButton->setAutoDefault(true);
    // qOverload picks this class's done() over QDialog::done(int).
    connect(quitButton, &QPushButton::clicked, this, qOverload<>(&BackupWidget::done));
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(backupButton);
    buttonRow->addWidget(quitButton);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(0, 0, 400, 3);

    auto* layout = new QVBoxLayout(this);
    if (viewer)
        layout->addWidget(viewer);
    layout->addLayout(sizeRow);
    layout->setAlignment(sizeRow, Qt::AlignHCenter);
    layout->addSpacing(10);
    layout->addWidget(locationGroup);
    layout->addSpacing(10);
    layout->addWidget(statusLabel, 0, Qt::AlignHCenter);
    layout->addWidget(line);
    layout->addSpacing(5);
    layout->addLayout(buttonRow);

    setWindowTitle(tr("New Backup"));
    setSizeGripEnabled(false);
    widgetsLaidOut = true;
    return true;
}

QList<JXEvent*> BackupWidget::selectedIncidents() const
{
    QList<JXEvent*> chosen;
    if (!viewer)
        return chosen;
    QList<int> positions;
    viewer->getSelectedEvents(positions);
    // Sorting and removing duplicates give each incident once, in list order. For example,
    // positions 3, 1, 3, 7 with five listed incidents become 1, 3, 7, of which 1 and 3 are used.
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    const QList<JXEvent*> listed = viewer->getEvents();
    for (int i : std::as_const(positions)) {
        if (i >= 0 && i < listed.size() && listed.at(i))
            chosen.append(listed.at(i));
    }
    return chosen;
}

// The list's size report in KB (-1: nothing selected). Readiness is decided
// in KB, so a selection of a few KB is ready; the MB shown is rounded up.
void BackupWidget::updateBackupSize(qlonglong kb)
{
    // Reports that arrive before init are dropped.
    if (!widgetsLaidOut)
        return;
    if (kb > 0) {
        readyForBackup = true;
        refreshButton->hide();
        sizeLabel->setText(tr("Estimated Backup Size: %1 MB").arg(JXEvent::kbToDisplayMb(kb)));
    } else if (kb == 0) {
        readyForBackup = false;
        refreshButton->setEnabled(true);
        refreshButton->show();
        sizeLabel->setText(tr("Estimated Backup Size: %1 MB").arg(0));
    } else {
        readyForBackup = false;
        refreshButton->hide();
        sizeLabel->setText(tr("Estimated Backup Size: No incident selected"));
    }
    updateBackupButton();
}

void BackupWidget::updateBackupButton()
{
    if (!widgetsLaidOut)
        return;
    statusLabel->setText(readyForBackup ? tr("Ready for backup") : tr("No incidents are selected for backup"));
    backupButton->setEnabled(readyForBackup);
}

void BackupWidget::doRefresh()
{
    // Disabled until the next 0 KB report.
    refreshButton->setEnabled(false);
    emit refreshRequested();
}

void BackupWidget::browsePath()
{
    const QString chosen =
        Prompter::instance().getExistingDirectory(this, tr("Select New Backup Path"), path);
    // An empty result means the folder dialog was cancelled, so the path stays as it was.
    if (!chosen.isEmpty())
        setPath(chosen);
}

void BackupWidget::setPath(const QString& folder)
{
    path = folder;
    // The label is null before init.
    if (pathLabel)
        pathLabel->setText(path);
}

void BackupWidget::doBackup()
{
    // The selection is taken now. The callback may run at once or only after the user answers the
    // questions.
    buildRequests(selectedIncidents(), [this](bool ok, QList<BackupOrder*> requests) {
        if (ok)
            submit(requests);
    });
}

void BackupWidget::submit(QList<BackupOrder*>& requests)
{
    bool started = false;
    // Detects whether the dialog was deleted while the orders were being submitted.
    QPointer<BackupWidget> self(this);
    if (submitOrders)
        started = submitOrders(requests);
    // The backup service took the records over; anything it left is ours.
    qDeleteAll(requests);
    // The orders were freed whether or not the submit started.
    if (!self)
        return;
    if (!started) {
        statusLabel->setText(tr("Backup failed!"));
        return;
    }
    backupButton->setEnabled(false);
    statusLabel->setText(tr("Backup started!"));
    hide();
    // Hidden at once and accepted a second later. The timer is bound to this dialog, so it does
    // not fire after the dialog is deleted.
    QTimer::singleShot(1000, this, qOverload<>(&BackupWidget::done));
}

void BackupWidget::done()
{
    accept();
}

qint64 BackupWidget::getDiskFreeSpaceInKB(const QString& path)
{
    struct statvfs st;
    if (statvfs(path.toUtf8().constData(), &st) != 0) {
        QLOG_DEBUG() << "ERROR: Call to GetDiskFreeSpaceEx() failed.";
        return 0;
    }
    // Blocks available to unprivileged users times the fragment size, in KB. 0 on failure means
    // unknown.
    return qint64(st.f_bavail) * qint64(st.f_frsize) / 1024;
}

QString BackupWidget::existingFileTag(const JXEvent& incident)
{
    const QString format = QStringLiteral("ddMMMyyyy-hh.mm.ss");
    return incident.start().toString(format) + QLatin1Char('-') + incident.end().toString(format);
}

// The orders being built while their questions are up.
struct BackupWidget::Plan {
    // One entry per non-null chosen incident. The order stays owned here until it moves to built.
    struct Pending {
        std::unique_ptr<BackupOrder> order;
        QStringList existing;
        // Bits of the cameras that have no existing file.
        quint64 kept = 0;
        // Marks that the question was already asked, so re-entering the loop after an answer takes
        // the stored answer instead of asking again.
        bool asked = false;
        bool overwrite = false;
    };
    std::vector<Pending> pending;
    // Index of the entry being processed; it persists across re-entries.
    std::size_t next = 0;
    // Owned by the plan until finishRequests swaps them out.
    QList<BackupOrder*> built;
    qint64 total = 0;   // KB
    Built done;

    // Orders that were never handed out, because of a cancel or because nothing was built, are
    // freed with the plan.
    ~Plan() { qDeleteAll(built); }
};

void BackupWidget::buildRequests(const QList<JXEvent*>& chosen, Built done)
{
    if (!QFileInfo(path).isDir()) {
        Prompter::instance().inform(this, tr("Backup Path Error"),
                                    tr("The specified path: <b>%1</b> doesn't exist. Please select a different path "
                                       "for backup download")
                                        .arg(path.toHtmlEscaped()));
        // A missing folder reports failure synchronously, before any plan exists.
        done(false, {});
        return;
    }
    const QStringList entries =
        QDir(path).entryList({QStringLiteral("*.mp4")}, QDir::Files | QDir::NoSymLinks | QDir::NoDotAndDotDot);
    // Everything needed is copied before the first question: an estimate
    // answered while a question is up may delete an incident of `chosen`.
    auto plan = std::make_shared<Plan>();
    plan->done = std::move(done);
    for (JXEvent* incident : chosen) {
        if (!incident)
            continue;
        Plan::Pending p;
        const QString t = existingFileTag(*incident);
        for (int n : JXEvent::camerasInMask(incident->cameraBitMask())) {
            const QString camera = incident->cameraNameOf(n).replace(QLatin1Char(' '), QLatin1Char('_'));
            bool found = false;
            for (const QString& e : entries) {
                if (e.contains(incident->dvrName()) && e.contains(camera) && e.contains(t)) {
                    found = true;
                    break;
                }
            }
            if (found)
                p.existing << (incident->dvrName() + QLatin1Char('-') + camera + QLatin1Char('-') + t
                               + QStringLiteral(".mp4")).toHtmlEscaped();
            else
                p.kept |= quint64(1) << n;
        }
        p.order = std::make_unique<BackupOrder>();
        BackupOrder* r = p.order.get();
        r->autoName = incident->autoName();
        r->dvrIndex = incident->dvrIndex();
        r->dvrName = incident->dvrName();
        r->start = incident->start();
        r->end = incident->end();
        r->name = incident->name();
        r->estimatedSize = incident->estimatedSize();
        r->path = path;
        // The full mask; it is narrowed to kept only if the user declines to overwrite.
        r->cameraMask = incident->cameraBitMask();
        plan->pending.push_back(std::move(p));
    }
    // Starts the loop at entry 0.
    askOverwrite(plan);
}

void BackupWidget::askOverwrite(const std::shared_ptr<Plan>& plan)
{
    // Entries without existing files pass straight through. Each question stops the loop, and its
    // answer resumes the loop at the same entry.
    for (; plan->next < plan->pending.size(); ++plan->next) {
        Plan::Pending& p = plan->pending[plan->next];
        if (!p.existing.isEmpty()) {
            if (!p.asked) {
                p.asked = true;
                Prompter::instance().ask(
                    this, QMessageBox::Warning, tr("Backup file already exists"),
                    tr("The following backup files already exist on the disk: <b>%1</b><br>Press 'Yes' to "
                       "overwrite <br> Press 'No' to ignore")
                        .arg(QStringLiteral("<br>") + p.existing.join(QStringLiteral("<br>"))),
                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No, this,
                    [this, plan](QMessageBox::StandardButton answer) {
                        // next was not advanced before the return, so the answer lands on the
                        // entry that was asked about. The re-entry then finds asked set and
                        // applies the answer.
                        plan->pending[plan->next].overwrite = answer == QMessageBox::Yes;
                        askOverwrite(plan);
                    });
                return;
            }
            if (!p.overwrite) {
                // Every camera already has a file and the user declined to overwrite, so this
                // incident is skipped.
                if (p.kept == 0)
                    continue;
                p.order->cameraMask = p.kept;
            }
        }
        // The full estimate is counted even when the mask was narrowed.
        plan->total += p.order->estimatedSize;
        // Ownership moves from the pending entry to built.
        plan->built.append(p.order.release());
    }
    if (plan->built.isEmpty()) {
        // Nothing to download: the callback gets false and an empty list.
        finishRequests(plan, false);
        return;
    }
    const qint64 free = freeSpace ? freeSpace(path) : 0;
    // A free space of 0 skips the question. Both values are in KB.
    if (free > 0 && free < plan->total) {
        Prompter::instance().ask(
            this, QMessageBox::Warning, tr("Insufficient Disk Space"),
            tr("The location <b>%1</b> doesn't have sufficient estimated free disk space to download all camera "
               "files<br>Press 'OK' to continue downloading camera files up to the space available<br>Press 'Cancel' to "
               "cancel this backup job")
                .arg(path.toHtmlEscaped()),
            QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel, this,
            [this, plan](QMessageBox::StandardButton answer) { finishRequests(plan, answer == QMessageBox::Ok); });
        return;
    }
    finishRequests(plan, true);
}

void BackupWidget::finishRequests(const std::shared_ptr<Plan>& plan, bool ok)
{
    QList<BackupOrder*> requests;
    // The swap moves the orders out, so the plan's destructor does not free them. On failure the
    // list stays empty.
    if (ok)
        requests.swap(plan->built);
    // Called through a copy so the callable stays alive even if the plan that holds it is released
    // while it runs.
    const Built done = plan->done;
    // The receiver takes ownership of the orders in the list.
    done(ok, requests);
}
