#ifndef SETTINGSBROWSERENGINE_H
#define SETTINGSBROWSERENGINE_H

#include <QByteArray>
#include <QString>

class QWebEngineProfile;

// The web engine behind the recorder settings windows. The engine (and its
// helper processes) starts with the first settings window, never at the
// program's start; one profile serves every settings window, its pop-ups
// and its downloads (one cookie store, one credentials cache), kept in
// memory only, until the application object goes.
//
// GUI thread only; prepare() before the application object exists.
class SettingsBrowserEngine
{
public:
    // Before the application object: what the engine needs of Qt (shared
    // GL contexts) and the sandbox decision (see sandboxOffReason), put
    // into the engine's environment. Starts nothing.
    static void prepare();

    // The one profile, made (and the engine started) on first use.
    static QWebEngineProfile* profile();
    // The browser the profile names to the recorder's web server.
    static const char* const kUserAgent;

    // Why the engine's sandbox cannot run here, or empty when it can:
    // as root, or without user namespaces (the two kernel settings' texts,
    // empty when the file is missing).
    static QString sandboxOffReason(bool root, const QByteArray& unprivilegedUsernsClone,
                                    const QByteArray& maxUserNamespaces);
};

#endif // SETTINGSBROWSERENGINE_H
