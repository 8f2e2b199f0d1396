/*
 * Carries out the Add, Edit and Remove NVR commands against the device list the editor was built
 * with. Each command is a chain of non-blocking prompts that ends by calling the command's Ended
 * callback with whether the recorders changed. Add and Edit share a Form that every pending
 * callback holds by shared_ptr. A submission cleans the fields, rejects duplicates and runs the
 * connection check, and only then removes the replaced recorder and registers the new one. Remove
 * walks a Removal of the selected ids one question at a time, consulting backups and removal
 * guards before each removal. populate registers a recorder from code with the same cleaning and
 * check.
 */
#include "recorders/recordereditor.h"

#include <QMessageBox>
#include <QTextDocument>
#include <QTreeWidgetItem>

#include "common/prompter.h"
#include "common/sessionentries.h"
#include "preferences/devicelistsettings.h"
#include "recorders/adddvrdialog.h"
#include "recorders/devicetree.h"
#include "recorders/devicetreerows.h"
#include "recorders/dvrproxy.h"
#include "recorders/recorderbackups.h"

namespace {

// A message that carries values from a recorder or a session file as rich
// text with everything escaped.
QString rich(const QString& plain)
{
    // Turns the text into rich text with markup escaped, so a recorder name containing tags is
    // shown literally in the message box.
    return Qt::convertFromPlainText(plain, Qt::WhiteSpaceNormal);
}

// True for any whitespace, so a user name with an inner blank or a trailing line break is refused
// rather than trimmed.
bool hasUnsafeCredentialChar(const QString& value)
{
    for (const QChar c : value) {
        if (c.isSpace() || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            return true;
    }
    return false;
}

// Drops whitespace anywhere in the value, not only at the ends: a port typed as " 500 00 " becomes
// "50000".
QString withoutBlanks(const QString& value)
{
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        if (!c.isSpace())
            out.append(c);
    }
    return out;
}

} // namespace

// One run of the Add/Edit form.
struct RecorderEditor::Form {
    // Becomes null once the dialog is deleted; every callback checks it before touching the form.
    QPointer<AddDvrDialog> dialog;
    // Null for Add. For Edit it becomes null if the recorder is deleted meanwhile, and submit then
    // rejects the form.
    QPointer<DvrProxy> replacing;   // the recorder an edit replaces
    bool isEdit = false;
    bool changed = false;
    // Raised on every submission, so an answer to an earlier submission that arrives after a newer
    // one is dropped.
    int round = 0;                  // the submission a check answer belongs to
    Ended ended;
};

// One pass of Remove NVR over the recorders selected when it started.
struct RecorderEditor::Removal {
    // Captured when the command starts; rows added or removed later do not change which ids the
    // pass visits.
    QList<int> ids;
    int next = 0;
    // Counts recorders still listed when reached; zero at the end gets the "select a NVR" notice.
    int handled = 0;
    int removed = 0;
    Ended ended;
};

RecorderEditor::RecorderEditor(List& deviceList)
    : list(deviceList)
{
}

void RecorderEditor::addRemovalGuard(QObject* owner, RemovalGuard guard)
{
    // Held by QPointer, so canRemove skips a guard whose owner has been destroyed instead of
    // calling it.
    removalGuards.append({QPointer<QObject>(owner), std::move(guard)});
}

// --- adding -----------------------------------------------------------------------

void RecorderEditor::add(Ended ended)
{
    // A session with more would not read back whole.
    if (list.recorderCount() >= SessionEntries::MaxRecorders) {
        Prompter::instance().inform(
            list.listWidget(), tr("Too Many NVRs"),
            tr("This session already holds as many NVRs as Zelo Viewer can use at once (%1).")
                .arg(SessionEntries::MaxRecorders));
        ended(false);
        return;
    }
    // Parented to the list widget; openForm's close callback deletes it later.
    auto* dialog = new AddDvrDialog(list.listWidget());
    // Add starts with the same port and user that prepareNewRecorder fills into empty fields.
    dialog->portNumberEdit()->setText(QStringLiteral("50000"));
    dialog->userNameEdit()->setText(QStringLiteral("admin"));
    openForm(dialog, nullptr, std::move(ended));
}

