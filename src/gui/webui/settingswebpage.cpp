#include "webui/settingswebpage.h"

#include <QDesktopServices>
#include <QWebEngineHistory>
#include <QWebEngineHistoryItem>

#include "QsLog.h"
#include "webui/settingsbrowserengine.h"

const char* const SettingsWebPage::kUserAgent =
    "Mozilla/5.0 (Windows NT 6.1; WOW64; rv:19.0) Gecko/20100101 Firefox/19.0 ZeloViewer";

namespace {
std::function<void(const QUrl&)>& externalOpener()
{
    static std::function<void(const QUrl&)> opener;
    return opener;
}

// The same address, whatever the engine keeps of credentials or fragments.
bool sameAddress(const QUrl& a, const QUrl& b)
{
    const QUrl::FormattingOptions plain = QUrl::RemoveUserInfo | QUrl::RemoveFragment | QUrl::StripTrailingSlash;
    return a.adjusted(plain) == b.adjusted(plain);
}
} // namespace

SettingsWebPage::SettingsWebPage(QObject* parent)
    : QWebEnginePage(SettingsBrowserEngine::profile(), parent)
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
