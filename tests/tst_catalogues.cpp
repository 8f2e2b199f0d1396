// The application's catalogues against the sources: lupdate runs over
// src/gui into copies of every catalogue, and then every entry must be
// finished and keep the place markers, accelerators, HTML tags and line
// breaks of its source text, differ from the source unless there is nothing
// to translate, write full-width punctuation after Chinese text, quote with
// the language's own marks and put no blank before a colon (French: a
// no-break one). A new or changed text fails here until every catalogue
// translates it; the English catalogue holds only the plural forms.
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// Every language of the start-up table has its catalogue.
const QStringList catalogueNames{"french", "italian", "polish", "portuguese", "spanish",
                                 "german", "russian", "chinese", "pseudo"};

// English needs a catalogue only for its plural forms ("1 hour", "2 hours"):
// it holds only the texts with a count (lupdate -pluralonly).
const char* const englishPlurals = "plurals/english.ts";

// What a translation must keep of its source: the texts captured by group 1
// of each expression, as a multiset (order is free: a language may move a
// place marker or a tag).
struct Kept {
    const char* what;
    QRegularExpression pattern;
    bool foldCase;
};

const Kept& kept(int i)
{
    static const Kept table[] = {
        {"place markers", QRegularExpression(QStringLiteral("%L?([1-9][0-9]?)")), false},
        // "&&" is a literal ampersand; a single '&' marks the accelerator.
        {"accelerators", QRegularExpression(QStringLiteral("&&|(&)")), false},
        {"HTML tags", QRegularExpression(QStringLiteral("<\\s*(/?\\s*[A-Za-z][A-Za-z0-9]*)[^<>]*>")), true},
        {"line breaks", QRegularExpression(QStringLiteral("(\\n)")), false},
    };
    return table[i];
}
constexpr int keptCount = 4;

QStringList captured(const Kept& k, const QString& text)
{
    QStringList out;
    auto it = k.pattern.globalMatch(text);
    while (it.hasNext()) {
        const QString c = it.next().captured(1);
        if (!c.isEmpty())
            out << (k.foldCase ? c.toLower().remove(QLatin1Char(' ')) : c);
    }
    out.sort();
    return out;
}

QString shown(const QStringList& items)
{
    QStringList out;
    for (const QString& s : items)
        out << (s == QLatin1String("\n") ? QStringLiteral("\\n") : s);
    return QLatin1Char('[') + out.join(QLatin1Char(' ')) + QLatin1Char(']');
}

// The faults of one finished entry, one line each; empty when it is sound.
QStringList entryFaults(const QString& source, const QString& translation)
{
    QStringList faults;
    if (translation.trimmed().isEmpty())
        return {QStringLiteral("empty translation")};
    for (int i = 0; i < keptCount; ++i) {
        const QStringList s = captured(kept(i), source);
        const QStringList t = captured(kept(i), translation);
        if (s != t)
            faults << QStringLiteral("%1 differ: source %2, translation %3")
                          .arg(QLatin1String(kept(i).what), shown(s), shown(t));
    }
    return faults;
}

// Texts a language may write as the source does: no word to translate
// (numbers, grid sizes, place markers), the product's and maker's names and
// the acronyms every language uses. Only these words are removed before
// looking for letters.
const QStringList& namesAndAcronyms()
{
    static const QStringList names{"Zelo Viewer", "Zelo Labs", "E-PTZ", "PTZ", "DHCP", "NVR", "MAC", "MB"};
    return names;
}

// Words that are the same in a language as in English: loanwords its
// interfaces use, and words spelt alike ("Audio" in German, "Actions" in
// French).
QStringList sameWordsIn(const QString& language)
{
    static const QHash<QString, QStringList> words{
        {"french", {"Actions", "Audio", "Incident", "Incidents", "Iris", "Minutes", "Sessions", "Zoom"}},
        {"italian", {"Audio", "File", "Firmware", "Gateway", "Password", "Zoom"}},
        {"polish", {"Zoom"}},
        {"portuguese", {"Firmware", "Gateway", "Zoom"}},
        {"spanish", {"Audio", "Firmware", "Iris", "Zoom"}},
        {"german", {"Audio", "Downloads", "Firmware", "Gateway", "Layouts", "Status", "Zoom"}},
    };
    return words.value(language);
}

