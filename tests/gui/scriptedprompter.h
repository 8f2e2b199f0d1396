#ifndef SCRIPTEDPROMPTER_H
#define SCRIPTEDPROMPTER_H

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QDrag>
#include <QEventLoop>
#include <QList>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <deque>
#include <memory>
#include <functional>

#include "common/prompter.h"

// A prompter for widget tests: every modal interaction is recorded and
// answered from a script, so no test waits on a person.
//
// Every prompt stays "up" for a while, as a real one does, and the event
// loop runs meanwhile: timers, network replies and deferred deletes arrive.
// By default a prompt is up for `upMs` milliseconds; `upUntil` (when set)
// keeps it up until it returns true, checked on every pass, for at most
// `upLimitMs`. `whileUp` runs from the event loop, once per prompt, before
// the answer: it may delete the caller, the parent or the dialog, and the
// answer is then what the real prompter gives (NoButton, Rejected, no action).
// A suite that needs the instant answer sets `upMs = 0` and says why.
//
//   ScriptedPrompter prompter;            // installs itself, uninstalls on destruction
//   prompter.answer(QMessageBox::Yes);    // the next question answers Yes
//   prompter.answerText("secret");        // the next askText accepts this text
//   prompter.answerFile("/tmp/x.zelo");   // the next file chooser returns this path
//   prompter.answerDialog([](QDialog* d) { ...fill it...; return QDialog::Accepted; });
//   prompter.answerMenu("Delete");        // the next context menu chooses (and triggers) "Delete"
//   prompter.answerDrag(Qt::MoveAction);  // the next drag is taken with this action
//   ... run the code ...
//   QVERIFY(prompter.settled());
//   QCOMPARE(prompter.asked.size(), 1);
//   QCOMPARE(prompter.asked[0].title, QString("Repeated IP Address"));
//
// Boxes, input dialogs and dialogs (show, ask, askText, open) are not waited
// for, as the real ones are not: the call returns at once, the prompt is
// recorded when it is asked, the scripted answer is taken then, and the
// answer reaches the continuation from the event loop after the prompt has
// been up (upMs, upUntil, the hooks), so a test waits for it (`settled()`,
// or QTRY_ on what the continuation does). A box that only informs takes no
// scripted answer. Menus, drags, file choosers and a web page's script
// dialogs are waited for, in a nested event loop, as the real ones are.
//
// Without a scripted answer, a message box gets its default button (or the
// first of its buttons), an input dialog and a file chooser are cancelled and
// a dialog is rejected, a menu is closed and a drag is ignored; `unscripted`
// counts those.
class ScriptedPrompter : public Prompter
{
public:
    enum Kind { Message, Text, OpenFile, SaveFile, Directory, Dialog, Menu, Drag, PageAlert, PageConfirm, PagePrompt };
    struct Prompt {
        Kind kind;
        QMessageBox::Icon icon;   // Message only
        QString title;
        QString text;             // message text, input label or file caption
        QString dialogClass;      // Dialog only: the dialog's class name
        QStringList actions;      // Menu only: the texts of the menu's actions
    };

    ScriptedPrompter() { Prompter::install(this); }
    ~ScriptedPrompter() override { Prompter::install(nullptr); }

    void answer(QMessageBox::StandardButton button) { buttons.push_back(button); }
    void answerText(const QString& text, bool ok = true) { texts.push_back({text, ok}); }
    void answerFile(const QString& path) { files.push_back(path); }
    void answerDialog(std::function<int(QDialog*)> handler) { dialogs.push_back(std::move(handler)); }
    // The menu's action with this text (none when it has no such action).
    void answerMenu(const QString& actionText)
    {
        menus.push_back([actionText](QMenu* m) -> QAction* {
            for (QAction* a : m->actions()) {
                if (a->text() == actionText)
                    return a;
            }
            return nullptr;
        });
    }
    void answerMenu(std::function<QAction*(QMenu*)> chooser) { menus.push_back(std::move(chooser)); }
    void answerDrag(Qt::DropAction action)
    {
        drags.push_back([action](QDrag*) { return action; });
    }
    void answerDrag(std::function<Qt::DropAction(QDrag*)> handler) { drags.push_back(std::move(handler)); }