void RecorderEditor::openForm(AddDvrDialog* dialog, DvrProxy* replacing, Ended ended)
{
    auto form = std::make_shared<Form>();
    form->dialog = dialog;
    form->replacing = replacing;
    form->isEdit = replacing != nullptr;
    form->ended = std::move(ended);
    // Accepting is held for submit: the form closes through acceptChecked or reject once the
    // values are checked.
    dialog->setHoldAccept(true);
    // The list widget is the connection's context, so submissions stop once the list is destroyed;
    // the lambda keeps the Form alive.
    QObject::connect(dialog, &AddDvrDialog::submitted, list.listWidget(), [this, form] { submit(form); });
    // When the dialog finishes, whatever the button, its deletion is queued and form->changed is
    // reported: true after a rename or a replacement.
    Prompter::instance().open(dialog, list.listWidget(), [form](int) {
        if (form->dialog)
            form->dialog->deleteLater();
        form->ended(form->changed);
    });
}

void RecorderEditor::submit(const std::shared_ptr<Form>& form)
{
    AddDvrDialog* dialog = form->dialog;
    if (!dialog)
        return;
    ++form->round;
    // The form takes no input while this submission is checked; reopen undoes it for another try.
    dialog->setChecking(true);
    QString ip = dialog->ipAddressEdit()->text();
    QString portText = dialog->portNumberEdit()->text();
    QString user = dialog->userNameEdit()->text();
    QString pass = dialog->passwordEdit()->text();
    QString name = dialog->deviceNameEdit()->text();

    if (form->isEdit) {
        DvrProxy* proxy = form->replacing;
        if (!proxy) {   // the recorder went meanwhile
            dialog->reject();
            return;
        }
        // Compares the raw fields before cleaning, so a login with a stray blank counts as changed
        // and goes through the full check.
        const bool sameLogin = ip == proxy->ipAddress() && portText == proxy->port() && user == proxy->userName()
                               && pass == proxy->password();
        // Nothing changed: the form closes without marking the session changed.
        if (sameLogin && name == proxy->deviceName()) {
            dialog->acceptChecked();
            return;
        }
        // Only the name changed: renamed in place without a check, a removal or a new id.
        if (sameLogin) {
            proxy->updateDeviceName(name);
            QTreeWidgetItem* row = list.treeRows()->recorderRow(list.liveTree(), proxy->dvrId());
            if (row) {
                // The playback row is found by the live row's position, so both trees must keep
                // their recorder rows in the same order.
                const int index = list.liveTree()->indexOfTopLevelItem(row);
                row->setText(0, name);
                if (QTreeWidgetItem* pb = list.playbackTree()->topLevelItem(index))
                    pb->setText(0, name);
            }
            form->changed = true;
            dialog->acceptChecked();
            return;
        }
        // Otherwise the recorder is replaced only once the new values pass
        // the check and the old one may go; a failure leaves it as it was.
    }
    // Cleans and completes the fields in place. Refused has already shown its warning; Empty,
    // meaning no address, gets the try-again question.
    switch (prepareNewRecorder(ip, portText, user, pass, name)) {
    case Prepared::Refused:
        reopen(form, true);
        return;
    case Prepared::Empty:
        reopen(form, false);
        return;
    case Prepared::Usable:
        break;
    }
    // For an edit the recorder being replaced is skipped, so keeping its address and port with a
    // new password is no duplicate.
    if (isDuplicate(ip, portText, form->replacing)) {
        Prompter::instance().inform(list.listWidget(), tr("Repeated IP Address"),
                                    tr("This NVR is already a part of this session."));
        reopen(form, true);
        return;
    }
    // The cleaned, completed values are captured so that registration uses them, not whatever the
    // dialog fields hold when the answer comes.
    const QStringList values{ip, portText, user, pass, name};
    const int round = form->round;
    // The form is the context: a form closed meanwhile takes the answer and
    // its notices with it.
    runCheck(ip, portText, user, pass, dialog, [this, form, values, round](int check) {
        // Dropped when the form has closed or a newer submission has started since.
        if (form->dialog && form->round == round)
            checked(form, values, check);
    });
}

