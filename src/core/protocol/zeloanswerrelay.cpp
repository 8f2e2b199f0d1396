#include "protocol/zeloanswerrelay.h"

ZeloAnswerRelay::ZeloAnswerRelay()
{
    // No thread: it never receives events, and the thread that made it may
    // end before the answer comes.
    moveToThread(nullptr);
}
