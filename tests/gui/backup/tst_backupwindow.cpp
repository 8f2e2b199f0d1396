// Incident records, backup file naming and the backup download window's
// rows, progress, status and user actions.
#include <QtTest>
#include <QLabel>
#include <QPushButton>
#include <QTimeZone>
#include <QTreeWidget>

#include "backup/backupdownloadmanager.h"
#include "backup/downloadprogresswidget.h"
#include "playback/incidents/jxevent.h"
#include "backup/pushbutton.h"
#include "scriptedprompter.h"
#include "base/zeloenum.h"

using namespace ZeloEnum;

// Each test gets its own ScriptedPrompter; the widget tests drive a DownloadProgressWidget
// directly, with a plain QObject as the recorder key.
class TestBackupWindow : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void incidentEquality();
    void cameraMasks();
    void sizesRoundUp();
    void filePrefix_data();
    void filePrefix();
    void recorderTimeUsesOffsetOfTheIncident();

    void progressAndDoneSizeTexts();
    void pauseResumeAndCancelQuestions();
    void cancelAllQuestion();
    void windowGoneWhileAsking_data();
    void windowGoneWhileAsking();
    void failureShowsReloadAndReloadReplacesRow();
    void rowsOfTwoIncidentsAndClearing();

private:
    ScriptedPrompter* prompter = nullptr;
};

void TestBackupWindow::init()
{
    prompter = new ScriptedPrompter;   // installs itself
}

void TestBackupWindow::cleanup()
{
    delete prompter;   // uninstalls itself
    prompter = nullptr;
}

// A failing QVERIFY here returns only from fill, but the failure is still recorded for the test.
// Names are "Cam N" per camera number, and the window is fixed at ten minutes.
static void fill(JXEvent& e, QList<int> cams, QString name, QString dvrName = QStringLiteral("NVR1"))
{
    quint64 mask = 0;
    QVERIFY(JXEvent::cameraMask(cams, mask));
    QStringList names;
    for (int c : cams)
        names << QStringLiteral("Cam %1").arg(c);
    e.set(cams.size(), 0, dvrName, cams, names, mask, name, QDateTime(QDate(2014, 6, 5), QTime(8, 0)),
          QDateTime(QDate(2014, 6, 5), QTime(8, 10)), false, 0);
}

void TestBackupWindow::incidentEquality()
{
    JXEvent a, b, c, d;
    fill(a, {0, 2}, QStringLiteral("Gate"));
    fill(b, {0, 2}, QStringLiteral("Gate "), QStringLiteral("Other NVR"));   // trimmed; recorder name ignored
    fill(c, {2, 0}, QStringLiteral("Gate"));
    fill(d, {0, 2}, QStringLiteral("gate"));
    QCOMPARE(b.name(), QStringLiteral("Gate"));
    QVERIFY(a == b);
    QVERIFY(a != c);   // same cameras, other order
    QVERIFY(a != d);   // names compare case-sensitively
    // Equal incidents still get different ids, so equality does not use the id.
    QVERIFY(a.id() != b.id());
    QCOMPARE(a.estimatedSize(), qint64(0));
}

void TestBackupWindow::cameraMasks()
{
    quint64 mask = 0;
    QVERIFY(JXEvent::cameraMask({0, 2}, mask));
    // Cameras 0 and 2 set bits 0 and 2: 1 + 4 = 5.
    QCOMPARE(mask, quint64(5));
    // Camera 31 is a plain bit, and 32 and above do not alias the low ones.
    QVERIFY(JXEvent::cameraMask({31}, mask));
    QCOMPARE(mask, quint64(1) << 31);
    // Bits up to 62 round-trip through the mask in ascending order.
    QVERIFY(JXEvent::cameraMask({0, 32, 62}, mask));
    QCOMPARE(JXEvent::camerasInMask(mask), (QList<int>{0, 32, 62}));
    int bad = 0;
    mask = 7;
    // Camera 63 is refused: bad reports it and the mask keeps its earlier value 7.
    QVERIFY(!JXEvent::cameraMask({1, 63}, mask, &bad));
    QCOMPARE(bad, 63);
    QCOMPARE(mask, quint64(7));
    // A negative camera number is refused too.
    QVERIFY(!JXEvent::cameraMask({-1}, mask, &bad));

    // Names follow the camera numbers, not the positions of set bits.
    JXEvent e;
    fill(e, {5, 1}, QStringLiteral("X"));
    QCOMPARE(e.cameraNameOf(1), QStringLiteral("Cam 1"));
    QCOMPARE(e.cameraNameOf(5), QStringLiteral("Cam 5"));
    QCOMPARE(e.cameraNameOf(3), QString());
}