// A translation identical to its source leaves the text in English unless
// nothing in it needs translating.
bool untranslated(const QString& language, const QString& source, const QString& translation)
{
    if (translation != source)
        return false;
    QString rest = source;
    rest.remove(QRegularExpression(QStringLiteral("%L?[0-9]+|%n")));
    for (const QString& w : namesAndAcronyms() + sameWordsIn(language))
        rest.remove(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(w)),
                                       QRegularExpression::CaseInsensitiveOption));
    rest.remove(QRegularExpression(QStringLiteral("\\b[0-9]+x[0-9]+\\b")));
    return rest.contains(QRegularExpression(QStringLiteral("\\p{L}")));
}

// Menu commands that open a window end in "..." in Chinese menus too; in
// running text an ellipsis after Chinese is written "……".
const QStringList& commandsWithEllipsis()
{
    static const QStringList commands{"Save Session As...", "Preferences...", "About Zelo Viewer..."};
    return commands;
}

// Half-width punctuation right after Chinese text (':' ',' ';' '?' '!' and
// brackets), or brackets around it; runs of '.' after or before it (an
// ellipsis is "……"), and " - " after it (brackets or "——" instead).
// "Chinese text" may end in a Latin word such as "NVR". File dialog filters
// ("(*.zelo)") keep their brackets.
QString halfWidthAfterChinese(const QString& source, const QString& translation)
{
    static const QRegularExpression pattern(QStringLiteral(
        "[\\x{3400}-\\x{9fff}\\x{f900}-\\x{faff}]\\s*(?:[:;,?!)]|\\((?!\\*))"
        "|\\((?!\\*)[^()]*[\\x{3400}-\\x{9fff}][^()]*\\)"
        "|[\\x{3400}-\\x{9fff}\\x{f900}-\\x{faff}][A-Za-z0-9]*\\s*(?:\\.{2,}|-\\s)"
        "|\\.{2,}\\s*[\\x{3400}-\\x{9fff}\\x{f900}-\\x{faff}]"));
    QString text = translation;
    if (commandsWithEllipsis().contains(source) && text.endsWith(QLatin1String("...")))
        text.chop(3);
    const QRegularExpressionMatch m = pattern.match(text);
    return m.hasMatch() ? m.captured(0) : QString();
}

// ASCII single quotes around a name or a place marker ("'%1'", "'Yes'"),
// where every language of the table has quotation marks of its own; an
// apostrophe inside a word ("l'NVR") is no quote.
QString asciiQuotes(const QString& translation)
{
    static const QRegularExpression pattern(
        QStringLiteral("(?:^|(?<=[\\s(>\\[:/]))'[^'\\n]+'(?=$|[\\s.,;:)<!?\\]])"));
    const QRegularExpressionMatch m = pattern.match(translation);
    return m.hasMatch() ? m.captured(0) : QString();
}

// A blank before a colon ("Downloading : "): none in English and most
// languages; French writes a no-break space there, never a plain one.
QString blankBeforeColon(const QString& language, const QString& text)
{
    static const QRegularExpression anyBlank(QStringLiteral("[\\p{L}\\p{N}%>][ \\x{a0}]+:(?!//)"));
    static const QRegularExpression plainSpace(QStringLiteral("[\\p{L}\\p{N}%>] +:(?!//)"));
    const QRegularExpressionMatch m
        = (language == QLatin1String("french") ? plainSpace : anyBlank).match(text);
    return m.hasMatch() ? m.captured(0) : QString();
}

// The faults of one finished entry of `language` that only a language
// shows, one line each; empty when it is sound.
QStringList languageFaults(const QString& language, const QString& source, const QString& translation)
{
    QStringList faults;
    if (untranslated(language, source, translation))
        faults << QStringLiteral("same as the source");
    const QString c = halfWidthAfterChinese(source, translation);
    if (!c.isEmpty())
        faults << QStringLiteral("half-width punctuation after Chinese text: \"%1\"").arg(c);
    const QString q = asciiQuotes(translation);
    if (!q.isEmpty())
        faults << QStringLiteral("ASCII quotes: \"%1\"").arg(q);
    if (language != QLatin1String("chinese")) {
        const QString b = blankBeforeColon(language, translation);
        if (!b.isEmpty())
            faults << QStringLiteral("blank before a colon: \"%1\"").arg(b);
    }
    return faults;
}

// One entry of a catalogue as the XML reader gives it (entities decoded).
struct Entry {
    QString context;
    QString source;
    QStringList translations;   // one, or the plural forms
    QString type;               // "unfinished", "vanished", "obsolete" or empty
};

