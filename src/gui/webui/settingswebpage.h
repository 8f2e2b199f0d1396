#ifndef SETTINGSWEBPAGE_H
#define SETTINGSWEBPAGE_H

#include <QUrl>
#include <QWebEnginePage>

#include <functional>

// The page of every recorder settings window, on the one profile of the
// settings browser (which fixes the user agent and the web attributes). It
// keeps navigation on the recorder: a link to any other scheme, host or
// port goes to the desktop's browser instead.
class SettingsWebPage : public QWebEnginePage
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
    // The last page the main frame was asked to show (accepted or not): a
    // failed load ends on it, a refused or downloaded one does not.
    QUrl lastRequestedUrl() const { return requestedUrl; }
    // Where links that leave the recorder go (QDesktopServices::openUrl by
    // default); tests replace it. Empty restores the default.
    static void setExternalOpener(std::function<void(const QUrl&)> opener);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;

private:
    QUrl originUrl;
    QUrl requestedUrl;
};

#endif // SETTINGSWEBPAGE_H
