// Feeds arbitrary text to the readers of a session file's recorder and layout
// entries (the plain text a damaged or crafted file decrypts to). Besides not
// crashing, checked: an accepted layout entry never holds more tiles than the
// bound or cameras other than its count, the tokenizer never hands back more
// than one token past its bound, and every title survives a round trip
// through its encoding.

#include "common/sessionentries.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));

    SessionEntries::Recorder recorder;
    SessionEntries::parseRecorderLine(text, recorder);

    // The tokenizer stops one past its bound.
    for (int bound : {0, 6, SessionEntries::MaxLayoutTokens}) {
        if (SessionEntries::tokens(text, bound).size() > bound + 1)
            std::abort();
    }

    for (bool percent : {false, true}) {
        SessionEntries::Layout layout;
        if (SessionEntries::parseLayoutEntry(text, percent, layout) && !layout.fixedTab) {
            if (layout.tiles < 1 || layout.tiles > SessionEntries::MaxStoredTiles
                || layout.cameras.size() != layout.tiles)
                std::abort();
        }
    }

    if (SessionEntries::decodeTitle(SessionEntries::encodeTitle(text), true) != text)
        std::abort();
    return 0;
}
