// Feeds arbitrary bytes and text to the value cipher's decryption, as a
// damaged or crafted session file would. The first input byte picks the
// object's compression and integrity settings; the rest is the cipher text.
// Besides not crashing, checked: failures give an empty result, a reader's
// bound on the value's size holds, and whatever decrypts successfully
// survives an encrypt/decrypt round trip.

#include "common/simplecrypt.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr quint64 FuzzKey = Q_UINT64_C(0x0123456789ABCDEF);

void discardMessage(QtMsgType, const QMessageLogContext &, const QString &) {}

void checkFailureIsEmpty(const SimpleCrypt &crypt, bool resultEmpty)
{
    if (crypt.lastErrorCode() != SimpleCrypt::CryptNoError && !resultEmpty)
        std::abort();
}

void checkRoundTrip(SimpleCrypt &crypt, const QByteArray &plain)
{
    const QByteArray again = crypt.decryptToByteArray(crypt.encryptToByteArray(plain));
    if (crypt.lastErrorCode() != SimpleCrypt::CryptNoError || again != plain)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The bad-version warning (and qUncompress's) would flood the run.
    qInstallMessageHandler(discardMessage);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;

    const quint8 selector = data[0];
    SimpleCrypt crypt(FuzzKey);
    crypt.setCompressionPolicy(selector % 3);
    crypt.setIntegrityCheck((selector / 3) % 3);

    const QByteArray input(reinterpret_cast<const char *>(data + 1), int(size - 1));

    const QByteArray plain = crypt.decryptToByteArray(input);
    checkFailureIsEmpty(crypt, plain.isEmpty());
    if (crypt.lastErrorCode() == SimpleCrypt::CryptNoError)
        checkRoundTrip(crypt, plain);

    // A reader's bound on the value holds whatever the value claims to
    // expand to.
    SimpleCrypt bounded(FuzzKey);
    bounded.setMaxPlainSize(64);
    const QByteArray small = bounded.decryptToByteArray(input);
    checkFailureIsEmpty(bounded, small.isEmpty());
    if (small.size() > 64)
        std::abort();

    // The string form: Base64 text (possibly not Base64 at all) as Latin-1,
    // and the same bytes read as UTF-8 like a text file would be.
    const QString fromLatin1 = crypt.decryptToString(QString::fromLatin1(input));
    checkFailureIsEmpty(crypt, fromLatin1.isEmpty());
    const QString fromUtf8 = crypt.decryptToString(QString::fromUtf8(input));
    checkFailureIsEmpty(crypt, fromUtf8.isEmpty());

    return 0;
}
