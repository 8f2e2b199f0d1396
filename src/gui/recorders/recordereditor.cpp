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
#include "recorders/dvrtreewidgetmanager.h"

namespace {

// A message that carries values from a recorder or a session file as rich
// text with everything escaped.
QString rich(const QString& plain)
{
    return Qt::convertFromPlainText(plain, Qt::WhiteSpaceNormal);
}

bool hasUnsafeCredentialChar(const QString& value)
{
    for (const QChar c : value) {
        if (c.isSpace() || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            return true;
    }
    return false;
}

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

RecorderEditor::RecorderEditor(DvrTreeWidgetManager* deviceList)
    : list(deviceList)
{
}

void RecorderEditor::addRemovalGuard(QObject* owner, RemovalGuard guard)
{
    removalGuards.append({QPointer<QObject>(owner), std::move(guard)});
}

// --- adding -----------------------------------------------------------------------

bool RecorderEditor::add()
{
    // A session with more would not read back whole.
    if (list->numDvrs() >= SessionEntries::MaxRecorders) {
        Prompter::instance().information(
            list, tr("Too Many NVRs"),
            tr("This session already holds as many NVRs as Zelo Viewer can use at once (%1).")
                .arg(SessionEntries::MaxRecorders));
        return false;
    }
    auto* dialog = new AddDvrDialog(list);
    dialog->portNumberEdit()->setText(QStringLiteral("50000"));
    dialog->userNameEdit()->setText(QStringLiteral("admin"));
    const bool added = runAddLoop(dialog, nullptr, false);
    dialog->deleteLater();
    return added;
}

bool RecorderEditor::runAddLoop(AddDvrDialog* dialog, DvrProxy* replacingProxy, bool accepted)
{
    // The check waits in an event loop; the recorder being replaced may be
    // cleared meanwhile.
    const bool isEdit = replacingProxy != nullptr;
    QPointer<DvrProxy> replacing(replacingProxy);
    for (;;) {
        if (!accepted && Prompter::instance().exec(dialog) != QDialog::Accepted)
            return false;
        accepted = false;
        QString ip = dialog->ipAddressEdit()->text();
        QString portText = dialog->portNumberEdit()->text();
        QString user = dialog->userNameEdit()->text();
        QString pass = dialog->passwordEdit()->text();
        QString name = dialog->deviceNameEdit()->text();

        if (!isEdit) {
            if (populate(ip, portText, user, pass, name, -1))
                return true;
        } else if (!replacing) {
            return false;
        } else if (prepareNewRecorder(ip, portText, user, pass, name)) {
            if (isDuplicate(ip, portText, replacing)) {
                Prompter::instance().information(list, tr("Repeated IP Address"),
                                                 tr("This NVR is already a part of this session."));
            } else if (runCheck(ip, portText, user, pass) == DvrProxy::CHECK_USABLE) {
                if (!replacing)
                    return false;
                QTreeWidgetItem* row = list->rows->recorderRow(list->liveTreeWidget, replacing->dvrId());
                if (!row || !canRemove(replacing))
                    return false;
                list->removeRow(list->liveTreeWidget->indexOfTopLevelItem(row), replacing, true);
                list->registerRecorder(ip, portText, user, pass, name, list->takeNewId(), DvrProxy::CHECK_USABLE);
                return true;
            }
        }
        if (Prompter::instance().warning(list, tr("Login failed"), tr("Failed to login to NVR. Do you want to try again?"),
                                         QMessageBox::Yes | QMessageBox::No)
            != QMessageBox::Yes)
            return false;
    }
}

int RecorderEditor::runCheck(const QString& ip, const QString& portText, const QString& user, const QString& pass)
{
    return connectionCheck ? connectionCheck(ip, portText, user, pass)
                           : DvrProxy::checkConnection(ip, portText, user, pass);
}

bool RecorderEditor::prepareNewRecorder(QString& ip, QString& portText, QString& user, QString& pass, QString& name)
{
    ip = withoutBlanks(ip);
    portText = withoutBlanks(portText);
    if (hasUnsafeCredentialChar(user) || hasUnsafeCredentialChar(pass)) {
        Prompter::instance().warning(list, tr("Invalid Login Information"),
                                     tr("The user name and the password cannot contain blanks or line breaks."));
        return false;
    }
    if (ip.isEmpty())
        return false;
    if (portText.isEmpty())
        portText = QStringLiteral("50000");
    if (user.isEmpty())
        user = QStringLiteral("admin");
    if (pass.isEmpty())
        pass = DeviceListSettings::defaultRecorderPassword();
    if (name.isEmpty())
        name = ip;
    return true;
}

bool RecorderEditor::isDuplicate(const QString& ip, const QString& portText, const DvrProxy* except) const
{
    QTreeWidget* tree = list->liveTreeWidget;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const DvrProxy* p = list->proxyFor(tree->topLevelItem(i)->type());
        if (p && p != except && p->ipAddress == ip && p->port == portText)
            return true;
    }
    return false;
}

bool RecorderEditor::populate(QString ip, QString portText, QString user, QString pass, QString name, int id)
{
    const bool isNew = id == -1;
    if (isNew) {
        if (!prepareNewRecorder(ip, portText, user, pass, name))
            return false;
        if (isDuplicate(ip, portText, nullptr)) {
            Prompter::instance().information(list, tr("Repeated IP Address"),
                                             tr("This NVR is already a part of this session."));
            return false;
        }
    }
    const int check = runCheck(ip, portText, user, pass);
    if (isNew && check != DvrProxy::CHECK_USABLE)
        return false;
    if (isNew)
        id = list->takeNewId();
    else
        list->noteUsedId(id);
    return list->registerRecorder(ip, portText, user, pass, name, id, check);
}

// --- removing ---------------------------------------------------------------------

bool RecorderEditor::heldByBackup(DvrProxy* proxy)
{
    if (!list->backups() || !list->backups()->holdsRecorder(proxy))
        return false;
    const QTreeWidgetItem* row = list->rows->recorderRow(list->liveTreeWidget, proxy->dvrId());
    Prompter::instance().warning(
        list, tr("Unable to remove NVR"),
        rich(tr("NVR: %1 is listed for backup download. Please wait or cancel backup to remove")
                 .arg(row ? row->text(0) : proxy->deviceName)));
    return true;
}

bool RecorderEditor::canRemove(DvrProxy* proxy)
{
    if (heldByBackup(proxy))
        return false;
    bool allowed = true;
    for (const auto& guard : qAsConst(removalGuards)) {
        if (guard.first && !guard.second(proxy)) {
            allowed = false;
            break;
        }
    }
    if (!allowed) {
        Prompter::instance().information(
            list, tr("Remove NVR"),
            rich(tr("NVR %1 cannot be removed at the moment. Please try again later.").arg(proxy->ipAddress)));
    }
    return allowed;
}

bool RecorderEditor::remove()
{
    QTreeWidget* tree = list->liveTreeWidget;
    const QList<QTreeWidgetItem*> selection = tree->selectedItems();
    if (selection.isEmpty()) {
        Prompter::instance().information(list, tr("Remove NVR"), tr("Please select a NVR to remove."));
        return false;
    }
    QList<int> ids;
    for (const QTreeWidgetItem* item : selection) {
        if (!item->parent())
            ids.append(item->type());
    }
    int handled = 0;
    int removed = 0;
    for (int id : qAsConst(ids)) {
        QTreeWidgetItem* row = list->rows->recorderRow(tree, id);
        DvrProxy* proxy = list->proxyFor(id);
        if (!row || !proxy)
            continue;
        ++handled;
        if (confirmRemove) {
            const QString question = tr("Are you sure you want to remove NVR %1?").arg(row->text(0));
            if (Prompter::instance().warning(list, tr("Remove NVR"), rich(question), QMessageBox::Yes | QMessageBox::No)
                != QMessageBox::Yes)
                continue;
        }
        // A recorder a backup still needs stops the removals here.
        if (heldByBackup(proxy))
            break;
        if (!canRemove(proxy))
            continue;
        list->removeRow(tree->indexOfTopLevelItem(row), proxy, true);
        ++removed;
    }
    if (handled == 0) {
        Prompter::instance().information(list, tr("Remove NVR"), tr("Please select a NVR to remove."));
        return false;
    }
    return removed > 0;
}

// --- editing ----------------------------------------------------------------------

bool RecorderEditor::edit()
{
    QTreeWidget* tree = list->liveTreeWidget;
    const QList<QTreeWidgetItem*> selection = tree->selectedItems();
    if (selection.isEmpty()) {
        Prompter::instance().information(list, tr("Edit NVR"), tr("Please select a NVR to edit."));
        return false;
    }
    QList<QTreeWidgetItem*> rows;
    for (QTreeWidgetItem* item : selection) {
        if (!item->parent())
            rows.append(item);
    }
    if (rows.size() >= 2) {
        Prompter::instance().information(list, tr("Edit NVR"), tr("Please select one NVR to edit at one time."));
        return false;
    }
    if (rows.isEmpty()) {
        Prompter::instance().information(list, tr("Edit NVR"), tr("Please select a NVR to edit."));
        return false;
    }
    QTreeWidgetItem* row = rows.first();
    DvrProxy* proxy = list->proxyFor(row->type());
    if (!proxy)
        return false;

    auto* dialog = new AddDvrDialog(list);
    dialog->ipAddressEdit()->setText(proxy->ipAddress);
    dialog->portNumberEdit()->setText(proxy->port);
    dialog->userNameEdit()->setText(proxy->userName);
    dialog->passwordEdit()->setText(proxy->password);
    dialog->deviceNameEdit()->setText(proxy->deviceName);
    bool changed = false;
    if (Prompter::instance().exec(dialog) == QDialog::Accepted) {
        const bool sameLogin = dialog->ipAddressEdit()->text() == proxy->ipAddress
                               && dialog->portNumberEdit()->text() == proxy->port
                               && dialog->userNameEdit()->text() == proxy->userName
                               && dialog->passwordEdit()->text() == proxy->password;
        const QString name = dialog->deviceNameEdit()->text();
        if (sameLogin && name == proxy->deviceName) {
            changed = false;
        } else if (sameLogin) {
            proxy->updateDeviceName(name);
            const int index = tree->indexOfTopLevelItem(row);
            row->setText(0, name);
            if (QTreeWidgetItem* pb = list->playbackTreeWidget->topLevelItem(index))
                pb->setText(0, name);
            changed = true;
        } else {
            // Replace the recorder only once the new values pass the check
            // and the old one may go; a failure leaves it as it was.
            changed = runAddLoop(dialog, proxy, true);
        }
    }
    dialog->deleteLater();
    return changed;
}
