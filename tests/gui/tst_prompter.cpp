#include <QtTest>

#include <QDialog>
#include <QLineEdit>

#include "prompter.h"
#include "scriptedprompter.h"

// The seam every GUI suite relies on: the scripted prompter replaces the real
// one while it lives, answers in order and records what was asked.
class TstPrompter : public QObject
{
    Q_OBJECT
private slots:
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

            QCOMPARE(Prompter::instance().question(nullptr, "T1", "Sure?"), QMessageBox::No);
            bool ok = false;
            QCOMPARE(Prompter::instance().getText(nullptr, "T2", "Name", QLineEdit::Normal, QString(), &ok),
                     QString("abc"));
            QVERIFY(ok);
            QCOMPARE(Prompter::instance().getSaveFileName(nullptr, "T3", QString(), QString()),
                     QString("/tmp/f.zelo"));
            QDialog d;
            d.setWindowTitle("T4");
            QCOMPARE(Prompter::instance().exec(&d), int(QDialog::Accepted));
            QCOMPARE(d.objectName(), QString("filled"));
            QCOMPARE(p.titles(), QStringList({"T1", "T2", "T3", "T4"}));
            QCOMPARE(p.asked[0].icon, QMessageBox::Question);
            QCOMPARE(p.unscripted, 0);

            // Nothing scripted: default button, cancelled input, rejected dialog.
            QCOMPARE(Prompter::instance().warning(nullptr, "W", "x", QMessageBox::Ok | QMessageBox::Cancel,
                                                  QMessageBox::Cancel),
                     QMessageBox::Cancel);
            Prompter::instance().getText(nullptr, "G", "y", QLineEdit::Password, QString(), &ok);
            QVERIFY(!ok);
            QCOMPARE(Prompter::instance().exec(&d), int(QDialog::Rejected));
            QCOMPARE(p.unscripted, 3);
        }
        QCOMPARE(&Prompter::instance(), before);
    }
};

QTEST_MAIN(TstPrompter)
#include "tst_prompter.moc"
