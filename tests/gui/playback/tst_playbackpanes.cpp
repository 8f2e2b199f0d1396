/*
 * Exercises the playback viewer's panes one widget at a time, with no recorder behind them. Each
 * slot builds a tool bar, layout selector, day calendar, snapshot dialog or display on its own,
 * drives it through its buttons and setters, and reads the result through QSignalSpy or the
 * widget's getters. Answers to boxes and folder choices are scripted on a ScriptedPrompter, and
 * the titles it records are compared in order. The last slots delete a manager or dialog from
 * inside its own notice to check that nothing touches the deleted object afterwards.
 */
#include <QtTest>
#include <QTextDocument>

#include <QApplication>
#include <QDateEdit>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QTimer>

#include "playback/dayselector.h"
#include "recorders/dvrtreewidgetmanager.h"
#include "live/layout.h"
#include "playback/playbackdisplay.h"
#include "playback/layoutselector.h"
#include "playback/pbtoolbar.h"
#include "playback/playbackmanager.h"
#include "scriptedprompter.h"
#include "playback/snapshot.h"

// The playback viewer's tool bar, layout selector, day calendar and snapshot dialog.
class TstPlaybackPanes : public QObject
{
    Q_OBJECT

    static ZeloRecordedDays daysBack(std::initializer_list<int> marked)
    {
        // Each entry counts days back from today, so {3, 10} marks the dates three and ten days
        // ago.
        ZeloRecordedDays days;
        for (int i : marked)
            days.insert(QDate::currentDate().addDays(-i));
        return days;
    }

    static QPixmap testPicture()
    {
        // A 64x48 dark blue picture with a yellow top-left quarter, so one pixel can show whether
        // colour survives a JPEG round trip.
        QPixmap pixmap(64, 48);
        pixmap.fill(Qt::darkBlue);
        QPainter p(&pixmap);
        p.fillRect(0, 0, 32, 24, Qt::yellow);
        return pixmap;
    }

private slots:
    // The five buttons are clicked in list order, and the spy must hold exactly one PBOperation
    // per click, each carrying that button's code in the same order.
    void toolbarButtonsEmitTheirCodes()
    {
        PBToolbar bar;
        QSignalSpy ops(&bar, &PBToolbar::PBOperation);
        const QList<QPair<QPushButton*, int>> buttons = {
            {bar.rewindButton(), PBOP_REWIND},           {bar.playButton(), PBOP_PLAY},
            {bar.pauseButton(), PBOP_PAUSE},             {bar.fastForwardButton(), PBOP_FAST_FORWARD},
            {bar.stepForwardButton(), PBOP_STEP_FORWARD}};
        for (const auto& b : buttons)
            b.first->click();
        QCOMPARE(ops.count(), buttons.size());
        for (int i = 0; i < buttons.size(); ++i)
            QCOMPARE(ops.at(i).at(0).toInt(), buttons.at(i).second);
        QVERIFY(bar.stepBackButton()->isHidden());

        // Incidents and backup are offered; snapshot waits for 1x1.
        QVERIFY(bar.incidentsButton()->isEnabled());
        QVERIFY(bar.backupButton()->isEnabled());
        // Snapshot starts disabled, and its tooltip tells the user why while it stays off.
        QVERIFY(!bar.snapshotButton()->isEnabled());
        QSignalSpy snaps(&bar, &PBToolbar::snapShot);
        bar.setEnableSnapshot(true);
        QCOMPARE(bar.snapshotButton()->toolTip(), QString("Snapshot"));
        bar.snapshotButton()->click();
        QCOMPARE(snaps.count(), 1);
        bar.setEnableSnapshot(false);
        QCOMPARE(bar.snapshotButton()->toolTip(), QString("Use '1x1' for Snapshots"));
        // Before any time is shown, the clock label holds a single space.
        QCOMPARE(bar.clockLabel()->text(), QString(" "));
    }

