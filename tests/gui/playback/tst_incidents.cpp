// The incident list and the playback manager's incidents against the test
// recorder: automatic names, duplicates, estimates in the list, incidents
// dropped or narrowed by their estimate, and edits and deletes while
// estimates are on their way.
#include <QtTest>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <functional>
#include <memory>

#include "playback/activity/activityrequests.h"
#include "playback/incidents/eventdialog.h"
#include "playback/incidents/eventviewer.h"
#include "playback/incidents/eventviewerdialog.h"
#include "playback/incidents/jxevent.h"
#include "playback/incidents/incidentdesk.h"
#include "playbackrig.h"
#include "scriptedprompter.h"

namespace {

std::unique_ptr<JXEvent> incident(const QString& name, QList<int> cameras, qint64 sizeKB)
{
    auto e = std::make_unique<JXEvent>();
    QStringList names;
    for (int n : cameras)
        names << QStringLiteral("Camera %1").arg(n + 1);
    quint64 mask = 0;
    JXEvent::cameraMask(cameras, mask);
    const QDateTime start(QDate(2014, 6, 5), QTime(8, 0));
    e->set(cameras.size(), 0, QStringLiteral("NVR1"), cameras, names, mask, name, start, start.addSecs(600), false,
           sizeKB);
    return e;
}

QStringList topNames(QTreeWidget* tree)
{
    QStringList names;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        names << tree->topLevelItem(i)->text(EventViewer::NameColumn);
    return names;
}

// The estimate of incident `i`; -1 while the list is shorter.
qint64 sizeAt(PlaybackManager* pm, int i)
{
    const JXEvent* e = pm->incidentDesk()->getIncidents().value(i);
    return e ? e->estimatedSize() : -1;
}

QStringList incidentNames(PlaybackManager* pm)
{
    QStringList names;
    for (const JXEvent* e : pm->incidentDesk()->getIncidents())
        names << e->name();
    return names;
}

} // namespace

class TestIncidents : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { PlaybackRig::initOnce(); }
    void init() { prompter = new ScriptedPrompter; }
    void cleanup()
    {
        delete prompter;
        prompter = nullptr;
    }

    void listRowsAndSelection();
    void backupSizes_data();
    void backupSizes();
    void noRecorderForBackup();
    void newIncidentsEstimatesAndDuplicates();
    void estimateDropsOrNarrows();
    void editAndDeleteWhileEstimatesAreOutstanding();
    void editorIsNotWaitedFor();

private:
    // Runs the Incident Viewer of `pm`; `work` drives the list while it is open.
    void runList(PlaybackManager* pm, std::function<void(EventViewer*)> work);
    // Clicks New; the editor checks `boxes`, takes `name` when given, and OK.
    static void addIncident(PlaybackManager* pm, EventViewer* viewer, QList<int> boxes, QString name = {});
    static void selectRows(EventViewer* viewer, QList<int> rows);
    ScriptedPrompter* prompter = nullptr;
};

void TestIncidents::runList(PlaybackManager* pm, std::function<void(EventViewer*)> work)
{
    prompter->answerDialog([this, work](QDialog* d) {
        auto* dialog = qobject_cast<EventViewerDialog*>(d);
        if (!dialog)
            return int(QDialog::Rejected);
        prompter->clear();   // the list itself was asked
        work(dialog->eventViewer());
        return int(QDialog::Accepted);
    });
    pm->incidentDesk()->showEvents();
    QVERIFY(prompter->settled());
    QCOMPARE(pm->incidentDesk()->getEventViewer(), nullptr);
}

void TestIncidents::addIncident(PlaybackManager* pm, EventViewer* viewer, QList<int> boxes, QString name)
{
    pm->incidentDesk()->setEventDialogHook([boxes, name](EventDialog* editor) {
        for (int b : boxes)
            editor->cameraBox(b)->setChecked(true);
        if (!name.isNull()) {
            editor->autoNameBox()->setChecked(false);
            editor->nameField()->setText(name);
            editor->setEventName(name);
        }
        editor->okButtonWidget()->click();
    });
    viewer->newButtonWidget()->click();
    pm->incidentDesk()->setEventDialogHook(nullptr);
}