void RecorderEditor::checked(const std::shared_ptr<Form>& form, const QStringList& values, int check)
{
    AddDvrDialog* dialog = form->dialog;
    if (check == DvrProxy::CHECK_LOGIN_REFUSED) {
        reopen(form, true);   // the check said so
        return;
    }
    // Any other answer than usable gets the question whether to try again.
    if (check != DvrProxy::CHECK_USABLE) {
        reopen(form, false);
        return;
    }
    if (form->isEdit) {
        DvrProxy* replacing = form->replacing;
        QTreeWidgetItem* row = replacing ? list.treeRows()->recorderRow(list.liveTree(), replacing->dvrId()) : nullptr;
        // The old recorder is removed only now, after the new values passed. If it left the list
        // or a backup or guard keeps it, the form closes and nothing changes.
        if (!row || !canRemove(replacing)) {
            dialog->reject();
            return;
        }
        // Removed before registering, and the new recorder takes a fresh id from takeNewId, not
        // the replaced one's.
        list.removeRow(list.liveTree()->indexOfTopLevelItem(row), replacing, true);
    }
    // Registered with CHECK_USABLE, the result just received.
    list.registerRecorder(values.at(0), values.at(1), values.at(2), values.at(3), values.at(4), list.takeNewId(),
                           DvrProxy::CHECK_USABLE);
    form->changed = true;
    dialog->acceptChecked();
}

void RecorderEditor::reopen(const std::shared_ptr<Form>& form, bool noticeShown)
{
    AddDvrDialog* dialog = form->dialog;
    if (!dialog)
        return;
    // A notice was already shown, so the form simply takes input again.
    if (noticeShown) {
        dialog->setChecking(false);
        return;
    }
    // The form stays up, taking no input, until the question is answered.
    Prompter::instance().ask(list.listWidget(), QMessageBox::Warning, tr("Login failed"),
                             tr("Failed to login to NVR. Do you want to try again?"),
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton, dialog,
                             [form](QMessageBox::StandardButton answer) {
                                 if (!form->dialog)
                                     return;
                                 // Yes re-enables the form; No rejects it, which ends the command
                                 // through openForm's close callback.
                                 if (answer == QMessageBox::Yes)
                                     form->dialog->setChecking(false);
                                 else
                                     form->dialog->reject();
                             });
}

void RecorderEditor::runCheck(const QString& ip, const QString& portText, const QString& user, const QString& pass,
                              QObject* context, std::function<void(int)> done)
{
    // An installed check answers before runCheck returns; otherwise DvrProxy::checkConnection
    // answers later, with `context` as the receiver of the answer.
    if (connectionCheck)
        done(connectionCheck(ip, portText, user, pass));
    else
        DvrProxy::checkConnection(ip, portText, user, pass, context, std::move(done));
}

RecorderEditor::Prepared RecorderEditor::prepareNewRecorder(QString& ip, QString& portText, QString& user,
                                                            QString& pass, QString& name)
{
    // Blanks are dropped from address and port but refused, not dropped, in user and password.
    ip = withoutBlanks(ip);
    portText = withoutBlanks(portText);
    if (hasUnsafeCredentialChar(user) || hasUnsafeCredentialChar(pass)) {
        Prompter::instance().warn(list.listWidget(), tr("Invalid Login Information"),
                                  tr("The user name and the password cannot contain blanks or line breaks."));
        return Prepared::Refused;
    }
    // Checked after cleaning, so an address made only of blanks counts as empty.
    if (ip.isEmpty())
        return Prepared::Empty;
    if (portText.isEmpty())
        portText = QStringLiteral("50000");
    if (user.isEmpty())
        user = QStringLiteral("admin");
    // An empty password takes the preference's default recorder password.
    if (pass.isEmpty())
        pass = DeviceListSettings::defaultRecorderPassword();
    // The device name falls back to the cleaned address.
    if (name.isEmpty())
        name = ip;
    return Prepared::Usable;
}

