#ifndef SIMPLECRYPT_H
#define SIMPLECRYPT_H

#include <QByteArray>
#include <QString>
#include <QVector>
#include <QtGlobal>

/*
 * SimpleCrypt: a small keyed cipher for storing single values (session file
 * entries, default configuration) as Base64 text.
 *
 * It is a repeating-key XOR chain with an optional integrity field, meant to
 * keep values from being read or edited casually, not a standard cipher.
 *
 * Cipher text layout (the string form is its Base64 text):
 *   [0]     version, always 3
 *   [1]     flags: 0x01 data is qCompress'd, 0x02 a CRC-16 field follows,
 *           0x04 a SHA-1 field follows; other bits are ignored
 *   [2..]   chained part: random byte, integrity field (2, 20 or 0 bytes),
 *           data; enciphered as c[p] = m[p] ^ keyParts[p % 8] ^ c[p - 1],
 *           with c[-1] = 0
 *
 * Every call sets lastErrorCode(); the empty results of failures can only be
 * told from an empty value through it. One thread at a time per object.
 */
class SimpleCrypt
{
public:
    enum CompressionMode {
        CompressWhenSmaller = 0,
        CompressAlways = 1,
        CompressNever = 2
    };
    enum IntegrityProtectionMode {
        IntegrityNone = 0,
        IntegrityChecksum16 = 1,
        IntegritySha1 = 2
    };
    enum Error {
        CryptNoError = 0,
        CryptNoKey = 1,
        CryptBadVersion = 2,
        CryptIntegrityFailed = 3
    };

    enum : quint8 {
        CryptVersion = 3
    };
    enum CryptFlag : quint8 {
        CryptFlagNone = 0x00,
        CryptFlagCompression = 0x01,
        CryptFlagChecksum = 0x02,
        CryptFlagHash = 0x04
    };

    // Refuse to decompress stored data announcing more than this many bytes;
    // decompression never produces (nor allocates) more than announced.
    static constexpr quint32 MaxUncompressedSize = 64u * 1024u * 1024u;

    // No key: both directions fail with CryptNoKey until setKey() is called.
    SimpleCrypt();
    explicit SimpleCrypt(quint64 key);
    virtual ~SimpleCrypt() = default;
    SimpleCrypt(const SimpleCrypt &) = default;
    SimpleCrypt &operator=(const SimpleCrypt &) = default;
    SimpleCrypt(SimpleCrypt &&) = default;
    SimpleCrypt &operator=(SimpleCrypt &&) = default;

    // Any value is a valid key, 0 included (eight zero key bytes).
    void setKey(quint64 key);

    void setCompressionPolicy(int mode) { m_compressionPolicy = mode; }
    int compressionPolicy() const { return m_compressionPolicy; }

    void setIntegrityCheck(int mode) { m_integrityCheck = mode; }
    int integrityCheck() const { return m_integrityCheck; }

    int lastErrorCode() const { return m_lastErrorCode; }

    // The largest value decryption gives back (after decompression); a
    // longer one fails with CryptIntegrityFailed and nothing larger is ever
    // allocated for it. MaxUncompressedSize unless set (at most that).
    void setMaxPlainSize(quint32 bytes) { m_maxPlainSize = qMin(bytes, quint32(MaxUncompressedSize)); }

    // UTF-8 of the text, enciphered, as Base64 (Latin-1) text.
    QString encryptToString(const QString &plaintext);
    // Base64 text back to the value; an empty string on any failure.
    QString decryptToString(const QString &cyphertext);

    QByteArray encryptToByteArray(const QByteArray &plaintext);
    QByteArray decryptToByteArray(const QByteArray &cyphertext);

protected:
    // The first byte of the chained part. Tests override this to get
    // reproducible cipher texts.
    virtual quint8 randomByte();

private:
    QByteArray uncompressStored(const QByteArray &stored, bool *ok);

    quint64 m_key = 0;
    QVector<quint8> m_keyParts;
    int m_compressionPolicy = CompressWhenSmaller;
    int m_integrityCheck = IntegrityChecksum16;
    int m_lastErrorCode = CryptNoError;
    quint32 m_maxPlainSize = MaxUncompressedSize;
};

#endif // SIMPLECRYPT_H
