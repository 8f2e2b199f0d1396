// zelo-test-recorder: serves the scripted fake recorder on 127.0.0.1 until
// killed, for trying the viewer by hand. Every request line is echoed.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

#include "testrecorder.h"

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zelo-test-recorder"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Fake recorder serving the command channel on 127.0.0.1."));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Command port (0 = any free port)."),
                                        QStringLiteral("N"), QStringLiteral("50000"));
    const QCommandLineOption camerasOption(QStringLiteral("cameras"), QStringLiteral("Number of cameras (0 to 128)."),
                                           QStringLiteral("K"), QStringLiteral("4"));
    const QCommandLineOption userOption(QStringLiteral("user"), QStringLiteral("Login user."), QStringLiteral("U"),
                                        QStringLiteral("admin"));
    const QCommandLineOption passwordOption(QStringLiteral("password"), QStringLiteral("Login password."),
                                            QStringLiteral("P"), QStringLiteral("1234"));
    parser.addOptions({portOption, camerasOption, userOption, passwordOption});
    parser.process(app);

    QTextStream err(stderr);
    bool portOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    bool camerasOk = false;
    const int cameraCount = parser.value(camerasOption).toInt(&camerasOk);
    if (!portOk || port > 65535 || !camerasOk || cameraCount < 0 || cameraCount > 128) {
        err << "zelo-test-recorder: bad --port or --cameras value\n";
        return 2;
    }

    TestRecorder recorder;
    recorder.setCredentials(parser.value(userOption), parser.value(passwordOption));
    recorder.setCameras(TestRecorder::makeCameras(cameraCount));
    if (!recorder.listen(static_cast<quint16>(port))) {
        err << "zelo-test-recorder: cannot listen on 127.0.0.1:" << port << "\n";
        return 1;
    }

    QTextStream out(stdout);
    out << "zelo-test-recorder listening on 127.0.0.1:" << recorder.port() << " (" << cameraCount
        << " cameras, user \"" << parser.value(userOption) << "\")" << Qt::endl;
    QObject::connect(&recorder, &TestRecorder::requestReceived, &app,
                     [&out](const QString& line) { out << "< " << line << Qt::endl; });
    return app.exec();
}