    // How long each prompt stays up (see above); ZELO_PROMPT_UP_MS in the
    // environment changes the default, to look for what a longer wait shows.
    int upMs = qEnvironmentVariableIsSet("ZELO_PROMPT_UP_MS")
                   ? qEnvironmentVariableIntValue("ZELO_PROMPT_UP_MS")
                   : 20;
    std::function<bool()> upUntil;
    int upLimitMs = 30000;
    // Runs inside the nested loop of every prompt, before it is answered.
    std::function<void(const Prompt& prompt)> whileUp;
    // Runs inside every message box, before it is answered (after whileUp).
    std::function<void(const QString& title)> duringMessage;

    QList<Prompt> asked;
    int unscripted = 0;

    // Titles of everything asked so far, in order.
    QStringList titles() const
    {
        QStringList list;
        for (const Prompt& p : asked)
            list << p.title;
        return list;
    }
    void clear()
    {
        asked.clear();
        unscripted = 0;
    }

    void show(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text) override
    {
        asked.append({Message, icon, title, text, QString(), {}});
        later(parent, messageHook(title), [](bool) {});
    }

    void ask(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
             QMessageBox::StandardButtons buttonSet, QMessageBox::StandardButton defaultButton, QObject* context,
             Answer answered) override
    {
        asked.append({Message, icon, title, text, QString(), {}});
        const QMessageBox::StandardButton button = nextButton(buttonSet, defaultButton);
        const QPointer<QObject> guard(context);
        later(parent, messageHook(title), [guard, answered, button](bool parentLives) {
            if (guard)
                answered(parentLives ? button : QMessageBox::NoButton);
        });
    }

    void askText(QWidget* parent, const QString& title, const QString& label, QLineEdit::EchoMode, const QString&,
                 QObject* context, TextAnswer answered) override
    {
        asked.append({Text, QMessageBox::NoIcon, title, label, QString(), {}});
        std::pair<QString, bool> reply{QString(), false};
        if (!texts.empty()) {
            reply = texts.front();
            texts.pop_front();
        } else {
            ++unscripted;
        }
        const QPointer<QObject> guard(context);
        later(parent, {}, [guard, answered, reply](bool parentLives) {
            if (guard)
                answered(parentLives && reply.second, parentLives ? reply.first : QString());
        });
    }

    void open(QDialog* dialog, QObject* context, Finished finished) override
    {
        asked.append({Dialog, QMessageBox::NoIcon, dialog ? dialog->windowTitle() : QString(), QString(),
                      dialog ? QString::fromLatin1(dialog->metaObject()->className()) : QString(), {}});
        std::function<int(QDialog*)> handler;
        if (!dialogs.empty()) {
            handler = std::move(dialogs.front());
            dialogs.pop_front();
        } else {
            ++unscripted;
        }
        // The continuation is reached the real way: the dialog finishes.
        Prompter::watch(dialog, context, std::move(finished), QDialog::Rejected);
        const QPointer<QDialog> guard(dialog);
        later(dialog, {}, [guard, handler](bool) {
            // The handler may delete the dialog (or its owner), as the
            // user's clicks may.
            const int result = guard && handler ? handler(guard) : int(QDialog::Rejected);
            if (guard)
                guard->done(result);
        });
    }

    // Waits (running the event loop) until no prompt of the forms that are
    // not waited for is pending and their answers have been delivered. A
    // box asked for when idle (Prompter::whenIdle) comes up once the last
    // one is released, and is waited for too.
    bool settled(int limitMs = 30000)
    {
        const bool idle = QTest::qWaitFor(
            [this] {
                QCoreApplication::sendPostedEvents();
                return pending == 0 && runners.children().isEmpty();
            },
            limitMs);
        QCoreApplication::sendPostedEvents();
        return idle;
    }

