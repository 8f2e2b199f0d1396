// The recorder settings browser and its window list on the real web engine
// (on an X display: the suite runs under Xvfb, software drawing), against a
// small HTTP server of the test on 127.0.0.1 (pages with scripts, a login
// cookie, pop-ups and files to download) and the test recorder for the
// web-port question.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QtTest>

#include <cstring>
#include <memory>
#include <utility>

#include <xcb/xcb.h>

#include "QsLog.h"
#include "recorders/dvrproxy.h"
#include "scriptedprompter.h"
#include "webui/scriptdialogrun.h"
#include "webui/settingsbrowserengine.h"
#include "webui/settingswebpage.h"
#include "webui/settingswindow.h"
#include "webui/settingswindowcontainer.h"
#include "testrecorder.h"
#include "testrecorderqueries.h"
#include "testsupport.h"
#include "protocol/zelochannel.h"
#include "protocol/zeloconnectionmanager.h"
#include "protocol/zelodvrproxy.h"

// HTTP/1.0 on 127.0.0.1: fixed answers by path. A held answer sends its
// headers and a first part, and the rest only on release(); a cut answer
// promises twice what it sends and is held until cut(), which breaks its
// connection (every later request for it is refused, such as the engine's
// attempts to resume); a dropped one breaks the connection at once. An
// answer may set a cookie or need one.
class WebServer : public QObject
{
public:
    struct Answer {
        QByteArray status = "200 OK";
        QByteArray type = "text/html";
        QByteArray body;
        bool held = false;
        bool cut = false;
        bool dropped = false;
        QByteArray setCookie;
        QByteArray needCookie;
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
        for (QTcpSocket* s : std::as_const(heldSockets)) {
            if (s) {
                s->write(heldRest);
                s->disconnectFromHost();
            }
        }
        heldSockets.clear();
    }
    void cut()
    {
        for (QTcpSocket* s : std::as_const(cutSockets)) {
            if (s)
                s->disconnectFromHost();
        }
        cutSockets.clear();
    }

    QHash<QByteArray, Answer> answers;
    QList<QByteArray> paths;        // requested paths (the engine's icon requests left out)
    QList<QByteArray> userAgents;
    QHash<QByteArray, QByteArray> cookies;   // path -> the Cookie header of its last request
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
        if (path == "/favicon.ico") {
            s->write("HTTP/1.0 404 Not Found\r\nContent-Length: 0\r\n\r\n");
            s->disconnectFromHost();
            return;
        }
        paths << path;
        QByteArray cookie;
        for (const QByteArray& l : lines) {
            if (l.toLower().startsWith("user-agent:"))
                userAgents << l.mid(11).trimmed();
            if (l.toLower().startsWith("cookie:"))
                cookie = l.mid(7).trimmed();
        }
        cookies[path] = cookie;
        Answer a = answers.value(path, missing());
        if (!a.needCookie.isEmpty() && !cookie.contains(a.needCookie))
            a = refused();
        if (a.dropped || (a.cut && cutServed.contains(path))) {
            s->abort();
            return;
        }
        QByteArray head = "HTTP/1.0 " + a.status + "\r\nContent-Type: " + a.type + "\r\n";
        if (!a.setCookie.isEmpty())
            head += "Set-Cookie: " + a.setCookie + "\r\n";
        qsizetype length = a.body.size() + (a.held ? heldRest.size() : 0);
        if (a.cut) {
            // Promises twice what it sends; the validators let the engine
            // keep what arrived.
            cutServed.insert(path);
            length = 2 * a.body.size();
            head += "ETag: \"v1\"\r\nLast-Modified: Tue, 15 Nov 1994 12:45:26 GMT\r\nAccept-Ranges: bytes\r\n";
        }
        head += "Content-Length: " + QByteArray::number(qint64(length)) + "\r\n\r\n";
        s->write(head + a.body);
        if (a.cut)
            cutSockets << s;
        else if (a.held)
            heldSockets << s;
        else
            s->disconnectFromHost();
    }

    static Answer missing()
    {
        Answer a;
        a.status = "404 Not Found";
        a.type = "text/plain";
        a.body = "missing";
        return a;
    }
    static Answer refused()
    {
        Answer a;
        a.status = "403 Forbidden";
        a.body = "<html><head><title>Login first</title></head><body>Please log in to see this page.</body></html>";
        return a;
    }

    QTcpServer server;
    QHash<QTcpSocket*, QByteArray> pending;
    QList<QPointer<QTcpSocket>> heldSockets;
    QList<QPointer<QTcpSocket>> cutSockets;
    QSet<QByteArray> cutServed;
};

// Closes `window` as a window manager does when the user closes it (its
// close button, Alt+F4): the WM_DELETE_WINDOW message of the window manager
// protocol, sent to the window's X window over a connection of its own.
static bool closeAsWindowManager(QWidget* window)
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return false;
    }
    auto atom = [c](const char* name) {
        xcb_intern_atom_reply_t* r =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(r);
        return a;
    };
    xcb_client_message_event_t event;
    memset(&event, 0, sizeof event);
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = xcb_window_t(window->winId());
    event.type = atom("WM_PROTOCOLS");
    event.data.data32[0] = atom("WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(c, 0, event.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    // A round trip: the server has handled the message before the
    // connection goes.
    xcb_get_input_focus_reply_t* done = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    const bool sent = done && event.type != XCB_ATOM_NONE && !xcb_connection_has_error(c);
    free(done);
    xcb_disconnect(c);
    return sent;
}

// Boxes that come up outside the prompter (the engine's own, or any other
// real dialog) while it lives: each is recorded and closed, so that a test
// fails on it instead of waiting for a user.
class ForeignBoxes : public QObject
{
public:
    ForeignBoxes()
    {
        connect(&poll, &QTimer::timeout, this, [this] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                seen << QString::fromLatin1(d->metaObject()->className());
                d->reject();
            }
        });
        poll.start(10);
    }
    QStringList seen;

private:
    QTimer poll;
};

