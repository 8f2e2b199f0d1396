/*
 * Tests SimpleCrypt's cipher text layout, round trips and error reporting with QtTest. PinnedCrypt
 * fixes the random first byte so that fixed vectors and an independently written chain,
 * referenceCipher, can be compared byte for byte. The other helpers build expected cipher texts
 * from their parts: a version byte, a flags byte, then the chained bytes of the random byte, the
 * integrity field (CRC-16 or SHA-1) and the stored data. bigEndian32 and zerosStream hand-build
 * compressed payloads, while peakResidentKiB and resetPeakResident read Linux /proc to bound
 * memory use. The error tests cover no key, a bad version, wrong keys, bit flips, truncation,
 * damaged compressed data and the reader's plain size bound.
 */
#include "common/simplecrypt.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSet>
#include <QtTest>

#include <zlib.h>

namespace {

constexpr quint64 TestKey = Q_UINT64_C(0x0123456789ABCDEF);
// Both texts must match the library's warnings exactly, because QTest::ignoreMessage compares the
// whole message and fails the test when an announced warning never arrives.
const char *const BadVersionWarning = "Invalid version or not a cyphertext.";
const char *const NoKeyWarning = "No key set.";

// A cipher whose random first byte is fixed, so cipher texts are reproducible.
class PinnedCrypt : public SimpleCrypt
{
public:
    // The setters run after the base constructor, so they replace whatever defaults SimpleCrypt
    // gives a keyed object.
    PinnedCrypt(quint64 key, quint8 random, int compression, int integrity)
        : SimpleCrypt(key), m_random(random)
    {
        setCompressionPolicy(compression);
        setIntegrityCheck(integrity);
    }

protected:
    // Every encryption by this object chains m_random as its first byte, so equal inputs give
    // equal cipher texts; decryption reads that byte back from the data instead.
    quint8 randomByte() override { return m_random; }

private:
    quint8 m_random;
};

// The application's settings for every cipher object it makes.
SimpleCrypt callerCrypt(quint64 key)
{
    // Returned by value, so writer and reader in a test are separate objects with the same
    // settings: no compression and a 20-byte SHA-1 field.
    SimpleCrypt crypt(key);
    crypt.setCompressionPolicy(SimpleCrypt::CompressNever);
    crypt.setIntegrityCheck(SimpleCrypt::IntegritySha1);
    return crypt;
}

// The layout simplecrypt.h describes, written out independently: version,
// flags, then c[p] = m[p] ^ (byte p % 8 of the key, lowest first) ^ c[p - 1].
QByteArray referenceCipher(quint64 key, quint8 flags, const QByteArray &chainedPlain)
{
    QByteArray out;
    out.append(char(3));
    out.append(char(flags));
    // Starting the chain at zero makes c[0] = m[0] ^ key byte 0, with nothing earlier mixed in.
    quint8 previous = 0;
    for (int p = 0; p < chainedPlain.size(); ++p) {
        // With TestKey, position 0 uses 0xEF and position 7 uses 0x01; position 8 wraps back to
        // 0xEF, which is why callers pass data longer than eight bytes.
        const quint8 keyByte = quint8(key >> (8 * (p % 8)));
        const quint8 c = quint8(chainedPlain.at(p)) ^ keyByte ^ previous;
        out.append(char(c));
        previous = c;
    }
    return out;
}

QByteArray crc16Field(const QByteArray &data)
{
    // CRC-16 of ISO 3309 (X.25), bit by bit.
    quint16 crc = 0xffff;
    // The register shifts right, the reflected form, starting from 0xffff.
    for (const char c : data) {
        crc ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0x8408) : quint16(crc >> 1);
    }
    // The final complement is part of the checksum, and the two bytes are stored high byte first.
    crc = ~crc;
    QByteArray field;
    field.append(char(crc >> 8));
    field.append(char(crc & 0xff));
    return field;
}

QByteArray sha1Field(const QByteArray &data)
{
    // The raw 20-byte digest, not hex, as it sits in the cipher text.
    return QCryptographicHash::hash(data, QCryptographicHash::Sha1);
}

// Builds the 4-byte size header that qCompress puts in front of its zlib stream; for example 16
// becomes 00 00 00 10.
QByteArray bigEndian32(quint32 v)
{
    QByteArray out;
    for (int shift = 24; shift >= 0; shift -= 8)
        out.append(char((v >> shift) & 0xff));
    return out;
}

