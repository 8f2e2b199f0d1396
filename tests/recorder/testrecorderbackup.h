#ifndef TESTRECORDERBACKUP_H
#define TESTRECORDERBACKUP_H

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

#include "testrecorder.h"

// Teaches a TestRecorder the backup commands: the backup channel's
// backup_video_for_camera, backup_get_state, backup_get_file_name,
// backup_get_file_content, backup_download_complete and backup_completed,
// and backup_cancel on the command channel.
//
// Every backup request gets an id of its own ("BK1", "BK2", ...) and serves
// the configured files in order; a backup is kept by id, so a client that
// reconnects carries on with it. Content is served from any offset. Faults:
// error codes in the replies, a busy recorder for some polls, a reply cut
// off by a closed connection, a reply held back at an offset until released.
class TestRecorderBackup
{
public:
    struct File {
        QString name;        // as reported, may carry a directory part
        QByteArray content;
    };

    explicit TestRecorderBackup(TestRecorder* recorder);

    // Bytes that differ from file to file and from offset to offset.
    static QByteArray makeContent(int size, quint32 seed);

    void setFiles(const QList<File>& files);
    // "Not ready" answers to backup_get_state before the first "ready".
    void setBusyPolls(int polls);
    // After the busy polls, this state instead of 0 (ready); -1 = ready.
    void setStateAfterBusy(int state);
    // Error codes of the replies (0: success).
    void setStartError(int code);
    void setFileNameError(int code);
    void setContentError(int code);
    void setFileDoneError(int code);
    // The next content reply of file `index` sends `bytes` content bytes
    // and then closes the connection (once).
    void dropContentAfter(int index, qint64 bytes);
    // Content replies of file `index` stop at file offset `offset` until
    // releaseHold(); the rest then follows on the same connection.
    void holdContentAt(int index, qint64 offset);
    void releaseHold();
    // Closes the connection of a held reply instead of releasing it.
    void dropHeld();
    // Content requests from an offset above 0 (a resumed download) get no
    // answer at all; the connection stays open.
    void setResumeUnanswered(bool unanswered);

    // The offsets of the content requests of file `index`, in order.
    QList<qint64> contentOffsets(int index) const;
    // Backup ids named by backup_cancel requests.
    QStringList cancelledIds() const;
    QString lastBackupId() const;
    int backupCount() const;
    bool isCompleted(const QString& id) const;

private:
    struct Job {
        QList<File> files;
        int busyLeft = 0;
        int fileIndex = 0;
        bool completed = false;
    };

    QByteArray start(const QStringList& t);
    QByteArray state(const QStringList& t);
    QByteArray fileName(const QStringList& t);
    QByteArray content(const QStringList& t);
    QByteArray fileDone(const QStringList& t);
    QByteArray backupDone(const QStringList& t);
    QByteArray cancel(const QStringList& t);

    TestRecorder* recorder;
    mutable QMutex mutex;
    QList<File> files;
    int busyPolls = 0;
    int stateAfterBusy = -1;
    int startError = 0;
    int fileNameError = 0;
    int contentError = 0;
    int fileDoneError = 0;
    int dropIndex = -1;
    qint64 dropBytes = 0;
    int holdIndex = -1;
    qint64 holdOffset = 0;
    bool resumeUnanswered = false;
    TestRecorder::ConnectionId heldConnection = 0;
    QByteArray heldBytes;
    QHash<QString, Job> jobs;
    QHash<int, QList<qint64>> offsets;
    QStringList cancelled;
    QString lastId;
    int count = 0;
};

#endif // TESTRECORDERBACKUP_H