// Reaches the window's protected pop-up factory.
class PopupFactory : public SettingsWindow
{
public:
    using SettingsWindow::SettingsWindow;
    using SettingsWindow::createWindow;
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
    void sandbox_data();
    void sandbox();
    void pageSettingsAndTitles();
    void placementAndGeometryRequests();
    void fallbackPortWithWarningThenPopups();
    void loginCookieSharedWithPopupAndDownload();
    void downloads();
    void downloadRefusals();
    void interruptedDownload();
    void destroyedWhileLoading();
    void failedLoadShowsErrorPageAndHidesCredentials();
    void refusedNavigationsKeepThePage();
    void popupWindowsAreCapped();
    void scriptDialogsAreModalToTheirWindow();
    void scriptDialogRunsAreStopped();
    void dialogRule_data();
    void dialogRule();
    void scriptDialogRunSpansPopups();
    void pageCloseDuringDownloadKeepsTheWindow();
    void windowManagerCloseDuringDownload();

private:
    // A window showing the server's page `path` (no recorder involved).
    SettingsWindow* openPage(const QString& path = QStringLiteral("/"), const QString& name = QStringLiteral("Office"));
    // The page's HTML as the engine has it now (empty when it did not answer).
    static QString pageHtml(SettingsWindow* w);
    // Runs a script in the window's page, as the page's own would.
    static void script(SettingsWindow* w, const QString& code) { w->page()->runJavaScript(code); }
    // The value of a script in the window's page (invalid when it did not answer).
    static QVariant evaluate(SettingsWindow* w, const QString& code);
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
    page.body = "<html><head><title>Setup</title></head><body style='background:#20c040'><script>document.title = 'Setup';</script>"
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
    WebServer::Answer cut = file;
    cut.body = QByteArray(50000, 'c');
    cut.cut = true;
    web.answers["/files/cut.mp4"] = cut;
    WebServer::Answer heldPage = page;
    heldPage.held = true;
    web.answers["/held.html"] = heldPage;
    // A recorder's login: the page sets the session cookie, the pages and
    // files behind it need it.
    WebServer::Answer login;
    login.body = "<html><head><title>Welcome</title></head><body>in</body></html>";
    login.setCookie = "session=s3cr3t; Path=/";
    web.answers["/login.html"] = login;
    WebServer::Answer privatePage = popup;
    privatePage.body = "<html><head><title>Cameras</title></head><body>cameras</body></html>";
    privatePage.needCookie = "session=s3cr3t";
    web.answers["/private.html"] = privatePage;
    WebServer::Answer dropped;
    dropped.dropped = true;
    web.answers["/dropped.html"] = dropped;
    // A camera page: its stream address as a link filling the top left.
    WebServer::Answer camera = page;
    camera.body = "<html><head><title>Camera</title></head><body style='margin:0'><a href='rtsp://127.0.0.1:554/"
                  "stream1' style='display:block;width:300px;height:200px;background:#ff0000'>stream</a></body></html>";
    web.answers["/camera.html"] = camera;
    WebServer::Answer privateFile = file;
    privateFile.body = "recorded video";
    privateFile.needCookie = "session=s3cr3t";
    web.answers["/files/private.mp4"] = privateFile;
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

SettingsWindow* TestSettingsWindow::openPage(const QString& path, const QString& name)
{
    auto* w = new SettingsWindow(nullptr, name);
    w->settingsPage()->setOrigin(web.url());
    w->show();
    QSignalSpy loaded(w, &QWebEngineView::loadFinished);
    w->load(web.url(path));
    if (!QTest::qWaitFor([&] { return w->url() == web.url(path) && !loaded.isEmpty() && !w->heldCursors(); }, 20000))
        qWarning("page did not load");
    return w;
}

QString TestSettingsWindow::pageHtml(SettingsWindow* w)
{
    // Shared with the callback, which may come after this has given up.
    auto answer = std::make_shared<std::pair<bool, QString>>(false, QString());
    w->page()->toHtml([answer](const QString& text) {
        answer->second = text;
        answer->first = true;
    });
    return QTest::qWaitFor([&] { return answer->first; }, 15000) ? answer->second : QString();
}

QVariant TestSettingsWindow::evaluate(SettingsWindow* w, const QString& code)
{
    auto answer = std::make_shared<std::pair<bool, QVariant>>(false, QVariant());
    w->page()->runJavaScript(code, [answer](const QVariant& value) {
        answer->second = value;
        answer->first = true;
    });
    return QTest::qWaitFor([&] { return answer->first; }, 15000) ? answer->second : QVariant();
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
    SettingsWebPage page(nullptr, std::make_shared<ScriptDialogRun>());
    QVERIFY(!page.isSameOrigin(QUrl("http://127.0.0.1:8080/")));   // no origin yet: nothing
    page.setOrigin(QUrl("http://127.0.0.1:8080/index.html"));
    QCOMPARE(page.isSameOrigin(QUrl(url)), same);
}


void TestSettingsWindow::sandbox_data()
{
    QTest::addColumn<bool>("root");
    QTest::addColumn<QByteArray>("clone");
    QTest::addColumn<QByteArray>("maxNamespaces");
    QTest::addColumn<QString>("reason");   // empty: the sandbox runs
    QTest::newRow("user, namespaces") << false << QByteArray("1") << QByteArray("96347") << "";
    QTest::newRow("user, no Debian switch") << false << QByteArray() << QByteArray("96347") << "";
    QTest::newRow("root") << true << QByteArray("1") << QByteArray("96347") << "running as root";
    QTest::newRow("clone off") << false << QByteArray("0") << QByteArray("96347")
                               << "the kernel offers no user namespaces (kernel.unprivileged_userns_clone = 0)";
    QTest::newRow("no namespaces") << false << QByteArray() << QByteArray("0")
                                   << "the kernel offers no user namespaces (user.max_user_namespaces = 0)";
}

void TestSettingsWindow::sandbox()
{
    QFETCH(bool, root);
    QFETCH(QByteArray, clone);
    QFETCH(QByteArray, maxNamespaces);
    QFETCH(QString, reason);
    QCOMPARE(SettingsBrowserEngine::sandboxOffReason(root, clone, maxNamespaces), reason);
}

void TestSettingsWindow::pageSettingsAndTitles()
{
    // "Loading..." first.
    {
        SettingsWindow fresh(nullptr, "Office");
        QCOMPARE(fresh.windowTitle(), QString("Zelo Labs NVR -Office"));
        QTRY_VERIFY_WITH_TIMEOUT(pageHtml(&fresh).contains("<h3>Loading...</h3>"), 15000);
        QCOMPARE(fresh.windowTitle(), QString("Zelo Labs NVR -Office"));
    }
    std::unique_ptr<SettingsWindow> w(openPage());
    // One profile for every window, with the window's safety settings.
    std::unique_ptr<SettingsWindow> other(new SettingsWindow(nullptr, "Office"));
    QCOMPARE(w->page()->profile(), other->page()->profile());
    QVERIFY(w->page()->profile()->isOffTheRecord());
    QWebEngineSettings* s = w->page()->settings();
    QVERIFY(s->testAttribute(QWebEngineSettings::JavascriptEnabled));
    QVERIFY(s->testAttribute(QWebEngineSettings::JavascriptCanOpenWindows));
    QVERIFY(!s->testAttribute(QWebEngineSettings::PluginsEnabled));
    QVERIFY(!s->testAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls));
    QVERIFY(!s->testAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls));
    QCOMPARE(web.userAgents.value(0),
             QByteArray("Mozilla/5.0 (Windows NT 6.1; WOW64; rv:19.0) Gecko/20100101 Firefox/19.0 ZeloViewer"));
    QTRY_COMPARE(w->windowTitle(), QString("Setup - Office"));
    // The page is drawn, with no GL driver: its background fills the window.
    const QColor background(0x20, 0xc0, 0x40);
    QTRY_COMPARE_WITH_TIMEOUT(w->grab().toImage().pixelColor(w->width() / 2, w->height() - 20), background, 15000);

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
}