// A zlib stream of `megabytes` MiB of zeros, made a chunk at a time so that
// nothing that large is ever held here.
QByteArray zerosStream(int megabytes)
{
    // One 1 MiB block of zeros is reused as input for every round.
    const QByteArray chunk(1 << 20, '\0');
    QByteArray out;
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    z_stream stream{};
    // An empty result on a failed init makes the caller's size check fail.
    if (deflateInit(&stream, 9) != Z_OK)
        return QByteArray();
    for (int i = 0; i < megabytes; ++i) {
        // Only the final block is deflated with Z_FINISH, so the output is one complete stream.
        const bool last = i == megabytes - 1;
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(chunk.constData()));
        stream.avail_in = uInt(chunk.size());
        // Output is drained in 64 KiB pieces; a full buffer means deflate may have more to give,
        // so the loop repeats until some space is left unused.
        do {
            stream.next_out = reinterpret_cast<Bytef *>(buffer.data());
            stream.avail_out = uInt(buffer.size());
            deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
            out.append(buffer.constData(), buffer.size() - int(stream.avail_out));
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return out;
}

// The peak resident size of this process in KiB since the last reset.
qint64 peakResidentKiB()
{
    // Linux only; anywhere else this returns -1.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

bool resetPeakResident()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    // On Linux, writing "5" to clear_refs resets the peak resident size, so the next reading
    // covers only what follows; false means the reset could not be made.
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

} // namespace

// Each slot with a _data partner runs once per row that the partner adds.
class TestSimpleCrypt : public QObject
{
    Q_OBJECT

private slots:
    void literalVectors_data();
    void literalVectors();
    void literalBase64Vectors();
    void compressedLiteralVectorDecrypts();
    void chainMatchesReference_data();
    void chainMatchesReference();

    void roundTripWithCallerSettings_data();
    void roundTripWithCallerSettings();
    void randomByteVariesCipherText();
    void defaultObjectFlags_data();
    void defaultObjectFlags();

    void wrongKeyFails_data();
    void wrongKeyFails();
    void badVersion_data();
    void badVersion();
    void everyBitFlipIsDetected_data();
    void everyBitFlipIsDetected();
    void noKeyRefusesBothWays();
    void zeroKeyIsAValidKey();
    void damagedCompressedData_data();
    void damagedCompressedData();
    void inflationStopsAtTheAnnouncedSize();
    void truncatedCipherTexts();
    void plainSizeBound_data();
    void plainSizeBound();
    void garbageNeverCrashes_data();
    void garbageNeverCrashes();
};

// Derived once with an independent Python script (hashlib, zlib and a bitwise
// CRC-16/ISO 3309), key 0x0123456789ABCDEF.
void TestSimpleCrypt::literalVectors_data()
{
    QTest::addColumn<int>("compression");
    QTest::addColumn<int>("integrity");
    QTest::addColumn<int>("random");
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QByteArray>("cipherHex");

    QTest::newRow("sha1, 'Zelo'")
        << int(SimpleCrypt::CompressNever) << int(SimpleCrypt::IntegritySha1) << 0x5a
        << QByteArray("Zelo") << QByteArray("0304b5b9781230b08084d4463cdce1b81a08cff85aa1908fc9a424");
    QTest::newRow("sha1, empty")
        << int(SimpleCrypt::CompressNever) << int(SimpleCrypt::IntegritySha1) << 0x00
        << QByteArray() << QByteArray("0304eff86a40c9d29ad032cd33058d5d1e07781a69e789");
    // CompressWhenSmaller keeps a 4-byte value uncompressed.
    QTest::newRow("crc16, 'Zelo'")
        << int(SimpleCrypt::CompressWhenSmaller) << int(SimpleCrypt::IntegrityChecksum16) << 0xa5
        << QByteArray("Zelo") << QByteArray("03024a1920f3f1d894");
    QTest::newRow("no integrity, 'Zelo'")
        << int(SimpleCrypt::CompressNever) << int(SimpleCrypt::IntegrityNone) << 0x01
        << QByteArray("Zelo") << QByteArray("0300ee79b7525a");
}

void TestSimpleCrypt::literalVectors()
{
    QFETCH(int, compression);
    QFETCH(int, integrity);
    QFETCH(int, random);
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, cipherHex);

    // A fixed random byte makes the whole cipher text reproducible, so it is compared as hex
    // against the stored vector.
    PinnedCrypt crypt(TestKey, quint8(random), compression, integrity);
    QCOMPARE(crypt.encryptToByteArray(plain).toHex(), cipherHex);
    QCOMPARE(crypt.lastErrorCode(), int(SimpleCrypt::CryptNoError));

    // Decryption must not depend on the random byte of the decrypting object.
    PinnedCrypt other(TestKey, quint8(random + 1), compression, integrity);
    QCOMPARE(other.decryptToByteArray(QByteArray::fromHex(cipherHex)), plain);
    QCOMPARE(other.lastErrorCode(), int(SimpleCrypt::CryptNoError));
}

