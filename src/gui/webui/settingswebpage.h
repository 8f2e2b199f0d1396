#ifndef SETTINGSWEBPAGE_H
#define SETTINGSWEBPAGE_H

#include <QUrl>
#include <QWebPage>

#include <functional>

// The page of every recorder settings window. It fixes the user agent,
// runs the recorder's scripts and their pop-ups, keeps Java and plug-ins
// off, and keeps navigation on the recorder: a link to any other scheme,
// host or port goes to the desktop's browser instead.
class SettingsWebPage : public QWebPage
{
    Q_OBJECT
public:
    explicit SettingsWebPage(QObject* parent);

    static const char* const kUserAgent;

    // The recorder's origin (scheme, host, port); empty: nothing is
    // accepted but local content (the window's own texts).
    void setOrigin(const QUrl& url);
    QUrl origin() const { return originUrl; }
    bool isSameOrigin(const QUrl& url) const;
    // Where links that leave the recorder go (QDesktopServices::openUrl by
    // default); tests replace it. Empty restores the default.
    static void setExternalOpener(std::function<void(const QUrl&)> opener);
    // The web attributes of every settings page and view.
    static void applySettings(QWebSettings* settings);

protected:
    QString userAgentForUrl(const QUrl& url) const override;
    bool acceptNavigationRequest(QWebFrame* frame, const QNetworkRequest& request, NavigationType type) override;

private:
    QUrl originUrl;
};

#endif // SETTINGSWEBPAGE_H