void TestSettingsWindow::placementAndGeometryRequests()
{
    PopupFactory w(nullptr, "Office");
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(w.pos(), screen.topLeft());
    QCOMPARE(w.minimumSize(), w.maximumSize());   // fixed size
    w.geometryChangeRequested(QRect(30, 40, 300, 200));
    QCOMPARE(w.size(), QSize(300, 200));
    QCOMPARE(w.geometry().topLeft(), screen.topLeft() + QPoint(30, 40));
    QCOMPARE(w.minimumSize(), w.maximumSize());
    w.geometryChangeRequested(QRect(0, 50, 320, 240));
    QCOMPARE(w.size(), QSize(320, 240));
    QCOMPARE(w.pos(), screen.topLeft() + QPoint(0, 50));

    // A window kind the browser does not make is refused and logged.
    log->take();
    QCOMPARE(w.createWindow(QWebEnginePage::WebWindowType(99)), nullptr);
    QVERIFY(log->take().join('\n').contains("unsupported pop-up window creation type 99"));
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
    ZeloRecorderQueries::WebPortProbe probe;
    probe.connectMs = 2000;
    probe.retryPauseMs = 50;
    probe.disconnectMs = 1000;
    probe.fallbackPort = web.port();
    ZeloRecorderQueries::setWebPortProbe(probe);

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

    // A pop-up of the page with the size and place its script asks for,
    // and a pop-up of the pop-up, join the list.
    QPointer<SettingsWindow> mainWindow(main);
    QList<QPointer<QWidget>> popups;
    auto watchPopups = [&](SettingsWindow* w) {
        connect(w, &SettingsWindow::settingsWindowCreated, this, [&](QWidget* p) { popups << p; });
    };
    watchPopups(main);
    script(main, "window.open('/popup.html', 'p1', 'width=300,height=200,left=30,top=40')");
    QTRY_COMPARE_WITH_TIMEOUT(popups.size(), 1, 15000);
    auto* popup = qobject_cast<SettingsWindow*>(popups[0].data());
    QVERIFY(popup);
    QTRY_COMPARE_WITH_TIMEOUT(popup->url(), web.url("/popup.html"), 15000);
    QTRY_COMPARE(popup->windowTitle(), QString("Popup - Office"));
    const QPoint corner = QGuiApplication::primaryScreen()->geometry().topLeft();
    QTRY_COMPARE(popup->size(), QSize(300, 200));
    QCOMPARE(popup->minimumSize(), popup->maximumSize());
    QCOMPARE(popup->geometry().topLeft(), corner + QPoint(30, 40));
    watchPopups(popup);
    script(popup, "window.open('/popup.html', 'p2')");
    QTRY_COMPARE_WITH_TIMEOUT(popups.size(), 2, 15000);
    auto* second = qobject_cast<SettingsWindow*>(popups[1].data());
    QTRY_COMPARE_WITH_TIMEOUT(second->windowTitle(), QString("Popup - Office"), 15000);
    // A pop-up that heads elsewhere is refused its page (the address may go
    // to the desktop's browser).
    QList<QUrl> outside;
    SettingsWebPage::setExternalOpener([&](const QUrl& u) { outside << u; });
    log->take();
    script(main, "window.open('http://127.0.0.1:1/', 'p3')");
    QTRY_COMPARE_WITH_TIMEOUT(popups.size(), 3, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(log->snapshot().join('\n').contains("link off the recorder"), 15000);
    SettingsWebPage::setExternalOpener(nullptr);

    // The pop-up's own script closes it (window.close()): it leaves the list.
    script(second, "window.close()");
    QTRY_VERIFY_WITH_TIMEOUT((flushDeletes(), popups[1].isNull()), 15000);
    QVERIFY(container.isSettingsWindowRunning());

    // Closing the main window by hand keeps the pop-ups listed.
    QVERIFY(main->close());
    flushDeletes();
    QVERIFY(!mainWindow);
    QVERIFY(container.isSettingsWindowRunning());

    container.cleanupDVRSettingsWindows();
    QVERIFY(!container.isSettingsWindowRunning());
    flushDeletes();
    for (const auto& p : std::as_const(popups))
        QVERIFY(!p);
    container.updateSettingsWindowCreated(nullptr);
    QVERIFY(!container.isSettingsWindowRunning());
    ZeloRecorderQueries::setWebPortProbe(ZeloRecorderQueries::WebPortProbe());
}

void TestSettingsWindow::loginCookieSharedWithPopupAndDownload()
{
    ScriptedPrompter prompter;
    SettingsWindowContainer container;
    // Before the login the page behind it is refused.
    std::unique_ptr<SettingsWindow> before(openPage("/private.html"));
    QTRY_COMPARE(before->windowTitle(), QString("Login first - Office"));
    before.reset();

    SettingsWindow* w = openPage("/login.html");
    container.updateSettingsWindowCreated(w);
    QTRY_COMPARE(w->windowTitle(), QString("Welcome - Office"));
    QList<QPointer<QWidget>> popups;
    connect(w, &SettingsWindow::settingsWindowCreated, this, [&](QWidget* p) { popups << p; });
    script(w, "window.open('/private.html', 'cameras')");
    QTRY_COMPARE_WITH_TIMEOUT(popups.size(), 1, 15000);
    auto* popup = qobject_cast<SettingsWindow*>(popups[0].data());
    QTRY_COMPARE_WITH_TIMEOUT(popup->windowTitle(), QString("Cameras - Office"), 15000);

    // The pop-up offers a file behind the login: it comes with the cookie
    // and the browser's user agent.
    const QString target = dir.filePath("private.mp4");
    prompter.answerFile(target);
    web.userAgents.clear();
    script(popup, "location.href = '/files/private.mp4'");
    QTRY_VERIFY_WITH_TIMEOUT(popup->isDownloadRunning() || QFileInfo::exists(target), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!popup->isDownloadRunning(), 15000);
    QCOMPARE(prompter.titles(), QStringList{"Select a file name to Download"});
    QFile f(target);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("recorded video"));
    QVERIFY(web.cookies["/files/private.mp4"].contains("session=s3cr3t"));
    QCOMPARE(web.userAgents.last(), QByteArray(SettingsBrowserEngine::kUserAgent));
    // The main window saw none of it.
    QVERIFY(!w->isDownloadRunning());
    container.cleanupDVRSettingsWindows();
}

