#include "common/simplecrypt.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QIODevice>
#include <QRandomGenerator>
#include <QtDebug>

#include <zlib.h>

namespace {

constexpr int KeyPartCount = 8;
constexpr int ChecksumSize = 2;
constexpr int Sha1Size = 20;
// qCompress output starts with the uncompressed size as big-endian quint32.
constexpr int CompressedSizeHeader = 4;
// Version, flags and the random byte: nothing shorter was ever written.
constexpr int MinCypherSize = 3;

quint16 checksum16(const QByteArray &data)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return qChecksum(QByteArrayView(data), Qt::ChecksumIso3309);   // Qt 6 takes a view
#else
    return qChecksum(data.constData(), uint(data.size()), Qt::ChecksumIso3309);
#endif
}

} // namespace

SimpleCrypt::SimpleCrypt() = default;

SimpleCrypt::SimpleCrypt(quint64 key)
{
    setKey(key);
}

void SimpleCrypt::setKey(quint64 key)
{
    m_key = key;
    m_keyParts.clear();
    m_keyParts.reserve(KeyPartCount);
    for (int i = 0; i < KeyPartCount; ++i)
        m_keyParts.append(quint8((key >> (8 * i)) & 0xff));
}

quint8 SimpleCrypt::randomByte()
{
    return quint8(QRandomGenerator::global()->bounded(256u));
}

QString SimpleCrypt::encryptToString(const QString &plaintext)
{
    const QByteArray cypher = encryptToByteArray(plaintext.toUtf8());
    return QString::fromLatin1(cypher.toBase64());
}

QString SimpleCrypt::decryptToString(const QString &cyphertext)
{
    const QByteArray cypher = QByteArray::fromBase64(cyphertext.toLatin1());
    const QByteArray plain = decryptToByteArray(cypher);
    if (m_lastErrorCode != CryptNoError)
        return QString();
    return QString::fromUtf8(plain);
}

QByteArray SimpleCrypt::encryptToByteArray(const QByteArray &plaintext)
{
    if (m_keyParts.isEmpty()) {
        qWarning("No key set.");
        m_lastErrorCode = CryptNoKey;
        return QByteArray();
    }

    quint8 flags = CryptFlagNone;
    QByteArray data = plaintext;
    if (m_compressionPolicy == CompressAlways) {
        data = qCompress(data, 9);
        flags |= CryptFlagCompression;
    } else if (m_compressionPolicy == CompressWhenSmaller) {
        const QByteArray compressed = qCompress(data, 9);
        if (compressed.size() < data.size()) {
            data = compressed;
            flags |= CryptFlagCompression;
        }
    }

    // The integrity field covers the data as stored, i.e. after compression.
    QByteArray integrity;
    if (m_integrityCheck == IntegrityChecksum16) {
        QDataStream stream(&integrity, QIODevice::WriteOnly);
        stream << qint16(checksum16(data));
        flags |= CryptFlagChecksum;
    } else if (m_integrityCheck == IntegritySha1) {
        integrity = QCryptographicHash::hash(data, QCryptographicHash::Sha1);
        flags |= CryptFlagHash;
    }

    QByteArray chained;
    chained.reserve(1 + integrity.size() + data.size());
    chained.append(char(randomByte()));
    chained.append(integrity);
    chained.append(data);

    QByteArray result;
    result.reserve(2 + chained.size());
    result.append(char(CryptVersion));
    result.append(char(flags));

    quint8 previous = 0;
    for (int p = 0; p < chained.size(); ++p) {
        const quint8 c = quint8(chained.at(p)) ^ m_keyParts.at(p % KeyPartCount) ^ previous;
        result.append(char(c));
        previous = c;
    }

    m_lastErrorCode = CryptNoError;
    return result;
}

