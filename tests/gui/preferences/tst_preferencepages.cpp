/*
 * Qt Test suite that builds the preferences dialog or single pages, drives their controls through
 * widget properties, mouse clicks and typed keys, and checks what the widgets show and what
 * reaches a Preferences store. Tests that read or write stored values give Preferences a settings
 * file inside a fresh QTemporaryDir, so each run starts from its own file. Controls are looked up
 * by object name through the child helper. Data-driven tests pair a _data function that fills a
 * row table with a body that fetches one row per run.
 */
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTemporaryDir>

#include "preferences/displaypage.h"
#include "preferences/languagepage.h"
#include "preferences/layoutpage.h"
#include "preferences/preferencedialog.h"
#include "preferences/preferences.h"
#include "scriptedprompter.h"
#include "preferences/sessionspage.h"
#include "preferences/thumbnailpage.h"
#include "preferences/tourpage.h"
#include "preferences/vpnpage.h"

// The pages of the preferences dialog: conversions between controls and
// values, enabling rules, and the frame that switches between them.
class TstPreferencePages : public QObject
{
    Q_OBJECT

    template <typename T> static T* child(QObject* root, const char* name)
    {
        // Searches all descendants, not only direct children; a missing name stops the whole run
        // through qFatal rather than failing just the current test.
        T* w = root->findChild<T*>(QLatin1String(name));
        if (!w)
            qFatal("no child %s", name);
        return w;
    }

private slots:
    void listSelectsPageAtSamePosition()
    {
        Preferences prefs;
        PreferenceDialog dialog(prefs);
        auto* list = dialog.findChild<QListWidget*>();
        auto* stack = dialog.findChild<QStackedWidget*>();
        QCOMPARE(dialog.windowTitle(), QString("Preferences"));
        QCOMPARE(list->count(), 7);
        const QStringList names{"Layouts", "Sequence", "Thumbnails", "Bandwidth", "Sessions", "Display", "Language"};
        for (int i = 0; i < list->count(); ++i)
            QCOMPARE(list->item(i)->text(), names[i]);
        // Before any row is chosen, the first page is current. Rows 5 and 1 then show DisplayPage
        // and TourPage, so list rows and stacked pages must stay in the same order.
        QVERIFY(qobject_cast<LayoutPage*>(stack->currentWidget()));
        list->setCurrentRow(5);
        QVERIFY(qobject_cast<DisplayPage*>(stack->currentWidget()));
        list->setCurrentRow(1);
        QVERIFY(qobject_cast<TourPage*>(stack->currentWidget()));
        auto* box = dialog.findChild<QDialogButtonBox*>();
        // All three buttons must exist; fieldsShowAndTakeTheirValues relies on the Apply button to
        // write fields back.
        QVERIFY(box->button(QDialogButtonBox::Ok) && box->button(QDialogButtonBox::Cancel)
                && box->button(QDialogButtonBox::Apply));
    }

