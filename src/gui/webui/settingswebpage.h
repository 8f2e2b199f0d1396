#ifndef SETTINGSWEBPAGE_H
#define SETTINGSWEBPAGE_H

#include <QUrl>
#include <QWebEnginePage>

#include <functional>

// The page of every recorder settings window, on the one profile of the
// settings browser (which fixes the user agent and the web attributes). It
// keeps navigation on the recorder: a link to any other scheme, host or
// port goes to the desktop's browser instead. GUI thread.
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
    // Called as each main-frame load ends: true when it was the page this
    // page last accepted and it failed (the engine committed its failure).
    // A navigation that was refused (by this page, or by the engine: a
    // scheme it does not load, such as rtsp:) or became a download ends as
    // failed too, but leaves the page as it was: false.
    bool acceptedLoadFailed(bool ok);

    // Where links that leave the recorder go (QDesktopServices::openUrl by
    // default); tests replace it. Empty restores the default.
    static void setExternalOpener(std::function<void(const QUrl&)> opener);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;

private:
    QUrl originUrl;
    // The main-frame page last accepted, until its load is over.
    QUrl acceptedUrl;
};

#endif // SETTINGSWEBPAGE_H
