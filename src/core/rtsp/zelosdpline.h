#ifndef ZELOSDPLINE_H
#define ZELOSDPLINE_H

#include <QString>
#include <QStringList>

// The line grammar shared by the session level and the media sections of a
// session description (RFC 4566): how the text breaks into lines and how an
// attribute line is recognised.
namespace ZeloSdpLine {

// The lines of a text, split at CR LF, LF CR, CR or LF, empty lines dropped.
QStringList splitLines(const QString& text);

// When `line` is the attribute "a=<name>:<value>" (name compared without
// regard to case), sets `value` to the trimmed value and returns true.
bool attribute(const QString& line, const QString& name, QString& value);

} // namespace ZeloSdpLine

#endif // ZELOSDPLINE_H
