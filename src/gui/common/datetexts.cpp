/*
 * Builds date and time format strings from a locale: English and C get fixed formats, other
 * languages take the locale's long date format, and dateTime formats a timestamp with the combined
 * result.
 */
#include "common/datetexts.h"

#include <QDateTime>
#include <QRegularExpression>

namespace DateTexts {

QString dateFormat(const QLocale& locale, bool shortMonth)
{
    QString format;
    if (locale.language() == QLocale::English || locale.language() == QLocale::C) {
        format = QStringLiteral("MMMM d yyyy");
    } else {
        // The weekday and the separator that goes with it: "dddd, " in
        // front or "dddd" behind ("yyyy年M月d日dddd").
        format = locale.dateFormat(QLocale::LongFormat);
        // The weekday is dropped with its adjacent comma or period and spaces, so "dddd, d MMMM
        // yyyy" becomes "d MMMM yyyy".
        format.remove(QRegularExpression(QStringLiteral("dddd[,.]?\\s*|\\s*[,.]?\\s*dddd")));
        format = format.trimmed();
        // A format left without a year or day falls back to a fixed order.
        if (!format.contains(QLatin1String("yy")) || !format.contains(QLatin1Char('d')))
            format = QStringLiteral("d MMMM yyyy");
    }
    if (shortMonth)
        format.replace(QLatin1String("MMMM"), QLatin1String("MMM"));
    return format;
}

QString clockFormat(const QLocale& locale)
{
    const bool english = locale.language() == QLocale::English || locale.language() == QLocale::C;
    return english ? QStringLiteral("h:mm:ss AP") : QStringLiteral("HH:mm:ss");
}

QString dateTimeFormat(const QLocale& locale)
{
    return dateFormat(locale) + QStringLiteral(" hh:mm:ss");
}

QString dateTime(const QDateTime& when, const QLocale& locale)
{
    return locale.toString(when, dateTimeFormat(locale));
}

} // namespace DateTexts
