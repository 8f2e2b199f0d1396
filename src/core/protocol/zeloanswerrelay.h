#ifndef ZELOANSWERRELAY_H
#define ZELOANSWERRELAY_H

#include <QObject>

// Carries one answer of the recorder to the thread of whoever asked for it
// (ZeloDvrProxy::ask). The asker connects `answered` to its own context
// object, queued, so the answer is handed over on the context's thread and
// dropped when the context is deleted first; the proxy thread emits it once
// the answer is stored.
//
// It belongs to no thread (no event is ever delivered to it), so it may be
// emitted and deleted on any thread; it is deleted with the request that
// holds it.
class ZeloAnswerRelay : public QObject
{
    Q_OBJECT
public:
    ZeloAnswerRelay();

signals:
    void answered();
};

#endif // ZELOANSWERRELAY_H
