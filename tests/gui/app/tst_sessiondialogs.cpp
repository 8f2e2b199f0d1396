/*
 * Drives the session password dialog and the welcome dialog through their real child widgets,
 * found by object name, with simulated typing and button clicks. PassForm gathers the two password
 * edits and the OK and Cancel buttons of one dialog, and each test builds its own dialog for every
 * case it checks. The password tests cover when OK is enabled and when getPassword returns the
 * typed text. The welcome test checks that each button hides the dialog and has set Accepted by
 * the time its signal arrives, and that closing the window sends no signal.
 */
#include <QtTest>

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>

#include "app/sessionpassworddialog.h"
#include "app/startupdialog.h"

// The two small dialogs of the session model: the welcome choice and the
// session password typed twice.
class TstSessionDialogs : public QObject
{
    Q_OBJECT

    struct PassForm {
        // Each widget is looked up by its object name in the dialog, so these names must stay in
        // step with the dialog's form.
        explicit PassForm(SessionPasswordDialog& d)
            : pass(d.findChild<QLineEdit*>("passEdit"))
            , rePass(d.findChild<QLineEdit*>("rePassEdit"))
            , ok(d.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok))
            , cancel(d.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Cancel))
        {
        }
        QLineEdit* pass;
        QLineEdit* rePass;
        QPushButton* ok;
        QPushButton* cancel;
    };

private slots:
    // Together the rows require both fields to be non-empty, equal and at least four characters
    // long: "abc" twice keeps OK disabled, while "abcd" twice enables it.
    void okFollowsBothFields_data()
    {
        QTest::addColumn<QString>("pass");
        QTest::addColumn<QString>("rePass");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("both empty") << "" << "" << false;
        QTest::newRow("second empty") << "abcd" << "" << false;
        QTest::newRow("first empty") << "" << "abcd" << false;
        QTest::newRow("differ") << "abcd" << "abce" << false;
        QTest::newRow("too short") << "abc" << "abc" << false;
        QTest::newRow("equal, four") << "abcd" << "abcd" << true;
        QTest::newRow("equal, long") << "correct horse" << "correct horse" << true;
    }
    void okFollowsBothFields()
    {
        QFETCH(QString, pass);
        QFETCH(QString, rePass);
        QFETCH(bool, enabled);
        SessionPasswordDialog d;
        PassForm f(d);
        QCOMPARE(d.windowTitle(), QString("Session Password"));
        // OK starts disabled while both fields are empty, before any typing.
        QVERIFY(!f.ok->isEnabled());
        QTest::keyClicks(f.pass, pass);
        QTest::keyClicks(f.rePass, rePass);
        QCOMPARE(f.ok->isEnabled(), enabled);
    }

    // Once the two matched, emptying either field in one edit disables OK.
    void clearingAFieldAfterAMatchDisablesOk()
    {
        // Pass 0 empties the first edit and pass 1 the second. Each pass uses a new dialog, so the
        // first pass leaves nothing behind for the second.
        for (int field = 0; field < 2; ++field) {
            SessionPasswordDialog d;
            PassForm f(d);
            QTest::keyClicks(f.pass, "secret");
            QTest::keyClicks(f.rePass, "secret");
            QVERIFY(f.ok->isEnabled());
            QLineEdit* edit = field == 0 ? f.pass : f.rePass;
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Delete);
            QVERIFY(edit->text().isEmpty());
            QVERIFY2(!f.ok->isEnabled(), field == 0 ? "first field" : "second field");
        }

        SessionPasswordDialog d;
        PassForm f(d);
        QTest::keyClicks(f.pass, "secret");
        QTest::keyClicks(f.rePass, "secret");
        // Backspace turns the second field into "secre", which no longer matches. The same key in
        // the first field makes both "secre", five characters, so OK comes back.
        QTest::keyClick(f.rePass, Qt::Key_Backspace);
        QVERIFY(!f.ok->isEnabled());
        QTest::keyClick(f.pass, Qt::Key_Backspace);
        QVERIFY(f.ok->isEnabled());
    }

    void passwordOnlyWhenAccepted()
    {
        {
            SessionPasswordDialog d;
            PassForm f(d);
            QTest::keyClicks(f.pass, "s3cret");
            QTest::keyClicks(f.rePass, "s3cret");
            // Matching fields alone do not expose the password; it appears only once OK is
            // clicked.
            QCOMPARE(d.getPassword(), QString());
            f.ok->click();
            QCOMPARE(d.result(), int(QDialog::Accepted));
            QCOMPARE(d.getPassword(), QString("s3cret"));
        }
        {
            SessionPasswordDialog d;
            PassForm f(d);
            QTest::keyClicks(f.pass, "s3cret");
            QTest::keyClicks(f.rePass, "s3cret");
            f.cancel->click();
            QCOMPARE(d.result(), int(QDialog::Rejected));
            // Cancel leaves the password empty even though both fields matched.
            QCOMPARE(d.getPassword(), QString());
        }
    }

    void welcomeButtonsCloseThenSignal()
    {
        StartupDialog d;
        QCOMPARE(d.windowTitle(), QString("Welcome"));
        QList<int> resultsAtSignal;
        QStringList signalsSeen;
        // Recording result() inside the slot shows whether the dialog was already accepted when
        // the signal fired.
        connect(&d, &StartupDialog::newSession, [&] {
            signalsSeen << "new";
            resultsAtSignal << d.result();
        });
        connect(&d, &StartupDialog::openSession, [&] {
            signalsSeen << "open";
            resultsAtSignal << d.result();
        });
        d.show();
        d.findChild<QPushButton*>("newSessionButton")->click();
        QVERIFY(!d.isVisible());
        // Resetting to Rejected ensures the second Accepted comes from the open button and is not
        // left over from the first click.
        d.setResult(QDialog::Rejected);
        d.show();
        d.findChild<QPushButton*>("openSessionButton")->click();
        QCOMPARE(signalsSeen, (QStringList{"new", "open"}));
        QCOMPARE(resultsAtSignal, (QList<int>{QDialog::Accepted, QDialog::Accepted}));

        // Closed by its window button: neither signal.
        d.show();
        // Closing the shown dialog rejects it, so the result becomes Rejected and neither slot
        // runs.
        d.close();
        QCOMPARE(signalsSeen.size(), 2);
        QCOMPARE(d.result(), int(QDialog::Rejected));
    }
};

QTEST_MAIN(TstSessionDialogs)
#include "tst_sessiondialogs.moc"
