/*
 * Converts the recorder and layout entries of a session store between their plain text lines and
 * the Recorder and Layout structs. Each parser first splits its line with tokens(), capped just
 * past the most tokens it accepts. It then checks fixed marker tokens and numbers by position and
 * returns false at the first mismatch, which can leave out partly filled. Titles pass through
 * encodeTitle and decodeTitle, and no user title can be written as the fixed tab's token.
 */
#include "common/sessionentries.h"

#include <QStringList>
#include <QUrl>

namespace SessionEntries {

QStringList tokens(const QString& text, int maxTokens)
{
    QStringList out;
    const int n = text.size();
    int i = 0;
    // Stops once maxTokens + 1 tokens are held: with maxTokens 6, an eight-field line gives seven,
    // which the caller refuses as too many.
    while (i < n && out.size() <= maxTokens) {
        while (i < n && text.at(i) == QLatin1Char(' '))
            ++i;
        const int start = i;
        while (i < n && text.at(i) != QLatin1Char(' '))
            ++i;
        if (i > start)
            out.append(text.mid(start, i - start));
    }
    return out;
}

QString recorderLine(const Recorder& r)
{
    return QStringList{QString::number(r.id), r.ip, r.port, r.user, r.password,
                       QString(r.name).replace(QLatin1Char(' '), QLatin1String("%20"))}
        .join(QLatin1Char(' '));
}

bool parseRecorderLine(const QString& line, Recorder& out)
{
    const QStringList parts = tokens(line, 6);
    if (parts.size() != 6)
        return false;
    bool numeric = false;
    out.id = parts[0].toInt(&numeric);
    if (!numeric)
        out.id = -1;
    out.ip = parts[1];
    out.port = parts[2];
    out.user = parts[3];
    out.password = parts[4];
    out.name = QString(parts[5]).replace(QLatin1String("%20"), QLatin1String(" "));
    return true;
}

QString fixedTabToken()
{
    return QStringLiteral("Create%20New%20Layout");
}

QString encodeTitle(const QString& title)
{
    if (title.isEmpty())
        return QStringLiteral("%");
    QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(title));
    // Percent encoding turns the title "Create New Layout" into exactly the fixed tab's token;
    // writing its first letter as %43 keeps it decoding to the same title without matching that
    // token.
    if (encoded == fixedTabToken())
        encoded = QStringLiteral("%43") + encoded.mid(1);   // 'C'
    return encoded;
}

QString decodeTitle(const QString& token, bool percentTitles)
{
    if (!percentTitles)
        return QString(token).replace(QLatin1String("%20"), QLatin1String(" "));
    if (token == QLatin1String("%"))
        return QString();
    return QUrl::fromPercentEncoding(token.toLatin1());
}

bool parseLayoutEntry(const QString& plain, bool percentTitles, Layout& out)
{
    const QStringList t = tokens(plain, MaxLayoutTokens);
    if (t.size() > MaxLayoutTokens)
        return false;
    if (t.size() < 5 || t[1] != QLatin1String(".i") || t[3] != QLatin1String(".c"))
        return false;
    bool okIndex = false, okCurrent = false;
    out.index = t[2].toInt(&okIndex);
    const int current = t[4].toInt(&okCurrent);
    if (!okIndex || !okCurrent)
        return false;
    out.current = current != 0;
    // The fixed tab needs only the first five tokens; out.title and the tile fields keep whatever
    // they held before.
    if (t[0] == fixedTabToken()) {
        out.fixedTab = true;
        return true;
    }
    out.fixedTab = false;
    if (t.size() < 12 || t[5] != QLatin1String(".d") || t[7] != QLatin1String(".ni")
        || t[9] != QLatin1String(".nb") || t[11] != QLatin1String(".t"))
        return false;
    bool okCount = false, okNames = false;
    out.tiles = t[8].toInt(&okCount);
    out.names = t[10].toInt(&okNames);
    // Tile i's camera sits at index 13 + 2*i, so two tiles need 16 tokens (indices up to 15),
    // which the size check guarantees before the loop reads them.
    if (!okCount || !okNames || out.tiles < 1 || out.tiles > MaxStoredTiles || t.size() < 12 + 2 * out.tiles)
        return false;
    out.cameras.clear();
    for (int i = 0; i < out.tiles; ++i) {
        bool ok = false;
        out.cameras.append(t[13 + 2 * i].toInt(&ok));
        if (!ok)
            return false;
    }
    out.title = decodeTitle(t[0], percentTitles);
    return true;
}

} // namespace SessionEntries
