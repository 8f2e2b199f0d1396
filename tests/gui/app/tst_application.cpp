// The application as a user drives it, on a real X display (Xvfb): the
// standalone test recorder serves moving pictures; the welcome dialog starts
// a new session, Add NVR adds the recorder, Show All shows its cameras, the
// session is saved, the window closes, and the next start opens that session
// and shows live video again. With ZELO_SCREENSHOT set, the main window of
// the second start is saved there as a picture. The second start also idles
// until the video is suspended and resumes it. The interface language is the
// one stored in the preferences before the run, installed as main installs it.
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTest>
#include <QTreeWidget>

#include <memory>

#include "app/centralwidget.h"
#include "recorders/dvrtreewidgetmanager.h"
#include "recorders/streamdeletionlist.h"
#include "live/layout.h"
#include "app/mainwindow.h"
#include "preferences/preferences.h"
#include "scriptedprompter.h"
#include "app/startup.h"
#include "app/startupdialog.h"
#include "live/tilewidget.h"
#include "live/videodisplaywidget.h"
#include "app/zveventfilter.h"

namespace {
// A tile shows live video from the recorder when its picture has the white
// sweep bar and a saturated camera colour.
bool showsVideo(QWidget* tile)
{
    const QImage image = tile->grab().toImage();
    bool white = false, colour = false;
    for (int y = 0; y < image.height(); y += 3) {
        for (int x = 0; x < image.width(); x += 3) {
            const QColor c = image.pixelColor(x, y);
            white = white || (c.red() > 240 && c.green() > 240 && c.blue() > 240);
            colour = colour || (c.hsvSaturation() > 150 && c.value() > 120);
        }
    }
    return white && colour;
}

int tilesWithVideo(MainWindow& w)
{
    auto* layout = qobject_cast<Layout*>(w.centralPane()->liveView()->currentWidget());
    if (!layout)
        return 0;
    int n = 0;
    for (int t = 0; t < layout->getTileCount(); ++t)
        n += layout->getCameraKey(t).isValid() && showsVideo(layout->getTileWidget(t)) ? 1 : 0;
    return n;
}
} // namespace

