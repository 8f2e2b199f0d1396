#ifndef LIVERESOURCES_H
#define LIVERESOURCES_H

// The live view's compiled-in pictures and the icons beside them, which a
// static library registers only when asked: every user of them calls init()
// first (once is enough; later calls do nothing).
//
// GUI thread only.
namespace LiveResources {

void init();

} // namespace LiveResources

#endif // LIVERESOURCES_H