// Compares address and port as text against every recorder row of the live tree; the same address
// on another port is no duplicate.
bool RecorderEditor::isDuplicate(const QString& ip, const QString& portText, const DvrProxy* except) const
{
    QTreeWidget* tree = list.liveTree();
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const DvrProxy* p = list.proxyFor(DeviceTreeRows::recorderOfRow(tree->topLevelItem(i)));
        if (p && p != except && p->ipAddress() == ip && p->port() == portText)
            return true;
    }
    return false;
}

void RecorderEditor::populate(QString ip, QString portText, QString user, QString pass, QString name, int id,
                              Registered registered)
{
    // id -1 marks a new recorder. A stored one skips cleaning and the duplicate check and keeps
    // its id.
    const bool isNew = id == -1;
    if (isNew) {
        if (prepareNewRecorder(ip, portText, user, pass, name) != Prepared::Usable) {
            registered(false);
            return;
        }
        if (isDuplicate(ip, portText, nullptr)) {
            Prompter::instance().inform(list.listWidget(), tr("Repeated IP Address"),
                                        tr("This NVR is already a part of this session."));
            registered(false);
            return;
        }
    }
    // Everything is captured by value, including the cleaned fields; the list widget is the
    // answer's context.
    runCheck(ip, portText, user, pass, list.listWidget(), [=](int check) {
        // A stored recorder is registered whatever the check said; the result goes on to
        // registerRecorder, which decides whether it connects.
        if (isNew && check != DvrProxy::CHECK_USABLE) {
            registered(false);
            return;
        }
        int useId = id;
        // A new recorder takes an id only after a usable check, so refused ones use none.
        if (isNew)
            useId = list.takeNewId();
        else
            list.noteUsedId(id);
        registered(list.registerRecorder(ip, portText, user, pass, name, useId, check));
    });
}

// --- removing ---------------------------------------------------------------------

bool RecorderEditor::heldByBackup(DvrProxy* proxy)
{
    // Without installed backups, nothing holds a recorder.
    if (!list.backups() || !list.backups()->holdsRecorder(proxy))
        return false;
    // The warning names the live row's text, falling back to the proxy's device name when the row
    // is gone.
    const QTreeWidgetItem* row = list.treeRows()->recorderRow(list.liveTree(), proxy->dvrId());
    Prompter::instance().warn(
        list.listWidget(), tr("Unable to remove NVR"),
        rich(tr("NVR: %1 is listed for backup download. Please wait or cancel backup to remove")
                 .arg(row ? row->text(0) : proxy->deviceName())));
    return true;
}

bool RecorderEditor::canRemove(DvrProxy* proxy)
{
    // A backup hold is checked first and shows its own warning, so the guards are not asked then.
    if (heldByBackup(proxy))
        return false;
    bool allowed = true;
    for (const auto& guard : std::as_const(removalGuards)) {
        // Guards whose owner is destroyed are skipped; the first refusal ends the loop.
        if (guard.first && !guard.second(proxy)) {
            allowed = false;
            break;
        }
    }
    if (!allowed) {
        Prompter::instance().inform(
            list.listWidget(), tr("Remove NVR"),
            rich(tr("NVR %1 cannot be removed at the moment. Please try again later.").arg(proxy->ipAddress())));
    }
    return allowed;
}

void RecorderEditor::remove(Ended ended)
{
    QTreeWidget* tree = list.liveTree();
    const QList<QTreeWidgetItem*> selection = tree->selectedItems();
    if (selection.isEmpty()) {
        Prompter::instance().inform(list.listWidget(), tr("Remove NVR"), tr("Please select a NVR to remove."));
        ended(false);
        return;
    }
    auto removal = std::make_shared<Removal>();
    for (const QTreeWidgetItem* item : selection) {
        // Only top-level rows are recorders. A selection of cameras alone leaves ids empty and
        // ends with the "select a NVR" notice.
        if (!item->parent())
            removal->ids.append(DeviceTreeRows::recorderOfRow(item));
    }
    removal->ended = std::move(ended);
    removeNext(removal);
}

