// New Backup from the playback viewer against the test recorder: the
// incident list with the recorder's sizes, readiness of a tiny incident,
// existing files and free space, the orders the recorder receives, the
// downloaded files, and no New Backup while a download runs.
#include <QtTest>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include <functional>
#include <memory>

#include "backup/backupdownloadmanager.h"
#include "playback/incidents/backupwidget.h"
#include "backup/downloadprogresswidget.h"
#include "playback/incidents/eventdialog.h"
#include "playback/incidents/eventviewer.h"
#include "playback/incidents/jxevent.h"
#include "playback/incidents/incidentdesk.h"
#include "playbackrig.h"
#include "backup/pushbutton.h"
#include "scriptedprompter.h"
#include "testrecorderbackup.h"
#include "protocol/zeloprocessbackup.h"

namespace {

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestBackupDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void tinyIncidentIsReadyAndDownloads();
    void downloadWindowComesToTheFront();
    void refreshAfterAnUnknownEstimate();
    void existingFilesAndFreeSpace();
    void noNewBackupWhileDownloadRuns();
    void estimateDuringQuestion();

private:
    // Adds an incident over `cameras` with the New button of the open
    // dialog's list and waits for the recorder's estimate.
    JXEvent* addIncident(BackupWidget* w, const QList<int>& cameras, const QString& name, bool waitForSize = true);
    // Runs New Backup; `inside` acts on the dialog while it is open.
    void runBackup(std::function<void(BackupWidget*)> inside);
    static void select(BackupWidget* w, const QList<int>& rows);
    // Until the recorder's incident is done and nothing downloads any more.
    bool waitDone();
    // The camera masks of the backups the recorder was asked for.
    QList<qint64> requestedMasks() const;

    ScriptedPrompter* prompter = nullptr;
    std::unique_ptr<PlaybackRig> rig;
    std::unique_ptr<TestRecorderBackup> backup;
    std::unique_ptr<QTemporaryDir> dir;
    PlaybackManager* pm = nullptr;
    QByteArray first;
    QByteArray second;
};

void TestBackupDialog::initTestCase()
{
    PlaybackRig::initOnce();
    ZeloProcessBackup::Timing timing;
    timing.pollMs = 5;
    timing.retryMs = 20;
    timing.pauseMs = 10;
    ZeloProcessBackup::setTiming(timing);
    first = TestRecorderBackup::makeContent(40000, 1);
    second = TestRecorderBackup::makeContent(3000, 2);
}

void TestBackupDialog::init()
{
    prompter = new ScriptedPrompter;   // installs itself
    rig.reset(new PlaybackRig);
    QVERIFY(rig->addRecorder(2, QStringLiteral("NVR1")));
    backup.reset(new TestRecorderBackup(rig->recorder(0)));
    backup->setFiles({{QStringLiteral("cam1.mp4"), first}, {QStringLiteral("cam2.mp4"), second}});
    // A few KB per camera: below one MB.
    rig->recorders.at(0)->queries->setEstimate(0, 3);
    rig->recorders.at(0)->queries->setEstimate(1, 2);
    dir.reset(new QTemporaryDir);
    pm = rig->open();
    QVERIFY(pm);
    pm->incidentDesk()->setBackupFolder(dir->path());
}

void TestBackupDialog::cleanup()
{
    if (rig) {
        rig->recorder(0)->close();
        rig.reset();
    }
    backup.reset();
    dir.reset();
    delete prompter;   // uninstalls itself
    prompter = nullptr;
}

