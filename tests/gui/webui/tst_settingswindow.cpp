// The recorder settings browser and its window list, against a small HTTP
// server of the test on 127.0.0.1 (a page with a script, a pop-up page and
// files to download) and the test recorder for the web-port question.
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QNetworkRequest>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QWebFrame>
#include <QWebSettings>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

#include "QsLog.h"
#include "recorders/dvrproxy.h"
#include "scriptedprompter.h"
#include "webui/settingswebpage.h"
#include "webui/settingswindow.h"
#include "webui/settingswindowcontainer.h"
#include "testrecorder.h"
#include "testrecorderqueries.h"
#include "testsupport.h"
#include "protocol/zelochannel.h"
#include "protocol/zeloconnectionmanager.h"
#include "protocol/zelodvrproxy.h"

// HTTP/1.0 on 127.0.0.1: fixed answers by path; a held path sends its
// headers and a first part, and the rest only on release().
class WebServer : public QObject
{
public:
    struct Answer {
        QByteArray status = "200 OK";
        QByteArray type = "text/html";
        QByteArray body;
        bool held = false;
    };

    WebServer()
    {
        QObject::connect(&server, &QTcpServer::newConnection, this, [this]() {
            while (QTcpSocket* s = server.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::readyRead, this, [this, s]() { serve(s); });
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
    bool listen() { return server.listen(QHostAddress::LocalHost, 0); }
    quint16 port() const { return server.serverPort(); }
    QUrl url(const QString& path = QStringLiteral("/")) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path));
    }
    void release()
    {
        for (QTcpSocket* s : qAsConst(heldSockets)) {
            if (s) {
                s->write(heldRest);
                s->disconnectFromHost();
            }
        }
        heldSockets.clear();
    }

    QHash<QByteArray, Answer> answers;
    QList<QByteArray> paths;
    QList<QByteArray> userAgents;
    QByteArray heldRest;

private:
    void serve(QTcpSocket* s)
    {
        QByteArray& buf = pending[s];
        buf += s->readAll();
        const int end = buf.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QList<QByteArray> lines = buf.left(end).split('\n');
        buf.clear();
        const QByteArray path = lines.value(0).split(' ').value(1);
        paths << path;
        for (const QByteArray& l : lines) {
            if (l.toLower().startsWith("user-agent:"))
                userAgents << l.mid(11).trimmed();
        }
        const Answer a = answers.value(path, Answer{"404 Not Found", "text/plain", "missing", false});
        QByteArray head = "HTTP/1.0 " + a.status + "\r\nContent-Type: " + a.type + "\r\nContent-Length: "
                          + QByteArray::number(a.body.size() + (a.held ? heldRest.size() : 0)) + "\r\n\r\n";
        s->write(head + a.body);
        if (a.held)
            heldSockets << s;
        else
            s->disconnectFromHost();
    }

    QTcpServer server;
    QHash<QTcpSocket*, QByteArray> pending;
    QList<QPointer<QTcpSocket>> heldSockets;
};

class TestSettingsWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void recorderUrl_data();
    void recorderUrl();
    void proposedDownloadPath_data();
    void proposedDownloadPath();
    void sameOrigin_data();
    void sameOrigin();
    void pageSettingsAndTitles();
    void geometryRequests();
    void fallbackPortWithWarningThenPopups();
    void downloads();
    void downloadFailuresLeaveNoFile();
    void failedWriteStopsTheDownloadBeforeAsking();
    void destroyedWhileLoading();
    void failedLoadShowsErrorPageAndHidesCredentials();

private:
    // A window showing the server's page (no recorder involved).
    SettingsWindow* openPage(const QString& name = QStringLiteral("Office"));
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    WebServer web;
    QTemporaryDir dir;
    MemoryDestination* log = nullptr;
};

