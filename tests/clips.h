#ifndef TESTCLIPS_H
#define TESTCLIPS_H

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

// Media clips of tests/data and plain helpers around them, shared by the
// suites that feed video through the viewer's streams and decoders.
namespace TestClips {

// The bytes of tests/data/<name>: from the folder in the environment
// variable ZELO_TEST_DATA when set (ctest sets it), else from the source
// tree. Empty, with a warning, when the file cannot be read.
QByteArray readData(const QString& name);

// The NAL units of an Annex-B byte stream, each with its start code
// (00 00 00 01 or 00 00 01, as it appears in the stream). Bytes before the
// first start code are skipped.
QList<QByteArray> splitAnnexB(const QByteArray& annexB);

// NAL type (0..31) of a unit as returned by splitAnnexB; -1 when it has no
// header byte.
int nalType(const QByteArray& unit);

// The access units of an Annex-B stream, one entry per coded picture: the
// parameter sets, SEI and delimiters in front of a picture belong to it,
// as a recorder sends them in one frame. Each entry is the concatenation of
// its NAL units with their start codes.
QList<QByteArray> accessUnits(const QByteArray& annexB);

// Every picture of an Annex-B stream decoded with libavcodec on its own
// (parser, decoder, drained at the end) and converted to RGB888 with a
// bilinear libswscale context.
QList<QImage> referenceDecode(const QByteArray& annexB);

} // namespace TestClips

#endif // TESTCLIPS_H