void TestBackupWindow::sizesRoundUp()
{
    // Rounds KB up to whole MB of 1000 KB: 999 and 1000 give 1, 1001 gives 2, and 0 stays 0.
    QCOMPARE(JXEvent::kbToDisplayMb(0), qint64(0));
    QCOMPARE(JXEvent::kbToDisplayMb(1), qint64(1));
    QCOMPARE(JXEvent::kbToDisplayMb(999), qint64(1));
    QCOMPARE(JXEvent::kbToDisplayMb(1000), qint64(1));
    QCOMPARE(JXEvent::kbToDisplayMb(1001), qint64(2));
}

void TestBackupWindow::filePrefix_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("dvrName");
    QTest::addColumn<bool>("autoName");
    QTest::addColumn<QString>("prefix");   // relative to the folder; empty: refused
    // A generated name gives only the recorder name as prefix; path parts in either name are cut
    // to the last segment, and a name of only dots becomes "backup".
    QTest::newRow("typed name") << "Gate" << "Shop" << false << "Gate-Shop";
    QTest::newRow("generated name") << "Shop-01-x" << "Shop" << true << "Shop";
    QTest::newRow("separators in the incident") << "../../etc/x" << "Shop" << false << "x-Shop";
    QTest::newRow("recorder name is a path") << "Gate" << "/tmp/evil" << false << "Gate-evil";
    QTest::newRow("dots only") << ".." << ".." << false << "backup-backup";
}

void TestBackupWindow::filePrefix()
{
    QFETCH(QString, name);
    QFETCH(QString, dvrName);
    QFETCH(bool, autoName);
    QFETCH(QString, prefix);
    QTemporaryDir dir;
    BackupOrder r;
    r.name = name;
    r.dvrName = dvrName;
    r.autoName = autoName;
    // The "/sub/.." tail checks that the folder is cleaned: the prefix must sit directly in the
    // cleaned temporary folder.
    r.path = dir.path() + QStringLiteral("/sub/..");
    // Native separators are converted so the comparison also holds on Windows.
    const QString got = QDir::fromNativeSeparators(BackupDownloadManager::filePrefix(r));
    QCOMPARE(QFileInfo(got).absolutePath(), QDir::cleanPath(dir.path()));
    QCOMPARE(QFileInfo(got).fileName(), prefix);
}

void TestBackupWindow::recorderTimeUsesOffsetOfTheIncident()
{
    const QDateTime local(QDate(2014, 1, 5), QTime(8, 0), QTimeZone(7200));
    // local offset 7200 s, recorder offset 3600 s
    QCOMPARE(BackupDownloadManager::convertLocalToDVREpochTime(3600, local),
             local.toMSecsSinceEpoch() + 3600 * 1000);
    const QDateTime winter(QDate(2014, 1, 5), QTime(8, 0), QTimeZone(3600));
    QCOMPARE(BackupDownloadManager::convertLocalToDVREpochTime(0, winter), winter.toMSecsSinceEpoch() + 3600 * 1000);
    // Code 3 has its own text; 0, 7 and 10 get the generic one.
    QCOMPARE(BackupDownloadManager::getErrorCodeString(3), QStringLiteral("Backup time interval is Invalid.   "));
    for (int code : {0, 7, 10})
        QCOMPARE(BackupDownloadManager::getErrorCodeString(code), QStringLiteral("Internal error.   "));
}