QList<Entry> readCatalogue(const QString& path, QString* error)
{
    QList<Entry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return entries;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    bool inMessage = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("name") && !inMessage) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                inMessage = true;
                entry = Entry();
                entry.context = context;
            } else if (inMessage && name == QLatin1String("source")) {
                entry.source = xml.readElementText();
            } else if (inMessage && name == QLatin1String("translation")) {
                entry.type = xml.attributes().value(QLatin1String("type")).toString();
                // Plain text, or one <numerusform> per plural form.
                bool plural = false;
                QString text;
                while (!xml.atEnd()) {
                    xml.readNext();
                    if (xml.isCharacters())
                        text += xml.text();
                    if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
                        plural = true;
                        entry.translations << xml.readElementText();
                    }
                    if (xml.isEndElement() && xml.name() == QLatin1String("translation"))
                        break;
                }
                if (!plural)
                    entry.translations << text;
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            inMessage = false;
            entries << entry;
        }
    }
    if (xml.hasError())
        *error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
    return entries;
}

} // namespace

class TstCatalogues : public QObject
{
    Q_OBJECT

    QTemporaryDir work;
    bool updated = false;

private slots:
    void initTestCase()
    {
        QVERIFY(work.isValid());
        const QDir sources(QStringLiteral(ZELO_TS_DIR));
        const QStringList present = sources.entryList({QStringLiteral("*.ts")}, QDir::Files);
        QStringList copies;
        for (const QString& name : present) {
            QVERIFY(QFile::copy(sources.filePath(name), work.filePath(name)));
            QFile::setPermissions(work.filePath(name), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            copies << work.filePath(name);
        }
        if (copies.isEmpty())
            return;
        QProcess lupdate;
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        lupdate.start(QStringLiteral(ZELO_LUPDATE),
                      QStringList{QStringLiteral("-no-obsolete"), QStringLiteral("-locations"), QStringLiteral("none"),
                                  QStringLiteral(ZELO_GUI_SOURCE_DIR), QStringLiteral("-ts")}
                          + copies);
        QVERIFY2(lupdate.waitForFinished(240000), "lupdate did not finish");
        QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
                 lupdate.readAll().constData());

        const QString english = work.filePath(QStringLiteral("english.ts"));
        if (QFile::copy(sources.filePath(QLatin1String(englishPlurals)), english)) {
            QFile::setPermissions(english, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            QProcess plurals;
            plurals.setProcessChannelMode(QProcess::MergedChannels);
            plurals.start(QStringLiteral(ZELO_LUPDATE),
                          QStringList{QStringLiteral("-pluralonly"), QStringLiteral("-no-obsolete"),
                                      QStringLiteral("-locations"), QStringLiteral("none"),
                                      QStringLiteral(ZELO_GUI_SOURCE_DIR), QStringLiteral("-ts"), english});
            QVERIFY2(plurals.waitForFinished(240000), "lupdate did not finish");
            QVERIFY2(plurals.exitStatus() == QProcess::NormalExit && plurals.exitCode() == 0,
                     plurals.readAll().constData());
        }
        updated = true;
    }

    // The checks themselves, on entries with one fault each.
    void entryChecks_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QString>("fault");   // empty: sound
        QTest::newRow("sound") << "NVR '%1' at port '%2'" << "NVR '%1', Port '%2'" << "";
        QTest::newRow("markers moved") << "%1 of %2" << "%2 von %1" << "";
        QTest::newRow("marker lost") << "Login to '%1' failed" << "Anmeldung fehlgeschlagen" << "place markers";
        QTest::newRow("marker renumbered") << "Camera %1" << "Kamera %2" << "place markers";
        QTest::newRow("two-digit marker") << "%1 %10" << "%10 %1" << "";
        QTest::newRow("accelerator kept") << "&File" << "&Datei" << "";
        QTest::newRow("accelerator lost") << "&File" << "Datei" << "accelerators";
        QTest::newRow("literal ampersand") << "Save && Exit" << "Speichern && Beenden" << "";
        QTest::newRow("literal became accelerator") << "Save && Exit" << "Speichern & Beenden" << "accelerators";
        QTest::newRow("tags kept") << "<b>'%1'</b> exists.<br>Click" << "<B>'%1'</B> existe.<br/>Clic" << "";
        QTest::newRow("tag lost") << "<b>'%1'</b> exists" << "'%1' existe" << "HTML tags";
        QTest::newRow("line break lost") << "Modified.\nSave?" << "Modifie. Enregistrer ?" << "line breaks";
        QTest::newRow("arrow is no tag") << "Use Edit->Preferences" << "Usare Modifica->Preferenze" << "";
        QTest::newRow("blank only") << "Go" << "  " << "empty translation";
    }

