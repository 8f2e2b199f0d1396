#ifndef SCRIPTEDPROMPTER_H
#define SCRIPTEDPROMPTER_H

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>

#include "prompter.h"

// A prompter for widget tests: every modal interaction is recorded and
// answered from a script, so no test waits on a real modal loop.
//
//   ScriptedPrompter prompter;            // installs itself, uninstalls on destruction
//   prompter.answer(QMessageBox::Yes);    // the next message box answers Yes
//   prompter.answerText("secret");        // the next getText/getItem accepts this text
//   prompter.answerFile("/tmp/x.zelo");   // the next file chooser returns this path
//   prompter.answerDialog([](QDialog* d) { ...fill it...; return QDialog::Accepted; });
//   ... run the code ...
//   QCOMPARE(prompter.asked.size(), 1);
//   QCOMPARE(prompter.asked[0].title, QString("Repeated IP Address"));
//
// Without a scripted answer, a message box gets its default button (or the
// first of its buttons), an input dialog and a file chooser are cancelled and
// a dialog is rejected; `unscripted` counts those.
class ScriptedPrompter : public Prompter
{
public:
    enum Kind { Message, Text, Item, OpenFile, SaveFile, Directory, Dialog };
    struct Prompt {
        Kind kind;
        QMessageBox::Icon icon;   // Message only
        QString title;
        QString text;             // message text, input label or file caption
        QString dialogClass;      // Dialog only: the dialog's class name
    };

    ScriptedPrompter() { Prompter::install(this); }
    ~ScriptedPrompter() override { Prompter::install(nullptr); }

    void answer(QMessageBox::StandardButton button) { buttons.push_back(button); }
    void answerText(const QString& text, bool ok = true) { texts.push_back({text, ok}); }
    void answerFile(const QString& path) { files.push_back(path); }
    void answerDialog(std::function<int(QDialog*)> handler) { dialogs.push_back(std::move(handler)); }
    // Run inside every message box, before it is answered.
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

    QMessageBox::StandardButton message(QWidget*, QMessageBox::Icon icon, const QString& title, const QString& text,
                                        QMessageBox::StandardButtons buttonSet,
                                        QMessageBox::StandardButton defaultButton) override
    {
        asked.append({Message, icon, title, text, QString()});
        // What happens elsewhere while a real box would wait (it may delete
        // the box's owner).
        if (duringMessage) {
            const auto hook = duringMessage;   // the hook may clear itself
            hook(title);
        }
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

    QString getText(QWidget*, const QString& title, const QString& label, QLineEdit::EchoMode, const QString&,
                    bool* ok) override
    {
        asked.append({Text, QMessageBox::NoIcon, title, label, QString()});
        return nextText(ok);
    }

    QString getItem(QWidget*, const QString& title, const QString& label, const QStringList&, int, bool,
                    bool* ok) override
    {
        asked.append({Item, QMessageBox::NoIcon, title, label, QString()});
        return nextText(ok);
    }

    QString getOpenFileName(QWidget*, const QString& caption, const QString&, const QString&) override
    {
        return nextFile(OpenFile, caption);
    }
    QString getSaveFileName(QWidget*, const QString& caption, const QString&, const QString&) override
    {
        return nextFile(SaveFile, caption);
    }
    QString getExistingDirectory(QWidget*, const QString& caption, const QString&) override
    {
        return nextFile(Directory, caption);
    }

    int exec(QDialog* dialog) override
    {
        asked.append({Dialog, QMessageBox::NoIcon, dialog ? dialog->windowTitle() : QString(), QString(),
                      dialog ? QString::fromLatin1(dialog->metaObject()->className()) : QString()});
        if (!dialogs.empty()) {
            auto handler = std::move(dialogs.front());
            dialogs.pop_front();
            // The handler may delete the dialog (or its owner), as a real
            // nested loop may.
            QPointer<QDialog> guard(dialog);
            const int result = handler(dialog);
            if (guard)
                guard->setResult(result);
            return result;
        }
        ++unscripted;
        return QDialog::Rejected;
    }

private:
    QString nextText(bool* ok)
    {
        if (!texts.empty()) {
            const auto t = texts.front();
            texts.pop_front();
            if (ok)
                *ok = t.second;
            return t.first;
        }
        ++unscripted;
        if (ok)
            *ok = false;
        return QString();
    }
    QString nextFile(Kind kind, const QString& caption)
    {
        asked.append({kind, QMessageBox::NoIcon, caption, caption, QString()});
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
};

#endif // SCRIPTEDPROMPTER_H
