#ifndef ZELOERROR_H
#define ZELOERROR_H

#include <QString>

#include "base/zeloenum.h"

// Fixed English texts of the result codes, for log lines. Stateless, so it
// may be called from any thread.
class ZeloError
{
public:
    static ZeloError* getInstance();

    QString errorString(ZeloEnum::eErrorType error) const;

    // The bare table text of a code, or null for codes without one.
    static const char* text(int code);

private:
    ZeloError() = default;
    ~ZeloError() = default;
    Q_DISABLE_COPY(ZeloError)
};

#endif // ZELOERROR_H
