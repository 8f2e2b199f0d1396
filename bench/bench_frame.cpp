// Cost of handing a picture on as a ZeloFrame handle, against copying the
// picture's bytes (the baseline), measured in the same run.
#include <QElapsedTimer>
#include <QTextStream>

#include <cstring>
#include <vector>

#include "streams/zeloframe.h"

int main()
{
    QTextStream out(stdout);
    const int kBytes = 1280 * 720 * 3;   // one 720p RGB picture
    const int kRounds = 2000;

    ZeloFrame source(kBytes, ZeloEnum::FRAME_VIDEO);
    std::memset(source.data(), 7, static_cast<size_t>(kBytes));
    std::vector<unsigned char> sink(static_cast<size_t>(kBytes));

    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kRounds; ++i) {
        std::memcpy(sink.data(), source.data(), static_cast<size_t>(kBytes));
        sink[static_cast<size_t>(i % kBytes)] ^= 1;
    }
    const qint64 copyNs = timer.nsecsElapsed();

    timer.restart();
    volatile int check = 0;
    for (int i = 0; i < kRounds; ++i) {
        ZeloFrame handle(source);
        ZeloFrame other;
        other = handle;
        check = check + other.length();
    }
    const qint64 shareNs = timer.nsecsElapsed();

    out << "picture copy (baseline): " << copyNs / kRounds << " ns per picture\n";
    out << "handle share:            " << shareNs / kRounds << " ns per picture\n";
    out << "ratio share/copy:        " << double(shareNs) / double(copyNs) << "\n";
    return check == 0 ? 1 : 0;
}
