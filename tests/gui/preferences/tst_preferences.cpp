#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSettings>
#include <QSlider>
#include <QTemporaryDir>

#include <functional>

#include <unistd.h>

#include "preferences/languagepage.h"
#include "preferences/preferencedialog.h"
#include "preferences/preferences.h"
#include "scriptedprompter.h"
#include "preferences/sessionspage.h"

// The preferences store (load, save, version, clamping) and the flows of the
// dialog that edits it: OK, Apply, Cancel and the restart notices.
class TstPreferences : public QObject
{
    Q_OBJECT

    static QSettings* openStore()
    {
        return new QSettings(QSettings::NativeFormat, QSettings::UserScope, Preferences::settingsOrganisation(),
                             Preferences::settingsApplication());
    }
    static void writeStore(const QVariantMap& values)
    {
        QScopedPointer<QSettings> s(openStore());
        s->clear();
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            s->setValue(it.key(), it.value());
    }
    static QVariant stored(const QString& key)
    {
        QScopedPointer<QSettings> s(openStore());
        return s->value(key);
    }
    static void writeFile(const QString& file, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        QVERIFY(f.flush());
        // A time of its own, so that no cached reading of the file is taken.
        static qint64 stamp = 1000000000;
        QVERIFY(f.setFileTime(QDateTime::fromSecsSinceEpoch(++stamp), QFileDevice::FileModificationTime));
    }
    static QByteArray readFile(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // `saved` without the lines of stored keys that `written` lacks, values
    // added since it was written (and without groups that held only those).
    static QByteArray withoutKeysAddedSince(const QByteArray& saved, const QSettings& written)
    {
        const QStringList stored = Preferences::storedKeys();
        QByteArray out, header, lines;
        QString group;
        const auto flush = [&] {
            if (!lines.isEmpty())
                out += (out.isEmpty() ? QByteArray() : QByteArray("\n")) + header + lines;
            lines.clear();
        };
        for (const QByteArray& line : saved.split('\n')) {
            if (line.startsWith('[')) {
                flush();
                header = line + '\n';
                group = QString::fromUtf8(line.mid(1, line.size() - 2));
            } else if (!line.isEmpty()) {
                const QString name = QString::fromUtf8(line.left(line.indexOf('=')));
                const QString key = group == "General" ? name : group + '/' + name;
                if (!stored.contains(key) || written.contains(key))
                    lines += line + '\n';
            }
        }
        flush();
        return out;
    }
    template <typename T> static T* child(QObject* root, const char* name)
    {
        T* w = root->findChild<T*>(QLatin1String(name));
        if (!w)
            qFatal("no child %s", name);
        return w;
    }
    static void clickOk(QDialog* d)
    {
        child<QDialogButtonBox>(d, "")->button(QDialogButtonBox::Ok)->click();
    }
    // Opens the dialog and waits until it and what it asked were answered:
    // its result (-1 when it did not finish).
    static int run(PreferenceDialog& d, ScriptedPrompter& prompter)
    {
        int result = -1;
        d.start(&d, [&result](int r) { result = r; });
        if (!prompter.settled())
            return -1;
        return result;
    }
    // The next dialog is closed with OK, nothing changed.
    static void answerOk(ScriptedPrompter& prompter)
    {
        prompter.answerDialog([](QDialog* d) {
            clickOk(d);
            return d->result();
        });
    }

private slots:
    void init() { writeStore({}); }

    void emptyStoreGivesDefaults()
    {
        Preferences p;
        QCOMPARE(Preferences::instance(), &p);
        QCOMPARE(p.getShowCameraNames(), false);
        QCOMPARE(p.getNewLayoutIfNeeded(), false);
        QCOMPARE(p.getWarnDeleteLayout(), true);
        QCOMPARE(p.getTourSelected(), false);
        QCOMPARE(p.getTourTime(), 10);
        QCOMPARE(p.getUpdateTime(), 30);
        QCOMPARE(p.getSessionsEnabled(), false);
        QCOMPARE(p.getAlwaysSaveOnExit(), false);
        QCOMPARE(p.getWarnUnsavedOnExit(), true);
        QCOMPARE(p.getStartupConfigType(), 0);
        QCOMPARE(p.getStartupConfigName(), QString());
        QCOMPARE(p.getDisplayDisableTime(), -1);
        QCOMPARE(p.getCurrentLanguage(), QString("English"));
        QCOMPARE(p.getPlaybackSelected(), true);
        QCOMPARE(p.getUseWANonLAN(), true);
    }

    // The pages (and value(), setValue()) find a value by its name, the key
    // without its group: two keys of one name would leave one unreachable.
    void valueNamesAreUnique()
    {
        QSet<QString> names;
        for (const QString& key : Preferences::storedKeys()) {
            const QString name = key.mid(key.indexOf('/') + 1);
            QVERIFY2(!names.contains(name), qPrintable(key + " shares its name with another key"));
            names.insert(name);
        }
    }

    // Every stored value comes back through its getter, and OK writes the
    // full store (version 1, every stored key) with the same values; keys
    // the preferences do not know (the session key set by hand) stay.
    void storeRoundTripsThroughTheDialog()
    {
        const QVariantMap values{{"version", 1},
                                 {"Layout/showCameraNames", true},
                                 {"Layout/newLayoutIfNeeded", true},
                                 {"Layout/warnDeleteLayout", false},
                                 {"Tour/tourSelected", true},
                                 {"Tour/tourTime", 45},
                                 {"Thumbnails/updateTime", 7},
                                 {"Bandwidth/useWANonLAN", true},
                                 {"Sessions/sessionsEnabled", true},
                                 {"Sessions/alwaysSaveOnExit", true},
                                 {"Sessions/warnUnsavedOnExit", false},
                                 {"Sessions/startupConfigType", 1},
                                 {"Sessions/startupConfigName", "/tmp/s.zelo"},
                                 {"Display/displayDisableTime", 90},
                                 {"Language/currentLanguage", "Italiano"}};
        writeStore(values);
        {
            QScopedPointer<QSettings> s(openStore());
            s->setValue("Unknown/key", 5);
            s->setValue("Sessions/key", "0x1234");
        }
        Preferences p;
        PreferenceDialog d(p);
        QCOMPARE(p.getShowCameraNames(), true);
        QCOMPARE(p.getNewLayoutIfNeeded(), true);
        QCOMPARE(p.getWarnDeleteLayout(), false);
        QCOMPARE(p.getTourSelected(), true);
        QCOMPARE(p.getTourTime(), 45);
        QCOMPARE(p.getUpdateTime(), 7);
        QCOMPARE(p.getSessionsEnabled(), true);
        QCOMPARE(p.getAlwaysSaveOnExit(), true);
        QCOMPARE(p.getWarnUnsavedOnExit(), false);
        QCOMPARE(p.getStartupConfigType(), 1);
        QCOMPARE(p.getStartupConfigName(), QString("/tmp/s.zelo"));
        QCOMPARE(p.getDisplayDisableTime(), 90);
        QCOMPARE(p.getCurrentLanguage(), QString("Italiano"));

        ScriptedPrompter prompter;
        QSignalSpy restart(&d, &PreferenceDialog::restartRequested);
        answerOk(prompter);
        QCOMPARE(run(d, prompter), int(QDialog::Accepted));
        QCOMPARE(prompter.titles(), QStringList{"Preferences"});
        QCOMPARE(restart.count(), 0);

        QScopedPointer<QSettings> s(openStore());
        QCOMPARE(s->value("Unknown/key").toInt(), 5);
        QCOMPARE(Preferences::sessionKey(), quint64(0x1234));
        QStringList keys = s->allKeys();
        keys.sort();
        QStringList expected = Preferences::storedKeys() << "version"
                                                         << "Unknown/key"
                                                         << "Sessions/key";
        expected.sort();
        QCOMPARE(keys, expected);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            QCOMPARE(s->value(it.key()).toString(), it.value().toString());
    }

    // Stored values are read with the variant's conversions and brought into
    // the dialog's ranges when they are loaded; OK then stores what the pages
    // showed. The cases pin how every kind of value read before the stored
    // values became one table.
    void loadedValuesAreConvertedAndBounded_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("loaded");
        const auto row = [](const char* key, const QVariant& value, const QVariant& loaded) {
            QTest::addRow("%s=%s", key, qPrintable(value.toString())) << QString(key) << value << loaded;
        };
        row("Tour/tourTime", 3, 5);
        row("Tour/tourTime", 500, 120);
        row("Tour/tourTime", -5, 5);
        row("Tour/tourTime", "no number", 5);
        row("Tour/tourTime", "99999999999", 120);   // read wide, then bounded
        row("Thumbnails/updateTime", 0, 1);
        row("Thumbnails/updateTime", -7, 1);
        row("Thumbnails/updateTime", 121, -1);
        row("Thumbnails/updateTime", 200, -1);
        row("Thumbnails/updateTime", -1, -1);
        row("Thumbnails/updateTime", 120, 120);
        row("Sessions/startupConfigType", 1, 1);
        row("Sessions/startupConfigType", 7, 2);
        row("Sessions/startupConfigType", -1, 2);
        row("Sessions/startupConfigType", "x", 0);   // no number reads as 0
        row("Display/displayDisableTime", 0, 0);
        row("Display/displayDisableTime", -30, -1);
        row("Display/displayDisableTime", 5000, 5000);
        // minutes x 60000 would not fit a timer interval
        row("Display/displayDisableTime", 2147483647, 5000);
        row("Display/displayDisableTime", "99999999999999", 5000);
        row("Display/displayDisableTime", "abc", 0);
        row("Bandwidth/useWANonLAN", false, true);
        row("Layout/showCameraNames", "1", true);
        row("Layout/showCameraNames", "yes", true);
        row("Layout/showCameraNames", "0", false);
        row("Layout/warnDeleteLayout", "false", false);
        row("Layout/warnDeleteLayout", "", false);
        row("Language/currentLanguage", 42, "42");
    }
    void loadedValuesAreConvertedAndBounded()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(QVariant, loaded);
        writeStore({{"version", 1}, {"Sessions/sessionsEnabled", true}, {key, value}});
        Preferences p;
        PreferenceDialog d(p);
        const QString name = key.section('/', 1);
        QCOMPARE(p.value(name), loaded);
        ScriptedPrompter prompter;
        answerOk(prompter);
        run(d, prompter);
        QCOMPARE(stored(key).toString(), loaded.toString());
    }

    // A store written before the stored values became one table: what the
    // program wrote then (with its defaults, and with every value changed and
    // the session key set by hand) loads unchanged and saves back byte for
    // byte, through the file seam and the native store, and also when the
    // file is written anew from the values alone.
    void storeOfEarlierVersionSavesBackIdentical_data()
    {
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("defaults") << QByteArray(
            "[General]\n"
            "version=1\n"
            "\n"
            "[Bandwidth]\n"
            "useWANonLAN=true\n"
            "\n"
            "[Display]\n"
            "displayDisableTime=-1\n"
            "\n"
            "[Language]\n"
            "currentLanguage=English\n"
            "\n"
            "[Layout]\n"
            "newLayoutIfNeeded=false\n"
            "showCameraNames=false\n"
            "warnDeleteLayout=true\n"
            "\n"
            "[Sessions]\n"
            "alwaysSaveOnExit=false\n"
            "sessionsEnabled=false\n"
            "startupConfigName=\n"
            "startupConfigType=0\n"
            "warnUnsavedOnExit=true\n"
            "\n"
            "[Thumbnails]\n"
            "updateTime=30\n"
            "\n"
            "[Tour]\n"
            "tourSelected=false\n"
            "tourTime=10\n");
        QTest::newRow("changed") << QByteArray(
            "[General]\n"
            "version=1\n"
            "\n"
            "[Bandwidth]\n"
            "useWANonLAN=true\n"
            "\n"
            "[Display]\n"
            "displayDisableTime=90\n"
            "\n"
            "[Language]\n"
            "currentLanguage=Italiano\n"
            "\n"
            "[Layout]\n"
            "newLayoutIfNeeded=true\n"
            "showCameraNames=true\n"
            "warnDeleteLayout=false\n"
            "\n"
            "[Sessions]\n"
            "alwaysSaveOnExit=true\n"
            "key=0x1234\n"
            "sessionsEnabled=true\n"
            "startupConfigName=\" /home/ana/Week 12\\\\east, \\\"north\\\"=b;c.zelo\"\n"
            "startupConfigType=1\n"
            "warnUnsavedOnExit=false\n"
            "\n"
            "[Thumbnails]\n"
            "updateTime=-1\n"
            "\n"
            "[Tour]\n"
            "tourSelected=true\n"
            "tourTime=45\n");
    }
    void storeOfEarlierVersionSavesBackIdentical()
    {
        QFETCH(QByteArray, written);
        QTemporaryDir dir;
        const QString file = dir.filePath("preferences.conf");
        writeFile(file, written);
        // A copy nobody writes: what the earlier program wrote.
        writeFile(dir.filePath("written.conf"), written);
        const QSettings plain(dir.filePath("written.conf"), QSettings::IniFormat);
        {
            Preferences p(nullptr, file);
            for (const QString& key : plain.allKeys()) {
                if (key == "version" || key == "Sessions/key")
                    continue;
                QVERIFY2(Preferences::storedKeys().contains(key), qPrintable(key));
                QVERIFY2(p.value(key.section('/', 1)).toString() == plain.value(key).toString(), qPrintable(key));
            }
            QVERIFY(p.savePreferences());
            QCOMPARE(withoutKeysAddedSince(readFile(file), plain), written);

            // Written anew: all but the session key, which only the user sets.
            QVERIFY(QFile::remove(file));
            QVERIFY(p.savePreferences());
            QCOMPARE(withoutKeysAddedSince(readFile(file), plain), QByteArray(written).replace("key=0x1234\n", ""));
        }

        const QString native = QScopedPointer<QSettings>(openStore())->fileName();
        writeFile(native, written);
        Preferences p;
        QVERIFY(p.savePreferences());
        QCOMPARE(withoutKeysAddedSince(readFile(native), plain), written);
    }

    // Setters, typed or by name, bring values into the dialog's ranges as
    // loading does, and changed() comes once per real change; the any-thread
    // copy of the thumbnail period follows the live object and its end.
    void settersClampAndSignalChanges()
    {
        {
            Preferences p;
            QSignalSpy changed(&p, &Preferences::changed);
            struct Case {
                std::function<void(Preferences&)> set;
                std::function<int(const Preferences&)> get;
                int expected;
            };
            const QList<Case> cases{
                {[](Preferences& p) { p.setValue("tourTime", 1); }, &Preferences::getTourTime, 5},
                {[](Preferences& p) { p.setValue("tourTime", 1000); }, &Preferences::getTourTime, 120},
                {[](Preferences& p) { p.setValue("updateTime", 0); }, &Preferences::getUpdateTime, 1},
                {[](Preferences& p) { p.setValue("updateTime", 121); }, &Preferences::getUpdateTime, -1},
                {[](Preferences& p) { p.setStartupConfigType(5); }, &Preferences::getStartupConfigType, 2},
                {[](Preferences& p) { p.setValue("displayDisableTime", 1 << 30); }, &Preferences::getDisplayDisableTime, 5000},
                {[](Preferences& p) { p.setValue("displayDisableTime", -9); }, &Preferences::getDisplayDisableTime, -1},
            };
            for (const Case& c : cases) {
                c.set(p);
                QCOMPARE(c.get(p), c.expected);
            }
            QCOMPARE(changed.count(), cases.size());
            p.setValue("tourTime", 120);   // no change
            p.setCurrentLanguage("English");
            QCOMPARE(changed.count(), cases.size());
            QCOMPARE(Preferences::thumbnailUpdateMinutes(), -1);
            p.setValue("updateTime", 7);
            QCOMPARE(Preferences::thumbnailUpdateMinutes(), 7);

            // Saving and loading again finds the same values: no change.
            QVERIFY(p.savePreferences());
            changed.clear();
            QVERIFY(p.loadPreferences());
            QCOMPARE(changed.count(), 0);
            QCOMPARE(p.getDisplayDisableTime(), -1);
        }
        QCOMPARE(Preferences::thumbnailUpdateMinutes(), 30);
        QCOMPARE(Preferences::instance(), nullptr);
    }

    // A store of another version, or one that does not parse, is the user's
    // and is never written: the defaults are used, and OK tells that the
    // preferences were not saved (and asks for no restart).
    void unreadableStoreIsIgnoredAndKept()
    {
        writeStore({{"version", 2}, {"Tour/tourTime", 60}, {"Language/currentLanguage", "Italiano"}});
        Preferences p;
        PreferenceDialog d(p);
        QCOMPARE(p.getTourTime(), 10);
        QCOMPARE(p.getCurrentLanguage(), QString("English"));
        ScriptedPrompter prompter;
        QSignalSpy restart(&d, &PreferenceDialog::restartRequested);
        prompter.answerDialog([](QDialog* d) {
            child<QSlider>(d, "tourTimeSlider")->setValue(30);
            clickOk(d);
            return d->result();
        });
        QCOMPARE(run(d, prompter), int(QDialog::Accepted));
        QCOMPARE(prompter.titles(), (QStringList{"Preferences", "Preferences Not Saved"}));
        QCOMPARE(restart.count(), 0);
        QCOMPARE(p.getTourTime(), 30);   // in effect until the end
        QCOMPARE(stored("version").toInt(), 2);
        QCOMPARE(stored("Tour/tourTime").toInt(), 60);
        QCOMPARE(stored("Language/currentLanguage").toString(), QString("Italiano"));

        // The same through the file seam, with a file that does not parse.
        QTemporaryDir dir;
        const QString file = dir.filePath("prefs.conf");
        const QByteArray garbage("[Tour]\ntourTime=60\n[Display\n");
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(garbage);
        }
        Preferences q(nullptr, file);
        QVERIFY(!q.loadPreferences());
        q.setValue("tourTime", 40);
        QVERIFY(!q.savePreferences());
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), garbage);

        // No version at all: the keys present are used.
        writeStore({{"Tour/tourTime", 60}});
        Preferences r;
        QCOMPARE(r.getTourTime(), 60);
        QCOMPARE(r.getUpdateTime(), 30);
    }

    // A store that is a symbolic link (to a dotfiles folder, through a
    // relative link) is written through it: the link stays a link.
    void linkedStoreIsWrittenThroughTheLink()
    {
        QTemporaryDir elsewhere;
        QVERIFY(elsewhere.isValid());
        const QString store = QScopedPointer<QSettings>(openStore())->fileName();
        const QString target = elsewhere.filePath("preferences.conf");
        writeFile(target, "[General]\nversion=1\n[Tour]\ntourTime=20\n");
        QFile::remove(store);
        const QByteArray relative = QFile::encodeName(QFileInfo(store).absoluteDir().relativeFilePath(target));
        QCOMPARE(::symlink(relative.constData(), QFile::encodeName(store).constData()), 0);
        const QString linkTarget = QFile::symLinkTarget(store);
        {
            Preferences p;
            QCOMPARE(p.getTourTime(), 20);
            p.setValue("tourTime", 42);
            QVERIFY(p.savePreferences());
        }
        QVERIFY(QFileInfo(store).isSymLink());
        QCOMPARE(QFile::symLinkTarget(store), linkTarget);
        QCOMPARE(QSettings(target, QSettings::IniFormat).value("Tour/tourTime").toInt(), 42);
        QVERIFY(QFile::remove(store));
    }

    // Random bytes that Qt's INI reader takes without a complaint are no store
    // of ours: OK leaves them as they are and says so. Absent and empty files
    // are ours to write, and a new file is the user's eyes only.
    void foreignStoreIsLeftAlone()
    {
        const QString store = QScopedPointer<QSettings>(openStore())->fileName();
        QTemporaryDir dir;
        QRandomGenerator random(20240611);
        int samples = 0;
        for (int attempt = 0; samples < 5 && attempt < 200; ++attempt) {
            QByteArray bytes(4096, Qt::Uninitialized);
            for (char& b : bytes)
                b = char(random.bounded(256));
            // Only samples the reader accepts: the others were never at risk.
            const QString probe = dir.filePath(QStringLiteral("probe%1.conf").arg(attempt));
            writeFile(probe, bytes);
            const QSettings check(probe, QSettings::IniFormat);
            if (check.status() != QSettings::NoError || check.allKeys().isEmpty())
                continue;
            ++samples;
            writeFile(store, bytes);
            Preferences p;
            PreferenceDialog d(p);
            ScriptedPrompter prompter;
            prompter.answerDialog([](QDialog* d) {
                child<QSlider>(d, "tourTimeSlider")->setValue(30);
                clickOk(d);
                return d->result();
            });
            QCOMPARE(run(d, prompter), int(QDialog::Accepted));
            QCOMPARE(prompter.titles(), (QStringList{"Preferences", "Preferences Not Saved"}));
            QCOMPARE(readFile(store), bytes);
        }
        QCOMPARE(samples, 5);

        for (const bool empty : {false, true}) {
            QFile::remove(store);
            if (empty)
                writeFile(store, QByteArray());
            Preferences p;
            p.setValue("tourTime", 30);
            QVERIFY(p.savePreferences());
            QCOMPARE(stored("Tour/tourTime").toInt(), 30);
            if (!empty)
                QCOMPARE(QFile::permissions(store) & 0x0077, QFileDevice::Permissions());
        }
    }

    // A stored false bandwidth value and a language the page does not offer
    // are no change of the user's: the first OK neither asks for a restart
    // nor rewrites the language.
    void firstOkAfterUnofferedValuesDoesNotRestart()
    {
        writeStore({{"version", 1}, {"Bandwidth/useWANonLAN", false}, {"Language/currentLanguage", "Klingon"}});
        Preferences p;
        PreferenceDialog d(p);
        QCOMPARE(p.getUseWANonLAN(), true);
        QCOMPARE(p.getCurrentLanguage(), QString("Klingon"));
        ScriptedPrompter prompter;
        QSignalSpy restart(&d, &PreferenceDialog::restartRequested);
        answerOk(prompter);
        QCOMPARE(run(d, prompter), int(QDialog::Accepted));
        QCOMPARE(restart.count(), 0);
        QCOMPARE(prompter.titles(), QStringList{"Preferences"});
        QCOMPARE(stored("Bandwidth/useWANonLAN").toBool(), true);
        QCOMPARE(stored("Language/currentLanguage").toString(), QString("Klingon"));

        // Picking an entry is a change, also when it is the one shown.
        prompter.clear();
        QString shown;
        prompter.answerDialog([&shown](QDialog* d) {
            auto* combo = child<QComboBox>(d->findChild<LanguagePage*>(), "comboBox");
            shown = combo->currentText();
            emit combo->activated(0);
            clickOk(d);
            return d->result();
        });
        run(d, prompter);
        QCOMPARE(shown, QString("English"));
        QCOMPARE(stored("Language/currentLanguage").toString(), QString("English"));
        QCOMPARE(restart.count(), 1);
    }

    void languageChangeSavesTellsAndAsksForRestart()
    {
        Preferences p;
        PreferenceDialog d(p);
        ScriptedPrompter prompter;
        QSignalSpy restart(&d, &PreferenceDialog::restartRequested);
        QSignalSpy applied(&d, &PreferenceDialog::preferencesApplied);
        bool savedBeforeNotice = false;
        connect(&d, &PreferenceDialog::preferencesApplied,
                [&] { savedBeforeNotice = stored("Language/currentLanguage").toString() == "Deutsch"; });
        prompter.answerDialog([&](QDialog* dialog) {
            auto* combo = child<QComboBox>(dialog->findChild<LanguagePage*>(), "comboBox");
            const int german = combo->findText("Deutsch");
            combo->setCurrentIndex(german);
            emit combo->activated(german);
            // Apply alone: the dialog is closed by the restart.
            child<QDialogButtonBox>(dialog, "")->button(QDialogButtonBox::Apply)->click();
            return dialog->result();
        });
        QCOMPARE(run(d, prompter), int(QDialog::Accepted));
        QVERIFY(savedBeforeNotice);
        QCOMPARE(applied.count(), 1);
        QCOMPARE(restart.count(), 1);
        QCOMPARE(prompter.titles(), (QStringList{"Preferences", "Exiting Zelo Viewer"}));
        QCOMPARE(prompter.asked[1].text, QString("Exiting Zelo Viewer for language settings to take effect. "
                                                 "Please restart Zelo Viewer manually."));
        QCOMPARE(p.getCurrentLanguage(), QString("Deutsch"));
    }

    void sessionPageRulesOnOk()
    {
        // Both exit flags stored: the warn button is set last and wins.
        writeStore({{"version", 1},
                    {"Sessions/sessionsEnabled", true},
                    {"Sessions/alwaysSaveOnExit", true},
                    {"Sessions/warnUnsavedOnExit", true}});
        Preferences p;
        PreferenceDialog d(p);
        ScriptedPrompter prompter;
        answerOk(prompter);
        run(d, prompter);
        QCOMPARE(stored("Sessions/alwaysSaveOnExit").toBool(), false);
        QCOMPARE(stored("Sessions/warnUnsavedOnExit").toBool(), true);

        // Switched off: type Default and no file, whatever the page showed.
        prompter.answerDialog([](QDialog* d) {
            auto* page = d->findChild<SessionsPage*>();
            page->setStartupConfigType(1);
            page->setStartupConfigFilename("/tmp/x.zelo");
            child<QCheckBox>(page, "enableSessionsCheckBox")->setChecked(false);
            clickOk(d);
            return d->result();
        });
        run(d, prompter);
        QCOMPARE(stored("Sessions/sessionsEnabled").toBool(), false);
        QCOMPARE(stored("Sessions/startupConfigType").toInt(), 0);
        QCOMPARE(stored("Sessions/startupConfigName").toString(), QString());
    }

    // The start-up type travels between the page and the store as its
    // number, whatever the catalogue makes of the entries' names: here one
    // that translates them differently in the page's context and in the
    // dialog's, as a translator may.
    void startupTypeDoesNotDependOnTheCatalogue()
    {
        class Differing : public QTranslator
        {
        public:
            bool isEmpty() const override { return false; }
            QString translate(const char* context, const char* source, const char*, int) const override
            {
                const QString text = QString::fromLatin1(source);
                if (text != "Default" && text != "Custom" && text != "None")
                    return QString();
                return text.toUpper() + (qstrcmp(context, "SessionsPage") == 0 ? "/page" : "/dialog");
            }
        } differing;
        QCoreApplication::installTranslator(&differing);
        for (int type : {1, 2, 0}) {
            writeStore({{"version", 1}, {"Sessions/sessionsEnabled", true}, {"Sessions/startupConfigType", type}});
            Preferences p;
            PreferenceDialog d(p);
            ScriptedPrompter prompter;
            int shown = -1;
            prompter.answerDialog([&shown](QDialog* d) {
                shown = child<QComboBox>(d, "startupSessionComboBox")->currentIndex();
                clickOk(d);
                return d->result();
            });
            run(d, prompter);
            QCOMPARE(shown, type);
            QCOMPARE(stored("Sessions/startupConfigType").toInt(), type);
        }
        QCoreApplication::removeTranslator(&differing);
    }

    void cancelKeepsStoreAndNextExecShowsStoredValues()
    {
        writeStore({{"version", 1}, {"Tour/tourTime", 20}});
        Preferences p;
        PreferenceDialog d(p);
        ScriptedPrompter prompter;
        prompter.answerDialog([](QDialog* d) {
            child<QSlider>(d, "tourTimeSlider")->setValue(90);
            child<QDialogButtonBox>(d, "")->button(QDialogButtonBox::Cancel)->click();
            return d->result();
        });
        QCOMPARE(run(d, prompter), int(QDialog::Rejected));
        QCOMPARE(stored("Tour/tourTime").toInt(), 20);
        QCOMPARE(p.getTourTime(), 20);
        int shown = 0;
        prompter.answerDialog([&shown](QDialog* d) {
            shown = child<QSlider>(d, "tourTimeSlider")->value();
            return int(QDialog::Rejected);
        });
        run(d, prompter);
        QCOMPARE(shown, 20);
    }
};

QTEST_MAIN(TstPreferences)
#include "tst_preferences.moc"
