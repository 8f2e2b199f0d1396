// The incident editor: automatic names, the OK rule, name checks, cameras
// the backup mask cannot carry, and waiting for the editor to close.
#include <QtTest>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>

#include <memory>

#include "playback/incidents/eventdialog.h"
#include "playback/incidents/jxevent.h"
#include "scriptedprompter.h"
#include "app/startup.h"

// Each test builds its own editor through make, and init and cleanup give every test a fresh
// ScriptedPrompter, so queued answers and recorded titles never carry over from one test to the
// next.
class TestEventDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void autoNameAndOkRule();
    void durations_data();
    void durations();
    void typedNameChecks();
    void cameraBeyondMaskRefused();
    void cameraTokensAreNameSafe();
    void closeIsReportedOnce();

private:
    // Builds an editor with two recorders and one box per entry of `numbers`, each camera named
    // "Cam n", over a ten-minute window from `start`, with automatic naming on.
    std::unique_ptr<EventDialog> make(QList<int> numbers);
    ScriptedPrompter* prompter = nullptr;
    // The fixed start lets the automatic names be compared as literal strings, such as the
    // 20140605080000 part.
    const QDateTime start{QDate(2014, 6, 5), QTime(8, 0)};
    // Kept for the whole run so the translators installed in initTestCase stay in place.
    Startup::Translators translators;
};

// English as start-up installs it: its catalogue holds the plural forms.
void TestEventDialog::initTestCase()
{
    // Registers the catalogues resource before the translators are installed from it.
    Q_INIT_RESOURCE(catalogues);
    QString err;
    QTextStream errStream(&err);
    // Any error goes into `err` through the stream; the check below prints it if it is not empty.
    Startup::installTranslators(translators, QStringLiteral("English"), QString(), QString(), errStream);
    QVERIFY2(err.isEmpty(), qPrintable(err));
}

void TestEventDialog::init()
{
    // A new prompter per test, so every test starts with no queued answers and no recorded titles.
    prompter = new ScriptedPrompter;   // installs itself
}

void TestEventDialog::cleanup()
{
    delete prompter;   // uninstalls itself
    prompter = nullptr;
}

std::unique_ptr<EventDialog> TestEventDialog::make(QList<int> numbers)
{
    auto d = std::make_unique<EventDialog>();
    d->init();
    // The automatic name starts with the first recorder's name, NVR1.
    d->setDVRCountAndNames(2, 0, {0, 1}, {QStringLiteral("NVR1"), QStringLiteral("NVR2")});
    QStringList names;
    for (int n : numbers)
        names << QStringLiteral("Cam %1").arg(n);
    d->setCameraNamesAndNumbers(numbers.size(), numbers, names);
    // Ten minutes after 08:00 makes the automatic name end in 20140605081000.
    d->setStartAndEndTimes(start, start.addSecs(600));
    d->setAutoGenerateName(true);
    d->setupWidget();
    return d;
}

void TestEventDialog::autoNameAndOkRule()
{
    // cameraBox takes a box index, not a camera number: boxes 0, 2 and 3 here are cameras 0, 3 and
    // 11.
    auto d = make({0, 1, 3, 11, 12});
    // With no camera checked, the camera part of the name reads X.
    QCOMPARE(d->nameField()->text(), QStringLiteral("NVR1-X-20140605080000-20140605081000"));
    QVERIFY(!d->okButtonWidget()->isEnabled());   // no camera yet
    d->cameraBox(0)->setChecked(true);
    d->cameraBox(2)->setChecked(true);
    d->cameraBox(3)->setChecked(true);
    // Cameras 0, 3 and 11 put the tokens 0, 3 and B into the name.
    QCOMPARE(d->nameField()->text(), QStringLiteral("NVR1-03B-20140605080000-20140605081000"));
    QVERIFY(d->okButtonWidget()->isEnabled());
    // An end equal to the start turns OK off; one second more turns it back on.
    d->endTime()->setTime(QTime(8, 0));   // end equal to start
    QVERIFY(!d->okButtonWidget()->isEnabled());
    QCOMPARE(d->durationText()->text(), QStringLiteral("Incident Duration: 0 seconds"));
    d->endTime()->setTime(QTime(8, 0, 1));
    QVERIFY(d->okButtonWidget()->isEnabled());

    d->okButtonWidget()->click();
    QVERIFY(d->isClosed() && d->isAccepted());
    // The test owns the event that getEvent returns.
    std::unique_ptr<JXEvent> e(d->getEvent());
    QVERIFY(e);
    QCOMPARE(e->cameraNumbers(), (QList<int>{0, 3, 11}));
    // One bit per camera number: 1 + 8 + 2048 = 2057.
    QCOMPARE(e->cameraBitMask(), quint64((1 << 0) | (1 << 3) | (1 << 11)));
    QCOMPARE(e->cameraNameOf(11), QStringLiteral("Cam 11"));
    QVERIFY(e->autoName());
    QCOMPARE(e->dvrName(), QStringLiteral("NVR1"));
    // No estimate has been taken yet, so the size is 0.
    QCOMPARE(e->estimatedSize(), qint64(0));
}

