#include "webui/settingswebpage.h"

#include <QDesktopServices>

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

void SettingsWebPage::setExternalOpener(std::function<void(const QUrl&)> opener)
{
    externalOpener() = std::move(opener);
}

bool SettingsWebPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame)
{
    if (isMainFrame)
        requestedUrl = url;
    if (url.isEmpty() || url.scheme() == QLatin1String("about") || url.scheme() == QLatin1String("data")
        || isSameOrigin(url))
        return true;
    // Only what the user asked for leaves for the desktop's browser; a
    // page's own redirects elsewhere are dropped.
    QLOG_INFO() << "Settings window: link off the recorder" << url.toString(QUrl::RemoveUserInfo);
    if (type == NavigationTypeLinkClicked || type == NavigationTypeFormSubmitted) {
        if (externalOpener())
            externalOpener()(url);
        else
            QDesktopServices::openUrl(url);
    }
    return false;
}