void TestBackupWindow::progressAndDoneSizeTexts()
{
    DownloadProgressWidget w;
    QObject rec;
    // A 2500 KB total shows as 2 MB in the size text.
    QVERIFY(w.addIncidentWidget(&rec, QStringLiteral("Gate"), 2500));
    QCOMPARE(w.incidentSizeText(&rec), QStringLiteral("0 / 2 MB"));
    // A camera for an incident name that has no row is refused.
    QVERIFY(!w.addCameraWidget(&rec, QStringLiteral("Nope"), QStringLiteral("x.mp4"), 10));
    QVERIFY(w.addCameraWidget(&rec, QStringLiteral("Gate"), QStringLiteral("<b>a.mp4"), 2000));
    // The file name is HTML-escaped in the rich-text camera label.
    QVERIFY(w.cameraNameText(QStringLiteral("Gate")).endsWith(QStringLiteral("&lt;b&gt;a.mp4")));

    // Progress reported with a null recorder is ignored; only a real recorder makes the window
    // busy and enables cancel all.
    w.fileGenerationProgress(nullptr, 5);
    QVERIFY(!w.isBusy());
    w.fileGenerationProgress(&rec, 5);
    QVERIFY(w.isBusy() && w.cancelAllButtonWidget()->isEnabled());

    w.cameraDownloadProgress(&rec, QStringLiteral("Gate"), 600);
    w.cameraDownloadProgress(nullptr, QStringLiteral("Gate"), 700);   // only the bar
    w.cameraDownloadProgress(&rec, QString(), 600);                   // only the size text
    // The bar sums 600 + 700 = 1300 KB, while the size text sums 600 + 600 = 1200 KB, shown as 1
    // MB.
    QCOMPARE(w.cameraProgressValue(QStringLiteral("Gate")), 1300);
    QCOMPARE(w.incidentSizeText(&rec), QStringLiteral("1 / 2 MB"));
    // 1300 + 5000 would pass the camera's 2000 KB maximum.
    w.cameraDownloadProgress(&rec, QStringLiteral("Gate"), 5000);      // beyond the bar: stays
    QCOMPARE(w.cameraProgressValue(QStringLiteral("Gate")), 1300);

    w.updateCameraDownloadStatus(QStringLiteral("Gate"), DL_STATUS_DONE);
    QVERIFY(w.cameraNameText(QStringLiteral("Gate")).startsWith(QStringLiteral("<b>Downloaded: </b>")));
    w.updateIncidentDownloadStatus(&rec, DL_STATUS_DONE, QStringLiteral("Done.   "));
    // Marking the incident done shows the full total as downloaded.
    QCOMPARE(w.incidentSizeText(&rec), QStringLiteral("2 / 2 MB"));
    QCOMPARE(w.incidentStatusText(&rec), QStringLiteral("Done.   "));
    QVERIFY(!w.isDownloadInProgress(&rec));
    w.done();
    // done ends busy and disables cancel all, but the window stays visible.
    QVERIFY(!w.isBusy() && !w.cancelAllButtonWidget()->isEnabled() && w.isVisible());
}