void TestSettingsWindow::downloads()
{
    ScriptedPrompter prompter;
    SettingsWindowContainer container;
    std::unique_ptr<SettingsWindow> owned(openPage());
    SettingsWindow* w = owned.get();

    // The page's link to a file: the chooser proposes its name under the
    // home's Downloads with its suffix; the whole file lands under the
    // chosen name.
    const QString target = dir.filePath("clip-copy.mp4");
    prompter.answerFile(target);
    script(w, "document.querySelector('a').click()");
    QTRY_COMPARE_WITH_TIMEOUT(prompter.asked.size(), 1, 15000);
    QCOMPARE(prompter.titles(), QStringList{"Select a file name to Download"});
    QTRY_VERIFY_WITH_TIMEOUT(!w->isDownloadRunning() && QFileInfo::exists(target), 15000);
    QFile f(target);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), web.answers["/files/clip.mp4"].body);
    QCOMPARE(QDir(dir.path()).entryList({"clip*"}, QDir::Files), QStringList{"clip-copy.mp4"});
    QCOMPARE(w->url(), web.url());   // the page stays, no error page

    // A slow download: a second one and closing are refused meanwhile.
    prompter.clear();
    const QString slowTarget = dir.filePath("slow.mp4");
    prompter.answerFile(slowTarget);
    script(w, "location.href = '/files/slow.mp4'");
    QTRY_VERIFY_WITH_TIMEOUT(w->isDownloadRunning(), 15000);
    const int requests = web.paths.count("/files/clip.mp4");
    script(w, "location.href = '/files/clip.mp4'");
    QTRY_COMPARE_WITH_TIMEOUT(prompter.asked.size(), 2, 15000);
    // One such box at a time: the close comes once the first is answered.
    QVERIFY(prompter.settled());
    w->show();
    container.updateSettingsWindowCreated(w);
    QVERIFY(!w->close());
    QVERIFY(container.isSettingsWindowRunning());
    QCOMPARE(prompter.titles(),
             (QStringList{"Select a file name to Download", "Download In Progress", "Download In Progress"}));
    QCOMPARE(web.paths.count("/files/clip.mp4"), requests + 1);   // asked, then dropped
    web.release();
    QTRY_VERIFY_WITH_TIMEOUT(!w->isDownloadRunning(), 15000);
    QFile slow(slowTarget);
    QVERIFY(slow.open(QIODevice::ReadOnly));
    QCOMPARE(slow.size(), qint64(1500));
    QCOMPARE(QDir(dir.path()).entryList({"clip*"}, QDir::Files), QStringList{"clip-copy.mp4"});

    // Afterwards the window closes and leaves the list.
    QVERIFY(w->close());
    QVERIFY(!container.isSettingsWindowRunning());
    owned.release();   // released by the container
    flushDeletes();
}

void TestSettingsWindow::downloadRefusals()
{
    ScriptedPrompter prompter;
    std::unique_ptr<SettingsWindow> w(openPage());

    // Cancelled chooser: nothing written, nothing running.
    script(w.get(), "location.href = '/files/clip.mp4'");
    QTRY_COMPARE_WITH_TIMEOUT(prompter.asked.size(), 1, 15000);
    QVERIFY(!w->isDownloadRunning());
    // A file of another origin.
    WebServer other;
    QVERIFY(other.listen());
    w->page()->download(other.url("/files/x.mp4"));
    QTRY_COMPARE_WITH_TIMEOUT(prompter.asked.size(), 2, 15000);
    QCOMPARE(prompter.titles(), (QStringList{"Select a file name to Download", "Download Manager Error"}));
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
    w->page()->download(web.url("/files/missing.mp4"));
    QTRY_COMPARE_WITH_TIMEOUT(prompter.asked.size(), 2, 15000);
    QVERIFY(!w->isDownloadRunning());
    QCOMPARE(prompter.titles(), (QStringList{"Select a file name to Download", "Download Manager Error"}));
    QCOMPARE(prompter.asked[1].text,
             QString("Failed to download selected backup video due to network error. Please try again..."));
    QFile kept(target);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("old"));
    QCOMPARE(QDir(dir.path()).entryList({"kept*"}, QDir::Files), QStringList{"kept.mp4"});

    // A folder that cannot be written: a message, nothing running.
    prompter.clear();
    prompter.answerFile(dir.filePath("no/such/folder/x.mp4"));
    script(w.get(), "location.href = '/files/clip.mp4'");
    QTRY_COMPARE_WITH_TIMEOUT(prompter.asked.size(), 2, 15000);
    QCOMPARE(prompter.titles(), (QStringList{"Select a file name to Download", "Download Manager Error"}));
    QVERIFY(!w->isDownloadRunning());
    QVERIFY(!QFileInfo::exists(dir.filePath("no")));
}