void TestSimpleCrypt::literalBase64Vectors()
{
    PinnedCrypt crypt(TestKey, 0x5a, SimpleCrypt::CompressNever, SimpleCrypt::IntegritySha1);
    // The Base64 form of the first literal vector.
    QCOMPARE(crypt.encryptToString(QStringLiteral("Zelo")),
             QStringLiteral("AwS1uXgSMLCAhNRGPNzhuBoIz/haoZCPyaQk"));
    QCOMPARE(crypt.decryptToString(QStringLiteral("AwS1uXgSMLCAhNRGPNzhuBoIz/haoZCPyaQk")),
             QStringLiteral("Zelo"));

    PinnedCrypt empty(TestKey, 0x00, SimpleCrypt::CompressNever, SimpleCrypt::IntegritySha1);
    const QString cipher = empty.encryptToString(QString());
    QCOMPARE(cipher, QStringLiteral("AwTv+GpAydKa0DLNMwWNXR4HeBpp54k="));
    // Version, flags, random byte and 20-byte SHA-1 make 23 bytes, which Base64 turns into ceil(23
    // / 3) * 4 = 32 characters.
    QCOMPARE(cipher.size(), 32);
}

void TestSimpleCrypt::compressedLiteralVectorDecrypts()
{
    // Flags 0x03: the 80 bytes "abab..." stored as qCompress form with CRC-16.
    SimpleCrypt crypt(TestKey);
    const QByteArray cipher =
        QByteArray::fromHex("0303dc3e129bfcb9cab38600e724e788afae932a9f6f");
    QCOMPARE(crypt.decryptToByteArray(cipher), QByteArray("ab").repeated(40));
    QCOMPARE(crypt.lastErrorCode(), int(SimpleCrypt::CryptNoError));
}

void TestSimpleCrypt::chainMatchesReference_data()
{
    QTest::addColumn<quint64>("key");
    QTest::addColumn<int>("integrity");
    QTest::addColumn<int>("random");

    // Values longer than the key exercise the key-byte order and wrap-around.
    QTest::newRow("sha1, test key") << TestKey << int(SimpleCrypt::IntegritySha1) << 0x00;
    QTest::newRow("crc16, test key") << TestKey << int(SimpleCrypt::IntegrityChecksum16) << 0xff;
    QTest::newRow("none, asymmetric key")
        << Q_UINT64_C(0x8000000000000001) << int(SimpleCrypt::IntegrityNone) << 0x7e;
    QTest::newRow("sha1, all-ones key")
        << Q_UINT64_C(0xFFFFFFFFFFFFFFFF) << int(SimpleCrypt::IntegritySha1) << 0x42;
    QTest::newRow("crc16, zero key") << Q_UINT64_C(0) << int(SimpleCrypt::IntegrityChecksum16) << 0x99;
}

void TestSimpleCrypt::chainMatchesReference()
{
    QFETCH(quint64, key);
    QFETCH(int, integrity);
    QFETCH(int, random);

    // The literal has embedded NUL, 0xff and 0x80 bytes; sizeof minus one keeps everything after
    // the NUL and drops only the terminator.
    static const char raw[] = "rtsp://10.0.0.7:554/stream1\x00\xff\x80 tail";
    const QByteArray data(raw, int(sizeof raw) - 1);
    QByteArray field;
    quint8 flags = 0;
    // Flag 0x04 marks a SHA-1 field and 0x02 a CRC-16 field; IntegrityNone leaves the field empty
    // and the flags zero.
    if (integrity == SimpleCrypt::IntegritySha1) {
        field = sha1Field(data);
        flags = 0x04;
    } else if (integrity == SimpleCrypt::IntegrityChecksum16) {
        field = crc16Field(data);
        flags = 0x02;
    }

    PinnedCrypt crypt(key, quint8(random), SimpleCrypt::CompressNever, integrity);
    // The chained part is the random byte, then the integrity field over the plain data, then the
    // data.
    const QByteArray expected = referenceCipher(key, flags, char(random) + field + data);
    QCOMPARE(crypt.encryptToByteArray(data).toHex(), expected.toHex());
    // Decrypting the reference text, not the object's own output, checks the reading direction
    // independently.
    QCOMPARE(crypt.decryptToByteArray(expected), data);
    QCOMPARE(crypt.lastErrorCode(), int(SimpleCrypt::CryptNoError));
}

