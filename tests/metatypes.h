#ifndef METATYPES_H
#define METATYPES_H

#include <QMetaType>
#include <QVariant>

// Whether the meta-type system knows a type by this name, as a queued
// connection or a signal spy made from signature text looks it up.
inline bool metaTypeKnown(const char* name)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return QMetaType::fromName(name).isValid();   // QMetaType::type() is deprecated in Qt 6
#else
    return QMetaType::type(name) != QMetaType::UnknownType;
#endif
}

// A copy of the value at `data`, of the meta type `type`, as a signal's
// argument arrives in qt_metacall.
inline QVariant variantOf(int type, const void* data)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return QVariant(QMetaType(type), data);
#else
    return QVariant(type, data);
#endif
}

#endif // METATYPES_H