JXEvent* TestBackupDialog::addIncident(BackupWidget* w, const QList<int>& cameras, const QString& name,
                                       bool waitForSize)
{
    const int before = pm->incidentDesk()->getIncidents().size();
    pm->incidentDesk()->setEventDialogHook([&](EventDialog* d) {
        for (int c : cameras)
            d->cameraBox(c)->setChecked(true);
        d->setAutoGenerateName(false);
        d->setEventName(name);
        d->okButtonWidget()->click();
    });
    w->eventViewer()->newButtonWidget()->click();
    pm->incidentDesk()->setEventDialogHook(nullptr);
    if (pm->incidentDesk()->getIncidents().size() != before + 1)
        return nullptr;
    const quint64 id = pm->incidentDesk()->getIncidents().last()->id();
    // Looked up each time: an estimate may drop the incident.
    auto find = [this, id]() -> JXEvent* {
        for (JXEvent* e : pm->incidentDesk()->getIncidents())
            if (e->id() == id)
                return e;
        return nullptr;
    };
    if (waitForSize && !QTest::qWaitFor([&find] { JXEvent* e = find(); return !e || e->estimatedSize() > 0; }, 15000))
        return nullptr;
    JXEvent* e = find();
    return e && (!waitForSize || e->estimatedSize() > 0) ? e : nullptr;
}

void TestBackupDialog::runBackup(std::function<void(BackupWidget*)> inside)
{
    prompter->answerDialog([inside](QDialog* d) {
        auto* w = qobject_cast<BackupWidget*>(d);
        if (w)
            inside(w);
        return QDialog::Accepted;
    });
    pm->incidentDesk()->backup();
    QVERIFY(prompter->settled());
}

void TestBackupDialog::select(BackupWidget* w, const QList<int>& rows)
{
    QTreeWidget* tree = w->eventViewer()->tree();
    tree->clearSelection();
    for (int r : rows)
        tree->topLevelItem(r)->setSelected(true);
}

bool TestBackupDialog::waitDone()
{
    BackupDownloadManager* downloads = rig->backups;
    QObject* proxy = rig->recorders.at(0)->proxy;
    return QTest::qWaitFor(
        [downloads, proxy] {
            DownloadProgressWidget* w = downloads->window();
            return w && !w->isBusy() && w->incidentStatusText(proxy) == QStringLiteral("Done.   ");
        },
        30000);
}

QList<qint64> TestBackupDialog::requestedMasks() const
{
    QList<qint64> masks;
    for (const QStringList& t : rig->requests(0, QStringLiteral("backup_video_for_camera")))
        masks.append(t.value(2).toLongLong());
    return masks;
}

void TestBackupDialog::tinyIncidentIsReadyAndDownloads()
{
    bool checked = false;
    runBackup([&](BackupWidget* w) {
        QCOMPARE(w->windowTitle(), QStringLiteral("New Backup"));
        QCOMPARE(w->pathText()->text(), dir->path());
        QCOMPARE(w->sizeText()->text(), QStringLiteral("Estimated Backup Size: No incident selected"));
        QVERIFY(!w->backupButtonWidget()->isEnabled());
        QVERIFY(w->refreshButtonWidget()->isHidden());
        QVERIFY(w->eventViewer()->quitButtonWidget()->isHidden());

        // The recorder's estimate (5 KB) selects the new incident: ready, and
        // shown as one MB rather than nothing.
        JXEvent* gate = addIncident(w, {0, 1}, QStringLiteral("Gate"));
        QVERIFY(gate);
        QCOMPARE(gate->estimatedSize(), qint64(5));
        QTRY_COMPARE(w->sizeText()->text(), QStringLiteral("Estimated Backup Size: 1 MB"));
        QCOMPARE(w->statusText()->text(), QStringLiteral("Ready for backup"));
        QVERIFY(w->backupButtonWidget()->isEnabled());
        select(w, {});
        QCOMPARE(w->statusText()->text(), QStringLiteral("No incidents are selected for backup"));
        QVERIFY(!w->backupButtonWidget()->isEnabled());
        select(w, {0});
        QVERIFY(w->backupButtonWidget()->isEnabled());

        // Change: a cancelled choice keeps the folder, a chosen one replaces it.
        const QString chosen = dir->filePath(QStringLiteral("chosen"));
        QVERIFY(QDir().mkpath(chosen));
        prompter->answerFile(QString());
        w->changeButtonWidget()->click();
        QCOMPARE(w->pathText()->text(), dir->path());
        prompter->answerFile(chosen);
        w->changeButtonWidget()->click();
        QCOMPARE(w->pathText()->text(), chosen);
        QCOMPARE(prompter->titles().last(), QStringLiteral("Select New Backup Path"));

        w->backupButtonWidget()->click();
        QCOMPARE(w->statusText()->text(), QStringLiteral("Backup started!"));
        QVERIFY(!w->backupButtonWidget()->isEnabled());
        QVERIFY(w->isHidden());
        checked = true;
    });
    QVERIFY(checked);
    QVERIFY(!pm->incidentDesk()->getEventViewer());
    QVERIFY(waitDone());
    QCOMPARE(readFile(dir->filePath(QStringLiteral("chosen/Gate-NVR1-cam1.mp4"))), first);
    QCOMPARE(readFile(dir->filePath(QStringLiteral("chosen/Gate-NVR1-cam2.mp4"))), second);
    QCOMPARE(requestedMasks(), QList<qint64>{3});
}

