#include <QtTest>

#include <functional>
#include <memory>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDrag>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QTimer>

#include "common/prompter.h"
#include "scriptedprompter.h"

// What a prompt is asked, by kind, with `parent` as its parent; the answer
// reduced to a number (button, dialog result, accepted flag, action found).
enum class Ask { Message, Text, OpenFile, SaveFile, Directory, Dialog, Menu, PageConfirm, PagePrompt };
Q_DECLARE_METATYPE(Ask)

// The forms that are not waited for (Message, Text, Dialog): `answer`
// receives the answer, reduced to a number as ask() below does.
static void openPrompt(Ask kind, QWidget* parent, QObject* context, std::function<void(int)> answer)
{
    Prompter& p = Prompter::instance();
    switch (kind) {
    case Ask::Message:
        p.ask(parent, QMessageBox::Question, "Sure?", "Really?", QMessageBox::Yes | QMessageBox::No,
              QMessageBox::Yes, context, [answer](QMessageBox::StandardButton b) { answer(b); });
        return;
    case Ask::Text:
        p.askText(parent, "Name", "Name", QLineEdit::Normal, "x", context,
                  [answer](bool ok, const QString&) { answer(ok); });
        return;
    case Ask::Dialog: {
        auto* dialog = new QDialog(parent);
        dialog->setWindowTitle("Dialog");
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        p.open(dialog, context, answer);
        return;
    }
    default:
        QFAIL("not a form that answers later");
    }
}

// Asks and returns the answer: the waited forms return it, the others reach
// it from the event loop, which runs here until they do (-1 if never).
static int ask(Ask kind, QWidget* parent)
{
    Prompter& p = Prompter::instance();
    switch (kind) {
    case Ask::Message:
    case Ask::Text:
    case Ask::Dialog: {
        QObject context;
        int answer = -1;
        openPrompt(kind, parent, &context, [&answer](int a) { answer = a; });
        if (!QTest::qWaitFor([&answer] { return answer != -1; }, 30000))
            qWarning("no answer within 30 s");
        return answer;
    }
    case Ask::OpenFile:
        return !p.getOpenFileName(parent, "Open", QDir::tempPath(), "*").isEmpty();
    case Ask::SaveFile:
        return !p.getSaveFileName(parent, "Save", QDir::tempPath(), "*").isEmpty();
    case Ask::Directory:
        return !p.getExistingDirectory(parent, "Folder", QDir::tempPath()).isEmpty();
    case Ask::Menu: {
        auto* menu = new QMenu("Menu", parent);
        menu->addAction("Go");
        return p.menu(menu, QPoint(10, 10)) != nullptr;
    }
    case Ask::PageConfirm:
        return p.pageDialog(parent, Prompter::PageDialog::Confirm, "Page", "Sure?", nullptr);
    case Ask::PagePrompt: {
        QString value = "proposed";
        return p.pageDialog(parent, Prompter::PageDialog::Prompt, "Page", "Name?", &value);
    }
    }
    return -1;
}