void TestIncidents::selectRows(EventViewer* viewer, QList<int> rows)
{
    viewer->tree()->clearSelection();
    for (int r : rows)
        viewer->tree()->topLevelItem(r)->setSelected(true);
}

void TestIncidents::listRowsAndSelection()
{
    EventViewer viewer;
    QVERIFY(viewer.init());
    QVERIFY(viewer.showEvents({}));
    QCOMPARE(viewer.tree()->headerItem()->text(0), QStringLiteral("No Incidents To Display"));
    QVERIFY(!viewer.editButtonWidget()->isEnabled() && !viewer.deleteButtonWidget()->isEnabled());

    auto a = incident(QStringLiteral("A"), {0, 3}, 2500);
    auto b = incident(QStringLiteral("B"), {1, 2}, 0);
    auto c = incident(QStringLiteral("C"), {}, 10);
    QVERIFY(viewer.showEvents({a.get(), b.get(), c.get()}));
    QTreeWidget* tree = viewer.tree();
    QCOMPARE(tree->headerItem()->text(0), QStringLiteral("Incidents"));
    QCOMPARE(topNames(tree), QStringList({"A", "B", "C"}));
    QTreeWidgetItem* second = tree->topLevelItem(1);
    QCOMPARE(second->childCount(), 5);
    QCOMPARE(second->child(0)->text(0), QStringLiteral("NVR: NVR1"));
    QCOMPARE(second->child(2)->text(0), QStringLiteral("Camera 3"));
    QCOMPARE(second->child(3)->text(0), QStringLiteral("Start Time: June 5 2014 08:00:00"));
    QCOMPARE(second->child(2)->type(), 2 * 10000 + EventViewer::CameraRow);
    QCOMPARE(tree->topLevelItem(2)->childCount(), 3);   // no cameras: recorder, start, end
    QCOMPARE(tree->topLevelItem(0)->text(EventViewer::SizeColumn), QStringLiteral("3 MB"));

    // A click on a camera line selects the whole incident, and only it.
    second->child(2)->setSelected(true);
    QList<int> selected;
    viewer.getSelectedEvents(selected);
    QCOMPARE(selected, QList<int>({1}));
    QCOMPARE(tree->selectedItems().size(), 1);
    QVERIFY(viewer.editButtonWidget()->isEnabled() && viewer.deleteButtonWidget()->isEnabled());
    selectRows(&viewer, {0, 2});
    QVERIFY(!viewer.editButtonWidget()->isEnabled() && viewer.deleteButtonWidget()->isEnabled());

    // An estimate for a selected row keeps a selection of several.
    a->takeEstimate(a->cameraBitMask(), 3001);
    viewer.highlightItem(0);
    QCOMPARE(tree->topLevelItem(0)->text(EventViewer::SizeColumn), QStringLiteral("4 MB"));
    selected.clear();
    viewer.getSelectedEvents(selected);
    QCOMPARE(selected.size(), 2);

    // One for a row outside the selection shows and selects that row alone.
    b->takeEstimate(b->cameraBitMask(), 1);
    viewer.highlightItem(1);
    QCOMPARE(tree->topLevelItem(1)->text(EventViewer::SizeColumn), QStringLiteral("1 MB"));
    QCOMPARE(tree->currentItem(), tree->topLevelItem(1));
    QCOMPARE(tree->selectedItems().size(), 1);
}

void TestIncidents::backupSizes_data()
{
    QTest::addColumn<QList<qint64>>("estimates");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<qlonglong>("kb");
    QTest::addColumn<qlonglong>("mb");
    QTest::newRow("600+500 KB") << QList<qint64>{600, 500} << QList<int>{0, 1} << 1100LL << 2LL;
    QTest::newRow("999 KB is not 0 MB") << QList<qint64>{999, 500} << QList<int>{0} << 999LL << 1LL;
    QTest::newRow("exactly 2000 KB") << QList<qint64>{1000, 1000} << QList<int>{0, 1} << 2000LL << 2LL;
    QTest::newRow("no estimate yet") << QList<qint64>{0, 7} << QList<int>{0} << 0LL << 0LL;
    QTest::newRow("nothing selected") << QList<qint64>{600, 500} << QList<int>{} << -1LL << -1LL;
}