void TestSettingsWindow::initTestCase()
{
    QVERIFY(web.listen());
    QVERIFY(dir.isValid());
    log = new MemoryDestination;   // kept by the logger for the process
    QsLogging::Logger::instance().addDestination(log);
    QsLogging::Logger::instance().setLoggingLevel(QsLogging::LOG_DEBUG);
    ZeloEnum::registerMetaTypes();
    DvrProxy::registerMetaTypes();
    ZeloConnectionManager::setTickIntervalMs(60000);
    ZeloChannel::Timeouts t;
    t.connectMs = 3000;
    t.ioMs = 3000;
    ZeloChannel::setTimeouts(t);

    WebServer::Answer page;
    page.body = "<html><head><title>Setup</title></head><body><script>document.title = 'Setup';</script>"
                "<a href='/files/clip.mp4'>clip</a></body></html>";
    web.answers["/"] = page;
    WebServer::Answer popup;
    popup.body = "<html><head><title>Popup</title></head><body>pop</body></html>";
    web.answers["/popup.html"] = popup;
    WebServer::Answer file;
    file.type = "application/octet-stream";
    for (int i = 0; i < 200000; ++i)
        file.body += char('a' + i % 26);
    web.answers["/files/clip.mp4"] = file;
    WebServer::Answer slow = file;
    slow.body = QByteArray(1000, 's');
    slow.held = true;
    web.heldRest = QByteArray(500, 't');
    web.answers["/files/slow.mp4"] = slow;
    WebServer::Answer big = file;
    big.body = QByteArray(4 * 1024 * 1024, 'b');
    web.answers["/files/big.mp4"] = big;
    WebServer::Answer heldPage = page;
    heldPage.held = true;
    web.answers["/held.html"] = heldPage;
}

void TestSettingsWindow::init()
{
    web.paths.clear();
    web.userAgents.clear();
}

void TestSettingsWindow::cleanup()
{
    flushDeletes();
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);   // every busy cursor was taken back
}

SettingsWindow* TestSettingsWindow::openPage(const QString& name)
{
    auto* w = new SettingsWindow(nullptr, name);
    w->settingsPage()->setOrigin(web.url());
    QSignalSpy loaded(w, &QWebView::loadFinished);
    w->load(web.url());
    if (!loaded.wait(15000))
        qWarning("page did not load");
    return w;
}

void TestSettingsWindow::recorderUrl_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("url");   // empty: refused
    QTest::newRow("no port") << "192.168.1.9" << "" << "http://192.168.1.9";
    QTest::newRow("port") << "192.168.1.9" << "8080" << "http://192.168.1.9:8080";
    QTest::newRow("name") << "nvr.local" << "81" << "http://nvr.local:81";
    QTest::newRow("port smuggles a host") << "192.168.1.9" << "80@otherhost/" << "";
    QTest::newRow("port zero") << "192.168.1.9" << "0" << "";
    QTest::newRow("port too big") << "192.168.1.9" << "65536" << "";
    QTest::newRow("signed port") << "192.168.1.9" << "+80" << "";
    QTest::newRow("address with a path") << "192.168.1.9/x" << "80" << "";
    QTest::newRow("address with user info") << "me@192.168.1.9" << "80" << "";
}

void TestSettingsWindow::recorderUrl()
{
    QFETCH(QString, address);
    QFETCH(QString, port);
    QFETCH(QString, url);
    const QUrl u = SettingsWindow::recorderUrl(address, port);
    QCOMPARE(u.isValid() ? u.toString() : QString(), url);
}

void TestSettingsWindow::proposedDownloadPath_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("path");
    QTest::newRow("plain") << "http://nvr/files/clip.mp4?x=1" << "/home/u/Downloads/clip.mp4";
    QTest::newRow("encoded climb") << "http://nvr/files/..%2F..%2F.bashrc" << "/home/u/Downloads/.bashrc";
    QTest::newRow("encoded backslash") << "http://nvr/files/a%5C..%5Cb.mp4" << "/home/u/Downloads/b.mp4";
    QTest::newRow("dot dot") << "http://nvr/files/%2E%2E" << "/home/u/Downloads/download";
    QTest::newRow("no name") << "http://nvr/" << "/home/u/Downloads/download";
    QTest::newRow("control characters") << "http://nvr/a%0Ab.mp4" << "/home/u/Downloads/ab.mp4";
}

