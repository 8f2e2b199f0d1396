#ifndef ZELORECORDERSESSION_H
#define ZELORECORDERSESSION_H

// Locks of ZeloRecorderSession (none is held while a signal is emitted):
//
// | lock         | guards                                            | nesting   |
// |--------------|---------------------------------------------------|-----------|
// | sessionMutex | `loginSessionId` against readers on other threads | innermost |
//
// The flags (logged in, features, paused, marked for deletion) are atomics:
// the proxy thread writes the first two, the GUI the last two, and any
// thread reads them. The version and the login are questions on the
// channel (`ask`): their replies are taken in under its exchange lock.

#include <QMutex>
#include <QString>

#include <atomic>
#include <functional>

#include "base/zeloenum.h"

class ZeloCommandChannel;

// The login on the recorder: its version and the features it brings, the
// login and logout, the session id every command carries, and the flags the
// GUI and the streams read.
//
// Threads: the const members (the getters of the flags, the version and
// `currentLoginSessionId`) on any thread: the face the proxy hands out
// (ZeloDvrProxy::session()); the commands, `sessionId` and the setters of
// the session on the proxy thread; `setPaused` and `markForDeletion` from
// the GUI.
class ZeloRecorderSession
{
public:
    typedef ZeloEnum::eErrorType eErrorType;

    ZeloRecorderSession(ZeloCommandChannel* channel, QString user, QString password);
    ZeloRecorderSession(const ZeloRecorderSession&) = delete;
    ZeloRecorderSession& operator=(const ZeloRecorderSession&) = delete;

    // Blocking check of a recorder before it is added (the caller's thread,
    // a socket of its own). `abort` (when given) is asked between short
    // waits; true ends the check at once as a failed connection.
    static eErrorType checkConnection(QString ip, QString port, QString user, QString password,
                                      const std::function<bool()>& abort = {});
    // The login line as sent.
    static QString loginLine(const QString& user, const QString& password);
    // User names and passwords travel as single blank-separated fields.
    static bool isSafeCredential(const QString& value);

    // === Any thread =============================================================
    bool isLoggedIn() const { return loggedIn.load(); }
    int features() const { return featureMask.load(); }
    bool isPaused() const { return paused.load(); }
    void setPaused(bool pause) { paused = pause; }
    bool isMarkedForDeletion() const { return markedForDeletion.load(); }
    void markForDeletion() { markedForDeletion = true; }
    QString currentLoginSessionId() const;
    int serverMajor() const { return verMajor.load(); }
    int serverMinor() const { return verMinor.load(); }

    // === Proxy thread ============================================================
    // The proxy thread's own copy of the session id (no lock).
    const QString& sessionId() { return loginSessionId; }
    void setLoginSessionId(const QString& sid);
    void setLoggedIn(bool on) { loggedIn = on; }
    // The session is gone with the connection.
    void forget();
    bool isFirstConnect() { return firstConnect; }
    void setFirstConnect(bool first) { firstConnect = first; }
    // A change of the recorder's version seen by the last version command:
    // taken (and cleared) once.
    bool takeVersionChange(int& compatibility);

    eErrorType serverVersionApi();
    eErrorType loginApi();
    eErrorType logoutApi();

private:
    eErrorType loginApi(const QString& user, const QString& password);

    ZeloCommandChannel* const channel;
    // Proxy thread only.
    QString user;
    QString password;
    bool firstConnect = true;
    int verBuild = 0;
    bool versionChanged = false;
    int compatibilityCode = 0;

    std::atomic<int> verMajor{0};
    std::atomic<int> verMinor{0};
    std::atomic<bool> loggedIn{false};
    std::atomic<int> featureMask{1};
    std::atomic<bool> paused{false};
    std::atomic<bool> markedForDeletion{false};

    // Under sessionMutex (table at the top).
    mutable QMutex sessionMutex;
    QString loginSessionId;   // written under the lock; the proxy thread reads it without
};

#endif // ZELORECORDERSESSION_H
