#ifndef RECORDEREDITOR_H
#define RECORDEREDITOR_H

#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class AddDvrDialog;
class DeviceTree;
class DeviceTreeRows;
class DvrProxy;
class QWidget;
class RecorderBackups;

// The user's commands on the recorders of the device list: Add, Edit and
// Remove NVR with their forms, checks and notices. The rows and proxies
// themselves are the device list's; this class decides and asks.
//
// Nothing here waits: each command shows its form or question and goes on
// in a continuation (with the device list as context, so nothing runs once
// it is gone) and reports its end through `Ended`. The Add/Edit form stays
// up, taking no input, while the connection check runs on the recorder
// worker.
//
// GUI thread only; no locks. Its texts are the device list's.
class RecorderEditor
{
    Q_DECLARE_TR_FUNCTIONS(DvrTreeWidgetManager)
public:
    // The connection check of a new recorder, answering at once (a test's);
    // without one the real check runs (DvrProxy::checkConnection).
    using ConnectionCheck = std::function<int(QString, QString, QString, QString)>;
    // Whether a recorder may go now (the live view refuses while it cannot
    // let its streams go).
    using RemovalGuard = std::function<bool(DvrProxy*)>;
    // The end of a command: whether the session's recorders changed.
    using Ended = std::function<void(bool changed)>;
    // The end of a registration: whether the recorder was registered and
    // connects.
    using Registered = std::function<void(bool connects)>;

    // What the editor needs of the device list it works on.
    class List
    {
    public:
        // The parent of the editor's forms and questions, and the context
        // of its continuations.
        virtual QWidget* listWidget() = 0;
        virtual int recorderCount() = 0;
        virtual DvrProxy* proxyFor(int id) const = 0;
        virtual DeviceTree* liveTree() const = 0;
        virtual DeviceTree* playbackTree() const = 0;
        virtual DeviceTreeRows* treeRows() const = 0;
        virtual RecorderBackups* backups() const = 0;
        virtual int takeNewId() = 0;
        virtual void noteUsedId(int id) = 0;
        // Takes the recorder's rows out of both trees and lets its proxy go.
        virtual void removeRow(int index, DvrProxy* proxy, bool emitRemoved) = 0;
        // Rows in both trees and the proxy; true when it connects.
        virtual bool registerRecorder(const QString& ip, const QString& port, const QString& user,
                                      const QString& password, const QString& name, int id, int check) = 0;

    protected:
        ~List() = default;
    };

    explicit RecorderEditor(List& list);

    void add(Ended ended);
    void edit(Ended ended);
    void remove(Ended ended);
    // A new recorder (id -1: cleaned, completed, checked, given a fresh id)
    // or a stored one under its id. With a check that answers at once,
    // `registered` runs before this returns.
    void populate(QString ip, QString port, QString user, QString password, QString name, int id,
                  Registered registered);

    void setConnectionCheck(ConnectionCheck check) { connectionCheck = std::move(check); }
    // A guard asked before every removal while `owner` exists.
    void addRemovalGuard(QObject* owner, RemovalGuard guard);

private:
    struct Form;
    struct Removal;
    // Opens the Add/Edit form; every OK is checked by submit() while the
    // form stays up.
    void openForm(AddDvrDialog* dialog, DvrProxy* replacing, Ended ended);
    void submit(const std::shared_ptr<Form>& form);
    void checked(const std::shared_ptr<Form>& form, const QStringList& values, int check);
    // The form back for a correction, or the retry question when no notice
    // said what went wrong.
    void reopen(const std::shared_ptr<Form>& form, bool noticeShown);
    void runCheck(const QString& ip, const QString& port, const QString& user, const QString& password,
                  QObject* context, std::function<void(int)> done);
    // Cleans and completes the values of a new recorder.
    enum class Prepared { Usable, Empty, Refused /* notice shown */ };
    Prepared prepareNewRecorder(QString& ip, QString& port, QString& user, QString& password, QString& name);
    bool isDuplicate(const QString& ip, const QString& port, const DvrProxy* except) const;
    bool canRemove(DvrProxy* proxy);
    bool heldByBackup(DvrProxy* proxy);
    void removeNext(const std::shared_ptr<Removal>& removal);
    // False when the pass stops here (a backup holds the recorder).
    bool removeOne(const std::shared_ptr<Removal>& removal, int id);

    List& list;
    ConnectionCheck connectionCheck;
    QList<QPair<QPointer<QObject>, RemovalGuard>> removalGuards;
    bool confirmRemove = true;
};

#endif // RECORDEREDITOR_H
