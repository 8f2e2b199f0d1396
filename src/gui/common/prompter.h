#ifndef PROMPTER_H
#define PROMPTER_H

#include <functional>

#include <QLineEdit>
#include <QMessageBox>
#include <QString>

class QAction;
class QDialog;
class QDrag;
class QMenu;
class QObject;
class QPoint;
class QWidget;

// Every modal interaction of the application goes through the current
// prompter: message boxes, input dialogs, dialogs, file choosers, context
// menus and drags. The default one shows the real Qt dialogs; tests install
// one that answers from a script and records what was asked
// (tests/gui/scriptedprompter.h).
//
// Two forms:
// - shown, not waited for (show, inform, warn, ask, askText, open): the call
//   returns at once and the event loop goes on; a box that only informs
//   closes by itself when the user dismisses it, and an answer that matters
//   reaches a continuation, from the event loop, unless its context object
//   was deleted first. Every box and dialog takes this form.
// - waited for, on purpose (menu, drag, the file choosers and a web page's
//   script dialogs): the prompt runs a nested event loop, as Qt's own menus,
//   drags and native file dialogs do, and anything may happen meanwhile,
//   including the deletion of the parent widget or of the caller. The real
//   prompter builds its choosers on the heap behind guarded pointers, so a
//   parent going away ends the prompt instead of freeing it twice; the
//   caller keeps a QPointer to itself and returns when it is gone after the
//   prompt.
//
// One box at a time: code that prompts on its own (from a timer, a recorder's
// event, at start-up) asks for whenIdle(), so its box does not pop up on top
// of another one that is still up, nor take the answers meant for it.
//
// GUI thread only.
class Prompter
{
public:
    virtual ~Prompter();

    // The prompter in force (the real one unless a test installed another).
    static Prompter& instance();
    // Installs `prompter` (not owned); nullptr restores the real one.
    static void install(Prompter* prompter);

    // Whether a prompt of any prompter is up.
    static bool isUp();
    // Runs `action` from the event loop once no prompt is up: at the next
    // pass when none is, else after the last one closes (and none came up
    // again meanwhile). Dropped when `context` is deleted first.
    static void whenIdle(QObject* context, std::function<void()> action);

    // Shows a box that only informs (a single OK button) and returns at once.
    virtual void show(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text);
    void inform(QWidget* parent, const QString& title, const QString& text)
    {
        show(parent, QMessageBox::Information, title, text);
    }
    void warn(QWidget* parent, const QString& title, const QString& text)
    {
        show(parent, QMessageBox::Warning, title, text);
    }

    // Shows a question and returns at once; `answered` runs with the button
    // the user chose (the default or escape button when the box was closed
    // without a choice, NoButton when it went away with its parent), unless
    // `context` is deleted first.
    using Answer = std::function<void(QMessageBox::StandardButton)>;
    virtual void ask(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                     QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton,
                     QObject* context, Answer answered);

    // An input dialog for a line of text, shown and not waited for:
    // `answered(accepted, text)` as with ask().
    using TextAnswer = std::function<void(bool accepted, const QString& text)>;
    virtual void askText(QWidget* parent, const QString& title, const QString& label, QLineEdit::EchoMode mode,
                         const QString& text, QObject* context, TextAnswer answered);

    // Opens `dialog` (QDialog::open: modal to its window, or to the whole
    // application when it has no parent; not waited for);
    // `finished` runs with its result once it closes (Rejected when it was
    // deleted first), unless `context` is deleted first. The dialog stays
    // the caller's: it is neither hidden nor deleted here.
    using Finished = std::function<void(int result)>;
    virtual void open(QDialog* dialog, QObject* context, Finished finished);

    // File choosers; an empty string when the user cancelled.
    virtual QString getOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                                    const QString& filter);
    virtual QString getSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                                    const QString& filter);
    virtual QString getExistingDirectory(QWidget* parent, const QString& caption, const QString& dir);

    // A web page's script dialog (alert, confirm, prompt), waited for: the
    // web engine takes the answer only as the return value of its page's
    // hook, so this one box runs a nested loop. It is modal to `parent`'s
    // window only (the rest of the program stays usable) and ends as
    // cancelled when that window is closed or deleted. `text` is the page's
    // plain text (never markup); for a prompt, `value` holds the proposed
    // text and receives the answer. True when the user accepted (OK).
    enum class PageDialog { Alert, Confirm, Prompt };
    virtual bool pageDialog(QWidget* parent, PageDialog kind, const QString& title, const QString& text,
                            QString* value);

    // Pops `menu` up at the global position `pos` (QMenu::exec): the chosen
    // action, already triggered, or nullptr when the menu was closed or
    // deleted without a choice.
    virtual QAction* menu(QMenu* menu, const QPoint& pos);

    // Runs a drag (QDrag::exec): the action taken by the drop target,
    // IgnoreAction when nothing took the drop. The drag is released by Qt
    // afterwards (deleteLater), whatever the answer.
    virtual Qt::DropAction drag(QDrag* drag, Qt::DropActions supported = Qt::MoveAction,
                                Qt::DropAction defaultAction = Qt::IgnoreAction);

protected:
    // Held by every prompt for as long as it is up (each implementation
    // holds one in each of the virtual functions above; the forms that are
    // not waited for keep one alive until the box closes).
    class Showing
    {
    public:
        Showing();
        ~Showing();
        Showing(const Showing&) = delete;
        Showing& operator=(const Showing&) = delete;
    };

    // For the forms that are not waited for: counts `box` as up until it
    // finishes or is destroyed, and hands `deliver` its result once, from
    // the event loop, while `context` lives (`gone` when the box was
    // destroyed before it finished). `result` turns the finished code into
    // the answer (called while the box still exists).
    static void watch(QDialog* box, QObject* context, std::function<void(int)> deliver, int gone,
                      std::function<int(int finishedCode)> result = {});
    // Runs `action` from the event loop while `context` lives.
    static void post(QObject* context, std::function<void()> action);
};

#endif // PROMPTER_H