void TestSettingsWindow::interruptedDownload()
{
    ScriptedPrompter prompter;
    std::unique_ptr<SettingsWindow> w(openPage());
    const QString target = dir.filePath("cut.mp4");
    prompter.answerFile(target);
    log->take();
    script(w.get(), "location.href = '/files/cut.mp4'");
    // The connection breaks once the first part is on disk.
    QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(target + ".download").size(), qint64(50000), 15000);
    QVERIFY(w->isDownloadRunning());
    web.cut();
    QTRY_COMPARE_WITH_TIMEOUT(prompter.asked.size(), 2, 30000);
    QVERIFY(!w->isDownloadRunning());
    QCOMPARE(prompter.titles(), (QStringList{"Select a file name to Download", "Download Manager Error"}));
    QCOMPARE(prompter.asked[1].text,
             QString("Failed to download selected backup video due to network error. Please try again..."));
    QVERIFY(log->take().join('\n').contains("Backup Download Manager) Network error"));
    // The engine removes what arrived when it starts a broken transfer over
    // (here: no ranges it trusts); the window does not let it start over,
    // and no unfinished file is left behind.
    QCOMPARE(QDir(dir.path()).entryList({"cut*.download"}, QDir::Files), QStringList());
    QCOMPARE(w->heldCursors(), 0);

    // The window downloads again afterwards.
    prompter.clear();
    prompter.answerFile(dir.filePath("after-cut.mp4"));
    script(w.get(), "location.href = '/files/clip.mp4'");
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(dir.filePath("after-cut.mp4")) && !w->isDownloadRunning(), 15000);
    QCOMPARE(prompter.titles(), QStringList{"Select a file name to Download"});
}

void TestSettingsWindow::destroyedWhileLoading()
{
    // The page reports its unfinished load as it is destroyed with the
    // window; the window's slots must not run then.
    auto* w = new SettingsWindow(nullptr, "Office");
    w->settingsPage()->setOrigin(web.url());
    QSignalSpy started(w, &QWebEngineView::loadStarted);
    w->load(web.url("/held.html"));
    QTRY_VERIFY_WITH_TIMEOUT(web.paths.contains("/held.html"), 15000);
    QTRY_VERIFY(w->heldCursors() > 0);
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
    w.load(bad);
    QTRY_VERIFY_WITH_TIMEOUT(pageHtml(&w).contains("Network connection with NVR has failed"), 15000);
    const QStringList lines = log->take();
    QVERIFY(lines.join('\n').contains("Page load error URL"));
    QVERIFY(!lines.join('\n').contains("secret"));
    QTRY_COMPARE(w.windowTitle(), QString("Zelo Labs NVR -Office"));
}

void TestSettingsWindow::refusedNavigationsKeepThePage()
{
    ScriptedPrompter prompter;
    std::unique_ptr<SettingsWindow> w(openPage("/camera.html"));
    QTRY_COMPARE(w->windowTitle(), QString("Camera - Office"));
    script(w.get(), "window.kept = 42");
    QCOMPARE(evaluate(w.get(), "window.kept"), QVariant(42));

    // The page's own script heads for a scheme the engine does not load (a
    // camera's stream, a file share): the engine refuses it without asking
    // and ends the navigation as failed. The page stays as it was: its
    // script's state, its title, no error page, no load error logged.
    const char* const ownNavigations[] = {"location.href = 'rtsp://127.0.0.1:554/stream1'",
                                          "window.location = 'smb://nas/share'"};
    for (const char* code : ownNavigations) {
        log->take();
        QSignalSpy finished(w.get(), &QWebEngineView::loadFinished);
        script(w.get(), code);
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 15000);
        QCOMPARE(finished[0][0].toBool(), false);
        QCOMPARE(w->url(), web.url("/camera.html"));
        QCOMPARE(evaluate(w.get(), "window.kept"), QVariant(42));
        QCOMPARE(w->windowTitle(), QString("Camera - Office"));
        QVERIFY2(!log->take().join('\n').contains("Page load error"), code);
    }

    // The user clicks the stream's link: it goes where links off the
    // recorder go (the desktop's handler), the page stays.
    QList<QUrl> outside;
    SettingsWebPage::setExternalOpener([&](const QUrl& u) { outside << u; });
    QTRY_COMPARE_WITH_TIMEOUT(w->grab().toImage().pixelColor(100, 100), QColor(Qt::red), 15000);
    QTest::mouseClick(w->focusProxy(), Qt::LeftButton, {}, QPoint(100, 100));
    QTRY_COMPARE_WITH_TIMEOUT(outside, QList<QUrl>{QUrl("rtsp://127.0.0.1:554/stream1")}, 15000);
    SettingsWebPage::setExternalOpener(nullptr);
    QCOMPARE(evaluate(w.get(), "window.kept"), QVariant(42));
    QCOMPARE(w->url(), web.url("/camera.html"));

    // A page of the recorder that really fails (the connection breaks)
    // still shows the error page and is logged.
    log->take();
    script(w.get(), "location.href = '/dropped.html'");
    QTRY_VERIFY_WITH_TIMEOUT(pageHtml(w.get()).contains("Network connection with NVR has failed"), 15000);
    QVERIFY(log->take().join('\n').contains("Page load error URL"));
    QCOMPARE(prompter.asked.size(), 0);
}