    void goReadsTheFieldsWithinTheRecordedRange()
    {
        PBToolbar bar;
        QSignalSpy go(&bar, &PBToolbar::goTo);
        // setCurrentDateTime only fills the fields; Go then emits them as six ints, from year to
        // second.
        bar.setCurrentDateTime(QDateTime(QDate(2014, 3, 5), QTime(13, 45, 10)));
        QCOMPARE(go.count(), 0);   // showing a time moves nothing
        bar.goButton()->click();
        QCOMPARE(go.count(), 1);
        QCOMPARE(go.at(0), QList<QVariant>({2014, 3, 5, 13, 45, 10}));

        // With a range of 1 to 10 March, a date of 1 April is clamped to 10 March and 1 January to
        // 1 March; clearDateRange lifts the clamp.
        bar.setBeginDateTime(QDateTime(QDate(2014, 3, 1), QTime(0, 0)));
        bar.setEndDateTime(QDateTime(QDate(2014, 3, 10), QTime(23, 59, 59)));
        bar.dateEdit()->setDate(QDate(2014, 4, 1));
        QCOMPARE(bar.dateEdit()->date(), QDate(2014, 3, 10));
        bar.dateEdit()->setDate(QDate(2014, 1, 1));
        QCOMPARE(bar.dateEdit()->date(), QDate(2014, 3, 1));
        bar.clearDateRange();
        bar.dateEdit()->setDate(QDate(2014, 1, 1));
        QCOMPARE(bar.dateEdit()->date(), QDate(2014, 1, 1));
    }

    void layoutSelectorButtons()
    {
        LayoutSelector selector;
        QSignalSpy layouts(&selector, &LayoutSelector::selectedLayout);
        QSignalSpy all(&selector, &LayoutSelector::playbackAll);
        // Buttons 0 to 5 emit selectedLayout with 1 to 6, and the seventh button emits playbackAll
        // only.
        for (int i = 0; i < 7; ++i)
            selector.button(i)->click();
        QCOMPARE(layouts.count(), 6);
        for (int i = 0; i < 6; ++i)
            QCOMPARE(layouts.at(i).at(0).toInt(), i + 1);
        QCOMPARE(all.count(), 1);
        QCOMPARE(selector.button(6)->toolTip(), QString("Playback all cameras"));
    }

    void calendarMarksRecordedDaysAndClampsItsRange()
    {
        DaySelector cal;
        const QDate today = QDate::currentDate();

        // Marks at -3 and -10 make the range run from -10 to -3, so today falls outside it and the
        // selection moves to the latest day.
        cal.setVideoAvailableDays(daysBack({3, 10}), false);
        QCOMPARE(cal.latestRecordedDay(), today.addDays(-3));
        QCOMPARE(cal.earliestRecordedDay(), today.addDays(-10));
        QCOMPARE(cal.maximumDate(), today.addDays(-3));
        QCOMPARE(cal.minimumDate(), today.addDays(-10));
        QVERIFY(cal.isMarked(today.addDays(-3)));
        QVERIFY(cal.isMarked(today.addDays(-10)));
        QVERIFY(!cal.isMarked(today.addDays(-5)));
        QCOMPARE(cal.selectedDate(), today.addDays(-3));   // today lies outside: clamped
        cal.setSelectedDate(today.addDays(-5));             // unmarked days inside stay selectable
        QCOMPARE(cal.selectedDate(), today.addDays(-5));

        // New days clear the earlier marks; today can be the latest.
        cal.setVideoAvailableDays(daysBack({0}), true);
        // The second set replaces the first instead of adding to it.
        QVERIFY(!cal.isMarked(today.addDays(-10)));
        QVERIFY(cal.isMarked(today));
        QCOMPARE(cal.latestRecordedDay(), today);
        QCOMPARE(cal.selectedDate(), today);

        // No recorded day leaves the range open.
        const QDate openMin = DaySelector().minimumDate();
        const QDate openMax = DaySelector().maximumDate();
        // An empty set must restore the default range of a fresh DaySelector, and no day may stay
        // marked.
        cal.setVideoAvailableDays(ZeloRecordedDays(), false);
        QVERIFY(!cal.isMarked(today));
        QVERIFY(!cal.isMarked(today.addDays(-1)));
        QVERIFY(!cal.latestRecordedDay().isValid());
        QVERIFY(!cal.earliestRecordedDay().isValid());
        QCOMPARE(cal.minimumDate(), openMin);
        QCOMPARE(cal.maximumDate(), openMax);
        QVERIFY(cal.minimumDate() <= cal.maximumDate());

        cal.setVideoAvailableDays(daysBack({2}), false);
        // Today is clamped to the only marked day, two days back.
        cal.setInitialState();   // selects today, clamped into the range
        QCOMPARE(cal.selectedDate(), today.addDays(-2));
        cal.setVideoAvailableDays(ZeloRecordedDays(), false);   // the marks go with the last recorder
        QVERIFY(!cal.isMarked(today.addDays(-2)));
    }