void TestBackupWindow::pauseResumeAndCancelQuestions()
{
    DownloadProgressWidget w;
    QObject rec;
    QSignalSpy pauses(&w, &DownloadProgressWidget::pauseDownloadBackup);
    QSignalSpy cancels(&w, &DownloadProgressWidget::cancelBackupDownloadProgress);
    QVERIFY(w.addIncidentWidget(&rec, QStringLiteral("Gate"), 1000));
    QVERIFY(w.addCameraWidget(&rec, QStringLiteral("Gate"), QStringLiteral("a.mp4"), 1000));
    w.updateCameraDownloadStatus(QStringLiteral("Gate"), DL_STATUS_DOWNLOADING);
    w.updateIncidentDownloadStatus(&rec, DL_STATUS_DOWNLOADING, QStringLiteral("Downloading....   "));
    PushButton* pause = w.pauseButton(QStringLiteral("Gate"));
    QVERIFY(pause && !pause->isHidden());
    QVERIFY(!w.isIncidentDownloadPaused(&rec));
    // The row buttons' pictures are compiled in.
    for (const char* icon : {":/pauseDownload.png", ":/resumeDownload.png", ":/cancelDownload.png",
                             ":/reloadDownload.png"})
        QVERIFY2(!QPixmap(QString::fromLatin1(icon)).isNull(), icon);
    // Icons are rendered at 24 pixels and compared as ARGB32 images with the resource files, pixel
    // for pixel.
    auto image = [](const QIcon& icon) { return icon.pixmap(24).toImage().convertToFormat(QImage::Format_ARGB32); };
    auto picture = [](const char* name) {
        return QImage(QString::fromLatin1(name)).convertToFormat(QImage::Format_ARGB32);
    };
    QCOMPARE(image(pause->icon()), picture(":/pauseDownload.png"));

    pause->click();
    QCOMPARE(w.incidentStatusText(&rec), QStringLiteral("Paused.   "));
    QCOMPARE(pause->toolTip(), QStringLiteral("Resume download"));
    QCOMPARE(image(pause->icon()), picture(":/resumeDownload.png"));
    QVERIFY(w.isIncidentDownloadPaused(&rec));
    // Cancel answered No on a download the user paused: no signal, stays paused.
    prompter->answer(QMessageBox::No);
    w.cancelButton(QStringLiteral("Gate"))->click();
    QVERIFY(prompter->settled());
    // Still one signal: only the pause click was signalled.
    QCOMPARE(pauses.count(), 1);
    pause->click();
    QCOMPARE(w.incidentStatusText(&rec), QStringLiteral("Downloading....   "));
    QCOMPARE(pause->toolTip(), QStringLiteral("Pause download"));
    QCOMPARE(pauses.count(), 2);
    // The second argument is true for pause and false for resume.
    QCOMPARE(pauses.at(0).at(1).toBool(), true);
    QCOMPARE(pauses.at(1).at(1).toBool(), false);

    // On a running download: paused while asking, resumed on No.
    prompter->answer(QMessageBox::No);
    w.cancelButton(QStringLiteral("Gate"))->click();
    QVERIFY(prompter->settled());
    // Two more signals, paused while asking and resumed on No, the last one with false.
    QCOMPARE(pauses.count(), 4);
    QCOMPARE(pauses.at(3).at(1).toBool(), false);
    QVERIFY(w.cancelButton(QStringLiteral("Gate"))->isEnabled());
    QCOMPARE(cancels.count(), 0);
    prompter->answer(QMessageBox::Yes);
    w.cancelButton(QStringLiteral("Gate"))->click();
    QVERIFY(prompter->settled());
    QCOMPARE(cancels.count(), 1);
    // The cancel signal carries the recorder key of the row.
    QCOMPARE(cancels.at(0).at(0).value<QObject*>(), &rec);
    QCOMPARE(prompter->titles().last(), QStringLiteral("Cancel download"));
}

