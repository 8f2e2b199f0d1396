#include "common/prompter.h"

#include <functional>

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QDrag>
#include <QFileDialog>
#include <QInputDialog>
#include <QMenu>
#include <QPointer>
#include <QTextDocument>
#include <QTimer>

#include <memory>
#include <utility>
#include <vector>

#include "common/windowend.h"

namespace {
Prompter* installed = nullptr;
// Prompts up now (nested ones included).
int promptsUp = 0;
// Actions waiting for the last prompt to close.
std::vector<std::pair<QPointer<QObject>, std::function<void()>>> waitingForIdle;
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

bool Prompter::isUp()
{
    return promptsUp > 0;
}

void Prompter::whenIdle(QObject* context, std::function<void()> action)
{
    if (!context || !action)
        return;
    // Checked when the event loop gets to it: a prompt may come up before.
    QPointer<QObject> guard(context);
    QTimer::singleShot(0, context, [guard, action = std::move(action)] {
        if (isUp())
            waitingForIdle.emplace_back(guard, action);
        else
            action();
    });
}

Prompter::Showing::Showing()
{
    ++promptsUp;
}

Prompter::Showing::~Showing()
{
    if (--promptsUp > 0)
        return;
    auto waiting = std::move(waitingForIdle);
    waitingForIdle.clear();
    for (auto& entry : waiting) {
        if (entry.first)
            whenIdle(entry.first, std::move(entry.second));
    }
}

void Prompter::post(QObject* context, std::function<void()> action)
{
    QObject* target = context ? context : QCoreApplication::instance();
    if (!target)
        return;
    // A posted call to a receiver that is deleted first is dropped with it.
    QMetaObject::invokeMethod(target, std::move(action), Qt::QueuedConnection);
}

void Prompter::watch(QDialog* box, QObject* context, std::function<void(int)> deliver, int gone,
                     std::function<int(int)> result)
{
    if (!box) {
        post(context, [deliver = std::move(deliver), gone] { deliver(gone); });
        return;
    }
    // The watch is the box's child: it goes with the box, and it holds the
    // prompt up (through the Showing its connections keep) until then or
    // until the box finishes.
    auto* watcher = new QObject(box);
    auto showing = std::make_shared<Showing>();
    auto answered = std::make_shared<bool>(false);
    const QPointer<QObject> guard(context ? context : QCoreApplication::instance());
    auto answer = [guard, deliver, answered](int value) {
        if (*answered)
            return;
        *answered = true;
        if (guard)
            post(guard, [deliver, value] { deliver(value); });
    };
    QObject::connect(box, &QDialog::finished, watcher, [watcher, answer, result, showing](int code) {
        answer(result ? result(code) : code);
        watcher->deleteLater();
    });
    QObject::connect(watcher, &QObject::destroyed, [answer, gone] { answer(gone); });
}

namespace {
// Up without being waited for: modal to its window (QDialog::open), or to
// the whole application when it has no parent, as a waited-for box was.
void showUp(QDialog* dialog)
{
    if (dialog->parentWidget()) {
        dialog->open();
        return;
    }
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setResult(0);
    dialog->show();
}

// What QMessageBox takes as the answer when its window is closed without a
// choice: the button that rejects (Cancel, Close, Abort, No), or the only one.
QMessageBox::StandardButton escapeAnswer(QMessageBox::StandardButtons buttons)
{
    for (QMessageBox::StandardButton b : {QMessageBox::Cancel, QMessageBox::Close, QMessageBox::Abort,
                                          QMessageBox::No}) {
        if (buttons & b)
            return b;
    }
    for (int bit = QMessageBox::FirstButton; bit <= QMessageBox::LastButton; bit <<= 1) {
        if (buttons == QMessageBox::StandardButtons(bit))
            return static_cast<QMessageBox::StandardButton>(bit);
    }
    return QMessageBox::NoButton;
}
} // namespace

void Prompter::show(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text)
{
    auto* box = new QMessageBox(icon, title, text, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    watch(box, box, [](int) {}, QMessageBox::NoButton);
    showUp(box);
}

void Prompter::ask(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                   QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton,
                   QObject* context, Answer answered)
{
    auto* box = new QMessageBox(icon, title, text, buttons, parent);
    box->setDefaultButton(defaultButton);
    box->setAttribute(Qt::WA_DeleteOnClose);
    watch(
        box, context, [answered = std::move(answered)](int b) { answered(static_cast<QMessageBox::StandardButton>(b)); },
        QMessageBox::NoButton, [box, buttons](int code) {
            // A button gives its own code; a window closed without a choice
            // finishes with 0 before QMessageBox settles on its escape button.
            const QMessageBox::StandardButton clicked = box->standardButton(box->clickedButton());
            if (clicked != QMessageBox::NoButton)
                return int(clicked);
            return code != QMessageBox::NoButton ? code : int(escapeAnswer(buttons));
        });
    showUp(box);
}

void Prompter::askText(QWidget* parent, const QString& title, const QString& label, QLineEdit::EchoMode mode,
                       const QString& text, QObject* context, TextAnswer answered)
{
    auto* dialog = new QInputDialog(parent);
    dialog->setWindowTitle(title);
    dialog->setLabelText(label);
    dialog->setInputMode(QInputDialog::TextInput);
    dialog->setTextEchoMode(mode);
    dialog->setTextValue(text);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The text is read when the dialog finishes, while it still exists.
    auto value = std::make_shared<QString>();
    watch(
        dialog, context,
        [answered = std::move(answered), value](int code) { answered(code == QDialog::Accepted, *value); },
        QDialog::Rejected, [dialog, value](int code) {
            if (code == QDialog::Accepted)
                *value = dialog->textValue();
            return code;
        });
    showUp(dialog);
}

void Prompter::open(QDialog* dialog, QObject* context, Finished finished)
{
    watch(dialog, context, std::move(finished), QDialog::Rejected);
    if (dialog)
        showUp(dialog);
}

// Each chooser lives on the heap: a parent deleted while it is up deletes
// it with it, and the guarded pointer tells what is left afterwards.
namespace {

template <typename Box>
void release(const QPointer<Box>& box)
{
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
    if (dialog && result == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
        chosen = dialog->selectedFiles().constFirst();
    release(dialog);
    return chosen;
}

} // namespace

QString Prompter::getOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                                  const QString& filter)
{
    const Showing showing;
    return runFileDialog(parent, caption, dir, filter, QFileDialog::AcceptOpen, QFileDialog::ExistingFile);
}

QString Prompter::getSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                                  const QString& filter)
{
    const Showing showing;
    return runFileDialog(parent, caption, dir, filter, QFileDialog::AcceptSave, QFileDialog::AnyFile);
}

QString Prompter::getExistingDirectory(QWidget* parent, const QString& caption, const QString& dir)
{
    const Showing showing;
    return runFileDialog(parent, caption, dir, QString(), QFileDialog::AcceptOpen, QFileDialog::Directory);
}

bool Prompter::pageDialog(QWidget* parent, PageDialog kind, const QString& title, const QString& text,
                          QString* value)
{
    const Showing showing;
    QPointer<QDialog> dialog;
    QPointer<QMessageBox> box;
    QPointer<QInputDialog> input;
    if (kind == PageDialog::Prompt) {
        input = new QInputDialog(parent);
        input->setWindowTitle(title);
        // The label takes markup when it finds some: the page's text is
        // shown as the plain text it is.
        input->setLabelText(Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal));
        input->setInputMode(QInputDialog::TextInput);
        input->setTextValue(value ? *value : QString());
        dialog = input;
    } else {
        const bool alert = kind == PageDialog::Alert;
        box = new QMessageBox(alert ? QMessageBox::Information : QMessageBox::Question, title, text,
                              alert ? QMessageBox::Ok : QMessageBox::Ok | QMessageBox::Cancel, parent);
        box->setTextFormat(Qt::PlainText);
        box->setDefaultButton(QMessageBox::Ok);
        dialog = box;
    }
    QWidget* window = parent ? parent->window() : nullptr;
    dialog->setWindowModality(window ? Qt::WindowModal : Qt::ApplicationModal);
    // The user's close of the window is blocked while the dialog is up;
    // should the program close it, the dialog ends as cancelled. Minimised,
    // the window keeps its dialog.
    whenWindowEnds(window, dialog, [d = dialog.data()] { d->reject(); });
    const int result = dialog->exec();
    bool accepted = false;
    if (box)
        accepted = box->clickedButton() && box->clickedButton() == box->button(QMessageBox::Ok);
    else if (input && result == QDialog::Accepted) {
        accepted = true;
        if (value)
            *value = input->textValue();
    }
    release(dialog);
    return accepted;
}

QAction* Prompter::menu(QMenu* menu, const QPoint& pos)
{
    const Showing showing;
    QPointer<QMenu> guard(menu);
    if (!guard)
        return nullptr;
    QAction* chosen = guard->exec(pos);
    return guard ? chosen : nullptr;
}

Qt::DropAction Prompter::drag(QDrag* drag, Qt::DropActions supported, Qt::DropAction defaultAction)
{
    const Showing showing;
    return drag ? drag->exec(supported, defaultAction) : Qt::IgnoreAction;
}
