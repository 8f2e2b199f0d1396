#ifndef DATETEXTS_H
#define DATETEXTS_H

#include <QLocale>
#include <QString>

class QDateTime;

// Dates and times as the user's language writes them: month names, order
// and words of the default locale (Startup::installTranslators makes the
// chosen language's locale the default). English keeps "December 13 2026".
//
// GUI thread (reads the default locale).
namespace DateTexts {

// A display format for a date: "MMMM d yyyy" in English, otherwise the
// locale's long date format without the weekday ("d. MMMM yyyy" in German,
// "yyyy年M月d日" in Chinese). `shortMonth` writes the month shortened
// ("MMM").
QString dateFormat(const QLocale& locale = QLocale(), bool shortMonth = false);

// A clock time with seconds: "h:mm:ss AP" in English, "HH:mm:ss" (24
// hours) in the other languages.
QString clockFormat(const QLocale& locale = QLocale());

// The date format followed by the time "hh:mm:ss".
QString dateTimeFormat(const QLocale& locale = QLocale());

// `when` written with dateTimeFormat in `locale`.
QString dateTime(const QDateTime& when, const QLocale& locale = QLocale());

} // namespace DateTexts

#endif // DATETEXTS_H