void TestSettingsWindow::popupWindowsAreCapped()
{
    SettingsWindowContainer container;
    SettingsWindow* w = openPage();
    container.updateSettingsWindowCreated(w);
    QList<QPointer<QWidget>> popups;
    connect(w, &SettingsWindow::settingsWindowCreated, this, [&](QWidget* p) { popups << p; });
    const QString refused = QStringLiteral("further pop-up windows are refused");
    log->take();
    // Opens `count` pop-ups at once, then names in the title how many of
    // them became windows once the browser has answered each (a refused
    // one is closed, an accepted one shows its page).
    const QString openMany = QStringLiteral(
        "function openMany(count, name) {"
        "  var wins = [];"
        "  for (var i = 0; i < count; ++i) wins.push(window.open('/popup.html', name + i));"
        "  var check = setInterval(function() {"
        "    var open = 0, pending = 0;"
        "    wins.forEach(function(p) {"
        "      if (!p || p.closed) return;"
        "      try { if (p.document.readyState == 'complete' && p.location.pathname == '/popup.html') ++open;"
        "            else ++pending; } catch (e) { ++pending; }"
        "    });"
        "    if (!pending) { clearInterval(check); document.title = 'opened ' + open; }"
        "  }, 20);"
        "}");
    script(w, openMany);

    // One page load's loop asks for 30 windows: the recorder's windows stop
    // at the limit, the page's window.open gets null for the rest, and one
    // line says so.
    script(w, QStringLiteral("openMany(30, 'w')"));
    const int popupsAllowed = SettingsWindow::kMaxWindows - 1;
    QTRY_COMPARE_WITH_TIMEOUT(w->windowTitle(), QString("opened %1 - Office").arg(popupsAllowed), 15000);
    QCOMPARE(popups.size(), popupsAllowed);
    QCOMPARE(log->snapshot().filter(refused).size(), 1);
    // A pop-up's own pop-ups count with them.
    auto* popup = qobject_cast<SettingsWindow*>(popups[0].data());
    QTRY_COMPARE_WITH_TIMEOUT(popup->windowTitle(), QString("Popup - Office"), 15000);
    script(popup, openMany + "openMany(1, 'deeper')");
    QTRY_COMPARE_WITH_TIMEOUT(popup->windowTitle(), QString("opened 0 - Office"), 15000);
    QCOMPARE(log->snapshot().filter(refused).size(), 1);

    // One closes: the page may open one again; the next run of refusals
    // is logged once more.
    script(popup, "window.close()");
    QTRY_VERIFY_WITH_TIMEOUT((flushDeletes(), popups[0].isNull()), 15000);
    script(w, QStringLiteral("openMany(10, 'again')"));
    QTRY_COMPARE_WITH_TIMEOUT(w->windowTitle(), QString("opened 1 - Office"), 15000);
    QCOMPARE(popups.size(), popupsAllowed + 1);
    QCOMPARE(log->take().filter(refused).size(), 2);
    container.cleanupDVRSettingsWindows();
}

void TestSettingsWindow::scriptDialogsAreModalToTheirWindow()
{
    // The real prompter. While each of the page's dialogs is up, another
    // window of the program (the live view) still takes the user's clicks;
    // the dialog belongs to its settings window, shows the page's text as
    // plain text, and its answer reaches the page.
    std::unique_ptr<SettingsWindow> w(openPage());
    QTRY_COMPARE(w->windowTitle(), QString("Setup - Office"));
    QWidget liveView;
    auto* button = new QPushButton("live", &liveView);
    liveView.move(700, 100);
    liveView.show();
    QVERIFY(QTest::qWaitForWindowExposed(&liveView));
    int clicks = 0;
    connect(button, &QPushButton::clicked, this, [&] { ++clicks; });

    struct Seen {
        QString kind;
        Qt::WindowModality modality;
        QWidget* window;
        QString title;
        QString text;
        bool liveViewTookClick;
    };
    QList<Seen> seen;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || d->property("handled").toBool() || !d->isVisible())
            return;
        d->setProperty("handled", true);
        const int before = clicks;
        // Through the window, as the window system delivers it: only this
        // path asks whether a modal box blocks the window (a click sent
        // to the widget itself would get through any box).
        QTest::mouseClick(liveView.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          button->mapTo(&liveView, button->rect().center()));
        auto* box = qobject_cast<QMessageBox*>(d);
        auto* input = qobject_cast<QInputDialog*>(d);
        seen << Seen{QString::fromLatin1(d->metaObject()->className()), d->windowModality(),
                     d->parentWidget() ? d->parentWidget()->window() : nullptr, d->windowTitle(),
                     box ? box->text() : input ? input->labelText() : QString(), clicks > before};
        if (box && box->textFormat() != Qt::PlainText)
            seen.last().text += " (rich text)";
        if (input) {
            input->setTextValue("Gate");
            input->accept();
        } else if (box && box->button(QMessageBox::Ok)) {
            box->button(QMessageBox::Ok)->click();
        } else {
            d->accept();
        }
    });
    poll.start(10);
    script(w.get(), "alert('Saved <b>now</b>'); var c = confirm('Reboot?'); var p = prompt('Camera name', 'cam');"
                    "document.title = 'c=' + c + ' p=' + p;");
    QTRY_COMPARE_WITH_TIMEOUT(w->windowTitle(), QString("c=true p=Gate - Office"), 30000);
    poll.stop();
    QCOMPARE(seen.size(), 3);
    const QStringList kinds{"QMessageBox", "QMessageBox", "QInputDialog"};
    const QStringList texts{"Saved <b>now</b>", "Reboot?", "<p>Camera name</p>"};
    for (int i = 0; i < seen.size(); ++i) {
        QCOMPARE(seen[i].kind, kinds[i]);
        QCOMPARE(seen[i].modality, Qt::WindowModal);
        QCOMPARE(seen[i].window, static_cast<QWidget*>(w.get()));
        QCOMPARE(seen[i].title, QString("Setup - Office"));
        QCOMPARE(seen[i].text, texts[i]);
        QVERIFY2(seen[i].liveViewTookClick, qPrintable(seen[i].kind));
    }
    QVERIFY(!Prompter::isUp());
}