    QString getOpenFileName(QWidget* parent, const QString& caption, const QString&, const QString&) override
    {
        const Showing showing;
        return nextFile(parent, OpenFile, caption);
    }
    QString getSaveFileName(QWidget* parent, const QString& caption, const QString&, const QString&) override
    {
        const Showing showing;
        return nextFile(parent, SaveFile, caption);
    }
    QString getExistingDirectory(QWidget* parent, const QString& caption, const QString&) override
    {
        const Showing showing;
        return nextFile(parent, Directory, caption);
    }

    QAction* menu(QMenu* menu, const QPoint&) override
    {
        const Showing showing;
        QStringList texts;
        if (menu) {
            for (QAction* a : menu->actions())
                texts << a->text();
        }
        asked.append({Menu, QMessageBox::NoIcon, menu ? menu->title() : QString(), QString(), QString(), texts});
        QPointer<QMenu> guard(menu);
        if (!menu || !stayUp(menu)) {
            if (!menus.empty())
                menus.pop_front();
            return nullptr;
        }
        if (menus.empty()) {
            ++unscripted;
            return nullptr;
        }
        auto chooser = std::move(menus.front());
        menus.pop_front();
        QPointer<QAction> chosen = chooser(menu);
        // QMenu::exec triggers the chosen action before it returns.
        if (chosen && guard && chosen->isEnabled())
            chosen->trigger();
        else
            return nullptr;
        return guard ? chosen.data() : nullptr;
    }

