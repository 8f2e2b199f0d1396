// Backup channel replies on arbitrary bytes: the content header read up to
// its third blank and its raw bytes after it, the text replies, and the
// local file name made from a recorder-chosen name. No over-reads, no bytes
// taken beyond the header, no local name that leaves its folder.
#include <QBuffer>
#include <QByteArray>
#include <QString>

#include <cstdint>

#include "protocol/zelobackupreply.h"
#include "protocol/zelochannel.h"

static void silence(QtMsgType, const QMessageLogContext&, const QString&) {}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qInstallMessageHandler(silence);
    ZeloChannel::Timeouts t;
    t.ioMs = 1;
    ZeloChannel::setTimeouts(t);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const int mode = data[0] % 3;
    QByteArray bytes(reinterpret_cast<const char*>(data + 1), int(size - 1));

    if (mode == 0) {
        // A content reply as the download reads it.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QByteArray header;
        const auto r = ZeloChannel::readHeader(&buffer, 3, 64, header);
        if (r == ZeloChannel::HeaderOk && (header.size() > 64 || buffer.pos() != header.size()))
            __builtin_trap();
        if (r != ZeloChannel::HeaderOk)
            return 0;
        int code = 0;
        qint64 length = 0;
        if (ZeloBackupReply::parseContentHeader(header, 100000, code, length) != ZeloEnum::ERR_NONE)
            return 0;
        if (length < 1 || length > 100000)
            __builtin_trap();
        char chunk[8192];
        qint64 left = length;
        while (left > 0) {
            const qint64 n = ZeloChannel::readSome(&buffer, chunk, qMin<qint64>(sizeof(chunk), left));
            if (n <= 0)
                break;
            if (n > left)
                __builtin_trap();
            left -= n;
        }
    } else if (mode == 1) {
        // The one-line replies.
        QString id;
        QString name;
        int code = 0;
        int state = 0;
        int more = 0;
        qint64 fileSize = 0;
        if (ZeloBackupReply::parseStart(bytes, id, code) == ZeloEnum::ERR_NONE && !ZeloBackupReply::isSafeToken(id))
            __builtin_trap();
        ZeloBackupReply::parseState(bytes, state, code);
        if (ZeloBackupReply::parseFileName(bytes, code, fileSize, more, name) == ZeloEnum::ERR_NONE
            && !ZeloBackupReply::isSafeToken(name))
            __builtin_trap();
        ZeloBackupReply::parseDownloadComplete(bytes, code);
        ZeloBackupReply::parseCompleted(bytes);
        ZeloBackupReply::parseCancel(bytes, code);
    } else {
        // A local file name: one plain element, never empty, never a way out.
        const QString local = ZeloBackupReply::safeFileName(QString::fromUtf8(bytes));
        if (local.isEmpty() || local.size() > 200 || local == QLatin1String(".") || local == QLatin1String(".."))
            __builtin_trap();
        for (const QChar c : local) {
            if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7f)
                __builtin_trap();
        }
    }
    return 0;
}
