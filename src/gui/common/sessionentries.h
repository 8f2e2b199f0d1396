#ifndef SESSIONENTRIES_H
#define SESSIONENTRIES_H

#include <QList>
#include <QString>
#include <QStringList>

// The plain text of the recorder and layout entries of a session (before
// encipherment): writing and checked reading. Pure functions, any thread.
namespace SessionEntries {

// Bounds of what a session store may hold; anything past them is refused as
// damaged. A store written by the program stays far below each.
constexpr qint64 MaxStoreBytes = 16 * 1024 * 1024;   // the whole file
constexpr int MaxValueBytes = 1024 * 1024;           // one deciphered value
// Recorders a session may hold: each one keeps a connection and a thread of
// its own.
constexpr int MaxRecorders = 1000;
constexpr int MaxStoredTabs = 1000;

// What restoring the entries of a store had to leave out; a store read
// whole has none. Each part of the session reports its own, and the one who
// loads the store tells the user once.
struct Losses {
    bool damaged = false;        // entries, counts or keys that do not read
    bool recordersCut = false;   // more recorders than MaxRecorders
    bool any() const { return damaged || recordersCut; }
    Losses& operator|=(const Losses& o)
    {
        damaged = damaged || o.damaged;
        recordersCut = recordersCut || o.recordersCut;
        return *this;
    }
};

// The blank-separated tokens of `text`, empty ones dropped, at most
// `maxTokens` + 1 of them: a text with more stops there (`text` is not split
// further), so the caller can refuse it at the cost of its bound.
QStringList tokens(const QString& text, int maxTokens);

// "<id> <address> <port> <user> <password> <name with blanks as %20>"
struct Recorder {
    int id = -1;
    QString ip, port, user, password, name;
};
QString recorderLine(const Recorder& r);
// False unless the line has exactly six fields (a longer line is not split
// past its seventh); `id` is -1 when the first field is not a number.
bool parseRecorderLine(const QString& line, Recorder& out);

// "<title> .i <index> .c <0|1> [.d <dim> .ni <tiles> .nb <0|1> .t <tile> <camera> ...]"
constexpr int MaxStoredTiles = 100;   // the largest grid ever written is 10x10
struct Layout {
    QString title;
    bool fixedTab = false;   // the "Create New Layout" tab
    int index = -1;
    bool current = false;
    int tiles = 0;
    int names = 0;
    QList<int> cameras;   // stored form of each tile's CameraKey, -1 for an empty tile
};
// Titles are percent-encoded; the empty title is "%", and a user title equal
// to the fixed tab's is written so that it does not read as that tab.
QString encodeTitle(const QString& title);
// `percentTitles`: the file was written with percent-encoded titles; older
// files carry blanks as "%20" only.
QString decodeTitle(const QString& token, bool percentTitles);
QString fixedTabToken();
// False for a damaged entry (missing or misplaced markers, words for
// numbers, too few tokens for its tiles, more than MaxStoredTiles tiles or
// MaxLayoutTokens tokens).
constexpr int MaxLayoutTokens = 12 + 2 * MaxStoredTiles;
bool parseLayoutEntry(const QString& plain, bool percentTitles, Layout& out);

} // namespace SessionEntries

#endif // SESSIONENTRIES_H