void TestIncidents::backupSizes()
{
    QFETCH(QList<qint64>, estimates);
    QFETCH(QList<int>, rows);
    QFETCH(qlonglong, kb);
    QFETCH(qlonglong, mb);
    std::vector<std::unique_ptr<JXEvent>> owned;
    QList<JXEvent*> events;
    for (int i = 0; i < estimates.size(); ++i) {
        owned.push_back(incident(QString::number(i), {i}, estimates.at(i)));
        events << owned.back().get();
    }
    EventViewer viewer;
    QVERIFY(viewer.init());
    viewer.setComputeBackupSize(true);
    QVERIFY(viewer.showEvents(events));
    selectRows(&viewer, {0});
    QSignalSpy mbSpy(&viewer, &EventViewer::newBackupSize);
    QSignalSpy kbSpy(&viewer, &EventViewer::newBackupSizeKB);
    selectRows(&viewer, rows);
    viewer.highlightItem(99);   // no such row: recomputes all the same
    QCOMPARE(mbSpy.last().at(0).toLongLong(), mb);
    QCOMPARE(kbSpy.last().at(0).toLongLong(), kb);
    QCOMPARE(viewer.selectedBackupSizeKB(), qint64(kb));
}

void TestIncidents::noRecorderForBackup()
{
    PlaybackRig rig;
    PlaybackManager* pm = rig.open();
    runList(pm, [&](EventViewer* viewer) {
        pm->incidentDesk()->setEventDialogHook([](EventDialog*) { QFAIL("no editor without a recorder"); });
        viewer->newButtonWidget()->click();
        pm->incidentDesk()->setEventDialogHook(nullptr);
        QCOMPARE(prompter->titles(), QStringList({"New Incident"}));
        QVERIFY(pm->incidentDesk()->getIncidents().isEmpty());
    });
}

void TestIncidents::newIncidentsEstimatesAndDuplicates()
{
    PlaybackRig rig;
    QVERIFY(rig.addRecorder(4, QStringLiteral("NVR1")));
    QVERIFY(rig.addRecorder(2, QStringLiteral("NVR2")));
    rig.recorders[0]->queries->setEstimate(0, 1500);
    rig.recorders[0]->queries->setEstimate(3, 700);
    rig.recorders[1]->queries->setEstimate(1, 50);
    PlaybackManager* pm = rig.open();
    const QDateTime start = pm->activityRequests()->windowStart();
    const QString expected = QStringLiteral("NVR1-03-%1-%2")
                                 .arg(start.toString(QStringLiteral("yyyyMMddhhmmss")),
                                      start.addSecs(600).toString(QStringLiteral("yyyyMMddhhmmss")));

    runList(pm, [&](EventViewer* viewer) {
        addIncident(pm, viewer, {0, 3});
        QCOMPARE(incidentNames(pm), QStringList({expected}));
        QCOMPARE(topNames(viewer->tree()), QStringList({expected}));
        // The recorder's estimate (1500 + 700 KB) shows in the list.
        QTRY_COMPARE_WITH_TIMEOUT(sizeAt(pm, 0), qint64(2200), 20000);
        QCOMPARE(viewer->tree()->topLevelItem(0)->text(EventViewer::SizeColumn), QStringLiteral("3 MB"));

        prompter->clear();
        addIncident(pm, viewer, {0, 3});                            // the same incident
        addIncident(pm, viewer, {0}, expected);                     // another incident, the same name
        // Applying the editor of an incident unchanged: it equals itself.
        selectRows(viewer, {0});
        pm->incidentDesk()->setEventDialogHook([](EventDialog* editor) { editor->okButtonWidget()->click(); });
        viewer->editButtonWidget()->click();
        pm->incidentDesk()->setEventDialogHook(nullptr);
        QCOMPARE(prompter->titles(),
                 QStringList({"Duplicate Incident", "Duplicate Incident Name", "Duplicate Incident"}));
        QCOMPARE(pm->incidentDesk()->getIncidents().size(), 1);
        QCOMPARE(sizeAt(pm, 0), qint64(2200));
        QCOMPARE(viewer->tree()->topLevelItemCount(), 1);

        // Another recorder chosen in the editor offers its own cameras; its
        // incident is estimated by that recorder.
        pm->incidentDesk()->setEventDialogHook([](EventDialog* editor) {
            editor->dvrBox()->setCurrentIndex(1);
            QVERIFY(editor->cameraBox(1)->isVisible());
            QVERIFY(!editor->cameraBox(2)->isVisible());
            editor->cameraBox(1)->setChecked(true);
            editor->okButtonWidget()->click();
        });
        viewer->newButtonWidget()->click();
        pm->incidentDesk()->setEventDialogHook(nullptr);
        QCOMPARE(pm->incidentDesk()->getIncidents().size(), 2);
        QVERIFY(pm->incidentDesk()->getIncidents().at(1)->name().startsWith(QStringLiteral("NVR2-1-")));
        QTRY_COMPARE_WITH_TIMEOUT(sizeAt(pm, 1), qint64(50), 20000);
        QCOMPARE(viewer->tree()->topLevelItem(1)->text(EventViewer::SizeColumn), QStringLiteral("1 MB"));
    });
    const auto requests = rig.requests(0, QStringLiteral("backup_estimate_size"));
    QCOMPARE(requests.size(), 1 + 2);   // the incident, then its cameras one by one
    QCOMPARE(rig.requests(1, QStringLiteral("backup_estimate_size")).value(0).value(2), QStringLiteral("2"));
    QCOMPARE(requests.first().value(2), QString::number(1 | 8));   // cameras 0 and 3
    QCOMPARE(requests.first().value(4), QStringLiteral("600"));

    // The incidents go with the viewer.
    pm->exitPlayback();
    QVERIFY(pm->incidentDesk()->getIncidents().isEmpty());
}