    void snapshotNameIsCleaned_data()
    {
        // The rows show that the nine characters and both separators are removed before leading
        // dots are stripped: "../../etc/NVR\Cam" loses its slashes to become "....etcNVRCam" and
        // then "etcNVRCam", and "..." ends empty.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("clean");
        QTest::newRow("plain") << "Front NVR_Door 1_05_03_2014_13_45_10_000" << "Front NVR_Door 1_05_03_2014_13_45_10_000";
        QTest::newRow("separators") << "../../etc/NVR\\Cam" << "etcNVRCam";
        QTest::newRow("nine characters") << "a\\b/c:d*e?f\"g<h>i|j" << "abcdefghij";
        QTest::newRow("leading dots") << "...hidden.name" << "hidden.name";
        QTest::newRow("only dots") << "..." << "";
    }
    void snapshotNameIsCleaned()
    {
        QFETCH(QString, name);
        QFETCH(QString, clean);
        // safeFileName is checked by itself here, apart from the dialog that uses it.
        QCOMPARE(Snapshot::safeFileName(name), clean);
    }

    void snapshotSavesAJpegInsideTheFolder()
    {
        ScriptedPrompter prompter;
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QPixmap pixmap = testPicture();

        Snapshot dialog;
        // The recorder's names try to climb out of the folder.
        dialog.updateImage(&pixmap, "../../NVR/1_Cam:1_05_03_2014_13_45_10_000");
        QCOMPARE(dialog.nameEdit()->text(), QString("NVR1_Cam1_05_03_2014_13_45_10_000"));
        // The folder is chosen with a trailing slash, which the saved path must not double.
        prompter.answerFile(dir.path() + "/");
        dialog.changeButton()->click();
        QCOMPARE(dialog.folderLabel()->text(), dir.path() + "/");

        dialog.saveButton()->click();
        const QString path = dir.path() + "/NVR1_Cam1_05_03_2014_13_45_10_000.jpg";
        QCOMPARE(dialog.savedPath(), path);   // no double separator
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Choosing the folder and saving each raise exactly one prompt, in this order.
        QCOMPARE(prompter.titles(), QStringList({"Select New Save Path", "Snapshot Saved"}));
        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        const QImage decoded = reader.read();
        // The decoded file keeps the 64x48 size of the picture.
        QCOMPARE(decoded.size(), pixmap.size());
        QVERIFY(qAbs(qRed(decoded.pixel(5, 5)) - 255) < 40);   // the yellow corner survived

        // Saving again: No keeps the file and the dialog open; Yes overwrites.
        Snapshot again;
        again.updateImage(&pixmap, "NVR1_Cam1_05_03_2014_13_45_10_000");
        // This time the folder has no trailing slash, so the dialog must add one itself.
        prompter.answerFile(dir.path());
        again.changeButton()->click();
        prompter.clear();
        // Shrinking the file to 10 bytes makes any overwrite visible through its size.
        QFile::resize(path, 10);
        // Answering No must leave the file at 10 bytes and the dialog rejected.
        prompter.answer(QMessageBox::No);
        again.saveButton()->click();
        QCOMPARE(prompter.titles(), QStringList({"Snapshot image already exists"}));
        QCOMPARE(QFileInfo(path).size(), qint64(10));
        QCOMPARE(again.result(), int(QDialog::Rejected));
        prompter.answer(QMessageBox::Yes);
        again.saveButton()->click();
        QVERIFY(prompter.settled());
        QVERIFY(QFileInfo(path).size() > 10);
        QCOMPARE(again.result(), int(QDialog::Accepted));
    }

