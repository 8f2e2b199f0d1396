#include "webui/settingswebpage.h"

#include <QDesktopServices>
#include <QNetworkRequest>
#include <QWebSettings>

#include "QsLog.h"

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
    : QWebPage(parent)
{
    applySettings(settings());
}

void SettingsWebPage::applySettings(QWebSettings* s)
{
    // The recorder's pages need their scripts and pop-ups; Java applets and
    // plug-ins would run foreign code in the application and stay off.
    s->setAttribute(QWebSettings::JavaEnabled, false);
    s->setAttribute(QWebSettings::JavascriptEnabled, true);
    s->setAttribute(QWebSettings::JavascriptCanOpenWindows, true);
    s->setAttribute(QWebSettings::JavascriptCanCloseWindows, true);
    s->setAttribute(QWebSettings::PluginsEnabled, false);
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

QString SettingsWebPage::userAgentForUrl(const QUrl&) const
{
    return QString::fromLatin1(kUserAgent);
}

bool SettingsWebPage::acceptNavigationRequest(QWebFrame* frame, const QNetworkRequest& request, NavigationType type)
{
    const QUrl url = request.url();
    if (url.isEmpty() || url.scheme() == QLatin1String("about") || url.scheme() == QLatin1String("data")
        || isSameOrigin(url))
        return QWebPage::acceptNavigationRequest(frame, request, type);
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
