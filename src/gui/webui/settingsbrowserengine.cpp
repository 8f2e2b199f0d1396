#include "webui/settingsbrowserengine.h"

#include <QCoreApplication>
#include <QFile>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
#include <QOpenGLContext>
#include <QQuickWindow>
#include <QSGRendererInterface>
#endif

#include <unistd.h>

#include "QsLog.h"

namespace {

const char kSandboxVariable[] = "QTWEBENGINE_DISABLE_SANDBOX";

QByteArray kernelSetting(const char* path)
{
    QFile f(QString::fromLatin1(path));
    return f.open(QIODevice::ReadOnly) ? f.read(32).trimmed() : QByteArray();
}

struct EngineState {
    bool prepared = false;
    QString sandboxOff;   // why the sandbox is off; empty: it is on
    QWebEngineProfile* profile = nullptr;
};

EngineState& state()
{
    static EngineState s;
    return s;
}

} // namespace

const char* const SettingsBrowserEngine::kUserAgent =
    "Mozilla/5.0 (Windows NT 6.1; WOW64; rv:19.0) Gecko/20100101 Firefox/19.0 ZeloViewer";

QString SettingsBrowserEngine::sandboxOffReason(bool root, const QByteArray& unprivilegedUsernsClone,
                                                const QByteArray& maxUserNamespaces)
{
    if (root)
        return QStringLiteral("running as root");
    if (unprivilegedUsernsClone == "0")
        return QStringLiteral("the kernel offers no user namespaces (kernel.unprivileged_userns_clone = 0)");
    if (maxUserNamespaces == "0")
        return QStringLiteral("the kernel offers no user namespaces (user.max_user_namespaces = 0)");
    return QString();
}

void SettingsBrowserEngine::prepare()
{
    EngineState& s = state();
    if (s.prepared)
        return;
    s.prepared = true;
    if (!QCoreApplication::instance())
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (qEnvironmentVariableIsSet(kSandboxVariable)) {
        s.sandboxOff = QStringLiteral("%1 is set in the environment").arg(QLatin1String(kSandboxVariable));
        return;
    }
    s.sandboxOff = sandboxOffReason(geteuid() == 0, kernelSetting("/proc/sys/kernel/unprivileged_userns_clone"),
                                    kernelSetting("/proc/sys/user/max_user_namespaces"));
    if (!s.sandboxOff.isEmpty())
        qputenv(kSandboxVariable, "1");
}

QWebEngineProfile* SettingsBrowserEngine::profile()
{
    EngineState& s = state();
    if (s.profile)
        return s.profile;
    prepare();   // a no-op when main did it
    if (!s.sandboxOff.isEmpty())
        QLOG_WARN() << "Settings window: the web engine's sandbox is off:" << s.sandboxOff;
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    // Qt 6 draws the page through Qt Quick's hardware interface and shows
    // nothing where the display offers no OpenGL (a remote or virtual X
    // server); Qt 5 falls back to drawing in software there on its own.
    // The application object made the shared context, or found it could not.
    const QOpenGLContext* shared = QOpenGLContext::globalShareContext();
    if (!shared || !shared->isValid()) {
        QLOG_INFO() << "Settings window: no OpenGL on this display, pages are drawn in software";
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
#endif

    // No storage name: off the record, nothing of the recorder's pages
    // (cookies, cache, credentials) is written to disk.
    s.profile = new QWebEngineProfile();
    s.profile->setHttpUserAgent(QString::fromLatin1(kUserAgent));
    QWebEngineSettings* settings = s.profile->settings();
    // The recorder's pages need their scripts and pop-ups; plug-ins would
    // run foreign code and stay off, and nothing the page holds may reach
    // the user's files or other sites through local content.
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, true);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    settings->setAttribute(QWebEngineSettings::AllowRunningInsecureContent, false);
    // A link of a scheme the engine does not load (a camera's rtsp:
    // stream) is put to the page (acceptNavigationRequest, which sends it
    // to the desktop) only when the user clicked it; a page's own script
    // heading there is refused by the engine and the page stays.
    settings->setUnknownUrlSchemePolicy(QWebEngineSettings::AllowUnknownUrlSchemesFromUserInteraction);
    // Kept for the process: the engine ends with the application object
    // and takes its profiles' data with it (deleting the profile in the
    // application's own end crashes the engine).
    return s.profile;
}