    // A page's script dialog, waited for as the real one is: a confirm takes
    // the next scripted button (OK or Yes accepts; unscripted: OK), a prompt
    // the next scripted text (unscripted: cancelled); an alert takes no
    // answer. Nothing is accepted when the parent went meanwhile.
    bool pageDialog(QWidget* parent, PageDialog kind, const QString& title, const QString& text,
                    QString* value) override
    {
        const Showing showing;
        const Kind k = kind == PageDialog::Alert ? PageAlert : kind == PageDialog::Confirm ? PageConfirm : PagePrompt;
        asked.append({k, QMessageBox::NoIcon, title, text, QString(), {}});
        const bool up = stayUp(parent);
        if (k == PageAlert)
            return up;
        if (k == PageConfirm) {
            const QMessageBox::StandardButton b = nextButton(QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
            return up && (b == QMessageBox::Ok || b == QMessageBox::Yes);
        }
        std::pair<QString, bool> reply{QString(), false};
        if (!texts.empty()) {
            reply = texts.front();
            texts.pop_front();
        } else {
            ++unscripted;
        }
        if (!up || !reply.second)
            return false;
        if (value)
            *value = reply.first;
        return true;
    }

    Qt::DropAction drag(QDrag* drag, Qt::DropActions, Qt::DropAction) override
    {
        const Showing showing;
        asked.append({Drag, QMessageBox::NoIcon, QString(), drag && drag->mimeData() ? drag->mimeData()->text() : QString(),
                      QString(), {}});
        if (!drag)
            return Qt::IgnoreAction;
        QPointer<QDrag> guard(drag);
        Qt::DropAction action = Qt::IgnoreAction;
        if (stayUp(drag) && !drags.empty()) {
            auto handler = std::move(drags.front());
            drags.pop_front();
            action = handler(drag);
        } else {
            ++unscripted;
        }
        // Qt releases the drag once it is over.
        if (guard)
            guard->deleteLater();
        return action;
    }

private:
    std::function<void()> messageHook(const QString& title)
    {
        if (!duringMessage)
            return {};
        return [this, title] {
            if (duringMessage) {
                const auto hook = duringMessage;   // the hook may clear itself
                hook(title);
            }
        };
    }

    QMessageBox::StandardButton nextButton(QMessageBox::StandardButtons buttonSet,
                                           QMessageBox::StandardButton defaultButton)
    {
        if (!buttons.empty()) {
            const QMessageBox::StandardButton b = buttons.front();
            buttons.pop_front();
            return b;
        }
        ++unscripted;
        if (defaultButton != QMessageBox::NoButton)
            return defaultButton;
        for (int bit = QMessageBox::FirstButton; bit <= QMessageBox::LastButton; bit <<= 1) {
            if (buttonSet & bit)
                return static_cast<QMessageBox::StandardButton>(bit);
        }
        return QMessageBox::NoButton;
    }

    // A prompt of the forms that are not waited for: up from now, its hooks
    // run from the event loop, then it stays up for upMs (or until upUntil
    // holds) and `then` runs with whether `owner` (when given) still lives.
    void later(QObject* owner, std::function<void()> hook, std::function<void(bool ownerLives)> then)
    {
        ++pending;
        const bool guarded = owner != nullptr;
        const QPointer<QObject> guard(owner);
        const Prompt prompt = asked.constLast();
        auto* runner = new QObject(&runners);
        // Up for as long as the runner lives (a timer that outlives it must
        // not keep the prompt up).
        auto showing = std::make_shared<Showing>();
        QObject::connect(runner, &QObject::destroyed, [showing] {});
        auto finish = [this, runner, guarded, guard, then] {
            if (runner->property("done").toBool())
                return;
            runner->setProperty("done", true);
            runner->deleteLater();
            then(!guarded || guard);
            --pending;
        };
        QTimer::singleShot(0, runner, [this, runner, prompt, hook, finish] {
            if (whileUp) {
                const auto up = whileUp;   // the hook may clear itself
                up(prompt);
            }
            if (hook)
                hook();
            if (upUntil) {
                auto* poll = new QTimer(runner);
                QObject::connect(poll, &QTimer::timeout, runner, [this, finish] {
                    if (!upUntil || upUntil())
                        finish();
                });
                poll->start(5);
                QTimer::singleShot(upLimitMs, runner, finish);
                if (upUntil())
                    finish();
            } else {
                QTimer::singleShot(std::max(upMs, 0), runner, finish);
            }
        });
    }

    int pending = 0;
    // Parent of the running prompts: they end with the prompter.
    QObject runners;

    // Keeps the current prompt up: a nested event loop that runs the hooks
    // first, then spins for upMs or until upUntil holds. False when `owner`
    // (when given) was deleted meanwhile.
    bool stayUp(QObject* owner, const std::function<void()>& messageHook = {})
    {
        const bool guarded = owner != nullptr;
        QPointer<QObject> guard(owner);
        if (upMs <= 0 && !upUntil && !whileUp && !messageHook)
            return !guarded || guard;
        const Prompt prompt = asked.constLast();
        QEventLoop loop;
        QTimer::singleShot(0, &loop, [&] {
            if (whileUp) {
                const auto hook = whileUp;   // the hook may clear itself
                hook(prompt);
            }
            if (messageHook)
                messageHook();
            if (upUntil) {
                auto* poll = new QTimer(&loop);
                QObject::connect(poll, &QTimer::timeout, &loop, [&loop, this] {
                    if (!upUntil || upUntil())
                        loop.quit();
                });
                poll->start(5);
                QTimer::singleShot(upLimitMs, &loop, &QEventLoop::quit);
                if (upUntil())
                    loop.quit();
            } else {
                QTimer::singleShot(upMs, &loop, &QEventLoop::quit);
            }
        });
        loop.exec();
        return !guarded || guard;
    }

    QString nextFile(QWidget* parent, Kind kind, const QString& caption)
    {
        asked.append({kind, QMessageBox::NoIcon, caption, caption, QString(), {}});
        if (!stayUp(parent)) {
            if (!files.empty())
                files.pop_front();
            return QString();
        }
        if (!files.empty()) {
            const QString f = files.front();
            files.pop_front();
            return f;
        }
        ++unscripted;
        return QString();
    }

    std::deque<QMessageBox::StandardButton> buttons;
    std::deque<std::pair<QString, bool>> texts;
    std::deque<QString> files;
    std::deque<std::function<int(QDialog*)>> dialogs;
    std::deque<std::function<QAction*(QMenu*)>> menus;
    std::deque<std::function<Qt::DropAction(QDrag*)>> drags;
};

#endif // SCRIPTEDPROMPTER_H
