#ifndef RECORDEREDITOR_H
#define RECORDEREDITOR_H

#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

class AddDvrDialog;
class DvrProxy;
class DvrTreeWidgetManager;

// The user's commands on the recorders of the device list: Add, Edit and
// Remove NVR with their forms, checks and notices. The rows and proxies
// themselves are the device list's; this class decides and asks.
//
// GUI thread only; no locks. Its texts are the device list's.
class RecorderEditor
{
    Q_DECLARE_TR_FUNCTIONS(DvrTreeWidgetManager)
public:
    // The connection check of a new recorder (DvrProxy::checkConnection
    // unless a test installs another).
    using ConnectionCheck = std::function<int(QString, QString, QString, QString)>;
    // Whether a recorder may go now (the live view refuses while it cannot
    // let its streams go).
    using RemovalGuard = std::function<bool(DvrProxy*)>;

    explicit RecorderEditor(DvrTreeWidgetManager* list);

    bool add();
    bool edit();
    // True when at least one recorder was removed.
    bool remove();
    // A new recorder (id -1: cleaned, completed, checked, given a fresh id)
    // or a stored one under its id. True when it connects.
    bool populate(QString ip, QString port, QString user, QString password, QString name, int id);

    void setConnectionCheck(ConnectionCheck check) { connectionCheck = std::move(check); }
    // A guard asked before every removal while `owner` exists.
    void addRemovalGuard(QObject* owner, RemovalGuard guard);

private:
    // Runs the dialog and the check until a recorder was added or the user
    // gives up. `replacing`: the recorder an edit replaces; `accepted`: the
    // dialog was already run and accepted once.
    bool runAddLoop(AddDvrDialog* dialog, DvrProxy* replacing, bool accepted);
    int runCheck(const QString& ip, const QString& port, const QString& user, const QString& password);
    // Cleans and completes the values of a new recorder. False (with the
    // notices shown) when they cannot be used.
    bool prepareNewRecorder(QString& ip, QString& port, QString& user, QString& password, QString& name);
    bool isDuplicate(const QString& ip, const QString& port, const DvrProxy* except) const;
    bool canRemove(DvrProxy* proxy);
    bool heldByBackup(DvrProxy* proxy);

    DvrTreeWidgetManager* list;
    ConnectionCheck connectionCheck;
    QList<QPair<QPointer<QObject>, RemovalGuard>> removalGuards;
    bool confirmRemove = true;
};

#endif // RECORDEREDITOR_H
