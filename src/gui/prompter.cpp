/*
 * Modal prompts go through one Prompter reached by instance(): message boxes, text and item input,
 * file and directory choice, and running dialogs, menus and drags. install() swaps in another
 * object for every caller, and installing null brings the built-in one back. Each prompt runs a
 * nested event loop, during which its parent, and with it the prompt, may be deleted. Every
 * function watches its widget with a QPointer and then answers as if cancelled: Rejected,
 * NoButton, a null action or an empty string.
 */
#include "prompter.h"

#include <functional>

#include <QAction>
#include <QDialog>
#include <QDrag>
#include <QFileDialog>
#include <QInputDialog>
#include <QMenu>
#include <QPointer>

namespace {
// Null until install() is called; while it is null, instance() falls back to a function-local
// static created on first use.
Prompter* installed = nullptr;
}

Prompter::~Prompter() = default;

Prompter& Prompter::instance()
{
    static Prompter real;
    return installed ? *installed : real;
}

void Prompter::install(Prompter* prompter)
{
    installed = prompter;
}

// Each box lives on the heap: a parent deleted while the box is up deletes
// the box with it, and the guarded pointer tells what is left afterwards.
namespace {

template <typename Box>
void release(const QPointer<Box>& box)
{
    // Deleting a null pointer does nothing, so a box already deleted along with its parent is not
    // deleted twice.
    delete box.data();
}

QString runFileDialog(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                      QFileDialog::AcceptMode acceptMode, QFileDialog::FileMode fileMode)
{
    QPointer<QFileDialog> dialog = new QFileDialog(parent, caption, dir, filter);
    dialog->setAcceptMode(acceptMode);
    dialog->setFileMode(fileMode);
    if (fileMode == QFileDialog::Directory)
        dialog->setOption(QFileDialog::ShowDirsOnly, true);
    const int result = dialog->exec();
    QString chosen;
    // dialog is tested first because after its parent's deletion it is null and selectedFiles()
    // must not be called. An accepted dialog with nothing selected still yields an empty string.
    if (dialog && result == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
        chosen = dialog->selectedFiles().constFirst();
    release(dialog);
    return chosen;
}

QString runInputDialog(QWidget* parent, const QString& title, const QString& label, bool* ok,
                       const std::function<void(QInputDialog*)>& setUp)
{
    QPointer<QInputDialog> dialog = new QInputDialog(parent);
    dialog->setWindowTitle(title);
    dialog->setLabelText(label);
    // setUp runs before exec() so the mode and values the caller chose are in place when the
    // dialog appears.
    setUp(dialog);
    const int result = dialog->exec();
    const bool accepted = dialog && result == QDialog::Accepted;
    // In text mode textValue() holds the typed text; in combo mode it holds the chosen item.
    const QString value = accepted ? dialog->textValue() : QString();
    release(dialog);
    // ok is optional; when given, it distinguishes an accepted empty text from a cancel.
    if (ok)
        *ok = accepted;
    return value;
}

} // namespace

QMessageBox::StandardButton Prompter::message(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                              const QString& text, QMessageBox::StandardButtons buttons,
                                              QMessageBox::StandardButton defaultButton)
{
    QPointer<QMessageBox> box = new QMessageBox(icon, title, text, buttons, parent);
    box->setDefaultButton(defaultButton);
    const int result = box->exec();
    // A box deleted during exec() answers NoButton instead of its result.
    if (!box)
        return QMessageBox::NoButton;
    release(box);
    // With standard buttons, QMessageBox::exec() returns the pressed button's value, so the cast
    // yields that button.
    return static_cast<QMessageBox::StandardButton>(result);
}

QString Prompter::getText(QWidget* parent, const QString& title, const QString& label, QLineEdit::EchoMode mode,
                          const QString& text, bool* ok)
{
    return runInputDialog(parent, title, label, ok, [&](QInputDialog* dialog) {
        dialog->setInputMode(QInputDialog::TextInput);
        dialog->setTextEchoMode(mode);
        dialog->setTextValue(text);
    });
}

QString Prompter::getItem(QWidget* parent, const QString& title, const QString& label, const QStringList& items,
                          int current, bool editable, bool* ok)
{
    return runInputDialog(parent, title, label, ok, [&](QInputDialog* dialog) {
        dialog->setComboBoxItems(items);
        dialog->setComboBoxEditable(editable);
        // An out-of-range current, such as -1, leaves the dialog's own initial item selected.
        if (current >= 0 && current < items.size())
            dialog->setTextValue(items.at(current));
    });
}

QString Prompter::getOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                                  const QString& filter)
{
    return runFileDialog(parent, caption, dir, filter, QFileDialog::AcceptOpen, QFileDialog::ExistingFile);
}

QString Prompter::getSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                                  const QString& filter)
{
    return runFileDialog(parent, caption, dir, filter, QFileDialog::AcceptSave, QFileDialog::AnyFile);
}

QString Prompter::getExistingDirectory(QWidget* parent, const QString& caption, const QString& dir)
{
    return runFileDialog(parent, caption, dir, QString(), QFileDialog::AcceptOpen, QFileDialog::Directory);
}

int Prompter::exec(QDialog* dialog)
{
    QPointer<QDialog> guard(dialog);
    // A null dialog is not run and counts as rejected.
    if (!guard)
        return QDialog::Rejected;
    const int result = guard->exec();
    // A dialog deleted while running is reported as rejected, whatever it ended with.
    return guard ? result : int(QDialog::Rejected);
}

QAction* Prompter::menu(QMenu* menu, const QPoint& pos)
{
    QPointer<QMenu> guard(menu);
    if (!guard)
        return nullptr;
    QAction* chosen = guard->exec(pos);
    // If the menu was deleted while open, null is returned, just as when nothing is chosen.
    return guard ? chosen : nullptr;
}

Qt::DropAction Prompter::drag(QDrag* drag, Qt::DropActions supported, Qt::DropAction defaultAction)
{
    // A null drag is not run and reports IgnoreAction.
    return drag ? drag->exec(supported, defaultAction) : Qt::IgnoreAction;
}

QMessageBox::StandardButton Prompter::information(QWidget* parent, const QString& title, const QString& text,
                                                  QMessageBox::StandardButtons buttons,
                                                  QMessageBox::StandardButton defaultButton)
{
    // The four message kinds differ only in the icon passed to message().
    return message(parent, QMessageBox::Information, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton Prompter::warning(QWidget* parent, const QString& title, const QString& text,
                                              QMessageBox::StandardButtons buttons,
                                              QMessageBox::StandardButton defaultButton)
{
    return message(parent, QMessageBox::Warning, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton Prompter::critical(QWidget* parent, const QString& title, const QString& text,
                                               QMessageBox::StandardButtons buttons,
                                               QMessageBox::StandardButton defaultButton)
{
    return message(parent, QMessageBox::Critical, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton Prompter::question(QWidget* parent, const QString& title, const QString& text,
                                               QMessageBox::StandardButtons buttons,
                                               QMessageBox::StandardButton defaultButton)
{
    return message(parent, QMessageBox::Question, title, text, buttons, defaultButton);
}