// After Backup Now the download window is over the playback viewer and
// active, although the viewer became active again as New Backup closed.
void TestBackupDialog::downloadWindowComesToTheFront()
{
    QWidget* viewer = rig->viewer.get();
    QVERIFY(QTest::qWaitForWindowActive(viewer, 10000));
    runBackup([&](BackupWidget* w) {
        QVERIFY(addIncident(w, {0}, QStringLiteral("Gate")));
        QTRY_VERIFY_WITH_TIMEOUT(w->backupButtonWidget()->isEnabled(), 15000);
        w->backupButtonWidget()->click();
        // What the closing of the modal dialog does.
        viewer->raise();
        viewer->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), viewer);
    });
    DownloadProgressWidget* downloads = rig->backups->window();
    QVERIFY(downloads);
    QVERIFY(downloads->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), static_cast<QWidget*>(downloads), 10000);
    QVERIFY(waitDone());
    QVERIFY(downloads->isVisible());
}

void TestBackupDialog::refreshAfterAnUnknownEstimate()
{
    // The recorder cannot tell the size: the incident stays at 0 and Refresh
    // is offered; a refresh that brings a size makes it ready.
    TestRecorderQueries* queries = rig->recorders.at(0)->queries.get();
    queries->setEstimate(0, -1);
    bool checked = false;
    runBackup([&](BackupWidget* w) {
        const int asked = rig->requests(0, QStringLiteral("backup_estimate_size")).size();
        QVERIFY(addIncident(w, {0}, QStringLiteral("Gate"), false));
        QTRY_VERIFY(!w->refreshButtonWidget()->isHidden());
        QVERIFY(rig->requests(0, QStringLiteral("backup_estimate_size")).size() > asked);
        QCOMPARE(w->sizeText()->text(), QStringLiteral("Estimated Backup Size: 0 MB"));
        QVERIFY(!w->backupButtonWidget()->isEnabled());

        queries->setEstimate(0, 1200);
        w->refreshButtonWidget()->click();
        QVERIFY(!w->refreshButtonWidget()->isEnabled());
        QTRY_COMPARE(w->sizeText()->text(), QStringLiteral("Estimated Backup Size: 2 MB"));
        QVERIFY(w->refreshButtonWidget()->isHidden());
        QVERIFY(w->backupButtonWidget()->isEnabled());
        checked = true;
    });
    QVERIFY(checked);
}

