#ifndef RECORDERDIRECTORY_H
#define RECORDERDIRECTORY_H

class DvrProxy;
class QObject;

// What a video tile needs of the recorder registry: a recorder's proxy by
// its id (CameraKey::recorderId of a camera), and whether a drag
// comes from one of the registry's device trees.
//
// GUI thread only.
class RecorderDirectory
{
public:
    virtual ~RecorderDirectory() = default;

    // Null when no recorder has this id.
    virtual DvrProxy* recorderProxy(int recorderId) = 0;
    virtual bool isDeviceTree(const QObject* widget) const = 0;
};

#endif // RECORDERDIRECTORY_H