QByteArray SimpleCrypt::decryptToByteArray(const QByteArray &cyphertext)
{
    if (m_keyParts.isEmpty()) {
        qWarning("No key set.");
        m_lastErrorCode = CryptNoKey;
        return QByteArray();
    }

    // Anything shorter than version, flags and random byte was not written by
    // us (and would leave nothing to read the flags from), so it counts as
    // "not a cypher text" just like a wrong version byte.
    if (cyphertext.size() < MinCypherSize || quint8(cyphertext.at(0)) != CryptVersion) {
        m_lastErrorCode = CryptBadVersion;
        qWarning("Invalid version or not a cyphertext.");
        return QByteArray();
    }

    const quint8 flags = quint8(cyphertext.at(1));
    const char *cypher = cyphertext.constData() + 2;
    const int chainedSize = cyphertext.size() - 2;

    // Undo the chain; previous holds the cipher byte before position p.
    QByteArray plain(chainedSize, Qt::Uninitialized);
    char *out = plain.data();
    quint8 previous = 0;
    for (int p = 0; p < chainedSize; ++p) {
        const quint8 c = quint8(cypher[p]);
        out[p] = char(c ^ previous ^ m_keyParts.at(p % KeyPartCount));
        previous = c;
    }

    int pos = 1; // skip the random byte
    QByteArray data;
    if (flags & CryptFlagChecksum) {
        if (chainedSize - pos < ChecksumSize) {
            m_lastErrorCode = CryptIntegrityFailed;
            return QByteArray();
        }
        QDataStream stream(plain.mid(pos, ChecksumSize));
        qint16 stored = 0;
        stream >> stored;
        pos += ChecksumSize;
        data = plain.mid(pos);
        if (quint16(stored) != checksum16(data)) {
            m_lastErrorCode = CryptIntegrityFailed;
            return QByteArray();
        }
    } else if (flags & CryptFlagHash) {
        if (chainedSize - pos < Sha1Size) {
            m_lastErrorCode = CryptIntegrityFailed;
            return QByteArray();
        }
        const QByteArray stored = plain.mid(pos, Sha1Size);
        pos += Sha1Size;
        data = plain.mid(pos);
        if (stored != QCryptographicHash::hash(data, QCryptographicHash::Sha1)) {
            m_lastErrorCode = CryptIntegrityFailed;
            return QByteArray();
        }
    } else {
        data = plain.mid(pos);
    }

    if (flags & CryptFlagCompression) {
        bool ok = false;
        data = uncompressStored(data, &ok);
        if (!ok) {
            m_lastErrorCode = CryptIntegrityFailed;
            return QByteArray();
        }
    } else if (quint32(data.size()) > m_maxPlainSize) {
        m_lastErrorCode = CryptIntegrityFailed;
        return QByteArray();
    }

    m_lastErrorCode = CryptNoError;
    return data;
}

// Decompresses data stored with flag 0x01. Data that does not decompress is
// damaged, so *ok is false and the caller reports CryptIntegrityFailed. With
// an integrity field that has already been checked this only happens for
// crafted input; without one it is the only check there is.
//
// The output buffer is the announced size (itself bounded by setMaxPlainSize)
// and never grows: a stream that would inflate past it is stopped there, so
// a small value claiming a small size cannot make us allocate or spend time
// on the gigabytes it might inflate to.
QByteArray SimpleCrypt::uncompressStored(const QByteArray &stored, bool *ok)
{
    *ok = false;
    if (stored.size() < CompressedSizeHeader)
        return QByteArray();

    const auto *bytes = reinterpret_cast<const uchar *>(stored.constData());
    const quint32 announced = (quint32(bytes[0]) << 24) | (quint32(bytes[1]) << 16)
                              | (quint32(bytes[2]) << 8) | quint32(bytes[3]);
    if (announced > m_maxPlainSize)
        return QByteArray();

    // qCompress writes empty data as the bare header of four zero bytes.
    if (announced == 0) {
        *ok = stored.size() == CompressedSizeHeader;
        return QByteArray();
    }

    QByteArray result(int(announced), Qt::Uninitialized);
    z_stream stream{};
    stream.next_in = const_cast<Bytef *>(bytes + CompressedSizeHeader);
    stream.avail_in = uInt(stored.size() - CompressedSizeHeader);
    stream.next_out = reinterpret_cast<Bytef *>(result.data());
    stream.avail_out = uInt(announced);
    if (inflateInit(&stream) != Z_OK)
        return QByteArray();
    // All input and the whole bounded output are given at once: the stream
    // either ends within the buffer (Z_STREAM_END), or stops with the buffer
    // full or the input used up (Z_BUF_ERROR / Z_OK), or is damaged.
    const int status = inflate(&stream, Z_FINISH);
    const uLong written = stream.total_out;
    const uInt leftOver = stream.avail_in;
    inflateEnd(&stream);

    // qCompress records the exact size and nothing follows its stream, so
    // anything else (a shorter or longer stream, trailing bytes) is damage.
    if (status != Z_STREAM_END || written != announced || leftOver != 0)
        return QByteArray();

    *ok = true;
    return result;
}
