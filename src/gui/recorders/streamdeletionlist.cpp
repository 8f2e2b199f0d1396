#include "recorders/streamdeletionlist.h"

#include <QList>

#include "recorders/dvrstream.h"

namespace {

QList<DvrStream*>& listed()
{
    static QList<DvrStream*> streams;
    return streams;
}

} // namespace

void StreamDeletionList::put(DvrStream* stream)
{
    if (stream && !listed().contains(stream))
        listed().append(stream);
}

void StreamDeletionList::sweep()
{
    QList<DvrStream*>& list = listed();
    for (int i = list.size() - 1; i >= 0; --i) {
        DvrStream* s = list.at(i);
        if (s->stopped || s->deletionTicks >= 11) {
            list.removeAt(i);
            s->deleteLater();
        } else {
            ++s->deletionTicks;
        }
    }
}

void StreamDeletionList::flush()
{
    // Taken off the list first: a handle's destructor looks itself up there.
    QList<DvrStream*> left;
    left.swap(listed());
    qDeleteAll(left);
}

void StreamDeletionList::drop(DvrStream* stream)
{
    listed().removeAll(stream);
}

int StreamDeletionList::size()
{
    return listed().size();
}