void TestSimpleCrypt::roundTripWithCallerSettings_data()
{
    QTest::addColumn<QString>("value");

    QTest::newRow("empty") << QString();
    QTest::newRow("ascii") << QStringLiteral("admin:secret@192.168.1.64");
    QTest::newRow("non-ascii") << QString::fromUtf8("Küche – 東京 \xF0\x9F\x8E\xA5 ÆØÅ");
    QTest::newRow("long") << QStringLiteral("layout/").repeated(500);
}

void TestSimpleCrypt::roundTripWithCallerSettings()
{
    QFETCH(QString, value);

    SimpleCrypt crypt = callerCrypt(TestKey);
    const QString cipher = crypt.encryptToString(value);
    QCOMPARE(crypt.lastErrorCode(), int(SimpleCrypt::CryptNoError));

    const QByteArray bytes = QByteArray::fromBase64(cipher.toLatin1());
    // Version and flags (2), random byte (1), SHA-1 (20), then the UTF-8 bytes; for the "ascii"
    // row that is 2 + 1 + 20 + 25 = 48 bytes.
    QCOMPARE(bytes.size(), 2 + 1 + 20 + value.toUtf8().size());
    QCOMPARE(quint8(bytes.at(0)), quint8(3));
    // 0x04 alone means SHA-1 without compression, as callerCrypt asks.
    QCOMPARE(quint8(bytes.at(1)), quint8(0x04));

    SimpleCrypt reader = callerCrypt(TestKey);
    QCOMPARE(reader.decryptToString(cipher), value);
    QCOMPARE(reader.lastErrorCode(), int(SimpleCrypt::CryptNoError));
}

void TestSimpleCrypt::randomByteVariesCipherText()
{
    // With the real random source, 16 encryptions all alike has odds 256^-15.
    SimpleCrypt crypt = callerCrypt(TestKey);
    QSet<QString> seen;
    for (int i = 0; i < 16; ++i) {
        const QString cipher = crypt.encryptToString(QStringLiteral("same value"));
        QCOMPARE(crypt.decryptToString(cipher), QStringLiteral("same value"));
        seen.insert(cipher);
    }
    QVERIFY(seen.size() > 1);
}

void TestSimpleCrypt::defaultObjectFlags_data()
{
    QTest::addColumn<int>("compression");
    QTest::addColumn<int>("integrity");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("flags");

    // A QCOMPARE here fails the whole test function before any row runs if the defaults change.
    const int defaultCompression = SimpleCrypt().compressionPolicy();
    const int defaultIntegrity = SimpleCrypt().integrityCheck();
    QCOMPARE(defaultCompression, int(SimpleCrypt::CompressWhenSmaller));
    QCOMPARE(defaultIntegrity, int(SimpleCrypt::IntegrityChecksum16));

    QTest::newRow("default, short") << defaultCompression << defaultIntegrity
                                    << QByteArray("cam-01") << 0x02;
    // 1000 repeated bytes compress well, so CompressWhenSmaller sets 0x01 beside CRC-16's 0x02.
    QTest::newRow("default, compressible")
        << defaultCompression << defaultIntegrity << QByteArray(1000, 'a') << 0x03;
    // Compressed empty data is the bare 4-byte size header.
    QTest::newRow("always, empty") << int(SimpleCrypt::CompressAlways) << defaultIntegrity
                                   << QByteArray() << 0x03;
    // 0x05 is compression plus SHA-1; under CompressAlways even one byte is stored compressed.
    QTest::newRow("always, sha1") << int(SimpleCrypt::CompressAlways)
                                  << int(SimpleCrypt::IntegritySha1) << QByteArray("x") << 0x05;
    QTest::newRow("always, none") << int(SimpleCrypt::CompressAlways)
                                  << int(SimpleCrypt::IntegrityNone) << QByteArray(300, 'z') << 0x01;
}

