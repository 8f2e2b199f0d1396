#ifndef GSTSERVER_H
#define GSTSERVER_H

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTcpServer>

// Debian's GStreamer RTSP server (tests/rtsp/rtsp-server.py) on a free port
// of 127.0.0.1, for suites that need a live camera. start() answers false
// with the reason to skip when GStreamer or its Python bindings are missing.
class GstServer
{
public:
    ~GstServer()
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.closeWriteChannel();
        process.terminate();
        if (!process.waitForFinished(5000))
            process.kill();
        process.waitForFinished(2000);
    }

    // Starts the server on a free port, trying again on another port when
    // the first does not come up; false with the reason to skip.
    bool start(QString& skipReason)
    {
        const QString script =
            QFileInfo(qEnvironmentVariable("ZELO_TEST_DATA") + QStringLiteral("/../rtsp/rtsp-server.py"))
                .absoluteFilePath();
        if (!QFile::exists(script)) {
            skipReason = QStringLiteral("tests/rtsp/rtsp-server.py not found (ZELO_TEST_DATA unset?)");
            return false;
        }
        for (int attempt = 0; attempt < 3; ++attempt) {
            port = freePort();
            process.start(QStringLiteral("/usr/bin/python3"), {script, QString::number(port)});
            if (!process.waitForStarted(5000)) {
                skipReason = QStringLiteral("/usr/bin/python3 cannot be started");
                return false;
            }
            QByteArray out;
            QElapsedTimer t;
            t.start();
            while (!out.contains("READY") && process.state() == QProcess::Running && t.elapsed() < 30000) {
                process.waitForReadyRead(100);
                out += process.readAllStandardOutput();
            }
            if (out.contains("READY"))
                return true;
            process.waitForFinished(5000);
            const QString err = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
            // rtsp-server.py exits with 3 when GStreamer or its bindings are missing.
            if (process.exitCode() == 3) {
                skipReason = QStringLiteral("GStreamer RTSP server not installed "
                                            "(scripts/install-deps.sh installs it): ")
                             + err;
                return false;
            }
            skipReason = QStringLiteral("rtsp-server.py did not start: ") + err;
        }
        return false;
    }

    QProcess process;
    quint16 port = 0;

private:
    static quint16 freePort()
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        return probe.serverPort();
    }
};

#endif // GSTSERVER_H