    void entryChecks()
    {
        QFETCH(QString, source);
        QFETCH(QString, translation);
        QFETCH(QString, fault);
        const QStringList faults = entryFaults(source, translation);
        if (fault.isEmpty()) {
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
        } else {
            QCOMPARE(faults.size(), 1);
            QVERIFY2(faults.first().startsWith(fault), qPrintable(faults.first()));
        }
    }

    void languageChecks_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QString>("fault");   // empty: sound
        QTest::newRow("translated") << "german" << "Go" << "Springen" << "";
        QTest::newRow("left in English") << "german" << "Go" << "Go" << "same as the source";
        QTest::newRow("suffix left in English") << "polish" << " (LIVE)" << " (LIVE)" << "same as the source";
        QTest::newRow("grid size") << "french" << "4x4" << "4x4" << "";
        QTest::newRow("numbers only") << "russian" << " (1/16)" << " (1/16)" << "";
        QTest::newRow("place marker only") << "spanish" << "%1" << "%1" << "";
        QTest::newRow("product name") << "italian" << "Zelo Viewer" << "Zelo Viewer" << "";
        QTest::newRow("acronyms") << "chinese" << "MAC: %1" << "MAC: %1" << "";
        QTest::newRow("word alike in the language") << "german" << "Status" << "Status" << "";
        QTest::newRow("word alike elsewhere only") << "polish" << "Status" << "Status" << "same as the source";
        QTest::newRow("word inside a longer text") << "italian" << "File Name:" << "File Name:" << "same as the source";
        QTest::newRow("full-width colon") << "chinese" << "Note:" << "\u6ce8\u610f\uff1a" << "";
        QTest::newRow("half-width colon") << "chinese" << "Note:" << "\u6ce8\u610f:" << "half-width";
        QTest::newRow("half-width colon, blank") << "chinese" << "Done : " << "\u5b8c\u6210 : " << "half-width";
        QTest::newRow("half-width brackets") << "chinese" << " (LIVE)" << " (\u5b9e\u65f6)" << "half-width";
        QTest::newRow("half-width question mark") << "chinese" << "Sure?" << "\u786e\u5b9a?" << "half-width";
        QTest::newRow("colon after Latin text") << "chinese" << "NVR: " << "NVR: " << "";
        QTest::newRow("file filter") << "chinese" << "All Files(*)" << "\u6240\u6709\u6587\u4ef6(*)" << "";
        QTest::newRow("dots after Chinese") << "chinese" << "Loading...." << "\u6b63\u5728\u52a0\u8f7d...." << "half-width";
        QTest::newRow("dots after a word in Chinese text") << "chinese" << ": connecting to NVR...."
                                                           << "\uff1a\u6b63\u5728\u8fde\u63a5NVR...." << "half-width";
        QTest::newRow("dots before Chinese") << "chinese" << " ... connecting" << " ... \u6b63\u5728\u8fde\u63a5"
                                             << "half-width";
        QTest::newRow("Chinese ellipsis") << "chinese" << "Loading...." << "\u6b63\u5728\u52a0\u8f7d\u2026\u2026" << "";
        QTest::newRow("menu command ellipsis") << "chinese" << "Preferences..." << "\u9996\u9009\u9879..." << "";
        QTest::newRow("dash after Chinese") << "chinese" << "Add NVR - Enter Device Information"
                                            << "\u6dfb\u52a0NVR - \u8f93\u5165\u8bbe\u5907\u4fe1\u606f" << "half-width";
        QTest::newRow("dash after an acronym") << "chinese" << "DHCP - dynamic IP" << "DHCP - \u52a8\u6001IP" << "";
        QTest::newRow("quotes around a marker") << "italian" << "NVR '%1'" << "l'NVR '%1'" << "ASCII quotes";
        QTest::newRow("quotes around a button") << "spanish" << "Press 'Yes'" << "Pulse 'S\u00ed' ahora" << "ASCII quotes";
        QTest::newRow("quotes in a tag") << "portuguese" << "<b>'%1'</b> file" << "o ficheiro <b>'%1'</b>"
                                         << "ASCII quotes";
        QTest::newRow("apostrophes") << "italian" << "The NVR's time" << "l'ora dell'NVR" << "";
        QTest::newRow("guillemets") << "portuguese" << "NVR '%1'" << "o NVR \u00ab%1\u00bb" << "";
        QTest::newRow("blank before a colon") << "german" << "Downloaded: " << "Heruntergeladen : " << "blank before";
        QTest::newRow("colon") << "german" << "Downloaded: " << "Heruntergeladen: " << "";
        QTest::newRow("French no-break space") << "french" << "Downloaded: " << "T\u00e9l\u00e9charg\u00e9\u00a0: " << "";
        QTest::newRow("French plain space") << "french" << "Downloaded: " << "T\u00e9l\u00e9charg\u00e9 : " << "blank before";
        QTest::newRow("address with a scheme") << "polish" << "Open http://%1" << "Otw\u00f3rz http://%1" << "";
    }

    void languageChecks()
    {
        QFETCH(QString, language);
        QFETCH(QString, source);
        QFETCH(QString, translation);
        QFETCH(QString, fault);
        const QStringList faults = languageFaults(language, source, translation);
        if (fault.isEmpty()) {
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
        } else {
            QCOMPARE(faults.size(), 1);
            QVERIFY2(faults.first().startsWith(fault), qPrintable(faults.first()));
        }
    }

    void everyLanguageHasACatalogue()
    {
        QStringList missing;
        for (const QString& name : catalogueNames) {
            if (!QFile::exists(QStringLiteral(ZELO_TS_DIR "/%1.ts").arg(name)))
                missing << name + QStringLiteral(".ts");
        }
        if (!QFile::exists(QStringLiteral(ZELO_TS_DIR "/") + QLatin1String(englishPlurals)))
            missing << QLatin1String(englishPlurals);
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("missing in resources/translations: ") + missing.join(QLatin1String(", "))));
    }

    void catalogueIsComplete_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString& name : catalogueNames)
            QTest::newRow(qPrintable(name)) << name;
        QTest::newRow("english") << QStringLiteral("english");
    }

    void catalogueIsComplete()
    {
        QFETCH(QString, name);
        QVERIFY(updated);
        const QString path = work.filePath(name + QStringLiteral(".ts"));
        if (!QFile::exists(path))
            QSKIP("no catalogue (reported by everyLanguageHasACatalogue)");
        QString error;
        const QList<Entry> entries = readCatalogue(path, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(entries.size() > (name == QLatin1String("english") ? 5 : 100));
        QStringList faults;
        for (const Entry& e : entries) {
            const QString where = QStringLiteral("%1: context '%2', source '%3'").arg(name, e.context, e.source);
            if (!e.type.isEmpty()) {
                faults << QStringLiteral("%1: %2").arg(where, e.type);
                continue;
            }
            if (e.translations.isEmpty()) {
                faults << where + QStringLiteral(": no translation");
                continue;
            }
            for (const QString& t : e.translations) {
                QStringList found = entryFaults(e.source, t);
                // The pseudo catalogue is made by a script, not written.
                if (name != QLatin1String("pseudo") && name != QLatin1String("english"))
                    found << languageFaults(name, e.source, t);
                for (const QString& f : found)
                    faults << QStringLiteral("%1, translation '%2': %3").arg(where, t, f);
            }
        }
        for (const QString& f : faults)
            qWarning().noquote() << f;
        QVERIFY2(faults.isEmpty(),
                 qPrintable(QStringLiteral("%1 faulty entries in %2.ts, first: %3")
                                .arg(faults.size()).arg(name, faults.value(0))));
    }

    // The English texts themselves, as lupdate found them in the sources
    // (every catalogue holds every source text).
    void sourceTexts()
    {
        QVERIFY(updated);
        QString error;
        const QList<Entry> entries = readCatalogue(work.filePath(QStringLiteral("german.ts")), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(entries.size() > 100);
        QStringList faults;
        for (const Entry& e : entries) {
            const QString b = blankBeforeColon(QStringLiteral("english"), e.source);
            if (!b.isEmpty())
                faults << QStringLiteral("context '%1', source '%2': blank before a colon: \"%3\"")
                              .arg(e.context, e.source, b);
        }
        for (const QString& f : faults)
            qWarning().noquote() << f;
        QVERIFY2(faults.isEmpty(),
                 qPrintable(QStringLiteral("%1 faulty sources, first: %2").arg(faults.size()).arg(faults.value(0))));
    }
};

QTEST_GUILESS_MAIN(TstCatalogues)
#include "tst_catalogues.moc"
