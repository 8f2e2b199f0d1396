// The New Backup dialog's orders: existing files and the overwrite
// question, the free-space question, a missing folder.
#include <QtTest>

#include <memory>

#include "playback/incidents/backupwidget.h"
#include "playback/incidents/jxevent.h"
#include "scriptedprompter.h"

// init gives each test a fresh prompter, temporary folder and widget on that folder. cleanup
// deletes the incidents and orders collected in the lists, then the widget before its folder.
class TestNewBackup : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void overwriteQuestionPerIncident();
    void everyFileExistsAndNoBuildsNothing();
    void freeSpaceQuestion();
    void missingFolder();
    void widgetGoneWhileAsked_data();
    void widgetGoneWhileAsked();

private:
    // Each incident runs from 08:00 to 08:10 and carries an estimate of 700 KB, so two together
    // need 1400 KB.
    JXEvent* incident(const QString& name, QList<int> cams, QStringList camNames);
    // Builds the orders into `requests`, waiting for the questions' answers:
    // "built", "refused", or how the answer did not come once.
    QString build(const QList<JXEvent*>& chosen);
    void touch(const QString& name);

    ScriptedPrompter* prompter = nullptr;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<BackupWidget> widget;
    QList<JXEvent*> incidents;
    QList<BackupOrder*> requests;
};

void TestNewBackup::init()
{
    prompter = new ScriptedPrompter;   // installs itself
    dir.reset(new QTemporaryDir);
    widget.reset(new BackupWidget(dir->path()));
    // With the source returning 0, overwriteQuestionPerIncident sees only the existing-file
    // questions.
    widget->setFreeSpaceSource([](const QString&) { return qint64(0); });
}

void TestNewBackup::cleanup()
{
    // The incidents and orders are owned by the test through these lists.
    qDeleteAll(incidents);
    incidents.clear();
    qDeleteAll(requests);
    requests.clear();
    // The widget goes before the folder that it points at.
    widget.reset();
    dir.reset();
    delete prompter;   // uninstalls itself
    prompter = nullptr;
}

JXEvent* TestNewBackup::incident(const QString& name, QList<int> cams, QStringList camNames)
{
    auto* e = new JXEvent;
    quint64 mask = 0;
    JXEvent::cameraMask(cams, mask);
    e->set(cams.size(), 0, QStringLiteral("NVR1"), cams, camNames, mask, name,
           QDateTime(QDate(2014, 6, 5), QTime(8, 0)), QDateTime(QDate(2014, 6, 5), QTime(8, 10)), false, 700);
    incidents.append(e);
    return e;
}

QString TestNewBackup::build(const QList<JXEvent*>& chosen)
{
    int answers = 0;
    bool built = false;
    // Counts the callback's calls, and the orders it hands over are moved into `requests` so
    // cleanup deletes them.
    widget->buildRequests(chosen, [&](bool ok, QList<BackupOrder*> orders) {
        ++answers;
        built = ok;
        requests.append(orders);
    });
    // Checked first, so questions left unanswered are reported before a wrong call count.
    if (!prompter->settled())
        return QStringLiteral("questions still up");
    if (answers != 1)
        return QStringLiteral("answered %1 times").arg(answers);
    return built ? QStringLiteral("built") : QStringLiteral("refused");
}

void TestNewBackup::touch(const QString& name)
{
    QFile f(dir->filePath(name));
    QVERIFY(f.open(QIODevice::WriteOnly));
}

void TestNewBackup::overwriteQuestionPerIncident()
{
    // Cameras listed in another order than their numbers: each bit is looked
    // up under its own camera's name.
    JXEvent* a = incident(QStringLiteral("A"), {5, 1}, {QStringLiteral("Back door"), QStringLiteral("Gate")});
    JXEvent* b = incident(QStringLiteral("B"), {40, 2}, {QStringLiteral("Far"), QStringLiteral("Yard")});
    // Both incidents share the same times, so A's tag serves for B's file too.
    const QString t = BackupWidget::existingFileTag(*a);
    touch(QStringLiteral("A-NVR1-Back_door-") + t + QStringLiteral(".mp4"));
    touch(QStringLiteral("B-NVR1-Far-") + t + QStringLiteral(".mp4"));
    // The answers are taken in order: No for A, Yes for B.
    prompter->answer(QMessageBox::No);
    prompter->answer(QMessageBox::Yes);
    QCOMPARE(build({a, b}), QStringLiteral("built"));
    QCOMPARE(prompter->titles(), (QStringList{QStringLiteral("Backup file already exists"),
                                              QStringLiteral("Backup file already exists")}));
    QVERIFY(prompter->asked.at(0).text.contains(QStringLiteral("Back_door")));
    // Each question lists only its own incident's files.
    QVERIFY(!prompter->asked.at(0).text.contains(QStringLiteral("Far")));
    QCOMPARE(requests.size(), 2);
    // No drops the camera whose file exists (5), leaving bit 1 for Gate; Yes keeps every camera.
    QCOMPARE(requests.at(0)->cameraMask, quint64(1) << 1);                           // No: Gate only
    QCOMPARE(requests.at(1)->cameraMask, (quint64(1) << 40) | (quint64(1) << 2));     // Yes: all
    // Orders point at the widget's folder and carry the incident's 700 KB estimate.
    QCOMPARE(requests.at(0)->path, dir->path());
    QCOMPARE(requests.at(0)->estimatedSize, qint64(700));
}