    void snapshotRefusesBadNamesAndMissingPictures()
    {
        ScriptedPrompter prompter;
        QTemporaryDir dir;
        Snapshot dialog;
        prompter.answerFile(dir.path());
        dialog.changeButton()->click();
        prompter.clear();

        // No picture yet: nothing is written.
        dialog.saveButton()->click();
        // With no picture, saving prompts once and writes nothing to the folder.
        QCOMPARE(prompter.titles(), QStringList({"Snapshot Error"}));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 0);

        // A typed slash is refused once and removed.
        prompter.clear();
        dialog.nameEdit()->clear();
        // The slash arrives as a keystroke: the box is raised once and the edit keeps only "ab".
        QTest::keyClicks(dialog.nameEdit(), "a/b");
        QCOMPARE(dialog.nameEdit()->text(), QString("ab"));
        QCOMPARE(prompter.titles(), QStringList({"Snapshot File Name error"}));
        // As the box shows it (rich text, for its line break): every refused
        // character is listed, "<" and ">" included.
        const QString shown = prompter.asked.at(0).text;
        // The text is rich text, so QTextDocument turns it into plain text, and simplified folds
        // the line break into a space before the compare.
        QVERIFY(Qt::mightBeRichText(shown));
        QTextDocument page;
        page.setHtml(shown);
        QCOMPARE(page.toPlainText().simplified(),
                 QString("Snapshot file name cannot contain any of the following characters: \\ / : * ? \" < > |"));