void TestSettingsWindow::scriptDialogRunsAreStopped()
{
    ScriptedPrompter prompter;
    ForeignBoxes foreign;
    // Each reading of the clock moves it on by `step`: the time between a
    // dialog's answer and the page's next one.
    qint64 now = 0;
    qint64 step = 0;
    SettingsWebPage::setClock([&] { return now += step; });

    // Dialogs well apart are all shown, however many.
    std::unique_ptr<SettingsWindow> calm(openPage());
    step = SettingsWebPage::kDialogGapMs + 1;
    script(calm.get(), "for (var i = 0; i < 6; ++i) alert('saved ' + i); document.title = 'calm';");
    QTRY_COMPARE_WITH_TIMEOUT(calm->windowTitle(), QString("calm - Office"), 30000);
    QCOMPARE(prompter.asked.size(), 6);
    QCOMPARE(prompter.asked[0].kind, ScriptedPrompter::PageAlert);
    QCOMPARE(prompter.asked[0].text, QString("saved 0"));

    // A page that loops its dialogs: after the run's first ones, the rest
    // are answered at once (confirm false, prompt cancelled) and one line
    // says so; the page's script runs on.
    prompter.clear();
    log->take();
    step = 10;
    std::unique_ptr<SettingsWindow> looping(openPage());
    script(looping.get(), "var yes = 0; for (var i = 0; i < 50; ++i) { if (confirm('Again?')) ++yes; }"
                          "document.title = 'yes ' + yes + ' ' + prompt('Name', 'x');");
    QTRY_COMPARE_WITH_TIMEOUT(looping->windowTitle(),
                              QString("yes %1 null - Office").arg(SettingsWebPage::kDialogRun), 30000);
    QCOMPARE(prompter.asked.size(), SettingsWebPage::kDialogRun);
    QCOMPARE(prompter.asked[0].kind, ScriptedPrompter::PageConfirm);
    QCOMPARE(log->take().filter("further dialogs are suppressed").size(), 1);
    // The other window's page is not touched by it.
    script(calm.get(), "document.title = confirm('Delete?') ? 'deleted' : 'kept'");
    QTRY_COMPARE_WITH_TIMEOUT(calm->windowTitle(), QString("deleted - Office"), 30000);

    // A window released while its page's dialog is up (its recorder left
    // the list): the window and its dialog go at once, the page the engine
    // is in once the engine has left it.
    prompter.clear();
    step = SettingsWebPage::kDialogGapMs + 1;
    SettingsWindowContainer container;
    container.updateSettingsWindowCreated(calm.get());
    QPointer<SettingsWindow> guard(calm.release());
    QPointer<QWebEnginePage> page(guard->page());
    bool windowWentFirst = false;
    prompter.whileUp = [&](const ScriptedPrompter::Prompt&) {
        prompter.whileUp = nullptr;
        container.cleanupDVRSettingsWindows();
        flushDeletes();
        windowWentFirst = guard.isNull() && !page.isNull();
    };
    script(guard.data(), "alert('Rebooting')");
    QTRY_VERIFY_WITH_TIMEOUT((flushDeletes(), page.isNull()), 30000);
    QVERIFY(windowWentFirst);
    QCOMPARE(prompter.titles().size(), 1);
    QCOMPARE(foreign.seen, QStringList());
    SettingsWebPage::setClock(nullptr);
}

void TestSettingsWindow::dialogRule_data()
{
    // Each step: the ms since the step before, then what happens: "show"
    // (asked for, shown, answered at once), "held" (asked for, shown, not
    // answered yet), "end" (the held one answered), "refuse" (asked for,
    // answered at once) or "stop" (asked for; it starts the suppression).
    QTest::addColumn<QStringList>("steps");
    const qint64 gap = ScriptDialogRun::kGapMs;
    const int run = ScriptDialogRun::kRunLength;
    QCOMPARE(gap, qint64(3000));
    QCOMPARE(run, 3);
    QTest::newRow("apart") << QStringList{"0 show", "3000 show", "3000 show", "3000 show", "3000 show"};
    QTest::newRow("read slowly, then quickly") << QStringList{"0 show", "2999 show", "2999 show", "0 stop"};
    QTest::newRow("suppressed while asked for") << QStringList{"0 show", "10 show", "10 show", "10 stop",
                                                               "2999 refuse", "2999 refuse", "2999 refuse"};
    QTest::newRow("a quiet gap starts a new run")
        << QStringList{"0 show", "10 show", "10 show", "10 stop", "3000 show", "10 show", "10 show", "10 stop"};
    QTest::newRow("one up at a time") << QStringList{"0 held", "10 refuse", "5000 refuse", "10 end", "3000 show"};
    // The gap runs from the answer: a box read slowly is still in the run.
    QTest::newRow("read slowly, still a run") << QStringList{"0 show", "10 show", "10 held", "9000 end", "10 stop"};
}

void TestSettingsWindow::dialogRule()
{
    QFETCH(QStringList, steps);
    ScriptDialogRun rule;
    qint64 now = 0;
    for (const QString& step : steps) {
        const QStringList parts = step.split(' ');
        now += parts[0].toLongLong();
        const QString what = parts[1];
        if (what == "end") {
            rule.ended(now);
            continue;
        }
        const ScriptDialogRun::Verdict verdict = rule.ask(now);
        const ScriptDialogRun::Verdict expected = what == "refuse" ? ScriptDialogRun::Verdict::Refuse
                                                  : what == "stop" ? ScriptDialogRun::Verdict::StartSuppression
                                                                   : ScriptDialogRun::Verdict::Show;
        QVERIFY2(verdict == expected, qPrintable(QString("step %1 at %2 ms").arg(step).arg(now)));
        if (what == "show")
            rule.ended(now);
    }
}

void TestSettingsWindow::scriptDialogRunSpansPopups()
{
    // A recorder's page and the pop-ups it opens share one run: a page
    // whose own dialogs were suppressed gets no box through its pop-ups,
    // however many it opens one after the other, until the pages have been
    // quiet for the gap.
    ScriptedPrompter prompter;
    qint64 now = 0;
    qint64 step = 10;
    SettingsWebPage::setClock([&] { return now += step; });
    SettingsWindowContainer container;
    SettingsWindow* w = openPage();
    container.updateSettingsWindowCreated(w);
    int popups = 0;
    connect(w, &SettingsWindow::settingsWindowCreated, this, [&] { ++popups; });
    log->take();

    script(w, "var own = 0; for (var i = 0; i < 30; ++i) { if (confirm('Save?')) ++own; } document.title = 'own ' + own;");
    QTRY_COMPARE_WITH_TIMEOUT(w->windowTitle(), QString("own %1 - Office").arg(SettingsWebPage::kDialogRun), 30000);
    QCOMPARE(prompter.asked.size(), SettingsWebPage::kDialogRun);

    // Eight pop-ups one after the other, each closed before the next opens
    // (the window cap never comes into it), each asked for ten confirms.
    const int rounds = 8;
    script(w, QStringLiteral(
        "var boxes = 0, round = 0;"
        "function next() {"
        "  if (round == %1) { document.title = 'pop-ups ' + boxes; return; }"
        "  var p = window.open('/popup.html', 'pop' + round++);"
        "  if (!p) { document.title = 'refused'; return; }"
        "  var check = setInterval(function() {"
        "    try { if (p.document.readyState != 'complete' || p.location.pathname != '/popup.html') return; }"
        "    catch (e) { return; }"
        "    clearInterval(check);"
        "    for (var i = 0; i < 10; ++i) { if (p.confirm('Again?')) ++boxes; }"
        "    p.close();"
        "    setTimeout(next, 50);"
        "  }, 20);"
        "}"
        "next();").arg(rounds));
    QTRY_COMPARE_WITH_TIMEOUT(w->windowTitle(), QString("pop-ups 0 - Office"), 60000);
    QCOMPARE(popups, rounds);
    QCOMPARE(prompter.asked.size(), SettingsWebPage::kDialogRun);
    QCOMPARE(log->take().filter("further dialogs are suppressed").size(), 1);

    // Quiet for the gap: the next dialog is shown again.
    step = SettingsWebPage::kDialogGapMs + 1;
    script(w, "document.title = confirm('Reboot?') ? 'rebooting' : 'kept'");
    QTRY_COMPARE_WITH_TIMEOUT(w->windowTitle(), QString("rebooting - Office"), 30000);
    QCOMPARE(prompter.asked.size(), SettingsWebPage::kDialogRun + 1);
    container.cleanupDVRSettingsWindows();
    SettingsWebPage::setClock(nullptr);
}