void TestSimpleCrypt::defaultObjectFlags()
{
    QFETCH(int, compression);
    QFETCH(int, integrity);
    QFETCH(QByteArray, value);
    QFETCH(int, flags);

    SimpleCrypt crypt;
    crypt.setKey(TestKey);
    crypt.setCompressionPolicy(compression);
    crypt.setIntegrityCheck(integrity);
    const QByteArray cipher = crypt.encryptToByteArray(value);
    QCOMPARE(int(quint8(cipher.at(1))), flags);
    // Only large compressed values are required to come out smaller than the input.
    if (flags & 0x01 && value.size() > 100)
        QVERIFY(cipher.size() < value.size());

    // The callers' objects read these too: the flags, not the settings, decide.
    SimpleCrypt reader = callerCrypt(TestKey);
    // The reader is set to no compression and SHA-1, yet it reads every combination above.
    QCOMPARE(reader.decryptToByteArray(cipher), value);
    QCOMPARE(reader.lastErrorCode(), int(SimpleCrypt::CryptNoError));
}

void TestSimpleCrypt::wrongKeyFails_data()
{
    QTest::addColumn<int>("integrity");
    QTest::newRow("sha1") << int(SimpleCrypt::IntegritySha1);
    QTest::newRow("crc16") << int(SimpleCrypt::IntegrityChecksum16);
}

void TestSimpleCrypt::wrongKeyFails()
{
    QFETCH(int, integrity);

    PinnedCrypt writer(TestKey, 0x10, SimpleCrypt::CompressNever, integrity);
    const QString cipher = writer.encryptToString(QStringLiteral("password=hunter2"));

    // Keys differing in the lowest byte only, and in the highest only.
    for (quint64 key : {TestKey ^ 1, TestKey ^ (Q_UINT64_C(1) << 63), Q_UINT64_C(0)}) {
        PinnedCrypt reader(key, 0x10, SimpleCrypt::CompressNever, integrity);
        const QString plain = reader.decryptToString(cipher);
        QVERIFY(plain.isEmpty());
        QCOMPARE(reader.lastErrorCode(), int(SimpleCrypt::CryptIntegrityFailed));
    }
}

void TestSimpleCrypt::badVersion_data()
{
    QTest::addColumn<QString>("cipher");

    // The first literal vector; only its version byte is changed for the rows below.
    const QByteArray good = QByteArray::fromHex("0304b5b9781230b08084d4463cdce1b81a08cff85aa1908fc9a424");
    QByteArray v2 = good;
    v2[0] = 2;
    QByteArray v0 = good;
    v0[0] = 0;

    QTest::newRow("empty") << QString();
    QTest::newRow("not base64") << QStringLiteral("this is not base64 !!!");
    QTest::newRow("non-latin1 text") << QString::fromUtf8("東京");
    QTest::newRow("version 2") << QString::fromLatin1(v2.toBase64());
    QTest::newRow("version 0") << QString::fromLatin1(v0.toBase64());
    // Version byte present but no flags or no random byte: never written by us.
    QTest::newRow("only version") << QString::fromLatin1(QByteArray("\x03").toBase64());
    QTest::newRow("version and flags") << QString::fromLatin1(QByteArray("\x03\x04").toBase64());
}

void TestSimpleCrypt::badVersion()
{
    QFETCH(QString, cipher);

    SimpleCrypt crypt = callerCrypt(TestKey);
    // Announces exactly one warning per row; a row that fails without warning fails the test.
    QTest::ignoreMessage(QtWarningMsg, BadVersionWarning);
    QVERIFY(crypt.decryptToString(cipher).isEmpty());
    QCOMPARE(crypt.lastErrorCode(), int(SimpleCrypt::CryptBadVersion));
}

void TestSimpleCrypt::everyBitFlipIsDetected_data()
{
    QTest::addColumn<int>("integrity");
    QTest::newRow("sha1") << int(SimpleCrypt::IntegritySha1);
    QTest::newRow("crc16") << int(SimpleCrypt::IntegrityChecksum16);
}