// The seam every GUI suite relies on: the scripted prompter replaces the real
// one while it lives, answers in order and records what was asked, and keeps
// each prompt up for a while, with the event loop running, as the real one
// does.
class TstPrompter : public QObject
{
    Q_OBJECT
private slots:
    // The real prompter: the parent deleted while the prompt is up (a
    // recorder going, a viewer closing) ends the prompt without an answer.
    void realPromptSurvivesItsParent_data()
    {
        QTest::addColumn<Ask>("kind");
        QTest::addColumn<int>("gone");
        QTest::newRow("message") << Ask::Message << int(QMessageBox::NoButton);
        QTest::newRow("text") << Ask::Text << 0;
        QTest::newRow("open file") << Ask::OpenFile << 0;
        QTest::newRow("save file") << Ask::SaveFile << 0;
        QTest::newRow("directory") << Ask::Directory << 0;
        QTest::newRow("dialog") << Ask::Dialog << int(QDialog::Rejected);
        QTest::newRow("menu") << Ask::Menu << 0;
        QTest::newRow("page confirm") << Ask::PageConfirm << 0;
        QTest::newRow("page prompt") << Ask::PagePrompt << 0;
    }
    void realPromptSurvivesItsParent()
    {
        QFETCH(Ask, kind);
        QFETCH(int, gone);
        QPointer<QWidget> parent = new QWidget;
        parent->show();
        QObject context;
        bool deleted = false;
        bool upSeen = false;
        // Polled: the prompt's own loop delivers it once the box is up.
        QTimer poll;
        connect(&poll, &QTimer::timeout, &context, [&] {
            if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) {
                upSeen = Prompter::isUp();
                deleted = true;
                delete parent.data();
            }
        });
        poll.start(10);
        QCOMPARE(ask(kind, parent), gone);
        QVERIFY(deleted);
        QVERIFY(!parent);
        // The prompt counted as up while it was, and no longer.
        QVERIFY(upSeen);
        QTRY_VERIFY(!Prompter::isUp());
    }

    // The forms that are not waited for return at once; the answer reaches
    // the continuation from the event loop: the button pressed, "no answer"
    // when the parent went first, nothing when the context went first.
    void openPromptsAnswerLater_data()
    {
        QTest::addColumn<Ask>("kind");
        QTest::addColumn<bool>("scripted");
        QTest::addColumn<int>("answered");
        QTest::addColumn<int>("gone");
        for (const bool scripted : {false, true}) {
            const char* who = scripted ? "scripted" : "real";
            QTest::newRow(qPrintable(QStringLiteral("%1 question").arg(who)))
                << Ask::Message << scripted << int(QMessageBox::No) << int(QMessageBox::NoButton);
            QTest::newRow(qPrintable(QStringLiteral("%1 text").arg(who))) << Ask::Text << scripted << 1 << 0;
            QTest::newRow(qPrintable(QStringLiteral("%1 dialog").arg(who)))
                << Ask::Dialog << scripted << int(QDialog::Accepted) << int(QDialog::Rejected);
        }
    }
    void openPromptsAnswerLater()
    {
        QFETCH(Ask, kind);
        QFETCH(bool, scripted);
        QFETCH(int, answered);
        QFETCH(int, gone);
        std::unique_ptr<ScriptedPrompter> script;
        auto answerNext = [&] {
            if (!script)
                return;
            script->answer(QMessageBox::No);
            script->answerText("y");
            script->answerDialog([](QDialog*) { return QDialog::Accepted; });
        };
        if (scripted)
            script = std::make_unique<ScriptedPrompter>();
        // The real box is answered as a user would, once it is up.
        QTimer user;
        connect(&user, &QTimer::timeout, this, [] {
            QWidget* up = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(up))
                box->button(QMessageBox::No)->click();
            else if (auto* dialog = qobject_cast<QDialog*>(up))
                dialog->accept();
        });

        // 1. Answered.
        QWidget parent;
        parent.show();
        QList<int> answers;
        {
            QObject context;
            answerNext();
            openPrompt(kind, &parent, &context, [&](int a) { answers << a; });
            QVERIFY(answers.isEmpty());
            QVERIFY(Prompter::isUp());
            user.start(10);
            QTRY_COMPARE(answers, QList<int>({answered}));
            user.stop();
            QTRY_VERIFY(!Prompter::isUp());
        }

        // 2. The parent goes while the prompt is up.
        answers.clear();
        {
            QObject context;
            auto* doomed = new QWidget;
            doomed->show();
            answerNext();
            openPrompt(kind, doomed, &context, [&](int a) { answers << a; });
            QTimer::singleShot(0, doomed, [doomed] { delete doomed; });
            QTRY_COMPARE(answers, QList<int>({gone}));
            QTRY_VERIFY(!Prompter::isUp());
        }

        // 3. The context goes first: no answer at all.
        answers.clear();
        {
            auto* context = new QObject;
            answerNext();
            openPrompt(kind, &parent, context, [&](int a) { answers << a; });
            delete context;
            user.start(10);
            QTRY_VERIFY(!Prompter::isUp());
            user.stop();
            QTest::qWait(30);
            QVERIFY(answers.isEmpty());
        }
        if (script)
            QVERIFY(script->settled());
    }

    // A web page's script dialog, the real one: modal to its window only,
    // the page's text shown as plain text, the answer OK or the typed text;
    // closing its window while it is up cancels it, minimising it does not.
    void realPageDialog_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("act");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("value");
        const int alert = int(Prompter::PageDialog::Alert);
        const int confirm = int(Prompter::PageDialog::Confirm);
        const int prompt = int(Prompter::PageDialog::Prompt);
        QTest::newRow("alert") << alert << "ok" << true << "proposed";
        QTest::newRow("confirm ok") << confirm << "ok" << true << "proposed";
        QTest::newRow("confirm cancel") << confirm << "cancel" << false << "proposed";
        QTest::newRow("prompt typed") << prompt << "ok" << true << "typed";
        QTest::newRow("prompt cancel") << prompt << "cancel" << false << "proposed";
        QTest::newRow("confirm, window closed") << confirm << "close window" << false << "proposed";
        QTest::newRow("prompt, window closed") << prompt << "close window" << false << "proposed";
        QTest::newRow("confirm, window minimised") << confirm << "minimise window, then ok" << true << "proposed";
        QTest::newRow("prompt, window minimised") << prompt << "minimise window, then ok" << true << "typed";
    }
    void realPageDialog()
    {
        QFETCH(int, kind);
        QFETCH(QString, act);
        QFETCH(bool, accepted);
        QFETCH(QString, value);
        QWidget window;
        auto* page = new QWidget(&window);
        window.show();
        Qt::WindowModality modality = Qt::NonModal;
        QWidget* owner = nullptr;
        QString shown;
        bool stayedUp = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d)
                return;
            if (owner) {   // still up after its answer: ended here, and noted
                stayedUp = true;
                d->reject();
                return;
            }
            // Minimised at one tick, answered at the next if still up.
            if (act.startsWith("minimise") && !window.isMinimized()) {
                window.showMinimized();
                return;
            }
            modality = d->windowModality();
            owner = d->parentWidget() ? d->parentWidget()->window() : nullptr;
            auto* box = qobject_cast<QMessageBox*>(d);
            auto* input = qobject_cast<QInputDialog*>(d);
            if (box)
                shown = box->textFormat() == Qt::PlainText ? box->text() : QStringLiteral("(rich) ") + box->text();
            else if (input)
                shown = input->labelText();
            if (act == "close window") {
                window.close();
            } else if (input) {
                input->setTextValue("typed");
                act.endsWith("ok") ? input->accept() : input->reject();
            } else {
                box->button(act.endsWith("ok") ? QMessageBox::Ok : QMessageBox::Cancel)->click();
            }
        });
        poll.start(10);
        QString answer = "proposed";
        const bool result = Prompter::instance().pageDialog(page, Prompter::PageDialog(kind), "Setup - Office",
                                                            "<b>1 & 2</b>", &answer);
        QVERIFY(!stayedUp);
        QCOMPARE(result, accepted);
        QCOMPARE(answer, value);
        QCOMPARE(modality, Qt::WindowModal);
        QCOMPARE(owner, &window);
        QCOMPARE(shown, kind == int(Prompter::PageDialog::Prompt) ? QString("<p>&lt;b&gt;1 &amp; 2&lt;/b&gt;</p>")
                                                                  : QString("<b>1 & 2</b>"));
        QVERIFY(!Prompter::isUp());
    }

    // A box that only informs is shown, not waited for, and counts as up
    // until it is dismissed.
    void informingBoxIsNotWaitedFor()
    {
        QWidget parent;
        parent.show();
        Prompter::instance().inform(&parent, "Done", "All done.");
        QMessageBox* box = nullptr;
        QTRY_VERIFY((box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())));
        QVERIFY(Prompter::isUp());
        QCOMPARE(box->text(), QString("All done."));
        QPointer<QMessageBox> guard(box);
        box->button(QMessageBox::Ok)->click();
        QTRY_VERIFY(!guard);
        QVERIFY(!Prompter::isUp());

        ScriptedPrompter prompter;
        Prompter::instance().warn(nullptr, "Careful", "Mind the step.");
        QCOMPARE(prompter.titles(), QStringList({"Careful"}));
        QVERIFY(Prompter::isUp());
        QVERIFY(prompter.settled());
        QVERIFY(!Prompter::isUp());
    }

    // An action asked for while a box is up runs once the last box has
    // closed: not between a question and the box its answer opens, and not
    // at all when its context went first. settled() waits for it too.
    void idleActionWaitsForTheLastPrompt()
    {
        ScriptedPrompter prompter;
        QObject context;
        QStringList log;
        prompter.whileUp = [&](const ScriptedPrompter::Prompt& prompt) {
            if (prompt.title != "First")
                return;
            Prompter::whenIdle(&context, [&] {
                log << QStringLiteral("idle after %1, up %2").arg(prompter.titles().join(',')).arg(Prompter::isUp());
                Prompter::instance().inform(nullptr, "Third", "Three");
            });
            auto* gone = new QObject;
            Prompter::whenIdle(gone, [&] { log << "gone"; });
            delete gone;
        };
        Prompter::instance().ask(nullptr, QMessageBox::Question, "First", "One", QMessageBox::Ok, QMessageBox::Ok,
                                 &context, [&](QMessageBox::StandardButton) {
                                     log << "first answered";
                                     Prompter::instance().inform(nullptr, "Second", "Two");
                                 });
        QVERIFY(prompter.settled());
        QCOMPARE(log, QStringList({"first answered", "idle after First,Second, up 0"}));
        QCOMPARE(prompter.titles(), QStringList({"First", "Second", "Third"}));
        QVERIFY(!Prompter::isUp());
        // With no box up it runs at the next pass of the event loop.
        log.clear();
        Prompter::whenIdle(&context, [&] { log << "at once"; });
        QVERIFY(log.isEmpty());
        QTRY_COMPARE(log, QStringList({"at once"}));
    }

    // While a scripted prompt is up, timers fire and deferred deletes are
    // delivered, as while a real box is up; a hook may delete the parent, and
    // the answer is then the real prompter's "no answer".
    void scriptedPromptRunsTheEventLoop_data()
    {
        QTest::addColumn<Ask>("kind");
        QTest::addColumn<int>("answered");
        QTest::addColumn<int>("gone");
        QTest::newRow("message") << Ask::Message << int(QMessageBox::Yes) << int(QMessageBox::NoButton);
        QTest::newRow("text") << Ask::Text << 1 << 0;
        QTest::newRow("save file") << Ask::SaveFile << 1 << 0;
        QTest::newRow("dialog") << Ask::Dialog << int(QDialog::Accepted) << int(QDialog::Rejected);
        QTest::newRow("menu") << Ask::Menu << 1 << 0;
        QTest::newRow("page confirm") << Ask::PageConfirm << 1 << 0;
        QTest::newRow("page prompt") << Ask::PagePrompt << 1 << 0;
    }
    void scriptedPromptRunsTheEventLoop()
    {
        QFETCH(Ask, kind);
        QFETCH(int, answered);
        QFETCH(int, gone);
        ScriptedPrompter p;
        // Scripted answers: taken when the parent stays.
        p.answer(QMessageBox::Yes);
        p.answerText("t");
        p.answerFile("/tmp/f");
        p.answerDialog([](QDialog*) { return int(QDialog::Accepted); });
        p.answerMenu("Go");

        bool fired = false;
        QTimer::singleShot(0, this, [&] { fired = true; });
        QPointer<QObject> later = new QObject;
        p.whileUp = [&](const ScriptedPrompter::Prompt&) { later->deleteLater(); };
        QWidget parent;
        QCOMPARE(ask(kind, &parent), answered);
        QVERIFY(fired);
        QVERIFY(!later);
        QCOMPARE(p.asked.size(), 1);
        p.whileUp = nullptr;

        // A condition keeps the prompt up until it holds.
        int passes = 0;
        p.upUntil = [&] { return ++passes >= 3; };
        ask(kind, &parent);
        QVERIFY(passes >= 3);
        p.upUntil = nullptr;

        // The parent goes while the prompt is up.
        QPointer<QWidget> doomed = new QWidget;
        p.whileUp = [&](const ScriptedPrompter::Prompt&) { doomed->deleteLater(); };
        p.answer(QMessageBox::Yes);
        p.answerText("t");
        p.answerFile("/tmp/f");
        p.answerDialog([](QDialog*) { return int(QDialog::Accepted); });
        p.answerMenu("Go");
        QCOMPARE(ask(kind, doomed), gone);
        QVERIFY(!doomed);
    }

    // A scripted menu triggers the chosen action, as QMenu::exec does; a
    // scripted drag is released afterwards, as Qt releases a real one.
    void scriptedMenuAndDrag()
    {
        ScriptedPrompter p;
        QMenu menu("Actions");
        QAction* first = menu.addAction("First");
        QAction* second = menu.addAction("Second");
        QSignalSpy triggered(&menu, &QMenu::triggered);
        p.answerMenu("Second");
        QCOMPARE(Prompter::instance().menu(&menu, QPoint()), second);
        QCOMPARE(triggered.size(), 1);
        QCOMPARE(triggered[0][0].value<QAction*>(), second);
        first->setEnabled(false);
        p.answerMenu("First");   // disabled: nothing chosen
        QCOMPARE(Prompter::instance().menu(&menu, QPoint()), nullptr);
        QCOMPARE(Prompter::instance().menu(&menu, QPoint()), nullptr);   // unscripted: closed
        QCOMPARE(triggered.size(), 1);
        QCOMPARE(p.asked.constLast().actions, QStringList({"First", "Second"}));

        QWidget source;
        QPointer<QDrag> drag = new QDrag(&source);
        drag->setMimeData(new QMimeData);
        drag->mimeData()->setText("Tile: 3");
        p.answerDrag(Qt::MoveAction);
        QCOMPARE(Prompter::instance().drag(drag, Qt::MoveAction), Qt::MoveAction);
        QCOMPARE(p.asked.constLast().kind, ScriptedPrompter::Drag);
        QCOMPARE(p.asked.constLast().text, QString("Tile: 3"));
        QTRY_VERIFY(!drag);
        QCOMPARE(p.unscripted, 1);
    }

    void scriptedAnswersInOrderAndRecords()
    {
        Prompter* before = &Prompter::instance();
        {
            ScriptedPrompter p;
            QCOMPARE(&Prompter::instance(), static_cast<Prompter*>(&p));
            p.answer(QMessageBox::No);
            p.answerText("abc");
            p.answerFile("/tmp/f.zelo");
            p.answerDialog([](QDialog* d) {
                d->setObjectName("filled");
                return int(QDialog::Accepted);
            });

            QObject context;
            QStringList answers;
            Prompter& prompter = Prompter::instance();
            auto button = [&](QMessageBox::StandardButton b) { answers << QString::number(b, 16); };
            auto text = [&](bool ok, const QString& t) { answers << QStringLiteral("%1 %2").arg(ok).arg(t); };
            auto result = [&](int r) { answers << QString::number(r); };
            prompter.ask(nullptr, QMessageBox::Question, "T1", "Sure?", QMessageBox::Yes | QMessageBox::No,
                         QMessageBox::NoButton, &context, button);
            prompter.askText(nullptr, "T2", "Name", QLineEdit::Normal, QString(), &context, text);
            QCOMPARE(prompter.getSaveFileName(nullptr, "T3", QString(), QString()), QString("/tmp/f.zelo"));
            QDialog d;
            d.setWindowTitle("T4");
            prompter.open(&d, &context, result);
            QVERIFY(p.settled());
            QCOMPARE(answers, QStringList({QString::number(QMessageBox::No, 16), "1 abc", "1"}));
            QCOMPARE(d.objectName(), QString("filled"));
            QCOMPARE(p.titles(), QStringList({"T1", "T2", "T3", "T4"}));
            QCOMPARE(p.asked[0].icon, QMessageBox::Question);
            QCOMPARE(p.unscripted, 0);

            // Nothing scripted: default button, cancelled input, rejected dialog.
            answers.clear();
            prompter.ask(nullptr, QMessageBox::Warning, "W", "x", QMessageBox::Ok | QMessageBox::Cancel,
                         QMessageBox::Cancel, &context, button);
            prompter.askText(nullptr, "G", "y", QLineEdit::Password, QString(), &context, text);
            prompter.open(&d, &context, result);
            QVERIFY(p.settled());
            QCOMPARE(answers, QStringList({QString::number(QMessageBox::Cancel, 16), "0 ", "0"}));
            QCOMPARE(p.unscripted, 3);
        }
        QCOMPARE(&Prompter::instance(), before);
    }
};

QTEST_MAIN(TstPrompter)
#include "tst_prompter.moc"
