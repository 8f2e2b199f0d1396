#ifndef SIGNALLOG_H
#define SIGNALLOG_H

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>
#include <QMetaMethod>
#include <QObject>
#include <QStringList>
#include <QThread>
#include <QVariant>
#include <QVector>

#include "metatypes.h"

// Records several signals of other threads in one list, in the order they
// were emitted (for emissions from one thread): each is delivered through a
// queued connection to the thread the log lives on, like QueuedSpy.
class SignalLog : public QObject
{
public:
    struct Entry {
        QString name;          // the signal's name without arguments
        QList<QVariant> args;
    };

    // Adds a signal, e.g. watch(proxy, SIGNAL(downloadProgress(qlonglong))).
    bool watch(const QObject* sender, const char* signal)
    {
        const QByteArray sig = QMetaObject::normalizedSignature(signal + 1);
        const QMetaObject* mo = sender->metaObject();
        const int index = mo->indexOfSignal(sig.constData());
        if (index < 0) {
            qWarning("SignalLog: no such signal %s", sig.constData());
            return false;
        }
        const QMetaMethod method = mo->method(index);
        Watched w;
        w.name = QString::fromLatin1(method.name());
        for (int i = 0; i < method.parameterCount(); ++i)
            w.types.append(method.parameterType(i));
        watched.append(w);
        return QMetaObject::connect(sender, index, this, QObject::staticMetaObject.methodCount() + watched.size() - 1,
                                    Qt::QueuedConnection, nullptr);
    }

    QList<Entry> entries;

    int count(const QString& name) const
    {
        int n = 0;
        for (const Entry& e : entries)
            n += e.name == name;
        return n;
    }
    QList<Entry> all(const QString& name) const
    {
        QList<Entry> list;
        for (const Entry& e : entries) {
            if (e.name == name)
                list.append(e);
        }
        return list;
    }
    QStringList names() const
    {
        QStringList list;
        for (const Entry& e : entries)
            list.append(e.name);
        return list;
    }
    // Processes events until one of `names` has been seen `count` times in
    // total, or the time is up.
    bool waitAny(const QStringList& wanted, int countWanted = 1, int timeoutMs = 20000)
    {
        QElapsedTimer t;
        t.start();
        auto seen = [&] {
            int n = 0;
            for (const QString& name : wanted)
                n += count(name);
            return n;
        };
        while (seen() < countWanted && t.elapsed() < timeoutMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(2);
        }
        QCoreApplication::processEvents();
        return seen() >= countWanted;
    }
    bool wait(const QString& name, int countWanted = 1, int timeoutMs = 20000)
    {
        return waitAny(QStringList{name}, countWanted, timeoutMs);
    }

    int qt_metacall(QMetaObject::Call call, int id, void** a) override
    {
        id = QObject::qt_metacall(call, id, a);
        if (id < 0)
            return id;
        if (call == QMetaObject::InvokeMetaMethod) {
            if (id < watched.size()) {
                Entry e;
                e.name = watched.at(id).name;
                for (int i = 0; i < watched.at(id).types.size(); ++i)
                    e.args.append(variantOf(watched.at(id).types.at(i), a[i + 1]));
                entries.append(e);
            }
            id -= watched.size();
        }
        return id;
    }

private:
    struct Watched {
        QString name;
        QVector<int> types;
    };
    QList<Watched> watched;
};

#endif // SIGNALLOG_H