void TestEventDialog::durations_data()
{
    QTest::addColumn<int>("secs");
    QTest::addColumn<QString>("text");
    // 90061 seconds is 86400 + 3600 + 60 + 1, one of each unit, in the singular forms.
    QTest::newRow("day") << 90061 << "Incident Duration: 1 day 1 hour 1 minute 1 second";
    QTest::newRow("days") << 2 * 90061 << "Incident Duration: 2 days 2 hours 2 minutes 2 seconds";
    // Once hours are shown, zero minutes and seconds are still written; below an hour the larger
    // units are left out.
    QTest::newRow("hour") << 3600 << "Incident Duration: 1 hour 0 minutes 0 seconds";
    QTest::newRow("minute") << 61 << "Incident Duration: 1 minute 1 second";
    QTest::newRow("seconds") << 59 << "Incident Duration: 59 seconds";
    QTest::newRow("negative") << -5 << "Incident Duration: negative - start time later than end time";
}

void TestEventDialog::durations()
{
    QFETCH(int, secs);
    auto d = make({0});
    // Setting the times after setupWidget updates the duration label directly.
    d->setStartAndEndTimes(start, start.addSecs(secs));
    QTEST(d->durationText()->text(), "text");
}

void TestEventDialog::typedNameChecks()
{
    auto d = make({0, 1});
    d->cameraBox(1)->setChecked(true);
    d->nameField()->clear();
    QTest::keyClicks(d->nameField(), QStringLiteral("a"));
    QVERIFY(!d->autoNameBox()->isChecked());   // typing ends automatic naming
    QVERIFY(d->okButtonWidget()->isEnabled());
    // Queued for the error box that the refused '/' raises.
    prompter->answer(QMessageBox::Ok);
    QTest::keyClicks(d->nameField(), QStringLiteral("/"));
    QCOMPARE(prompter->titles(), QStringList{QStringLiteral("Incident Name error")});
    QCOMPARE(d->nameField()->text(), QStringLiteral("a"));
    // The refused character is gone and the name is valid again: OK follows
    // the other conditions at once, without another key.
    QVERIFY(d->okButtonWidget()->isEnabled());
    QTest::keyClicks(d->nameField(), QStringLiteral("b"));
    QVERIFY(d->okButtonWidget()->isEnabled());
    // Two backspaces empty the name, and an empty name keeps OK off.
    QTest::keyClick(d->nameField(), Qt::Key_Backspace);
    QTest::keyClick(d->nameField(), Qt::Key_Backspace);
    QVERIFY(!d->okButtonWidget()->isEnabled());

    // After the clean-up OK still needs the rest: a name left empty, or no
    // camera chosen, keeps it off.
    struct Case {
        const char* typed;
        bool camera;
        const char* left;
        bool ok;
    };
    // Each typed string holds a refused character, and `left` is what remains. " ?" leaves a lone
    // space, which does not turn OK on, and "|" leaves nothing.
    const Case cases[] = {{"Gate/", true, "Gate", true},  {"Gate<", true, "Gate", true},
                          {"Gate>", false, "Gate", false}, {"|", true, "", false},
                          {" ?", true, " ", false}};
    for (const Case& c : cases) {
        auto e = make({0, 1});
        e->cameraBox(0)->setChecked(false);
        e->cameraBox(1)->setChecked(c.camera);
        e->nameField()->clear();
        // Cleared first so the titles compared below come only from this case.
        prompter->clear();
        prompter->answer(QMessageBox::Ok);
        QTest::keyClicks(e->nameField(), QString::fromUtf8(c.typed));
        QCOMPARE(prompter->titles(), QStringList{QStringLiteral("Incident Name error")});
        QCOMPARE(e->nameField()->text(), QString::fromUtf8(c.left));
        QVERIFY2(e->okButtonWidget()->isEnabled() == c.ok, c.typed);
    }
}