void TestBackupWindow::cancelAllQuestion()
{
    DownloadProgressWidget w;
    QObject rec;
    QSignalSpy pauseAll(&w, &DownloadProgressWidget::pauseAllDownloadBackup);
    QSignalSpy cancelAll(&w, &DownloadProgressWidget::cancelAllBackupDownloadProgress);
    QVERIFY(w.addIncidentWidget(&rec, QStringLiteral("Gate"), 1000));
    w.fileGenerationProgress(&rec, 10);
    prompter->answer(QMessageBox::No);
    w.cancelAllButtonWidget()->click();
    QVERIFY(prompter->settled());
    // No gives two pause-all signals: pause while asking, then resume.
    QCOMPARE(pauseAll.count(), 2);
    QVERIFY(w.cancelAllButtonWidget()->isEnabled());
    prompter->answer(QMessageBox::Yes);
    w.cancelAllButtonWidget()->click();
    QVERIFY(prompter->settled());
    QCOMPARE(cancelAll.count(), 1);
    // After Yes cancel all is disabled, so it can't be pressed twice.
    QVERIFY(!w.cancelAllButtonWidget()->isEnabled());
    // Yes while nothing is busy: no cancel signal.
    w.done();
    w.cancelBackupDownloadPressed();
    QVERIFY(prompter->settled());
    QCOMPARE(cancelAll.count(), 1);
}

// The window deleted (its recorder went) while a cancel question is up:
// the answer goes nowhere and nothing is signalled.
void TestBackupWindow::windowGoneWhileAsking_data()
{
    QTest::addColumn<bool>("all");
    QTest::newRow("one incident") << false;
    QTest::newRow("every download") << true;
}

void TestBackupWindow::windowGoneWhileAsking()
{
    QFETCH(bool, all);
    auto* w = new DownloadProgressWidget;
    QObject rec;
    QVERIFY(w->addIncidentWidget(&rec, QStringLiteral("Gate"), 1000));
    QVERIFY(w->addCameraWidget(&rec, QStringLiteral("Gate"), QStringLiteral("a.mp4"), 1000));
    w->updateCameraDownloadStatus(QStringLiteral("Gate"), DL_STATUS_DOWNLOADING);
    w->fileGenerationProgress(&rec, 10);
    QVERIFY(w->cancelButton(QStringLiteral("Gate")));
    QSignalSpy pauses(w, &DownloadProgressWidget::pauseDownloadBackup);
    QSignalSpy pauseAll(w, &DownloadProgressWidget::pauseAllDownloadBackup);
    QSignalSpy cancels(w, &DownloadProgressWidget::cancelBackupDownloadProgress);
    QSignalSpy cancelAll(w, &DownloadProgressWidget::cancelAllBackupDownloadProgress);
    // Runs while the question is up; deleting the widget and nulling w through the captured
    // reference lets the checks below see that it is gone.
    prompter->whileUp = [&w](const ScriptedPrompter::Prompt&) {
        delete w;
        w = nullptr;
    };
    prompter->answer(QMessageBox::Yes);
    if (all)
        w->cancelAllButtonWidget()->click();
    else
        w->cancelButton(QStringLiteral("Gate"))->click();
    QVERIFY(prompter->settled());
    prompter->whileUp = nullptr;
    QVERIFY(!w);
    QCOMPARE(prompter->titles(), QStringList{QStringLiteral("Cancel download")});
    QCOMPARE(pauses.count() + pauseAll.count(), 1);   // paused while asking only
    QCOMPARE(cancels.count() + cancelAll.count(), 0);
}

