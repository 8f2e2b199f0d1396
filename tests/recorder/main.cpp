// zelo-test-recorder: serves the scripted fake recorder on 127.0.0.1 until
// killed, for trying the viewer by hand. Every request line is echoed.

#include <QCommandLineParser>
#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QSocketNotifier>
#include <QTextStream>

#include <csignal>
#include <cstdio>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

#include "testrecorder.h"
#include "testrecorderqueries.h"
#include "testrecordervideo.h"

namespace {
// SIGUSR1 drops every client connection (the recorder keeps listening), to
// try a viewer's reconnect by hand: kill -USR1 <pid>. The handler only
// writes a byte into a pipe that the event loop watches.
int gSignalPipe[2] = {-1, -1};

// Runs as a signal handler, so it does nothing but write one byte into the pipe; the notifier in
// main() does the dropping on the event loop. The write end is non-blocking, so a full pipe loses
// the byte instead of blocking the handler.
void onUsr1(int)
{
    const char byte = 1;
    (void)!::write(gSignalPipe[1], &byte, 1);
}
// A picture of camera `camera` at step `step` of `steps`: a coloured field
// with a white bar sweeping across and the camera number, so that a viewer
// shows it move.
QByteArray movingPicture(int camera, int step, int steps, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    const QColor base = QColor::fromHsv((camera * 67) % 360, 200, 170);
    image.fill(base);
    QPainter p(&image);
    // The bar's left edge moves in equal steps across the width. At step 6 of 24 and width 352 it
    // is at 6 * 352 / 24 = 88, and the bar is 352 / 10 = 35 pixels wide. Multiplying before
    // dividing keeps small steps from rounding to zero.
    const int x = step * size.width() / steps;
    p.fillRect(x, 0, size.width() / 10, size.height(), Qt::white);
    // The camera number as that many dark squares (no fonts without a GUI).
    const int side = size.height() / 8;
    // The loop runs to `<= camera`, so camera c gets c + 1 squares. At height 240 each side is 30
    // and the squares start at x = 15, 60, 105 and so on, 1.5 sides apart.
    for (int i = 0; i <= camera; ++i)
        p.fillRect(side / 2 + i * side * 3 / 2, side / 2, side, side, Qt::black);
    p.end();
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 80);
    return jpeg;
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zelo-test-recorder"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Fake recorder serving the command channel on 127.0.0.1. "
                                                    "SIGUSR1 drops every client connection."));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Command port (0 = any free port)."),
                                        QStringLiteral("N"), QStringLiteral("50000"));
    const QCommandLineOption camerasOption(QStringLiteral("cameras"), QStringLiteral("Number of cameras (0 to 128)."),
                                           QStringLiteral("K"), QStringLiteral("4"));
    const QCommandLineOption userOption(QStringLiteral("user"), QStringLiteral("Login user."), QStringLiteral("U"),
                                        QStringLiteral("admin"));
    const QCommandLineOption passwordOption(QStringLiteral("password"), QStringLiteral("Login password."),
                                            QStringLiteral("P"), QStringLiteral("1234"));
    const QCommandLineOption movingOption(QStringLiteral("moving"),
                                          QStringLiteral("Serve moving pictures (JPEG) on every camera."));
    parser.addOptions({portOption, camerasOption, userOption, passwordOption, movingOption});
    // process() ends the program by itself on --help or an unknown option, so the values read
    // below are only the ones the parser accepted.
    parser.process(app);

    QTextStream err(stderr);
    bool portOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    bool camerasOk = false;
    const int cameraCount = parser.value(camerasOption).toInt(&camerasOk);
    // Port 0 passes this check and lets the system pick a port, which the banner below prints from
    // recorder.port(). Bad values exit with 2, which keeps them apart from the exit code 1 used
    // when listening fails.
    if (!portOk || port > 65535 || !camerasOk || cameraCount < 0 || cameraCount > 128) {
        err << "zelo-test-recorder: bad --port or --cameras value\n";
        return 2;
    }

    TestRecorder recorder;
    recorder.setCredentials(parser.value(userOption), parser.value(passwordOption));
    recorder.setCameras(TestRecorder::makeCameras(cameraCount));
    TestRecorderQueries queries(&recorder);
    std::unique_ptr<TestRecorderVideo> video;
    // Every frame of both sizes is rendered before listening starts: 24 low and 24 high pictures
    // per camera, so startup time grows with --cameras.
    if (parser.isSet(movingOption)) {
        video.reset(new TestRecorderVideo(&recorder));
        const int steps = 24;
        for (int c = 0; c < cameraCount; ++c) {
            QList<QByteArray> low, high;
            for (int i = 0; i < steps; ++i) {
                low.append(movingPicture(c, i, steps, QSize(352, 240)));
                high.append(movingPicture(c, i, steps, QSize(704, 480)));
            }
            video->setSource(c, 1 /* low */, TestRecorderVideo::jpeg(low));
            video->setSource(c, 11 /* high */, TestRecorderVideo::jpeg(high));
        }
    }
    // The port was checked against 65535 above, so the cast cannot truncate it.
    if (!recorder.listen(static_cast<quint16>(port))) {
        err << "zelo-test-recorder: cannot listen on 127.0.0.1:" << port << "\n";
        return 1;
    }

    QTextStream out(stdout);
    out << "zelo-test-recorder listening on 127.0.0.1:" << recorder.port() << " (" << cameraCount
        << " cameras, user \"" << parser.value(userOption) << "\")" << Qt::endl;
    // requestReceived is emitted on the recorder's thread, while the context object `app` lives on
    // the main thread. The lambda therefore runs queued on the main loop, and `out` is only ever
    // written from one thread.
    QObject::connect(&recorder, &TestRecorder::requestReceived, &app,
                     [&out](const QString& line) { out << "< " << line << Qt::endl; });
    std::unique_ptr<QSocketNotifier> dropControl;
    // If pipe() fails, no SIGUSR1 handler is installed and the signal keeps its default action.
    if (::pipe(gSignalPipe) == 0) {
        ::fcntl(gSignalPipe[0], F_SETFL, O_NONBLOCK);
        ::fcntl(gSignalPipe[1], F_SETFL, O_NONBLOCK);
        dropControl.reset(new QSocketNotifier(gSignalPipe[0], QSocketNotifier::Read));
        QObject::connect(dropControl.get(), &QSocketNotifier::activated, &app, [&recorder, &out] {
            char bytes[16];
            // Drains every pending byte, so several signals sent quickly cause one drop and leave
            // no leftover byte to wake the notifier again. The non-blocking read end makes the
            // loop stop with an error instead of blocking once the pipe is empty.
            while (::read(gSignalPipe[0], bytes, sizeof bytes) > 0) {
            }
            out << "dropping every connection" << Qt::endl;
            recorder.dropConnections();
        });
        // Installed only after the pipe and the notifier exist, so the handler never writes to an
        // unset descriptor.
        std::signal(SIGUSR1, onUsr1);
    }
    return app.exec();
}
