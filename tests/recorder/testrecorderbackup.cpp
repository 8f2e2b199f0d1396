/*
 * Serves scripted backups through handlers installed on a TestRecorder; each handler runs on the
 * recorder's thread under one mutex shared with the test-side setters. backup_video_for_camera
 * copies the configured files and busy-poll count into a Job kept under a new id, and
 * backup_get_state counts down its busy polls. backup_get_file_name and backup_get_file_content
 * serve the job's current file, and backup_download_complete moves it to the next one. Content
 * replies are "<command> <error> <length> <bytes>"; the drop and hold faults cut such a reply
 * short, and releaseHold() or dropHeld() later send the held rest or close its connection.
 */
#include "testrecorderbackup.h"

#include <QMutexLocker>

namespace {

// Joins the fields with single blanks into one reply line ending in "\n".
QByteArray line(const QStringList& fields)
{
    return fields.join(QLatin1Char(' ')).toUtf8() + '\n';
}

// Reply to a request whose token count does not fit its command.
const QByteArray kError("ERROR\n");

} // namespace

TestRecorderBackup::TestRecorderBackup(TestRecorder* r)
    : recorder(r)
{
    recorder->setHandler(QStringLiteral("backup_video_for_camera"), [this](const QStringList& t) { return start(t); });
    recorder->setHandler(QStringLiteral("backup_get_state"), [this](const QStringList& t) { return state(t); });
    recorder->setHandler(QStringLiteral("backup_get_file_name"), [this](const QStringList& t) { return fileName(t); });
    recorder->setHandler(QStringLiteral("backup_get_file_content"), [this](const QStringList& t) { return content(t); });
    recorder->setHandler(QStringLiteral("backup_download_complete"), [this](const QStringList& t) { return fileDone(t); });
    recorder->setHandler(QStringLiteral("backup_completed"), [this](const QStringList& t) { return backupDone(t); });
    recorder->setHandler(QStringLiteral("backup_cancel"), [this](const QStringList& t) { return cancel(t); });
}

QByteArray TestRecorderBackup::makeContent(int size, quint32 seed)
{
    QByteArray bytes(size, '\0');
    // A seeded xorshift generator that keeps the low byte of each step; seed 0 starts from 1
    // rather than from the all-zero state xorshift would stay in.
    quint32 x = seed * 2246822519u + 1u;
    for (int i = 0; i < size; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        bytes[i] = char(x);
    }
    return bytes;
}

void TestRecorderBackup::setFiles(const QList<File>& f)
{
    QMutexLocker lock(&mutex);
    files = f;
}

void TestRecorderBackup::setBusyPolls(int polls)
{
    QMutexLocker lock(&mutex);
    busyPolls = polls;
}

void TestRecorderBackup::setStateAfterBusy(int s)
{
    QMutexLocker lock(&mutex);
    stateAfterBusy = s;
}

void TestRecorderBackup::setStartError(int code)
{
    QMutexLocker lock(&mutex);
    startError = code;
}

void TestRecorderBackup::setFileNameError(int code)
{
    QMutexLocker lock(&mutex);
    fileNameError = code;
}

void TestRecorderBackup::setContentError(int code)
{
    QMutexLocker lock(&mutex);
    contentError = code;
}

void TestRecorderBackup::setFileDoneError(int code)
{
    QMutexLocker lock(&mutex);
    fileDoneError = code;
}

void TestRecorderBackup::dropContentAfter(int index, qint64 bytes)
{
    QMutexLocker lock(&mutex);
    dropIndex = index;
    dropBytes = bytes;
}

void TestRecorderBackup::holdContentAt(int index, qint64 offset)
{
    QMutexLocker lock(&mutex);
    holdIndex = index;
    holdOffset = offset;
}

// Clears the hold first, so later content replies of that file are served whole. The rest is taken
// out under the lock and pushed after it.
void TestRecorderBackup::releaseHold()
{
    TestRecorder::ConnectionId connection = 0;
    QByteArray rest;
    {
        QMutexLocker lock(&mutex);
        holdIndex = -1;
        connection = heldConnection;
        rest = heldBytes;
        heldConnection = 0;
        heldBytes.clear();
    }
    // Nothing is sent when no reply is held or its rest is empty.
    if (connection && !rest.isEmpty())
        recorder->push(connection, rest);
}