void TestBackupWindow::failureShowsReloadAndReloadReplacesRow()
{
    DownloadProgressWidget w;
    QObject rec;
    QSignalSpy reloads(&w, &DownloadProgressWidget::reloadIncidentDownload);
    QVERIFY(w.addIncidentWidget(&rec, QStringLiteral("Gate"), 3000));
    QVERIFY(w.addCameraWidget(&rec, QStringLiteral("Gate"), QStringLiteral("a.mp4"), 1000));
    w.updateIncidentDownloadStatus(&rec, DL_STATUS_DOWNLOADING, QStringLiteral("Downloading....   "));
    w.updateCameraDownloadStatus(QStringLiteral("Gate"), DL_STATUS_FAILED);
    w.updateIncidentDownloadStatus(&rec, DL_STATUS_FAILED, QStringLiteral("Network error.   "));
    QVERIFY(!w.isDownloadInProgress(&rec));
    QPointer<PushButton> reload = w.reloadButton(&rec);
    QVERIFY(reload && !reload->isHidden());
    // After a failure the pause button is hidden and reload is shown in its place.
    QVERIFY(w.pauseButton(QStringLiteral("Gate"))->isHidden());

    // The click deletes the button's own row: only after the click returns.
    reload->click();
    QVERIFY(reload);
    QCOMPARE(reloads.count(), 0);
    // The signal is emitted later from the event loop, which QTRY_COMPARE spins; by then the row
    // and its camera labels are gone.
    QTRY_COMPARE(reloads.count(), 1);
    QVERIFY(!reload);
    QCOMPARE(w.tree()->topLevelItemCount(), 0);
    QCOMPARE(w.cameraNameText(QStringLiteral("Gate")), QString());
    QVERIFY(w.addIncidentWidget(&rec, QStringLiteral("Gate"), 3000));
    // A re-added incident starts again with the status text of file generation.
    QCOMPARE(w.incidentStatusText(&rec), QStringLiteral("Generating files to download...   "));
}

void TestBackupWindow::rowsOfTwoIncidentsAndClearing()
{
    auto* w = new DownloadProgressWidget;
    QObject rec;
    QVERIFY(w->addIncidentWidget(&rec, QStringLiteral("A"), 1000));
    QVERIFY(w->addCameraWidget(&rec, QStringLiteral("A"), QStringLiteral("a1.mp4"), 500));
    QVERIFY(w->addCameraWidget(&rec, QStringLiteral("A"), QStringLiteral("a2.mp4"), 500));
    w->updateIncidentDownloadStatus(&rec, DL_STATUS_DONE, QStringLiteral("Done.   "));
    QVERIFY(w->addIncidentWidget(&rec, QStringLiteral("B"), 4000));
    QVERIFY(w->addCameraWidget(&rec, QStringLiteral("B"), QStringLiteral("b1.mp4"), 500));
    w->updateIncidentDownloadStatus(&rec, DL_STATUS_CANCELLED, QStringLiteral("Cancelled.   "));
    QCOMPARE(w->tree()->topLevelItemCount(), 2);
    // Two camera files in A give four child items.
    QCOMPARE(w->tree()->topLevelItem(0)->childCount(), 4);
    // Row A keeps its own status label, while the per-recorder status reports the latest incident,
    // B.
    auto* firstStatus = w->tree()->itemWidget(w->tree()->topLevelItem(0), 1)->findChild<QLabel*>();
    QCOMPARE(firstStatus->text(), QStringLiteral("Done.   "));
    QCOMPARE(w->incidentStatusText(&rec), QStringLiteral("Cancelled.   "));

    // Removing B leaves A current again, its widgets intact.
    w->removeIncidentCameraWidgets(&rec, QStringLiteral("B"));
    QCOMPARE(w->incidentStatusText(&rec), QStringLiteral("Done.   "));
    QCOMPARE(w->tree()->topLevelItemCount(), 1);
    // Removing a name that has no row changes nothing.
    w->removeIncidentCameraWidgets(&rec, QStringLiteral("none"));
    QCOMPARE(w->tree()->topLevelItemCount(), 1);

    w->clearIncidentCameraWidgets();
    // Clearing a second time is harmless.
    w->clearIncidentCameraWidgets();
    QCOMPARE(w->tree()->topLevelItemCount(), 0);
    // With no rows left, cancel all is disabled.
    QVERIFY(!w->cancelAllButtonWidget()->isEnabled());
    QVERIFY(w->addIncidentWidget(&rec, QStringLiteral("C"), 1000));
    QVERIFY(w->addCameraWidget(&rec, QStringLiteral("C"), QStringLiteral("c.mp4"), 500));
    delete w;   // rows left at destruction go once (the sanitizer build checks)
}

QTEST_MAIN(TestBackupWindow)
#include "tst_backupwindow.moc"