    // Each field that shows a stored value shows it when the dialog is filled
    // and gives what the user set back on Apply, through the conversions of
    // its control or page (inverse boxes and buttons, the slider's step for
    // never, the idle field, the bandwidth box that cannot be unchecked).
    void fieldsShowAndTakeTheirValues_data()
    {
        // stored is written to Preferences before the dialog exists, shown is what the control's
        // user property reads after filling, set is written to that property, and applied is what
        // Preferences holds after Apply.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QVariant>("shown");
        QTest::addColumn<QVariant>("set");
        QTest::addColumn<QVariant>("applied");
        const auto row = [](const char* tag, const char* control, const char* name, const QVariant& stored,
                            const QVariant& shown, const QVariant& set, const QVariant& applied) {
            QTest::newRow(tag) << QString(control) << QString(name) << stored << shown << set << applied;
        };
        row("names", "showCamNameCheckBox", "showCameraNames", true, true, false, false);
        row("new layout", "populatePolicyCheckBox", "newLayoutIfNeeded", false, false, true, true);
        // The delete policy box is inverse: stored true shows unchecked, and a checked box stores
        // false.
        row("do not warn, off", "deletePolicyCheckBox", "warnDeleteLayout", true, false, true, false);
        row("do not warn, on", "deletePolicyCheckBox", "warnDeleteLayout", false, true, false, true);
        row("selected cameras", "tourSelectedRadioButton", "tourSelected", false, false, true, true);
        // Both tour radio buttons map to tourSelected; the all-cameras button reads false when
        // tourSelected is true, and checking it stores false.
        row("all cameras", "tourAllRadioButton", "tourSelected", true, false, true, false);
        // Positions 45 and 120 pass through unchanged, position 3 is applied as 5, and 500, past
        // the slider's top, comes back as 120.
        row("interval", "tourTimeSlider", "tourTime", 45, 45, 3, 5);
        row("interval, top", "tourTimeSlider", "tourTime", 120, 120, 500, 120);
        // Never (-1) is shown as slider position 121, one past the 120-minute top, and moving the
        // slider to 121 stores -1.
        row("thumbnails never", "timeSlider", "updateTime", -1, 121, 7, 7);
        row("thumbnails to never", "timeSlider", "updateTime", 7, 7, 121, -1);
        // A line edit's user property is its text, so this field shows and takes strings while the
        // store keeps integers.
        row("idle time", "timeEdit", "displayDisableTime", 90, "90", "45", 45);
        // The page stores true even though false was written to the box.
        row("bandwidth", "vpnModeCheckBox", "useWANonLAN", true, true, false, true);
    }
    void fieldsShowAndTakeTheirValues()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QVariant, stored);
        QFETCH(QVariant, shown);
        QFETCH(QVariant, set);
        QFETCH(QVariant, applied);
        // A new directory per row keeps one row's stored value out of the next row's file.
        QTemporaryDir dir;
        Preferences prefs(nullptr, dir.filePath("preferences.conf"));
        // Written before the dialog is built, because the shown value is read straight after
        // construction with no further filling.
        QVERIFY(prefs.setValue(name, stored));
        PreferenceDialog dialog(prefs);
        auto* field = dialog.findChild<QWidget*>(control);
        QVERIFY(field);
        // The user property (checked for buttons, value for sliders, text for line edits) lets one
        // body drive every kind of control in the table.
        const QMetaProperty user = field->metaObject()->userProperty();
        QCOMPARE(user.read(field), shown);
        QVERIFY(user.write(field, set));
        child<QDialogButtonBox>(&dialog, "")->button(QDialogButtonBox::Apply)->click();
        QCOMPARE(prefs.value(name), applied);
    }

    // A control names a stored value or none, and every stored value is
    // shown: by a control of a form, a property of a page, or the dialog's
    // own filling of the Sessions and Language pages.
    void everyStoredValueHasAField()
    {
        QTemporaryDir dir;
        Preferences prefs(nullptr, dir.filePath("preferences.conf"));
        PreferenceDialog dialog(prefs);
        // Seeded with the keys that no control names through a preference property but the dialog
        // fills itself.
        QStringList shown{"sessionsEnabled",   "alwaysSaveOnExit",  "warnUnsavedOnExit",
                          "startupConfigType", "startupConfigName", "currentLanguage"};
        for (const QWidget* control : dialog.findChildren<QWidget*>()) {
            // A control opts in with a dynamic property named preference that holds the key;
            // controls without it are skipped.
            const QString name = control->property("preference").toString();
            if (name.isEmpty())
                continue;
            // A fresh store must already hold a value for each named key, so a misspelt preference
            // property fails here, reported with the control's object name.
            QVERIFY2(prefs.value(name).isValid(), qPrintable(control->objectName()));
            shown << name;
        }
        const auto* pages = dialog.findChild<QStackedWidget*>();
        for (int i = 0; i < pages->count(); ++i) {
            const QMetaObject* page = pages->widget(i)->metaObject();
            // Starting at QWidget's property count skips the properties every widget has, leaving
            // only those declared below QWidget in the page's class chain.
            for (int p = QWidget::staticMetaObject.propertyCount(); p < page->propertyCount(); ++p)
                shown << page->property(p).name();
        }
        // Stored keys carry a group before a slash; section('/', 1) keeps the part after it, so a
        // key like "group/name" is compared as "name".
        for (const QString& key : Preferences::storedKeys())
            QVERIFY2(shown.contains(key.section('/', 1)), qPrintable(key));
    }

    void bandwidthBoxCannotBeUnchecked()
    {
        VPNPage vpn;
        auto* box = child<QCheckBox>(&vpn, "vpnModeCheckBox");
        QVERIFY(box->isChecked());
        QVERIFY(!box->isEnabled());
        // Disabled widgets do not react to mouse input, so the click cannot uncheck the box.
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(box->isChecked());
    }

    void sequenceLabelFollowsTheSlider()
    {
        TourPage page;
        auto* label = child<QLabel>(&page, "label");
        // The default slider position reads as 10 seconds, and position 3 reads as 5, the same
        // mapping the Apply table checks.
        QCOMPARE(label->text(), QString("Sequence interval (10 seconds)"));
        child<QSlider>(&page, "tourTimeSlider")->setValue(3);
        QCOMPARE(label->text(), QString("Sequence interval (5 seconds)"));
    }

    void thumbnailPage_data()
    {
        QTest::addColumn<int>("slider");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("value");
        QTest::newRow("1") << 1 << "Update thumbnails every minute" << 1;
        QTest::newRow("2") << 2 << "Update thumbnails every 2 minutes" << 2;
        QTest::newRow("120") << 120 << "Update thumbnails every 120 minutes" << 120;
        // Position 121, one past the last minute value, means never and reads back as -1.
        QTest::newRow("121") << 121 << "Never update thumbnails" << -1;
    }
    void thumbnailPage()
    {
        QFETCH(int, slider);
        QFETCH(QString, label);
        QFETCH(int, value);
        ThumbnailPage page;
        // The label is right before the slider first moves.
        QCOMPARE(child<QLabel>(&page, "label")->text(), QString("Update thumbnails every minute"));
        // setUpdateTime(-1) puts the slider at 121, so each row's setValue starts from the never
        // position.
        page.setUpdateTime(-1);
        child<QSlider>(&page, "timeSlider")->setValue(slider);
        QCOMPARE(child<QLabel>(&page, "label")->text(), label);
        QCOMPARE(page.getUpdateTime(), value);
        // Round trip: feeding the value back must restore the same slider position and label.
        page.setUpdateTime(value);
        QCOMPARE(child<QSlider>(&page, "timeSlider")->value(), slider);
        QCOMPARE(child<QLabel>(&page, "label")->text(), label);
    }

    void displayPage()
    {
        DisplayPage page;
        auto* edit = child<QLineEdit>(&page, "timeEdit");
        // 30 is the field's starting text; with -1 (never) the field is disabled but keeps that
        // text.
        QCOMPARE(edit->text(), QString("30"));
        page.setDisplayDisableTime(-1);
        QCOMPARE(page.getDisplayDisableTime(), -1);
        QVERIFY(!edit->isEnabled());
        QCOMPARE(edit->text(), QString("30"));

        // 0 is a real idle time, not never: it enables the field and checks the enable button.
        page.setDisplayDisableTime(0);
        QVERIFY(edit->isEnabled());
        QVERIFY(child<QRadioButton>(&page, "enableRadioButton")->isChecked());
        QCOMPARE(edit->text(), QString("0"));

        struct Typed {
            const char* keys;
            const char* text;
            int value;
        };
        // Each case clears the field and types key by key, so every keystroke is judged on the
        // text it would make; an empty field reads as 0, and in "50001" the final 1 would pass
        // 5000 and is dropped.
        const Typed cases[] = {
            {"", "", 0}, {"45", "45", 45}, {"5", "5", 5}, {"5000", "5000", 5000},
            {"6000", "600", 600},  // the last digit that would pass 5000 is refused
            {"-45", "45", 45},     // no minus sign
            {"50001", "5000", 5000},
        };
        for (const Typed& t : cases) {
            edit->clear();
            QTest::keyClicks(edit, QLatin1String(t.keys));
            QVERIFY2(edit->text() == QLatin1String(t.text), t.keys);
            QVERIFY2(page.getDisplayDisableTime() == t.value, t.keys);
        }

        // Clicking never disables the field, and the getter then reports -1 whatever text the
        // field holds.
        QTest::mouseClick(child<QRadioButton>(&page, "neverRadioButton"), Qt::LeftButton);
        QVERIFY(!edit->isEnabled());
        QCOMPARE(page.getDisplayDisableTime(), -1);

        // In a language that groups thousands ("1.000" in German) the field
        // still takes digits only: the value is read back as typed.
        const QLocale before;
        // A new page is built after changing the default locale, and the old default is restored
        // afterwards so the later tests run under the locale they started with.
        QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
        {
            DisplayPage german;
            german.setDisplayDisableTime(0);
            auto* field = child<QLineEdit>(&german, "timeEdit");
            field->clear();
            // The dot is refused, so typing "1.000" leaves "1000", read back as 1000.
            QTest::keyClicks(field, QStringLiteral("1.000"));
            QCOMPARE(field->text(), QString("1000"));
            QCOMPARE(german.getDisplayDisableTime(), 1000);
        }
        QLocale::setDefault(before);
    }

    void sessionsPageEnabling()
    {
        SessionsPage page;
        auto* enable = child<QCheckBox>(&page, "enableSessionsCheckBox");
        auto* combo = child<QComboBox>(&page, "startupSessionComboBox");
        auto* file = child<QLineEdit>(&page, "sessionFileLineEdit");
        auto* browse = child<QPushButton>(&page, "browseButton");
        const QList<QRadioButton*> radios{child<QRadioButton>(&page, "warnRadioButton"),
                                          child<QRadioButton>(&page, "saveRadioButton"),
                                          child<QRadioButton>(&page, "doNotWarnRadioButton")};
        // Three startup choices; item 2 carries data 2, and setStartupConfigType(1) and (2) below
        // select items 1 and 2.
        QCOMPARE(combo->count(), 3);
        QCOMPARE(combo->itemText(0), QString("Default"));
        QCOMPARE(combo->itemData(2).toInt(), 2);

        enable->setChecked(true);
        // Index 1 needs a file, so the file edit and Browse are enabled; index 2 disables both.
        combo->setCurrentIndex(1);
        QVERIFY(file->isEnabled() && browse->isEnabled());
        combo->setCurrentIndex(2);
        QVERIFY(!file->isEnabled() && !browse->isEnabled());
        combo->setCurrentIndex(1);
        // Unchecking sessions disables the combo, the file controls and all three exit buttons,
        // even while the combo shows the file choice.
        enable->setChecked(false);
        QVERIFY(!combo->isEnabled() && !file->isEnabled() && !browse->isEnabled());
        for (QRadioButton* r : radios)
            QVERIFY(!r->isEnabled());

        // With type 0 and sessions enabled, the combo works but the file controls stay off; of the
        // types tried, only 1 enables them.
        page.setStartupConfigType(0);
        enable->setChecked(true);
        QVERIFY(combo->isEnabled() && !file->isEnabled() && !browse->isEnabled());
        for (QRadioButton* r : radios)
            QVERIFY(r->isEnabled());

        page.setStartupConfigType(1);
        QCOMPARE(page.getStartupConfigType(), 1);
        QCOMPARE(combo->currentText(), QString("Custom"));
        QVERIFY(file->isEnabled());
        // An unknown type such as 7 is ignored: the page keeps type 1 and its file controls stay
        // enabled.
        page.setStartupConfigType(7);
        QCOMPARE(page.getStartupConfigType(), 1);
        QVERIFY(file->isEnabled());
        page.setStartupConfigType(2);
        QCOMPARE(page.getStartupConfigType(), 2);
        QCOMPARE(combo->currentText(), QString("None"));
        QVERIFY(!file->isEnabled());

        // Exit buttons: the last one asked wins; unchecking the checked one does nothing.
        page.setSaveOnExit(true);
        page.setWarnOnExit(true);
        QVERIFY(page.getWarnOnExit() && !page.getSaveOnExit());
        page.setWarnOnExit(false);
        QVERIFY(page.getWarnOnExit());
        // Choosing not to warn clears both other exit buttons, so neither getter reports true.
        page.setDontWarnOnExit(true);
        QVERIFY(!page.getWarnOnExit() && !page.getSaveOnExit());
    }

    void sessionsPageBrowse()
    {
        SessionsPage page;
        page.setStartupConfigFilename("/old.zelo");
        ScriptedPrompter prompter;
        // With no answer queued, browse leaves the filename as it was; after answerFile, the next
        // browse takes the queued path.
        page.browse();
        QCOMPARE(page.getStartupConfigFilename(), QString("/old.zelo"));
        prompter.answerFile("/new.zelo");
        page.browse();
        QCOMPARE(page.getStartupConfigFilename(), QString("/new.zelo"));
        // Both browse calls are recorded, each with the same title and as a request to open a
        // file.
        QCOMPARE(prompter.titles(), (QStringList{"Select Session File", "Select Session File"}));
        QCOMPARE(prompter.asked[0].kind, ScriptedPrompter::OpenFile);
    }

    void languagePage()
    {
        {
            LanguagePage page;
            auto* combo = child<QComboBox>(&page, "comboBox");
            QStringList offered;
            for (int i = 0; i < combo->count(); ++i)
                offered << combo->itemText(i);
            // English and every language with a catalogue, each by its own
            // name; the page still takes and gives the names preference files hold.
            QCOMPARE(offered, QStringList({"English", "Fran\u00e7ais", "Italiano", "Polski", "Portugu\u00eas",
                                           "Espa\u00f1ol", "Deutsch", "\u0420\u0443\u0441\u0441\u043a\u0438\u0439",
                                           "\u7b80\u4f53\u4e2d\u6587"}));
            QCOMPARE(page.selectedLanguage(), QString("English"));
            page.setCurrentLanguage("Deutsch");
            QCOMPARE(combo->currentText(), QString("Deutsch"));
            // An unknown name leaves the selection as it was, and matching ignores case, so
            // "deutsch" selects Deutsch.
            page.setCurrentLanguage("Klingon");
            page.setCurrentLanguage("deutsch");
            QCOMPARE(combo->currentText(), QString("Deutsch"));
            QCOMPARE(page.selectedLanguage(), QString("Deutsch"));
            // Some stored names differ from the shown ones: the page shows the current name but
            // gives back the stored spelling, even after the user moves away from the entry and
            // back.
            const struct {
                const char* stored;
                const char* shown;
            } renamed[] = {{"J\u0119zyk Polski", "Polski"},
                           {"\u0440\u0443\u0441\u0441\u043a\u0438\u0439", "\u0420\u0443\u0441\u0441\u043a\u0438\u0439"},
                           {"\u4e2d\u570b", "\u7b80\u4f53\u4e2d\u6587"}};
            for (const auto& r : renamed) {
                page.setCurrentLanguage(QString::fromUtf8(r.stored));
                QCOMPARE(combo->currentText(), QString::fromUtf8(r.shown));
                QCOMPARE(page.selectedLanguage(), QString::fromUtf8(r.stored));
                combo->setCurrentIndex(0);
                combo->setCurrentIndex(combo->findText(QString::fromUtf8(r.shown)));
                QCOMPARE(page.selectedLanguage(), QString::fromUtf8(r.stored));
            }
            // Choosing English afterwards gives back English, not the previously stored name.
            combo->setCurrentIndex(0);
            QCOMPARE(page.selectedLanguage(), QString("English"));
        }
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // A file named pseudo.test in the working directory when a page is built adds a tenth
        // entry, pseudo; the directory is restored right after construction and the entry stays.
        const QString before = QDir::currentPath();
        QFile marker(dir.filePath("pseudo.test"));
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.close();
        QVERIFY(QDir::setCurrent(dir.path()));
        LanguagePage page;
        QDir::setCurrent(before);
        auto* combo = child<QComboBox>(&page, "comboBox");
        QCOMPARE(combo->count(), 10);
        QCOMPARE(combo->itemText(9), QString("pseudo"));
    }
};

// Creates the application object that widget tests need and runs every private slot in declaration
// order.
QTEST_MAIN(TstPreferencePages)
#include "tst_preferencepages.moc"