void TestBackupDialog::existingFilesAndFreeSpace()
{
    bool checked = false;
    runBackup([&](BackupWidget* w) {
        JXEvent* gate = addIncident(w, {0, 1}, QStringLiteral("Gate"));
        QVERIFY(gate);
        // Camera 1's file of this span is already in the folder (the blank of
        // the camera name written as "_").
        const QString existing = gate->dvrName() + QStringLiteral("-Camera_1-") + BackupWidget::existingFileTag(*gate)
            + QStringLiteral(".mp4");
        QFile f(dir->filePath(existing));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();

        w->setFreeSpaceSource([](const QString&) { return qint64(1); });   // below the 5 KB estimate
        select(w, {0});
        // No to overwriting, then Cancel at the space question: nothing is
        // asked of the recorder and the dialog stays as it was.
        prompter->clear();
        prompter->answer(QMessageBox::No);
        prompter->answer(QMessageBox::Cancel);
        w->backupButtonWidget()->click();
        // Asked and not waited for: the second question follows the first's answer.
        QTRY_COMPARE(prompter->titles(), (QStringList{QStringLiteral("Backup file already exists"),
                                                      QStringLiteral("Insufficient Disk Space")}));
        QVERIFY(prompter->asked.at(0).text.contains(existing));
        QVERIFY(w->backupButtonWidget()->isEnabled());
        QCOMPARE(w->statusText()->text(), QStringLiteral("Ready for backup"));

        // Again, OK to the space question: only the camera without a file.
        prompter->answer(QMessageBox::No);
        prompter->answer(QMessageBox::Ok);
        w->backupButtonWidget()->click();
        QTRY_COMPARE(w->statusText()->text(), QStringLiteral("Backup started!"));
        checked = true;
    });
    QVERIFY(checked);
    QVERIFY(waitDone());
    QCOMPARE(requestedMasks(), QList<qint64>{2});   // the second camera only
}

void TestBackupDialog::estimateDuringQuestion()
{
    bool checked = false;
    runBackup([&](BackupWidget* w) {
        JXEvent* gate = addIncident(w, {0, 1}, QStringLiteral("Gate"));
        QVERIFY(gate);
        const QString existing = gate->dvrName() + QStringLiteral("-Camera_1-") + BackupWidget::existingFileTag(*gate)
            + QStringLiteral(".mp4");
        QFile f(dir->filePath(existing));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        select(w, {0});
        const int tag = IncidentDesk::estimateTag(gate);
        // An estimate of 0 arrives while "Backup file already exists" waits.
        prompter->duringMessage = [this, tag](const QString&) {
            prompter->duringMessage = nullptr;   // once
            pm->incidentDesk()->estimatedBackupSize(0, 0, {}, tag);
        };
        prompter->answer(QMessageBox::No);
        w->backupButtonWidget()->click();
        QTRY_VERIFY(pm->incidentDesk()->getIncidents().isEmpty());
        QVERIFY(prompter->titles().contains(QStringLiteral("Backup file already exists")));
        checked = true;
    });
    QVERIFY(checked);
}

void TestBackupDialog::noNewBackupWhileDownloadRuns()
{
    backup->holdContentAt(0, 10000);
    bool checked = false;
    runBackup([&](BackupWidget* w) {
        QVERIFY(addIncident(w, {0}, QStringLiteral("Gate")));
        w->backupButtonWidget()->click();
        checked = true;
    });
    QVERIFY(checked);
    DownloadProgressWidget* window = rig->backups->window();
    QVERIFY(window);
    QVERIFY(QTest::qWaitFor([window] { return window->isBusy(); }, 20000));

    prompter->clear();
    window->hide();
    pm->incidentDesk()->backup();   // refused: the download window comes to the front instead
    QVERIFY(prompter->titles().isEmpty());
    QVERIFY(window->isVisible());

    // A failure in the middle of the download ends the busy state: New
    // Backup opens again.
    QObject* proxy = rig->recorders.at(0)->proxy;
    backup->setFileDoneError(4);
    backup->releaseHold();
    QVERIFY(QTest::qWaitFor([&] { return window->reloadButton(proxy) && !window->reloadButton(proxy)->isHidden(); },
                            20000));
    QVERIFY(!window->isBusy());
    bool quit = false;
    runBackup([&](BackupWidget* w) {
        w->quitButtonWidget()->click();
        quit = w->result() == QDialog::Accepted;
    });
    QCOMPARE(prompter->titles(), QStringList{QStringLiteral("New Backup")});
    QVERIFY(quit);
}

QTEST_MAIN(TestBackupDialog)
#include "tst_backupdialog.moc"
