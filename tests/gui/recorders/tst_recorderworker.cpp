// The recorder worker at the program's end: a connection check of a
// recorder that accepts the connection and never answers must not hold the
// exit. The program is this suite run as a child (--quit-during-check), so
// the real end of an application object is what is tested.
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTcpServer>
#include <QTimer>
#include <QtTest>

#include <unistd.h>

#include "childrun.h"
#include "protocol/zelochannel.h"
#include "recorders/dvrproxy.h"
#include "recorders/recorderworker.h"

namespace {

// The child: Add NVR's check of a silent recorder is under way on the worker
// when the user quits. Its own time-outs are ten minutes, so only the stop
// at the end can end it.
int quitDuringCheck(int argc, char** argv)
{
    QElapsedTimer ending;
    {
        QApplication app(argc, argv);
        ZeloChannel::Timeouts t;
        t.connectMs = 600000;
        t.ioMs = 600000;
        ZeloChannel::setTimeouts(t);
        QTcpServer silent;   // takes the connection; nobody answers
        if (!silent.listen(QHostAddress::LocalHost, 0))
            return 2;
        QObject::connect(&silent, &QTcpServer::newConnection, &app, [&silent] {
            // A second descriptor of the connection, open to the process's
            // end: the server's end does not close it under the check.
            if (QTcpSocket* peer = silent.nextPendingConnection())
                (void)::dup(int(peer->socketDescriptor()));
            childSays("check connected");
            QCoreApplication::quit();
        });
        QTimer::singleShot(0, &app, [&app, &silent] {
            DvrProxy::checkConnection(QStringLiteral("127.0.0.1"), QString::number(silent.serverPort()),
                                      QStringLiteral("admin"), QStringLiteral("1234"), &app,
                                      [](int) { childSays("check answered"); });
            childSays("check asked");
        });
        app.exec();
        childSays(RecorderWorker::stopping() ? "worker stopping early" : "application ends");
        ending.start();
    }
    childSays(RecorderWorker::stopping() ? "worker stopped" : "worker not stopped");
    childSays("ending took " + QByteArray::number(ending.elapsed()) + " ms");
    return 0;
}

} // namespace

class TestRecorderWorker : public QObject
{
    Q_OBJECT
private slots:
    void quitDuringACheckEndsPromptly();
};

void TestRecorderWorker::quitDuringACheckEndsPromptly()
{
    // The limit is the point: without the stop the worker holds the end for
    // 30 s and then waits for the check's ten minutes.
    const ChildRun child = runSelfAsChild(QStringLiteral("--quit-during-check"), 20000);
    const QByteArray& out = child.out;
    QVERIFY2(child.ended, out.constData());
    QCOMPARE(child.status, QProcess::NormalExit);
    QCOMPARE(child.code, 0);
    // In this order: asked (not waited for), connected, the application
    // object gone with the worker stopped and joined; the check never
    // answers.
    const QList<QByteArray> lines = out.trimmed().split('\n');
    QCOMPARE(lines.mid(0, 4),
             (QList<QByteArray>{"check asked", "check connected", "application ends", "worker stopped"}));
    qInfo("%s", lines.value(4).constData());
}

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--quit-during-check") == 0)
        return quitDuringCheck(1, argv);
    QApplication app(argc, argv);
    TestRecorderWorker test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_recorderworker.moc"