void TestNewBackup::everyFileExistsAndNoBuildsNothing()
{
    JXEvent* a = incident(QStringLiteral("A"), {0}, {QStringLiteral("Gate")});
    touch(QStringLiteral("x-NVR1-Gate-") + BackupWidget::existingFileTag(*a) + QStringLiteral(".mp4"));
    prompter->answer(QMessageBox::No);
    // No to the only camera's file leaves nothing to build, and the build is refused.
    QCOMPARE(build({a}), QStringLiteral("refused"));
    QVERIFY(requests.isEmpty());
}

void TestNewBackup::freeSpaceQuestion()
{
    JXEvent* a = incident(QStringLiteral("A"), {0}, {QStringLiteral("Gate")});
    JXEvent* b = incident(QStringLiteral("B"), {1}, {QStringLiteral("Yard")});
    // Cancel refuses the build; Ok then builds anyway; at 1400, which equals the need, no question
    // is asked.
    widget->setFreeSpaceSource([](const QString&) { return qint64(1000); });   // below 1400 KB
    prompter->answer(QMessageBox::Cancel);
    QCOMPARE(build({a, b}), QStringLiteral("refused"));
    QVERIFY(requests.isEmpty());
    QCOMPARE(prompter->titles(), QStringList{QStringLiteral("Insufficient Disk Space")});
    prompter->answer(QMessageBox::Ok);
    QCOMPARE(build({a, b}), QStringLiteral("built"));
    QCOMPARE(requests.size(), 2);
    widget->setFreeSpaceSource([](const QString&) { return qint64(1400); });
    prompter->clear();
    // The previous build's orders are deleted before the third build.
    qDeleteAll(requests);
    requests.clear();
    QCOMPARE(build({a, b}), QStringLiteral("built"));
    QVERIFY(prompter->titles().isEmpty());
}

void TestNewBackup::missingFolder()
{
    JXEvent* a = incident(QStringLiteral("A"), {0}, {QStringLiteral("Gate")});
    // A subfolder that was never created.
    widget->setPath(dir->filePath(QStringLiteral("gone")));
    QCOMPARE(build({a}), QStringLiteral("refused"));
    QCOMPARE(prompter->titles(), QStringList{QStringLiteral("Backup Path Error")});
}

// The dialog closed while one of its questions is up: the orders are
// neither handed over nor leaked, whichever question it was.
void TestNewBackup::widgetGoneWhileAsked_data()
{
    QTest::addColumn<QString>("question");
    QTest::newRow("existing files") << QStringLiteral("Backup file already exists");
    QTest::newRow("free space") << QStringLiteral("Insufficient Disk Space");
}

void TestNewBackup::widgetGoneWhileAsked()
{
    QFETCH(QString, question);
    JXEvent* a = incident(QStringLiteral("A"), {0}, {QStringLiteral("Gate")});
    JXEvent* b = incident(QStringLiteral("B"), {1}, {QStringLiteral("Yard")});
    touch(QStringLiteral("A-NVR1-Gate-") + BackupWidget::existingFileTag(*a) + QStringLiteral(".mp4"));
    // Sets up both questions: an existing file for A, and too little free space for 1400 KB.
    widget->setFreeSpaceSource([](const QString&) { return qint64(1000); });
    prompter->answer(QMessageBox::Yes);
    prompter->answer(QMessageBox::Ok);
    // Runs while a prompt is up; deleting the widget there stands for the dialog closing under the
    // question.
    prompter->whileUp = [&](const ScriptedPrompter::Prompt& p) {
        if (p.title == question)
            widget.reset();
    };
    int answers = 0;
    widget->buildRequests({a, b}, [&](bool, QList<BackupOrder*> orders) {
        ++answers;
        requests.append(orders);
    });
    QVERIFY(prompter->settled());
    QVERIFY(!widget);
    // The callback never runs, so no orders are handed over.
    QCOMPARE(answers, 0);
    QCOMPARE(prompter->titles().last(), question);
}

QTEST_MAIN(TestNewBackup)
#include "tst_newbackup.moc"