void TestEventDialog::cameraBeyondMaskRefused()
{
    // Box 1 is camera 63. OK is enabled, but the click raises an Incident Editor notice naming Cam
    // 63 and the editor stays open.
    auto d = make({5, 63});
    d->cameraBox(1)->setChecked(true);
    QVERIFY(d->okButtonWidget()->isEnabled());
    d->okButtonWidget()->click();
    QVERIFY(!d->isClosed());
    QCOMPARE(prompter->titles(), QStringList{QStringLiteral("Incident Editor")});
    QVERIFY(prompter->asked.last().text.contains(QStringLiteral("Cam 63")));
    d->cameraBox(1)->setChecked(false);
    d->cameraBox(0)->setChecked(true);
    d->okButtonWidget()->click();
    std::unique_ptr<JXEvent> e(d->getEvent());
    QVERIFY(e);
    // Camera 5 alone is taken, giving bit 5, which is 32.
    QCOMPARE(e->cameraBitMask(), quint64(1) << 5);
}

void TestEventDialog::cameraTokensAreNameSafe()
{
    // Every camera the mask can carry gets its own token, and each token may
    // stand in an incident name and in a file name.
    QSet<QString> seen;
    // The bound is inclusive, so maxMaskCamera itself is checked too.
    for (int n = 0; n <= JXEvent::maxMaskCamera(); ++n) {
        const QString token = EventDialog::cameraToken(n);
        QVERIFY2(!seen.contains(token), qPrintable(token));
        seen.insert(token);
        for (QChar c : token)
            QVERIFY2(c.isLetterOrNumber() || c == QLatin1Char('(') || c == QLatin1Char(')'), qPrintable(token));
    }
    // These two pin where one letter range ends and the next begins.
    QCOMPARE(EventDialog::cameraToken(35), QStringLiteral("Z"));
    QCOMPARE(EventDialog::cameraToken(36), QStringLiteral("a"));

    // A name made of such tokens passes the editor's own name check.
    auto d = make({1, 12, 37, 62});
    for (int i = 0; i < 4; ++i)
        d->cameraBox(i)->setChecked(true);
    const QString name = d->nameField()->text();
    QCOMPARE(name, QStringLiteral("NVR1-1Cb(62)-20140605080000-20140605081000"));
    // Typing at the end reruns the name check over the whole name; no prompt means every character
    // in it passes.
    QTest::keyClick(d->nameField(), Qt::Key_End);
    QTest::keyClicks(d->nameField(), QStringLiteral("x"));
    QVERIFY(prompter->titles().isEmpty());
    QCOMPARE(d->nameField()->text(), name + QLatin1Char('x'));
}

void TestEventDialog::closeIsReportedOnce()
{
    auto d = make({0});
    d->show();
    // The spy counts emissions, so a second report of the same close would fail the comparison.
    QSignalSpy closed(d.get(), &EventDialog::closed);
    d->closeButtonWidget()->click();
    QCOMPARE(closed.count(), 1);
    QVERIFY(d->isClosed() && !d->isAccepted());
    // A rejected editor yields no event.
    QVERIFY(!d->getEvent());
}

QTEST_MAIN(TestEventDialog)
#include "tst_eventdialog.moc"