// The client is left with a content reply cut off at the hold offset and a closed connection.
void TestRecorderBackup::dropHeld()
{
    TestRecorder::ConnectionId connection = 0;
    {
        QMutexLocker lock(&mutex);
        holdIndex = -1;
        connection = heldConnection;
        heldConnection = 0;
        heldBytes.clear();
    }
    if (connection)
        recorder->closeConnection(connection);
}

void TestRecorderBackup::setResumeUnanswered(bool unanswered)
{
    QMutexLocker lock(&mutex);
    resumeUnanswered = unanswered;
}

QList<qint64> TestRecorderBackup::contentOffsets(int index) const
{
    QMutexLocker lock(&mutex);
    return offsets.value(index);
}

QStringList TestRecorderBackup::cancelledIds() const
{
    QMutexLocker lock(&mutex);
    return cancelled;
}

QString TestRecorderBackup::lastBackupId() const
{
    QMutexLocker lock(&mutex);
    return lastId;
}

int TestRecorderBackup::backupCount() const
{
    QMutexLocker lock(&mutex);
    return count;
}

bool TestRecorderBackup::isCompleted(const QString& id) const
{
    QMutexLocker lock(&mutex);
    return jobs.value(id).completed;
}

// backup_video_for_camera sid mask time duration
QByteArray TestRecorderBackup::start(const QStringList& t)
{
    // Five tokens: command, session id, mask, time and duration.
    if (t.size() != 5)
        return kError;
    QMutexLocker lock(&mutex);
    // A start error puts "-" and the code where the id and 0 would be, and no job is made.
    if (startError != 0)
        return line({t.first(), QStringLiteral("-"), QString::number(startError)});
    Job job;
    // The job copies the files and busy count now, so later setFiles() or setBusyPolls() calls
    // leave backups already started unchanged.
    job.files = files;
    job.busyLeft = busyPolls;
    // Ids count from 1, so the first backup is "BK1"; the same counter answers backupCount().
    lastId = QStringLiteral("BK%1").arg(++count);
    jobs.insert(lastId, job);
    return line({t.first(), lastId, QStringLiteral("0")});
}

// backup_get_state sid id
QByteArray TestRecorderBackup::state(const QStringList& t)
{
    if (t.size() != 3)
        return kError;
    QMutexLocker lock(&mutex);
    auto it = jobs.find(t.at(2));
    if (it == jobs.end())
        return line({t.first(), QStringLiteral("1"), QStringLiteral("4")});
    if (it->busyLeft > 0) {
        --it->busyLeft;
        // The state alternates by the polls left after the decrement: with busyPolls 3 the polls
        // answer 4, 3, 4 (left 2, 1, 0), and then the final state.
        return line({t.first(), QString::number(it->busyLeft % 2 ? 3 : 4), QStringLiteral("0")});
    }
    // Once the busy polls are used up, every poll answers stateAfterBusy, or 0 for any negative
    // value.
    return line({t.first(), QString::number(stateAfterBusy < 0 ? 0 : stateAfterBusy), QStringLiteral("0")});
}