void TestSettingsWindow::proposedDownloadPath()
{
    QFETCH(QString, url);
    QFETCH(QString, path);
    QCOMPARE(SettingsWindow::proposedDownloadPath(QUrl(url), "/home/u/Downloads"), path);
}

void TestSettingsWindow::sameOrigin_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("same");
    QTest::newRow("page") << "http://127.0.0.1:8080/setup.html?x=1" << true;
    QTest::newRow("user info ignored") << "http://u:p@127.0.0.1:8080/" << true;
    QTest::newRow("other port") << "http://127.0.0.1:8081/" << false;
    QTest::newRow("default port") << "http://127.0.0.1/" << false;
    QTest::newRow("other host") << "http://127.0.0.2:8080/" << false;
    QTest::newRow("other scheme") << "https://127.0.0.1:8080/" << false;
    QTest::newRow("file") << "file:///etc/passwd" << false;
}

void TestSettingsWindow::sameOrigin()
{
    QFETCH(QString, url);
    QFETCH(bool, same);
    SettingsWebPage page(nullptr);
    QVERIFY(!page.isSameOrigin(QUrl("http://127.0.0.1:8080/")));   // no origin yet: nothing
    page.setOrigin(QUrl("http://127.0.0.1:8080/index.html"));
    QCOMPARE(page.isSameOrigin(QUrl(url)), same);
}

void TestSettingsWindow::pageSettingsAndTitles()
{
    std::unique_ptr<SettingsWindow> w(openPage());
    for (QWebSettings* s : {w->settingsPage()->settings(), w->settings()}) {
        QVERIFY(s->testAttribute(QWebSettings::JavascriptEnabled));
        QVERIFY(s->testAttribute(QWebSettings::JavascriptCanOpenWindows));
        QVERIFY(s->testAttribute(QWebSettings::JavascriptCanCloseWindows));
        QVERIFY(!s->testAttribute(QWebSettings::JavaEnabled));
        QVERIFY(!s->testAttribute(QWebSettings::PluginsEnabled));
    }
    QCOMPARE(web.userAgents.value(0),
             QByteArray("Mozilla/5.0 (Windows NT 6.1; WOW64; rv:19.0) Gecko/20100101 Firefox/19.0 ZeloViewer"));
    QTRY_COMPARE(w->windowTitle(), QString("Setup - Office"));

    const struct {
        const char* name;
        const char* title;
        const char* expected;
    } rows[] = {{"Office", "Setup", "Setup - Office"},
                {"", "Setup", "SetupZelo Labs NVR"},
                {"Office", "", "Zelo Labs NVR -Office"},
                {"", "", "Zelo Labs NVR"}};
    for (const auto& r : rows) {
        SettingsWindow t(nullptr, r.name);
        t.windowTitleChanged(r.title);
        QCOMPARE(t.windowTitle(), QString(r.expected));
    }
    SettingsWindow fresh(nullptr, "Office");
    QCOMPARE(fresh.windowTitle(), QString("Zelo Labs NVR -Office"));
}

void TestSettingsWindow::geometryRequests()
{
    SettingsWindow w(nullptr, "Office");
    w.geometryChangeRequested(QRect(30, 40, 300, 200));
    QCOMPARE(w.size(), QSize(300, 200));
    QCOMPARE(w.minimumSize(), w.maximumSize());
    w.geometryChangeRequested(QRect(0, 50, 320, 240));
    QCOMPARE(w.size(), QSize(320, 240));
}

