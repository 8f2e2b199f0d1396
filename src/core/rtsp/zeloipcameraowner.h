#ifndef ZELOIPCAMERAOWNER_H
#define ZELOIPCAMERAOWNER_H

#include <QObject>
#include <QString>

#include <memory>

#include "base/zeloenum.h"
#include "streams/zelostreamowner.h"

class QThread;
class ZeloStreamBase;

// The owner of the RTSP streams of directly viewed IP cameras (the IP camera
// tool): it builds each stream for a camera's address and gives it a thread
// of its own, where the stream's start and stop requests run (a stop waits
// for the stream's thread, so never on the GUI thread). A camera needs no
// login: the owner is always online and never paused. UDP ports come from
// the process-wide pool of the connection manager.
//
// Threads: setupStream and deleteStreams from the GUI thread; the
// ZeloStreamOwner face as labelled there. The holder gives its streams back
// (deleteStreams) before the owner goes; the destructor joins the owner's
// thread.
class ZeloIPCameraOwner : public QObject, public ZeloStreamOwner
{
    Q_OBJECT
public:
    explicit ZeloIPCameraOwner(QObject* parent = nullptr);
    // Ends and joins the owner's thread.
    ~ZeloIPCameraOwner() override;

    // The RTSP address of a camera, or an empty string when `ip` is not a
    // valid IPv4 address (it comes from the network).
    static QString cameraUrl(const QString& ip, ZeloEnum::eResolutionType res);
    // The cameras' RTSP port (process-wide; 554 unless a test changes it).
    static void setRtspPort(quint16 port);

    // GUI thread: a new stream of the camera at `ip`, living on the owner's
    // thread; null for an address that is not a dotted IPv4 address. The
    // caller deletes it through deleteStreams (or on the owner's thread).
    ZeloStreamBase* setupStream(const QString& ip, ZeloEnum::eResolutionType res);
    // GUI thread: deletes the streams on the owner's thread and returns when
    // they are gone (each destructor joins its stream's thread).
    void deleteStreams(const QList<ZeloStreamBase*>& streams);
    // The thread the streams live on (for tests).
    QThread* ownerThread() const;

    // ZeloStreamOwner
    bool ownerOnline() const override { return true; }
    bool ownerPaused() const override { return false; }
    QString ownerHost() const override { return QString(); }
    QString ownerName() const override { return objectName(); }
    quint16 takeStreamPort() override;
    void returnStreamPort(quint16 port) override;
    void askToEnableStream(ZeloStreamBase*) override {}   // a camera sends once asked over RTSP
    bool ownerCameraOnline(int) const override { return true; }

private:
    std::unique_ptr<QThread> thread;
};

#endif // ZELOIPCAMERAOWNER_H