void TestIncidents::estimateDropsOrNarrows()
{
    PlaybackRig rig;
    QVERIFY(rig.addRecorder(4, QStringLiteral("NVR1")));
    rig.recorders[0]->queries->setEstimate(0, 900);
    rig.recorders[0]->queries->setEstimate(2, 400);
    PlaybackManager* pm = rig.open();

    runList(pm, [&](EventViewer* viewer) {
        // No camera has video: the incident goes, with its (escaped) name.
        addIncident(pm, viewer, {1}, QStringLiteral("Gate & <yard>"));
        QVERIFY(prompter->titles().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(pm->incidentDesk()->getIncidents().isEmpty(), 20000);
        QCOMPARE(viewer->tree()->topLevelItemCount(), 0);
        QCOMPARE(prompter->titles(), QStringList({"No camera video files for backup"}));
        QVERIFY(prompter->asked.last().text.startsWith(QStringLiteral("For backup incident: Gate &amp; &lt;yard&gt; <br>")));

        // Cameras 1 and 3 have none: the mask keeps 0 and 2, the notice names 1 and 3 by their own names.
        prompter->clear();
        addIncident(pm, viewer, {0, 1, 2, 3});
        QTRY_COMPARE_WITH_TIMEOUT(pm->incidentDesk()->getIncidents().value(0)->estimatedSize(), qint64(1300), 20000);
        QCOMPARE(pm->incidentDesk()->getIncidents().at(0)->cameraBitMask(), quint64(1 | 4));
        QCOMPARE(prompter->titles(), QStringList({"Missing some camera video files for backup"}));
        QVERIFY(prompter->asked.last().text.endsWith(
            QStringLiteral("not available for a given time interval:<br>Camera 2<br>Camera 4")));
        QCOMPARE(viewer->tree()->topLevelItem(0)->text(EventViewer::SizeColumn), QStringLiteral("2 MB"));
    });
}

void TestIncidents::editAndDeleteWhileEstimatesAreOutstanding()
{
    PlaybackRig rig;
    QVERIFY(rig.addRecorder(5, QStringLiteral("NVR1")));
    for (int c = 0; c < 5; ++c)
        rig.recorders[0]->queries->setEstimate(c, (c + 1) * 1000);
    rig.recorders[0]->queries->setEstimate(4, 0);
    PlaybackManager* pm = rig.open();

    runList(pm, [&](EventViewer* viewer) {
        // The editor is answered at once, so no answer arrives before the
        // list has changed under the outstanding requests.
        for (int c = 0; c < 5; ++c)
            addIncident(pm, viewer, {c}, QStringLiteral("I%1").arg(c));
        QCOMPARE(incidentNames(pm), QStringList({"I0", "I1", "I2", "I3", "I4"}));

        // I4 (no video, its answer would drop it) becomes camera 3 under a new name.
        selectRows(viewer, {4});
        pm->incidentDesk()->setEventDialogHook([](EventDialog* editor) {
            editor->cameraBox(3)->setChecked(true);
            editor->cameraBox(4)->setChecked(false);
            editor->nameField()->setText(QStringLiteral("I4b"));
            editor->setEventName(QStringLiteral("I4b"));
            editor->okButtonWidget()->click();
        });
        viewer->editButtonWidget()->click();
        pm->incidentDesk()->setEventDialogHook(nullptr);
        // Rows 1 and 3 go.
        selectRows(viewer, {1, 3});
        viewer->deleteButtonWidget()->click();
        QCOMPARE(incidentNames(pm), QStringList({"I0", "I2", "I4b"}));
        QCOMPARE(topNames(viewer->tree()), QStringList({"I0", "I2", "I4b"}));

        // Every answer lands on its own incident; the stale one of I4 and
        // those of the deleted rows are dropped.
        auto sizes = [&] {
            QList<qint64> s;
            for (const JXEvent* e : pm->incidentDesk()->getIncidents())
                s << e->estimatedSize();
            return s;
        };
        // (The recorder answers in order of request, so the stale answers came first.)
        QTRY_COMPARE_WITH_TIMEOUT(sizes(), QList<qint64>({1000, 3000, 4000}), 20000);
        QCOMPARE(incidentNames(pm), QStringList({"I0", "I2", "I4b"}));
        QVERIFY(!prompter->titles().contains(QStringLiteral("No camera video files for backup")));
    });
}

// New returns with the incident editor up; the incident is taken when the
// editor closes, and a viewer closing meanwhile takes the editor with it.
void TestIncidents::editorIsNotWaitedFor()
{
    PlaybackRig rig;
    QVERIFY(rig.addRecorder(2, QStringLiteral("NVR1")));
    PlaybackManager* pm = rig.open();
    QPointer<EventDialog> editor;
    bool returned = false;
    runList(pm, [&](EventViewer* viewer) {
        pm->incidentDesk()->setEventDialogHook([&editor, &returned](EventDialog* d) {
            editor = d;
            // Should New wait for the editor, the editor is closed to end the
            // wait (and the check below fails).
            QTimer::singleShot(0, d, [&returned, d] {
                if (!returned)
                    d->closeButtonWidget()->click();
            });
        });
        viewer->newButtonWidget()->click();
        returned = true;
        QVERIFY(editor && editor->isVisible());
        QVERIFY(pm->incidentDesk()->getIncidents().isEmpty());
        viewer->newButtonWidget()->click();   // the open editor stays the only one
        QCOMPARE(prompter->asked.size(), 0);
        editor->cameraBox(1)->setChecked(true);
        editor->okButtonWidget()->click();
        QCOMPARE(pm->incidentDesk()->getIncidents().size(), 1);
        QCOMPARE(viewer->tree()->topLevelItemCount(), 1);
        QTRY_VERIFY(!editor);   // released

        viewer->newButtonWidget()->click();
        QVERIFY(editor && editor->isVisible());
        pm->incidentDesk()->setEventDialogHook(nullptr);
    });
    // The list was closed with the editor still up; the viewer then closes.
    QPointer<PlaybackManager> guard(pm);
    QVERIFY(editor && editor->isVisible());
    prompter->clear();
    rig.viewer->close();
    QVERIFY(!editor || !editor->isVisible());
    QTRY_VERIFY(!guard);
    QTRY_VERIFY(!editor);
    QCOMPARE(prompter->asked.size(), 0);   // no notice about the dropped edit
}

QTEST_MAIN(TestIncidents)
#include "tst_incidents.moc"