        // An emptied name is saved under the name last proposed.
        const QPixmap pixmap = testPicture();
        dialog.updateImage(&pixmap, "NVR_Cam_01_01_2020_00_00_00_000");
        dialog.nameEdit()->clear();
        prompter.clear();
        dialog.saveButton()->click();
        // The name field is empty, yet the file is written under the name last proposed by
        // updateImage.
        QVERIFY(QFileInfo::exists(dir.path() + "/NVR_Cam_01_01_2020_00_00_00_000.jpg"));
    }

    // Whatever is deleted while its notice is up is not touched afterwards
    // (the sanitizer build reports a write into the freed manager; the plain
    // build sees the snapshot saved by a dialog that no longer exists).
    void nothingIsTouchedAfterItWentDuringANotice()
    {
        ScriptedPrompter prompter;
        DvrTreeWidgetManager devices;
        // The manager is held through a QPointer so the test can tell that the callback deleted
        // it.
        QPointer<PlaybackManager> manager = new PlaybackManager;
        manager->setDvrTreeWidgetManager(&devices);
        // The callback runs while the "No Cameras" notice is up and deletes the manager before
        // playbackAll returns.
        prompter.duringMessage = [&](const QString&) { delete manager.data(); };
        manager->playbackAll();
        QVERIFY(prompter.settled());
        QVERIFY(!manager);
        QCOMPARE(prompter.titles(), QStringList({"No Cameras"}));

        QTemporaryDir dir;
        const QString path = dir.path() + "/taken.jpg";
        // A three-byte file with the proposed name makes the save ask before overwriting, and
        // keeping the size at 3 proves nothing was written.
        QFile taken(path);
        QVERIFY(taken.open(QIODevice::WriteOnly));
        taken.write("old");
        taken.close();
        const QPixmap pixmap = testPicture();
        QPointer<Snapshot> dialog = new Snapshot;
        dialog->updateImage(&pixmap, "taken");
        prompter.duringMessage = nullptr;
        prompter.answerFile(dir.path());
        dialog->changeButton()->click();
        prompter.clear();
        // The dialog is deleted inside its own overwrite question, even though the scripted answer
        // is Yes.
        prompter.duringMessage = [&](const QString&) { delete dialog.data(); };
        prompter.answer(QMessageBox::Yes);
        dialog->saveButton()->click();
        QVERIFY(prompter.settled());
        QVERIFY(!dialog);
        QCOMPARE(prompter.titles(), QStringList({"Snapshot image already exists"}));
        QCOMPARE(QFileInfo(path).size(), qint64(3));
    }

    // The same with the real prompter: the snapshot deleted while its real
    // "already exists" box is up takes the box with it, and nothing is freed
    // twice or saved.
    void snapshotGoneDuringTheRealQuestion()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + "/taken.jpg";
        QFile taken(path);
        QVERIFY(taken.open(QIODevice::WriteOnly));
        taken.write("old");
        taken.close();
        const QPixmap pixmap = testPicture();
        QPointer<Snapshot> dialog = new Snapshot;
        dialog->updateImage(&pixmap, "taken");
        {
            // The scripted prompter lives only for the folder choice; once it leaves this scope,
            // the save below raises a real QMessageBox.
            ScriptedPrompter prompter;
            prompter.answerFile(dir.path());
            dialog->changeButton()->click();
        }
        dialog->show();
        bool sawQuestion = false;
        QTimer poll;
        // Every 10 ms the timer looks for an active modal message box, records whether its title
        // is the overwrite question, and deletes the dialog; the QPointer check keeps it from
        // deleting twice.
        connect(&poll, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box && dialog) {
                sawQuestion = box->windowTitle() == "Snapshot image already exists";
                delete dialog.data();
            }
        });
        poll.start(10);
        // The click blocks in the box's own event loop, and the timer fires from there.
        dialog->saveButton()->click();
        // QTRY_VERIFY keeps the event loop running until the timer has seen the box.
        QTRY_VERIFY(sawQuestion);
        QVERIFY(!dialog);
        QCOMPARE(QFileInfo(path).size(), qint64(3));
    }

    // Tile queries outside the grid answer as for an empty tile. (The
    // display's menu: tst_tilemenu.)
    void displayAnswersForTilesOutsideTheGrid_data()
    {
        QTest::addColumn<int>("grid");
        for (int d = 1; d <= 3; ++d)
            QTest::newRow(qPrintable(QStringLiteral("%1x%1").arg(d))) << d;
    }
    void displayAnswersForTilesOutsideTheGrid()
    {
        QFETCH(int, grid);
        PlaybackDisplay display(nullptr);
        display.setSelectedLayout(grid);
        QCOMPARE(display.currentGrid(), display.grid(grid));
        // grid*grid is one past the last tile (4 for 2x2), and -1 lies before the first; both
        // answer with an empty CameraKey.
        QCOMPARE(display.getCameraKey(grid * grid), CameraKey());
        QCOMPARE(display.getCameraKey(-1), CameraKey());
        QVERIFY(display.getTilePixmap(99).isNull());
        // Tile 99 lies outside every grid tested, so there is no picture and no activity data.
        QVERIFY(!display.getActivityGraphData(99, 7200, QDateTime::currentDateTime()));
        QList<int> empty;
        // With nothing placed, every tile counts as empty: 9 for 3x3.
        QCOMPARE(display.getEmptyTiles(empty), grid * grid);
    }
};

// QTEST_MAIN builds the application object that the widgets need, then runs each private slot in
// turn.
QTEST_MAIN(TstPlaybackPanes)
#include "tst_playbackpanes.moc"