// backup_get_file_name sid id
QByteArray TestRecorderBackup::fileName(const QStringList& t)
{
    if (t.size() != 3)
        return kError;
    QMutexLocker lock(&mutex);
    auto it = jobs.find(t.at(2));
    // An unknown id gets code 4 with size 0, flag 0 and the placeholder name "x".
    if (it == jobs.end())
        return line({t.first(), QStringLiteral("4"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("x")});
    // A scripted error, or code 5 once every file has been completed, likewise with the
    // placeholder fields.
    if (fileNameError != 0 || it->fileIndex >= it->files.size())
        return line({t.first(), QString::number(fileNameError ? fileNameError : 5), QStringLiteral("0"),
                     QStringLiteral("0"), QStringLiteral("x")});
    const File& f = it->files.at(it->fileIndex);
    // The flag is 1 while another file follows: with three files it reads 1, 1, 0.
    const bool more = it->fileIndex + 1 < it->files.size();
    return line({t.first(), QStringLiteral("0"), QString::number(f.content.size()), more ? "1" : "0", f.name});
}

// backup_get_file_content sid id name offset
QByteArray TestRecorderBackup::content(const QStringList& t)
{
    if (t.size() != 5)
        return kError;
    QMutexLocker lock(&mutex);
    auto it = jobs.find(t.at(2));
    bool ok = false;
    // The offset must parse as a whole number; an unknown job, no file left or an unparsable
    // offset all get code 4.
    const qint64 offset = t.at(4).toLongLong(&ok);
    if (it == jobs.end() || it->fileIndex >= it->files.size() || !ok)
        return line({t.first(), QStringLiteral("4"), QStringLiteral("0")});
    const int index = it->fileIndex;
    const File& f = it->files.at(index);
    // The name must match the current file and the offset must lie inside it. An offset equal to
    // the size counts as outside, so an empty file always gets code 5.
    if (f.name != t.at(3) || offset < 0 || offset >= f.content.size())
        return line({t.first(), QStringLiteral("5"), QStringLiteral("0")});
    // Logged before the unanswered check, so ignored resume requests still show up. The key is the
    // file index, not the job, so backups of the same files share one list.
    offsets[index].append(offset);
    if (resumeUnanswered && offset > 0)
        return QByteArray();   // sends nothing
    // The length counts from the offset: a 1000-byte file asked from 400 answers with length 600
    // and 600 bytes. contentError goes into the header while the content is still sent.
    const QByteArray rest = f.content.mid(int(offset));
    const QByteArray header = t.first().toUtf8() + ' ' + QByteArray::number(contentError) + ' '
        + QByteArray::number(rest.size()) + ' ';
    // Fires once: the header still gives the full length, but at most dropBytes content bytes
    // follow, and the connection is closed.
    if (dropIndex == index) {
        dropIndex = -1;
        recorder->closeConnection(recorder->currentConnection());
        return header + rest.left(int(dropBytes));
    }
    // Only requests starting below the hold offset are split: with holdOffset 500 and offset 200,
    // 300 bytes go now and the rest waits in heldBytes.
    if (holdIndex == index && offset < holdOffset) {
        const int now = int(holdOffset - offset);
        heldConnection = recorder->currentConnection();
        heldBytes = rest.mid(now);
        return header + rest.left(now);
    }
    return header + rest;
}

// backup_download_complete sid id name
QByteArray TestRecorderBackup::fileDone(const QStringList& t)
{
    if (t.size() != 4)
        return kError;
    QMutexLocker lock(&mutex);
    auto it = jobs.find(t.at(2));
    if (it == jobs.end())
        return line({t.first(), QStringLiteral("4")});
    if (fileDoneError != 0)
        return line({t.first(), QString::number(fileDoneError)});
    // Only a completion naming the current file advances the index; a repeated or wrong name is
    // still answered with 0 and skips no file.
    if (it->fileIndex < it->files.size() && it->files.at(it->fileIndex).name == t.at(3))
        ++it->fileIndex;
    return line({t.first(), QStringLiteral("0")});
}

// backup_completed sid id
QByteArray TestRecorderBackup::backupDone(const QStringList& t)
{
    if (t.size() != 3)
        return kError;
    QMutexLocker lock(&mutex);
    auto it = jobs.find(t.at(2));
    // Unknown ids are still answered with the bare command name.
    if (it != jobs.end())
        it->completed = true;
    return line({t.first()});
}

// backup_cancel sid id (command channel)
QByteArray TestRecorderBackup::cancel(const QStringList& t)
{
    if (t.size() != 3)
        return kError;
    QMutexLocker lock(&mutex);
    // Every id is recorded as sent, known or not, duplicates included.
    cancelled.append(t.at(2));
    return line({t.first(), QStringLiteral("0")});
}