void RecorderEditor::removeNext(const std::shared_ptr<Removal>& removal)
{
    QTreeWidget* tree = list.liveTree();
    // Takes one id at a time; a question returns from here, and its answer resumes the loop at the
    // next id.
    while (removal->next < removal->ids.size()) {
        const int id = removal->ids.at(removal->next++);
        QTreeWidgetItem* row = list.treeRows()->recorderRow(tree, id);
        // Ids whose row or proxy went meanwhile are skipped and not counted as handled.
        if (!row || !list.proxyFor(id))
            continue;
        ++removal->handled;
        // Without confirmation, each remaining recorder is removed in this loop until a backup
        // hold stops it.
        if (!confirmRemove) {
            if (!removeOne(removal, id))
                break;
            continue;
        }
        const QString question = tr("Are you sure you want to remove NVR %1?").arg(row->text(0));
        Prompter::instance().ask(list.listWidget(), QMessageBox::Warning, tr("Remove NVR"), rich(question),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton, list.listWidget(),
                                 [this, removal, id](QMessageBox::StandardButton answer) {
                                     // Any answer resumes the pass: No skips just this recorder,
                                     // while a backup hold skips all the rest.
                                     if (answer == QMessageBox::Yes && !removeOne(removal, id))
                                         removal->next = removal->ids.size();   // the pass stops here
                                     removeNext(removal);
                                 });
        return;
    }
    // Reached when no selected id was still listed.
    if (removal->handled == 0) {
        Prompter::instance().inform(list.listWidget(), tr("Remove NVR"), tr("Please select a NVR to remove."));
        removal->ended(false);
        return;
    }
    // Example: three recorders selected, one declined and two removed, ends with true; all three
    // declined ends with false.
    removal->ended(removal->removed > 0);
}

// False only for a backup hold, which stops the pass; a vanished recorder or a guard refusal
// returns true, so the pass goes on.
bool RecorderEditor::removeOne(const std::shared_ptr<Removal>& removal, int id)
{
    // The recorder may have gone while its question was up.
    QTreeWidgetItem* row = list.treeRows()->recorderRow(list.liveTree(), id);
    DvrProxy* proxy = list.proxyFor(id);
    if (!row || !proxy)
        return true;
    // A recorder a backup still needs stops the removals here.
    if (heldByBackup(proxy))
        return false;
    if (!canRemove(proxy))
        return true;
    list.removeRow(list.liveTree()->indexOfTopLevelItem(row), proxy, true);
    ++removal->removed;
    return true;
}

// --- editing ----------------------------------------------------------------------

void RecorderEditor::edit(Ended ended)
{
    QTreeWidget* tree = list.liveTree();
    const QList<QTreeWidgetItem*> selection = tree->selectedItems();
    if (selection.isEmpty()) {
        Prompter::instance().inform(list.listWidget(), tr("Edit NVR"), tr("Please select a NVR to edit."));
        ended(false);
        return;
    }
    QList<QTreeWidgetItem*> rows;
    // Only top-level rows count, so a recorder selected together with its cameras is still one
    // recorder.
    for (QTreeWidgetItem* item : selection) {
        if (!item->parent())
            rows.append(item);
    }
    if (rows.size() >= 2) {
        Prompter::instance().inform(list.listWidget(), tr("Edit NVR"),
                                    tr("Please select one NVR to edit at one time."));
        ended(false);
        return;
    }
    if (rows.isEmpty()) {
        Prompter::instance().inform(list.listWidget(), tr("Edit NVR"), tr("Please select a NVR to edit."));
        ended(false);
        return;
    }
    DvrProxy* proxy = list.proxyFor(DeviceTreeRows::recorderOfRow(rows.first()));
    // A row without a proxy ends the command without a notice.
    if (!proxy) {
        ended(false);
        return;
    }
    // The form is filled with the recorder's current values, which submit compares against to tell
    // a rename from a new login.
    auto* dialog = new AddDvrDialog(list.listWidget());
    dialog->ipAddressEdit()->setText(proxy->ipAddress());
    dialog->portNumberEdit()->setText(proxy->port());
    dialog->userNameEdit()->setText(proxy->userName());
    dialog->passwordEdit()->setText(proxy->password());
    dialog->deviceNameEdit()->setText(proxy->deviceName());
    openForm(dialog, proxy, std::move(ended));
}
