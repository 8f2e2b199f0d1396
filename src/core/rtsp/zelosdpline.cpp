/*
 * Splits session description text into lines and picks out attribute lines by name; stateless
 * helpers that the session and media section parsers call line by line.
 */
#include "rtsp/zelosdpline.h"

#include <QRegularExpression>

namespace ZeloSdpLine {

QStringList splitLines(const QString& text)
{
    static const QRegularExpression kLineBreak(QStringLiteral("(\r\n)|(\n\r)|\r|\n"));
    return text.split(kLineBreak, Qt::SkipEmptyParts);
}

bool attribute(const QString& line, const QString& attributeName, QString& value)
{
    if (!line.startsWith(QLatin1String("a=")))
        return false;
    const int colon = line.indexOf(QLatin1Char(':'), 2);
    // The name must fill exactly the span between "a=" and the first colon, so "a=controlx:" never
    // matches "control".
    if (colon < 0 || colon - 2 != attributeName.size())
        return false;
    if (QStringView(line).mid(2, colon - 2).compare(attributeName, Qt::CaseInsensitive) != 0)
        return false;
    value = line.mid(colon + 1).trimmed();
    return true;
}

} // namespace ZeloSdpLine