void TestSimpleCrypt::everyBitFlipIsDetected()
{
    QFETCH(int, integrity);

    PinnedCrypt crypt(TestKey, 0x3c, SimpleCrypt::CompressNever, integrity);
    const QByteArray cipher = crypt.encryptToByteArray("cam7");
    // Bytes 0 and 1, the version and flags, are left out; every later byte and bit is flipped. For
    // "cam7" that is 25 bytes (200 flips) with SHA-1 and 7 bytes (56 flips) with CRC-16.
    for (int byte = 2; byte < cipher.size(); ++byte) {
        for (int bit = 0; bit < 8; ++bit) {
            QByteArray damaged = cipher;
            damaged[byte] = char(damaged.at(byte) ^ (1 << bit));
            const QByteArray plain = crypt.decryptToByteArray(damaged);
            // A flip counts as caught only if both the error code and an empty result show it.
            if (crypt.lastErrorCode() != SimpleCrypt::CryptIntegrityFailed || !plain.isEmpty())
                QFAIL(qPrintable(QStringLiteral("flip at byte %1 bit %2 not detected").arg(byte).arg(bit)));
        }
    }
    // The untouched cipher text still decrypts after all the failures.
    QCOMPARE(crypt.decryptToByteArray(cipher), QByteArray("cam7"));
    // All the failed calls before this one leave the object fully usable.
    QCOMPARE(crypt.lastErrorCode(), int(SimpleCrypt::CryptNoError));
}

void TestSimpleCrypt::noKeyRefusesBothWays()
{
    // No key is ever set on this object.
    SimpleCrypt crypt;
    crypt.setCompressionPolicy(SimpleCrypt::CompressNever);
    crypt.setIntegrityCheck(SimpleCrypt::IntegritySha1);

    QTest::ignoreMessage(QtWarningMsg, NoKeyWarning);
    QVERIFY(crypt.encryptToString(QStringLiteral("value")).isEmpty());
    QCOMPARE(crypt.lastErrorCode(), int(SimpleCrypt::CryptNoKey));

    // A valid cipher text is refused too, before its version is looked at.
    QTest::ignoreMessage(QtWarningMsg, NoKeyWarning);
    QVERIFY(crypt.decryptToString(QStringLiteral("AwS1uXgSMLCAhNRGPNzhuBoIz/haoZCPyaQk")).isEmpty());
    QCOMPARE(crypt.lastErrorCode(), int(SimpleCrypt::CryptNoKey));

    QTest::ignoreMessage(QtWarningMsg, NoKeyWarning);
    QVERIFY(crypt.encryptToByteArray("value").isEmpty());
    QTest::ignoreMessage(QtWarningMsg, NoKeyWarning);
    // Even empty input reports CryptNoKey, where a keyed object would report a bad version.
    QVERIFY(crypt.decryptToByteArray(QByteArray()).isEmpty());
    QCOMPARE(crypt.lastErrorCode(), int(SimpleCrypt::CryptNoKey));
}

void TestSimpleCrypt::zeroKeyIsAValidKey()
{
    SimpleCrypt crypt;
    crypt.setKey(0);
    crypt.setCompressionPolicy(SimpleCrypt::CompressNever);
    crypt.setIntegrityCheck(SimpleCrypt::IntegritySha1);

    const QString cipher = crypt.encryptToString(QStringLiteral("zero"));
    QCOMPARE(crypt.lastErrorCode(), int(SimpleCrypt::CryptNoError));
    QCOMPARE(crypt.decryptToString(cipher), QStringLiteral("zero"));
    QCOMPARE(crypt.lastErrorCode(), int(SimpleCrypt::CryptNoError));

    // An error code is not sticky: the next good call clears it.
    QTest::ignoreMessage(QtWarningMsg, BadVersionWarning);
    // An empty string fails the version check.
    crypt.decryptToString(QString());
    QCOMPARE(crypt.lastErrorCode(), int(SimpleCrypt::CryptBadVersion));
    crypt.encryptToString(QStringLiteral("again"));
    QCOMPARE(crypt.lastErrorCode(), int(SimpleCrypt::CryptNoError));
}

// Stored data under flag 0x01 that is not a sound qCompress form. The SHA-1
// field is made to match, so only the decompression step can catch it.
void TestSimpleCrypt::damagedCompressedData_data()
{
    QTest::addColumn<QByteArray>("stored");

    // A real qCompress result; mid(4) strips its size header so the rows can put a different one
    // in front of the same stream.
    const QByteArray real = qCompress(QByteArray(5000, 'q'), 9);

    // Three bytes cannot hold the 4-byte size header.
    QTest::newRow("shorter than size header") << QByteArray("\x00\x00\x01", 3);
    QTest::newRow("size header only, non-zero") << bigEndian32(16);
    QTest::newRow("zero size with trailing bytes") << bigEndian32(0) + QByteArray("junk");
    QTest::newRow("garbage stream") << bigEndian32(16) + QByteArray("definitely not zlib");
    // A stream inflating to 5000 bytes is given headers announcing less, more, or far more than
    // that.
    QTest::newRow("announced size understated") << bigEndian32(10) + real.mid(4);
    QTest::newRow("announced size overstated") << bigEndian32(5001) + real.mid(4);
    QTest::newRow("truncated stream") << real.left(real.size() - 3);
    QTest::newRow("announced just over 64 MiB")
        << bigEndian32(64u * 1024 * 1024 + 1) + real.mid(4);
    QTest::newRow("announced 4 GiB") << bigEndian32(0xffffffffu) + real.mid(4);
}