void TestSettingsWindow::fallbackPortWithWarningThenPopups()
{
    // The recorder reports a web port nobody listens on; the fallback port
    // (settable, here the test's web server) answers.
    TestRecorder recorder;
    recorder.setCameras(TestRecorder::makeCameras(1));
    TestRecorderQueries queries(&recorder);
    QVERIFY(recorder.listen());
    const quint16 closed = TestRecorderQueries::closedPort();
    recorder.setHttpPort(closed);
    ZeloDvrProxy::WebPortProbe probe;
    probe.connectMs = 2000;
    probe.retryPauseMs = 50;
    probe.disconnectMs = 1000;
    probe.fallbackPort = web.port();
    ZeloDvrProxy::setWebPortProbe(probe);

    auto proxy = std::make_unique<DvrProxy>("127.0.0.1", QString::number(recorder.port()), "admin", "1234",
                                            "Office", 1000);
    QSignalSpy ready(proxy.get(), &DvrProxy::dvrReady);
    proxy->connectToDvr();
    QVERIFY(ready.wait(15000));

    ScriptedPrompter prompter;
    SettingsWindowContainer container;
    QCOMPARE(container.launchSettingsWindow(nullptr, proxy.get()), 0);
    QVERIFY(container.isSettingsWindowRunning());
    QTRY_VERIFY_WITH_TIMEOUT(web.paths.contains("/"), 20000);
    QCOMPARE(prompter.titles(), QStringList{"Unable to Reach HTTP Port"});
    QCOMPARE(prompter.asked[0].text,
             QString("WARNING: Unable to reach NVR '127.0.0.1' at port '%1'.\n\nPlease change the NVR's HTTP port to "
                     "be 80 \nor change the router to forward port '%1' to the NVR.\n(Port configuration is in "
                     "Settings->Network->WAN Access...)\n")
                 .arg(closed));

    SettingsWindow* main = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* s = qobject_cast<SettingsWindow*>(w))
            main = s;
    }
    QVERIFY(main);
    QTRY_COMPARE_WITH_TIMEOUT(main->windowTitle(), QString("Setup - Office"), 15000);
    QCOMPARE(main->url(), web.url());

    // A pop-up of the page, and a pop-up of the pop-up, join the list.
    QPointer<SettingsWindow> mainWindow(main);
    QList<QPointer<QWidget>> popups;
    auto watchPopups = [&](SettingsWindow* w) {
        connect(w, &SettingsWindow::settingsWindowCreated, this, [&](QWidget* p) { popups << p; });
    };
    watchPopups(main);
    main->page()->mainFrame()->evaluateJavaScript("window.open('/popup.html', 'p1')");
    QTRY_COMPARE(popups.size(), 1);
    auto* popup = qobject_cast<SettingsWindow*>(popups[0].data());
    QVERIFY(popup);
    QTRY_COMPARE_WITH_TIMEOUT(popup->url(), web.url("/popup.html"), 15000);
    QTRY_COMPARE(popup->windowTitle(), QString("Popup - Office"));
    watchPopups(popup);
    popup->page()->mainFrame()->evaluateJavaScript("window.open('/popup.html', 'p2')");
    QTRY_COMPARE(popups.size(), 2);
    // A pop-up that heads elsewhere stays empty.
    main->page()->mainFrame()->evaluateJavaScript("window.open('http://127.0.0.1:1/', 'p3')");
    QTRY_COMPARE(popups.size(), 3);
    QTest::qWait(200);
    QVERIFY(!qobject_cast<SettingsWindow*>(popups[2].data())->url().toString().contains(":1/"));

    // Closing the main window by hand keeps the pop-ups listed.
    QVERIFY(main->close());
    flushDeletes();
    QVERIFY(!mainWindow);
    QVERIFY(container.isSettingsWindowRunning());

    container.cleanupDVRSettingsWindows();
    QVERIFY(!container.isSettingsWindowRunning());
    flushDeletes();
    for (const auto& p : qAsConst(popups))
        QVERIFY(!p);
    container.updateSettingsWindowCreated(nullptr);
    QVERIFY(!container.isSettingsWindowRunning());
    ZeloDvrProxy::setWebPortProbe(ZeloDvrProxy::WebPortProbe());
}