void TestSettingsWindow::pageCloseDuringDownloadKeepsTheWindow()
{
    // A pop-up's page downloads a file, then calls window.close(), again
    // and again: one box says why not (no more while it is up), and the
    // window stays as it was: a load of its page that fails later still
    // shows the error page.
    ScriptedPrompter prompter;
    SettingsWindowContainer container;
    SettingsWindow* w = openPage();
    container.updateSettingsWindowCreated(w);
    QPointer<SettingsWindow> popup;
    connect(w, &SettingsWindow::settingsWindowCreated, this,
            [&](QWidget* p) { popup = qobject_cast<SettingsWindow*>(p); });
    script(w, "window.open('/popup.html', 'task')");
    QTRY_VERIFY_WITH_TIMEOUT(popup && popup->windowTitle() == QString("Popup - Office") && !popup->heldCursors(),
                             15000);

    prompter.answerFile(dir.filePath("close-slow.mp4"));
    script(popup, "location.href = '/files/slow.mp4'");
    QTRY_VERIFY_WITH_TIMEOUT(popup->isDownloadRunning(), 15000);
    // (Qt 5's engine asks for each of the page's closes, Qt 6's for the
    // first; the user's close while the box is up is one more either way.)
    bool boxUp = true;
    prompter.upUntil = [&] { return !boxUp; };
    script(popup, "for (var i = 0; i < 20; ++i) window.close(); document.title = 'closed';");
    QTRY_COMPARE_WITH_TIMEOUT(popup->windowTitle(), QString("closed - Office"), 15000);
    QTRY_COMPARE_WITH_TIMEOUT(prompter.titles(),
                              (QStringList{"Select a file name to Download", "Download In Progress"}), 15000);
    QVERIFY(!popup->close());
    QCOMPARE(prompter.titles().size(), 2);
    boxUp = false;
    QTRY_VERIFY_WITH_TIMEOUT(prompter.settled(), 15000);
    prompter.upUntil = nullptr;
    // Once it is answered, the next refusal has its box again.
    QVERIFY(!popup->close());
    QTRY_COMPARE_WITH_TIMEOUT(prompter.titles().count("Download In Progress"), 2, 15000);
    QVERIFY(popup->isVisible());
    QVERIFY(popup->isDownloadRunning());

    script(popup, "location.href = '/dropped.html'");
    QTRY_VERIFY_WITH_TIMEOUT(pageHtml(popup).contains("Network connection with NVR has failed"), 15000);
    web.release();
    QTRY_VERIFY_WITH_TIMEOUT(!popup->isDownloadRunning(), 15000);
    QCOMPARE(QFileInfo(dir.filePath("close-slow.mp4")).size(), qint64(1500));
    container.cleanupDVRSettingsWindows();
}

void TestSettingsWindow::windowManagerCloseDuringDownload()
{
    ScriptedPrompter prompter;
    SettingsWindowContainer container;
    SettingsWindow* w = openPage();
    container.updateSettingsWindowCreated(w);
    QPointer<SettingsWindow> guard(w);
    QList<QPointer<QWidget>> popups;
    connect(w, &SettingsWindow::settingsWindowCreated, this, [&](QWidget* p) { popups << p; });

    // The page's link to a file opens in a window of its own (a target).
    const QString target = dir.filePath("wm-slow.mp4");
    prompter.answerFile(target);
    script(w, "var a = document.createElement('a'); a.href = '/files/slow.mp4'; a.target = '_blank';"
              "document.body.appendChild(a); a.click();");
    QTRY_COMPARE_WITH_TIMEOUT(web.paths.count("/files/slow.mp4"), 1, 15000);
    QTRY_COMPARE_WITH_TIMEOUT(prompter.asked.size(), 1, 15000);
    QCOMPARE(popups.size(), 1);

    // The user closes the window through the window manager (its close
    // button, Alt+F4) while the file comes: the box, and the window stays.
    QVERIFY(closeAsWindowManager(w));
    QTRY_VERIFY_WITH_TIMEOUT(prompter.asked.size() == 2 || !guard || !w->isVisible(), 15000);
    QCOMPARE(prompter.titles(), (QStringList{"Select a file name to Download", "Download In Progress"}));
    QVERIFY(guard && w->isVisible());
    QVERIFY(container.isSettingsWindowRunning());
    // The download is the window's the user clicked in; the pop-up, which
    // shows nothing, has closed.
    QVERIFY(w->isDownloadRunning());
    QTRY_VERIFY_WITH_TIMEOUT((flushDeletes(), popups[0].isNull()), 15000);

    // Once the file is complete, the same close closes it.
    web.release();
    QTRY_VERIFY_WITH_TIMEOUT(!w->isDownloadRunning(), 15000);
    QCOMPARE(QFileInfo(target).size(), qint64(1500));
    QVERIFY(closeAsWindowManager(w));
    QTRY_VERIFY_WITH_TIMEOUT((flushDeletes(), guard.isNull()), 15000);
    QVERIFY(!container.isSettingsWindowRunning());
    QCOMPARE(prompter.asked.size(), 2);
}

// The engine's settings go in before the application object exists, as
// main does.
int main(int argc, char** argv)
{
    SettingsBrowserEngine::prepare();
    QApplication app(argc, argv);
    TestSettingsWindow test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_settingswindow.moc"