void TestSimpleCrypt::damagedCompressedData()
{
    QFETCH(QByteArray, stored);

    // Random byte 0x11 and flags 0x05 (compressed, SHA-1); the hash is over the stored bytes, so
    // it checks out and only decompression can fail.
    const QByteArray cipher = referenceCipher(TestKey, 0x05, char(0x11) + sha1Field(stored) + stored);
    SimpleCrypt crypt = callerCrypt(TestKey);
    QVERIFY(crypt.decryptToByteArray(cipher).isEmpty());
    // A failed decompression is reported with the same code as a failed hash.
    QCOMPARE(crypt.lastErrorCode(), int(SimpleCrypt::CryptIntegrityFailed));

    // Without an integrity field decompression is the only check there is.
    const QByteArray unchecked = referenceCipher(TestKey, 0x01, char(0x11) + stored);
    QVERIFY(crypt.decryptToByteArray(unchecked).isEmpty());
    QCOMPARE(crypt.lastErrorCode(), int(SimpleCrypt::CryptIntegrityFailed));
}

// A value a few hundred kilobytes long, with a valid hash and a true-looking
// size of 1000 bytes, whose stream inflates to 256 MiB: refused without ever
// holding more than the announced size (the peak resident size barely moves),
// and a sound value right after it still reads.
void TestSimpleCrypt::inflationStopsAtTheAnnouncedSize()
{
    // A 1000-byte header in front of 256 MiB of deflated zeros.
    const QByteArray stored = bigEndian32(1000) + zerosStream(256);
    // Level-9 deflate of zeros must land between 200 KiB and 2 MiB, which also catches a failed
    // zerosStream.
    QVERIFY(stored.size() > 200 * 1024 && stored.size() < 2 * 1024 * 1024);
    const QByteArray cipher = referenceCipher(TestKey, 0x05, char(0x11) + sha1Field(stored) + stored);
    SimpleCrypt crypt = callerCrypt(TestKey);

    if (!resetPeakResident())
        QSKIP("the peak resident size cannot be reset here");
    const qint64 before = peakResidentKiB();
    QVERIFY(crypt.decryptToByteArray(cipher).isEmpty());
    const qint64 grown = peakResidentKiB() - before;
    QCOMPARE(crypt.lastErrorCode(), int(SimpleCrypt::CryptIntegrityFailed));
    // 32 MiB of growth is allowed, far below the 256 MiB that a full inflation would need.
    QVERIFY2(grown < 32 * 1024, qPrintable(QStringLiteral("peak grew by %1 KiB").arg(grown)));

    const QByteArray sound = qCompress(QByteArray(1000, 'z'), 9);
    const QByteArray good = referenceCipher(TestKey, 0x05, char(0x11) + sha1Field(sound) + sound);
    // A sound compressed value on the same object right after the refusal still decrypts.
    QCOMPARE(crypt.decryptToByteArray(good), QByteArray(1000, 'z'));
}

void TestSimpleCrypt::truncatedCipherTexts()
{
    struct Case {
        int compression;
        int integrity;
    };
    const Case cases[] = {
        {SimpleCrypt::CompressNever, SimpleCrypt::IntegritySha1},
        {SimpleCrypt::CompressWhenSmaller, SimpleCrypt::IntegrityChecksum16},
        {SimpleCrypt::CompressAlways, SimpleCrypt::IntegritySha1},
    };
    for (const Case &c : cases) {
        PinnedCrypt crypt(TestKey, 0x77, c.compression, c.integrity);
        // 220 bytes, long enough that CompressWhenSmaller compresses it.
        const QByteArray value = QByteArray("front-door ").repeated(20);
        const QByteArray cipher = crypt.encryptToByteArray(value);
        // Every proper prefix, from empty to one byte short, must be refused.
        for (int length = 0; length < cipher.size(); ++length) {
            // Fewer than 3 bytes lack the version, flags and random byte and give a bad version;
            // any longer prefix fails the integrity or decompression step.
            const int expected = length < 3 ? SimpleCrypt::CryptBadVersion
                                             : SimpleCrypt::CryptIntegrityFailed;
            if (expected == SimpleCrypt::CryptBadVersion)
                QTest::ignoreMessage(QtWarningMsg, BadVersionWarning);
            const QByteArray plain = crypt.decryptToByteArray(cipher.left(length));
            QVERIFY2(plain.isEmpty(), qPrintable(QString::number(length)));
            QCOMPARE(crypt.lastErrorCode(), expected);
        }
    }
}