class TstApplication : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    Startup::Translators translators;
    QProcess recorder;
    quint16 port = 0;

    void writePrefs(int type, const QString& name, int idleMinutes = -1)
    {
        QSettings store(QSettings::NativeFormat, QSettings::UserScope, Preferences::settingsOrganisation(),
                        Preferences::settingsApplication());
        // The interface language (stored before the run, as the language
        // page stores it) stays.
        const QVariant language = store.value("Language/currentLanguage");
        store.clear();
        if (language.isValid())
            store.setValue("Language/currentLanguage", language);
        store.setValue("Sessions/sessionsEnabled", true);
        store.setValue("Sessions/startupConfigType", type);
        store.setValue("Sessions/startupConfigName", name);
        store.setValue("Sessions/warnUnsavedOnExit", false);
        store.setValue("Display/displayDisableTime", idleMinutes);
        store.sync();
    }

    // Closed recorders and stream handles are deleted later; the test does
    // what the event loop and the collector would do.
    static void flushDeletions()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        StreamDeletionList::sweep();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // What main does around the event loop.
    // `idleMsPerMinute`: the length of a minute of its idle filter.
    std::unique_ptr<MainWindow> start(int idleMsPerMinute = 60000)
    {
        std::unique_ptr<MainWindow> w(new MainWindow);
        w->getEventFilter()->setMillisecondsPerMinute(idleMsPerMinute);
        w->resize(1100, 700);
        w->show();
        w->session().loadPreviousSession();
        w->session().setUnderConstruction(false);
        qApp->installEventFilter(w->getEventFilter());
        w->session().storeGeometry();
        return w;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        Startup::registerMetaTypes();
        // The stored language's catalogues, as main installs them.
        Q_INIT_RESOURCE(catalogues);
        QTextStream err(stderr);
        Startup::installTranslators(translators, Startup::storedLanguage(),
                                    Startup::qtCatalogueFolder(Startup::pluginFolderFor(Startup::executablePath())),
                                    QCoreApplication::applicationDirPath(), err);
        recorder.setProgram(QStringLiteral(ZELO_TEST_RECORDER));
        recorder.setArguments({"--port", "0", "--cameras", "4", "--user", "admin", "--password", "1234", "--moving"});
        recorder.start();
        QVERIFY(recorder.waitForStarted(10000));
        const QRegularExpression listening(QStringLiteral("listening on 127\\.0\\.0\\.1:(\\d+)"));
        QByteArray out;
        QTRY_VERIFY_WITH_TIMEOUT((out += recorder.readAllStandardOutput(), listening.match(out).hasMatch()), 20000);
        port = quint16(listening.match(out).captured(1).toUInt());
        QVERIFY(port != 0);
    }

    void cleanupTestCase()
    {
        recorder.kill();
        recorder.waitForFinished(5000);
    }

    void addShowSaveQuitAndStartAgain()
    {
        ScriptedPrompter prompter;
        const QString file = dir.filePath("demo.zelo");
        writePrefs(2, QString());
        prompter.answerDialog([](QDialog* d) {
            auto* welcome = qobject_cast<StartupDialog*>(d);
            if (!welcome)
                return int(QDialog::Rejected);
            welcome->findChild<QPushButton*>("newSessionButton")->click();
            return int(QDialog::Accepted);
        });
        const QString portText = QString::number(port);
        prompter.answerDialog([portText](QDialog* d) {
            auto set = [d](const char* name, const QString& text) {
                if (auto* e = d->findChild<QLineEdit*>(name))
                    e->setText(text);
            };
            set("ipAddressEdit", "127.0.0.1");
            set("portNumberEdit", portText);
            set("userNameEdit", "admin");
            set("passwordEdit", "1234");
            set("deviceNameEdit", "Demo NVR");
            return int(QDialog::Accepted);
        });
        {
            auto w = start();
            DvrTreeWidgetManager* m = w->centralPane()->manager();
            QTRY_COMPARE_WITH_TIMEOUT(m->numDvrs(), 1, 30000);
            QTRY_COMPARE_WITH_TIMEOUT(m->getAllCamerasCount(m->liveTree()), 4, 30000);
            w->centralPane()->showAllCameras();
            QTRY_COMPARE_WITH_TIMEOUT(tilesWithVideo(*w), 4, 60000);
            // At this display's scale factor of 1, high-DPI scaling (on by
            // default in Qt 6, off in Qt 5) changes nothing: the window is
            // drawn pixel for pixel at the size its forms give.
            QCOMPARE(w->devicePixelRatioF(), 1.0);
            QCOMPARE(w->grab().size(), w->size());

            prompter.answerFile(file);
            prompter.answerDialog([](QDialog*) { return int(QDialog::Rejected); });   // no password
            w->session().saveSessionAs();
            QVERIFY(prompter.settled());
            QCOMPARE(w->session().getCurrentFile(), file);
            QVERIFY(w->close());
            qApp->removeEventFilter(w->getEventFilter());
        }
        flushDeletions();

        // The second start opens the saved session; its idle time is one
        // "minute" of 300 ms.
        writePrefs(1, file, 1);
        prompter.clear();
        int videoWhileSuspended = -1;
        MainWindow* window = nullptr;
        prompter.answerDialog([&](QDialog*) {
            videoWhileSuspended = window ? window->centralPane()->liveView()->isVideoDisplayed() : -1;
            return int(QDialog::Accepted);   // "Resume Video"
        });
        auto w = start(300);
        window = w.get();
        QCOMPARE(w->windowTitle(), QStringLiteral("Zelo Viewer - demo.zelo[*]"));
        QCOMPARE(w->centralPane()->manager()->numDvrs(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(tilesWithVideo(*w), 4, 60000);
        // Idle: the video stops, the box offers "Resume Video", and the
        // video comes back after it. An idle time that ran out before the
        // video showed suspended nothing and stopped the timer until the
        // next input: the idle time starts again now that video shows.
        w->getEventFilter()->enableTimer(true);
        QTRY_VERIFY_WITH_TIMEOUT(prompter.titles().contains(QCoreApplication::translate(
                                     "CentralWidget", "Zelo Viewer Video Display Suspended")),
                                 60000);
        QVERIFY(prompter.settled());   // the box was up, then answered
        QCOMPARE(videoWhileSuspended, 0);
        // No further idle times: each would stop the video again.
        w->getEventFilter()->enableTimer(false);
        QTRY_VERIFY_WITH_TIMEOUT(w->centralPane()->liveView()->isVideoDisplayed(), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(tilesWithVideo(*w), 4, 60000);
        const QString shot = qEnvironmentVariable("ZELO_SCREENSHOT");
        if (!shot.isEmpty())
            QVERIFY(w->grab().save(shot));
        QVERIFY(w->close());
        qApp->removeEventFilter(w->getEventFilter());
        w.reset();
        flushDeletions();
    }
};

QTEST_MAIN(TstApplication)
#include "tst_application.moc"
