// Linked, with tsanqt.cpp, into the suites of the core in the
// ThreadSanitizer build only.
//
// A queued call carries copies of its arguments: Qt makes them on the
// sending thread with the type's registered copy constructor, after the
// signal entered Qt (where tsanqt.cpp marks the sending side), and destroys
// them on the receiving thread, after the call ran or, when the receiver
// goes first, with the undelivered call. The core's own argument types are
// registered here first, before anything else registers them, with a copy
// constructor that marks the sending side once more after the copy and a
// destructor that takes the mark first.
//
// Every type the core declares with Q_DECLARE_METATYPE belongs in the list
// below; configuring the build checks that (tests/CMakeLists.txt). A type
// left out shows Qt's copy, made after the mark, as a race with the
// receiver's read of it whenever the receiver runs before the sending
// thread emits again.
#include <QByteArray>
#include <QMetaObject>
#include <QMetaType>

#include "base/zeloenum.h"
#include "discovery/zeloipcanswer.h"
#include "protocol/zelorecordeddays.h"
#include "streams/zeloframe.h"

// tsanqt.cpp
void tsanPublishQueuedArgument();
void tsanReceiveQueuedArgument();

namespace {

template <typename T>
void* constructPublished(void* where, const void* copy)
{
    void* object = QtMetaTypePrivate::QMetaTypeFunctionHelper<T>::Construct(where, copy);
    if (copy)
        tsanPublishQueuedArgument();
    return object;
}

template <typename T>
void destructReceived(void* object)
{
    tsanReceiveQueuedArgument();
    QtMetaTypePrivate::QMetaTypeFunctionHelper<T>::Destruct(object);
}

// The registration qRegisterMetaType<T>() makes for a declared type, with
// the copy constructor above.
template <typename T>
int registerPublished(const char* name)
{
    QMetaType::TypeFlags flags(QtPrivate::QMetaTypeTypeFlags<T>::Flags);
    flags |= QMetaType::WasDeclaredAsMetaType;
    return QMetaType::registerNormalizedType(QMetaObject::normalizedType(name),
                                             destructReceived<T>, constructPublished<T>, int(sizeof(T)), flags,
                                             QtPrivate::MetaObjectForType<T>::value());
}

[[maybe_unused]] const int registered[] = {
    registerPublished<ZeloFrame>("ZeloFrame"),
    registerPublished<ZeloEnum::eErrorType>("ZeloEnum::eErrorType"),
    registerPublished<ZeloEnum::eResolutionType>("ZeloEnum::eResolutionType"),
    registerPublished<ZeloEnum::eCameraStatus>("ZeloEnum::eCameraStatus"),
    registerPublished<ZeloIPCAnswer>("ZeloIPCAnswer"),
    registerPublished<ZeloRecordedDays>("ZeloRecordedDays"),
};

} // namespace