void TestSimpleCrypt::garbageNeverCrashes_data()
{
    QTest::addColumn<QByteArray>("cipher");

    QTest::newRow("version, flags all set") << QByteArray("\x03\xff");
    QTest::newRow("version, flags, random only") << QByteArray("\x03\xff\x00", 3);
    QTest::newRow("no integrity, compressed, one byte") << QByteArray("\x03\x01\x00\x01", 4);
    QTest::newRow("crc16 field cut short") << QByteArray("\x03\x02\x00\x01", 4);
    QTest::newRow("sha1 field cut short") << QByteArray("\x03\x04").append(19, '\x55');
    QTest::newRow("all flags, zeros") << QByteArray("\x03\x07").append(64, '\0');
    QTest::newRow("all flags, ones") << QByteArray("\x03\x07").append(64, '\xff');
    QTest::newRow("unknown flag bits") << QByteArray("\x03\xf8").append(40, '\x13');
    QTest::newRow("large garbage") << QByteArray("\x03\x01").append(1 << 16, '\xa5');
}

void TestSimpleCrypt::garbageNeverCrashes()
{
    QFETCH(QByteArray, cipher);

    // The flags of the input decide what is checked, not the object's settings.
    SimpleCrypt crypt(TestKey);
    const QByteArray plain = crypt.decryptToByteArray(cipher);
    const int error = crypt.lastErrorCode();
    // Any result must be one of the codes from CryptNoError through CryptIntegrityFailed, and any
    // error must come with an empty result.
    QVERIFY(error >= SimpleCrypt::CryptNoError && error <= SimpleCrypt::CryptIntegrityFailed);
    if (error != SimpleCrypt::CryptNoError)
        QVERIFY(plain.isEmpty());
}

void TestSimpleCrypt::plainSizeBound_data()
{
    QTest::addColumn<int>("compression");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("accepted");
    const int bound = 4096;
    QTest::newRow("compressed, at the bound") << int(SimpleCrypt::CompressAlways) << bound << true;
    QTest::newRow("compressed, one over") << int(SimpleCrypt::CompressAlways) << bound + 1 << false;
    // 4,096,000 spaces compress to a small cipher text, yet their expanded size is over the bound.
    QTest::newRow("compressed, far over") << int(SimpleCrypt::CompressAlways) << 1000 * bound << false;
    QTest::newRow("plain, at the bound") << int(SimpleCrypt::CompressNever) << bound << true;
    QTest::newRow("plain, one over") << int(SimpleCrypt::CompressNever) << bound + 1 << false;
}

// A value that expands past the reader's bound is refused even with a valid
// hash; the writer's own settings do not matter.
void TestSimpleCrypt::plainSizeBound()
{
    QFETCH(int, compression);
    QFETCH(int, size);
    QFETCH(bool, accepted);

    const QByteArray plain(size, ' ');
    SimpleCrypt writer(TestKey);
    writer.setCompressionPolicy(compression);
    writer.setIntegrityCheck(SimpleCrypt::IntegritySha1);
    const QByteArray cipher = writer.encryptToByteArray(plain);

    SimpleCrypt reader = callerCrypt(TestKey);
    // The bound applies to the decrypted size, compressed or not: 4096 bytes pass and 4097 do not.
    reader.setMaxPlainSize(4096);
    const QByteArray back = reader.decryptToByteArray(cipher);
    // A refusal for size is reported as CryptIntegrityFailed.
    QCOMPARE(reader.lastErrorCode(), int(accepted ? SimpleCrypt::CryptNoError : SimpleCrypt::CryptIntegrityFailed));
    QCOMPARE(back.size(), accepted ? size : 0);
    // Without a bound of its own the reader takes it.
    QCOMPARE(callerCrypt(TestKey).decryptToByteArray(cipher), plain);
}

// No application object is created, so nothing here may need one.
QTEST_APPLESS_MAIN(TestSimpleCrypt)
#include "tst_simplecrypt.moc"

