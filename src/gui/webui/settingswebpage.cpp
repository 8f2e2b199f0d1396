#include "webui/settingswebpage.h"

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QWebEngineHistory>
#include <QWebEngineHistoryItem>

#include "QsLog.h"
#include "webui/settingsbrowserengine.h"

namespace {
std::function<void(const QUrl&)>& externalOpener()
{
    static std::function<void(const QUrl&)> opener;
    return opener;
}

std::function<qint64()>& dialogClock()
{
    static std::function<qint64()> clock;
    return clock;
}

qint64 nowMs()
{
    if (dialogClock())
        return dialogClock()();
    static QElapsedTimer since;
    if (!since.isValid())
        since.start();
    return since.elapsed();
}

// The same address, whatever the engine keeps of credentials or fragments.
bool sameAddress(const QUrl& a, const QUrl& b)
{
    const QUrl::FormattingOptions plain = QUrl::RemoveUserInfo | QUrl::RemoveFragment | QUrl::StripTrailingSlash;
    return a.adjusted(plain) == b.adjusted(plain);
}
} // namespace

SettingsWebPage::SettingsWebPage(QObject* parent, std::shared_ptr<ScriptDialogRun> run)
    : QWebEnginePage(SettingsBrowserEngine::profile(), parent)
    , dialogs(std::move(run))
{
}

void SettingsWebPage::setOrigin(const QUrl& url)
{
    originUrl = url.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

bool SettingsWebPage::isSameOrigin(const QUrl& url) const
{
    if (originUrl.isEmpty())
        return false;
    const int defaultPort = url.scheme() == QLatin1String("https") ? 443 : 80;
    return url.scheme().compare(originUrl.scheme(), Qt::CaseInsensitive) == 0
           && url.host().compare(originUrl.host(), Qt::CaseInsensitive) == 0
           && url.port(defaultPort) == originUrl.port(defaultPort);
}

bool SettingsWebPage::acceptedLoadFailed(bool ok)
{
    if (ok) {
        acceptedUrl.clear();
        return false;
    }
    // The engine commits a failed load as its error entry for the address;
    // a refused navigation or a download commits nothing. Until then the
    // accepted page may still fail (another navigation refused meanwhile).
    if (acceptedUrl.isEmpty() || !sameAddress(history()->currentItem().url(), acceptedUrl))
        return false;
    acceptedUrl.clear();
    return true;
}

void SettingsWebPage::setExternalOpener(std::function<void(const QUrl&)> opener)
{
    externalOpener() = std::move(opener);
}

void SettingsWebPage::setClock(std::function<qint64()> msClock)
{
    dialogClock() = std::move(msClock);
}

bool SettingsWebPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame)
{
    if (url.isEmpty() || url.scheme() == QLatin1String("about") || url.scheme() == QLatin1String("data")
        || isSameOrigin(url)) {
        if (isMainFrame)
            acceptedUrl = url;
        return true;
    }
    // Only what the user asked for leaves for the desktop's browser; a
    // page's own redirects elsewhere are dropped. (The engine itself asks
    // only for a link of another scheme the user clicked, and drops a
    // page's own.)
    QLOG_INFO() << "Settings window: link off the recorder" << url.toString(QUrl::RemoveUserInfo);
    if (type == NavigationTypeLinkClicked || type == NavigationTypeFormSubmitted) {
        if (externalOpener())
            externalOpener()(url);
        else
            QDesktopServices::openUrl(url);
    }
    return false;
}

// --- script dialogs -----------------------------------------------------------------

void SettingsWebPage::javaScriptAlert(const QUrl&, const QString& msg)
{
    scriptDialog(Prompter::PageDialog::Alert, msg, nullptr);
}

bool SettingsWebPage::javaScriptConfirm(const QUrl&, const QString& msg)
{
    return scriptDialog(Prompter::PageDialog::Confirm, msg, nullptr);
}

bool SettingsWebPage::javaScriptPrompt(const QUrl&, const QString& msg, const QString& defaultValue,
                                       QString* result)
{
    QString value = defaultValue.left(kDialogTextMax);
    if (!scriptDialog(Prompter::PageDialog::Prompt, msg, &value))
        return false;
    if (result)
        *result = value;
    return true;
}

void SettingsWebPage::releaseWithWindow()
{
    if (!dialogUp)
        return;   // goes with the window, as its child
    windowGone = true;
    setParent(nullptr);
}

bool SettingsWebPage::scriptDialog(Prompter::PageDialog kind, const QString& text, QString* value)
{
    // A page whose window went while its dialog was up raises no more.
    if (windowGone)
        return false;
    switch (dialogs->ask(nowMs())) {
    case ScriptDialogRun::Verdict::Show:
        break;
    case ScriptDialogRun::Verdict::StartSuppression:
        QLOG_WARN() << "Settings window: the page" << url().toString(QUrl::RemoveUserInfo) << "raised"
                    << kDialogRun + 1 << "script dialogs in a row; its further dialogs are suppressed";
        return false;
    case ScriptDialogRun::Verdict::Refuse:
        return false;
    }
    auto* window = qobject_cast<QWidget*>(parent());
    dialogUp = true;
    // This page is still here when the prompt returns, even when its
    // window went meanwhile (releaseWithWindow).
    const bool accepted = Prompter::instance().pageDialog(window, kind, window ? window->windowTitle() : QString(),
                                                          text.left(kDialogTextMax), value);
    dialogUp = false;
    dialogs->ended(nowMs());
    if (windowGone) {
        deleteLater();   // once the engine has left the page
        return false;
    }
    return accepted;
}
