#ifndef LANGUAGES_H
#define LANGUAGES_H

#include <QLocale>
#include <QString>
#include <QStringList>

// The interface languages the application has catalogues for: the name a
// preference file stores, the name shown, the locale of dates, and the
// catalogues' names. Read by start-up (which installs the translators) and by
// the Language page (which lists them). Any thread; no state.
namespace Languages {

struct LanguageRow {
    const char* stored;      // UTF-8, compared exactly; what preference files hold
    const char* display;     // UTF-8, the language's own name for itself
    const char* locale;      // dates, month and weekday names
    const char* qtCatalogue; // base name of Qt's own catalogue; nullptr: none
    const char* baseName;
    const char* word;
};

// The row of a stored language name; nullptr for "English" and every
// unknown name.
const LanguageRow* rowFor(const QString& language);

// The stored names of the languages that have an application catalogue, in
// the order of the language table ("Français" ... "中國", then
// "pseudo"), and the catalogue's base name for one of them ("german" for
// "Deutsch"; empty for "English" and every unknown name).
QStringList catalogueLanguages();
QString catalogueBaseName(const QString& language);

// The name a language is shown by, in that language ("Polski" for the
// stored "Język Polski", "简体中文" for "中國"); other names as they are.
QString languageDisplayName(const QString& language);

// The locale of a language's dates and calendars; en_US for "English" and
// every unknown name.
QLocale languageLocale(const QString& language);

// Qt's own catalogues for a language, in the order they are tried: the
// bare one first, then regional ones where Qt may ship only those
// ("qt_pt.qm", "qt_pt_PT.qm", "qt_pt_BR.qm"). The first found is Qt's
// catalogue; the next found after it fills in the texts it lacks. Empty
// without one.
QStringList qtCatalogueCandidates(const QString& language);

} // namespace Languages

#endif // LANGUAGES_H