void TestSettingsWindow::downloads()
{
    ScriptedPrompter prompter;
    SettingsWindowContainer container;
    std::unique_ptr<SettingsWindow> owned(openPage());
    SettingsWindow* w = owned.get();

    // A whole file to the chosen name.
    const QString target = dir.filePath("clip-copy.mp4");
    prompter.answerFile(target);
    emit w->page()->downloadRequested(QNetworkRequest(web.url("/files/clip.mp4")));
    QCOMPARE(prompter.titles(), QStringList{"Select a file name to Download"});
    QTRY_VERIFY_WITH_TIMEOUT(!w->isDownloadRunning(), 15000);
    QFile f(target);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), web.answers["/files/clip.mp4"].body);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"clip-copy.mp4"});

    // A slow download: a second one and closing are refused meanwhile.
    prompter.clear();
    const QString slowTarget = dir.filePath("slow.mp4");
    prompter.answerFile(slowTarget);
    emit w->page()->downloadRequested(QNetworkRequest(web.url("/files/slow.mp4")));
    QTRY_VERIFY(web.paths.contains("/files/slow.mp4"));
    QVERIFY(w->isDownloadRunning());
    const int requests = web.paths.size();
    emit w->page()->downloadRequested(QNetworkRequest(web.url("/files/clip.mp4")));
    w->show();
    container.updateSettingsWindowCreated(w);
    QVERIFY(!w->close());
    QVERIFY(container.isSettingsWindowRunning());
    QCOMPARE(prompter.titles(),
             (QStringList{"Select a file name to Download", "Download In Progress", "Download In Progress"}));
    QCOMPARE(web.paths.size(), requests);
    web.release();
    QTRY_VERIFY_WITH_TIMEOUT(!w->isDownloadRunning(), 15000);
    QFile slow(slowTarget);
    QVERIFY(slow.open(QIODevice::ReadOnly));
    QCOMPARE(slow.size(), qint64(1500));

    // Afterwards the window closes and leaves the list.
    QVERIFY(w->close());
    QVERIFY(!container.isSettingsWindowRunning());
    owned.release();   // released by the container
    flushDeletes();
}

void TestSettingsWindow::downloadFailuresLeaveNoFile()
{
    ScriptedPrompter prompter;
    std::unique_ptr<SettingsWindow> w(openPage());
    const int before = web.paths.size();

    // Cancelled chooser, and a file of another origin: nothing requested.
    emit w->page()->downloadRequested(QNetworkRequest(web.url("/files/clip.mp4")));
    emit w->page()->downloadRequested(QNetworkRequest(QUrl("http://127.0.0.1:1/files/x.mp4")));
    QCOMPARE(prompter.titles(), (QStringList{"Select a file name to Download", "Download Manager Error"}));
    QCOMPARE(web.paths.size(), before);
    QVERIFY(!w->isDownloadRunning());

    // A missing file: the message, and an existing file of that name stays.
    prompter.clear();
    const QString target = dir.filePath("kept.mp4");
    {
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    prompter.answerFile(target);
    emit w->page()->downloadRequested(QNetworkRequest(web.url("/files/missing.mp4")));
    QTRY_VERIFY_WITH_TIMEOUT(!w->isDownloadRunning(), 15000);
    QCOMPARE(prompter.titles(), (QStringList{"Select a file name to Download", "Download Manager Error"}));
    QCOMPARE(prompter.asked[1].text,
             QString("Failed to download selected backup video due to network error. Please try again..."));
    QFile kept(target);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("old"));
    QCOMPARE(QDir(dir.path()).entryList({"kept*"}, QDir::Files), QStringList{"kept.mp4"});

    // A folder that cannot be written: a message, no request.
    prompter.clear();
    prompter.answerFile(dir.filePath("no/such/folder/x.mp4"));
    const int count = web.paths.size();
    emit w->page()->downloadRequested(QNetworkRequest(web.url("/files/clip.mp4")));
    QCOMPARE(prompter.titles(), (QStringList{"Select a file name to Download", "Download Manager Error"}));
    QCOMPARE(web.paths.size(), count);
    QVERIFY(!w->isDownloadRunning());
}

