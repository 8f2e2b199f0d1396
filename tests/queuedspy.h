#ifndef QUEUEDSPY_H
#define QUEUEDSPY_H

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>
#include <QMetaMethod>
#include <QObject>
#include <QThread>
#include <QVariant>
#include <QVector>

#include "metatypes.h"

// Like QSignalSpy, but for signals emitted on other threads: the arguments
// are delivered through a queued connection and recorded on the thread the
// spy lives on, so the test thread never races the emitting thread. The spy
// sees an emission once the test thread processes events (wait(), QTRY_*).
class QueuedSpy : public QObject, public QList<QList<QVariant>>
{
public:
    QueuedSpy(const QObject* sender, const char* signal)
    {
        const QByteArray sig = QMetaObject::normalizedSignature(signal + 1);
        const QMetaObject* mo = sender->metaObject();
        const int index = mo->indexOfSignal(sig.constData());
        if (index < 0) {
            qWarning("QueuedSpy: no such signal %s", sig.constData());
            return;
        }
        const QMetaMethod method = mo->method(index);
        for (int i = 0; i < method.parameterCount(); ++i)
            types.append(method.parameterType(i));
        valid = QMetaObject::connect(sender, index, this, QObject::staticMetaObject.methodCount(),
                                     Qt::QueuedConnection, nullptr);
    }

    bool isValid() const { return valid; }

    // Processes events until `count` emissions have been seen or time is up.
    bool wait(int count = 1, int timeoutMs = 5000)
    {
        QElapsedTimer t;
        t.start();
        while (size() < count && t.elapsed() < timeoutMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(5);
        }
        QCoreApplication::processEvents();
        return size() >= count;
    }

    int qt_metacall(QMetaObject::Call call, int id, void** a) override
    {
        id = QObject::qt_metacall(call, id, a);
        if (id < 0)
            return id;
        if (call == QMetaObject::InvokeMetaMethod) {
            if (id == 0) {
                QList<QVariant> args;
                for (int i = 0; i < types.size(); ++i)
                    args.append(variantOf(types.at(i), a[i + 1]));
                append(args);
            }
            --id;
        }
        return id;
    }

private:
    QVector<int> types;
    bool valid = false;
};

#endif // QUEUEDSPY_H