// Files of this process may not grow beyond `bytes` while it lives (writes
// beyond fail with EFBIG instead of raising SIGXFSZ).
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous);
        rlimit limit = previous;
        limit.rlim_cur = bytes;
        active = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
    }
    bool active = false;

private:
    rlimit previous{};
    void (*previousHandler)(int) = nullptr;
};

void TestSettingsWindow::failedWriteStopsTheDownloadBeforeAsking()
{
    ScriptedPrompter prompter;
    std::unique_ptr<SettingsWindow> w(openPage());
    const QString target = dir.filePath("big.mp4");
    {
        FileSizeLimit limit(256 * 1024);
        QVERIFY(limit.active);
        prompter.answerFile(target);
        // The warning stays up until the transfer is over, so the rest of
        // the reply and its end arrive while it is up.
        prompter.upUntil = [&] { return !w->isDownloadRunning(); };
        emit w->page()->downloadRequested(QNetworkRequest(web.url("/files/big.mp4")));
        QTRY_VERIFY_WITH_TIMEOUT(prompter.asked.size() == 2, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!w->isDownloadRunning(), 30000);
    }
    QCOMPARE(prompter.titles(), (QStringList{"Select a file name to Download", "Download Manager Error"}));
    QVERIFY(prompter.asked[1].text.startsWith("The file " + target + " could not be written"));
    QCOMPARE(QDir(dir.path()).entryList({"big*"}, QDir::Files), QStringList());
    QCOMPARE(w->heldCursors(), 0);

    // The window still downloads afterwards.
    prompter.clear();
    prompter.upUntil = nullptr;
    prompter.answerFile(dir.filePath("after.mp4"));
    emit w->page()->downloadRequested(QNetworkRequest(web.url("/files/clip.mp4")));
    QTRY_VERIFY_WITH_TIMEOUT(!w->isDownloadRunning(), 15000);
    QCOMPARE(QFileInfo(dir.filePath("after.mp4")).size(), qint64(web.answers["/files/clip.mp4"].body.size()));
    QCOMPARE(prompter.titles(), QStringList{"Select a file name to Download"});
}

void TestSettingsWindow::destroyedWhileLoading()
{
    // The page reports its unfinished load as it is destroyed with the
    // window; the window's slots must not run then.
    auto* w = new SettingsWindow(nullptr, "Office");
    w->settingsPage()->setOrigin(web.url());
    QSignalSpy started(w, &QWebView::loadStarted);
    w->load(web.url("/held.html"));
    QTRY_VERIFY_WITH_TIMEOUT(web.paths.contains("/held.html"), 15000);
    QVERIFY(started.size() > 0);
    QVERIFY(w->heldCursors() > 0);
    delete w;
    web.release();
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

void TestSettingsWindow::failedLoadShowsErrorPageAndHidesCredentials()
{
    SettingsWindow w(nullptr, "Office");
    const QUrl bad(QStringLiteral("http://admin:secret@127.0.0.1:%1/").arg(TestRecorderQueries::closedPort()));
    w.settingsPage()->setOrigin(bad);
    log->take();
    QSignalSpy loaded(&w, &QWebView::loadFinished);
    w.load(bad);
    QTRY_VERIFY_WITH_TIMEOUT(w.page()->mainFrame()->toHtml().contains("Network connection with NVR has failed"),
                             15000);
    const QStringList lines = log->take();
    QVERIFY(lines.join('\n').contains("Page load error URL"));
    QVERIFY(!lines.join('\n').contains("secret"));
}

QTEST_MAIN(TestSettingsWindow)
#include "tst_settingswindow.moc"
