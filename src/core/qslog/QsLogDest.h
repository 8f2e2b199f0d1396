#ifndef QSLOGDEST_H
#define QSLOGDEST_H

#include <QString>

namespace QsLogging {

// Where finished log lines go. The logger calls write() with its mutex held,
// so within one process a destination is never entered by two threads at once.
class Destination
{
public:
    virtual ~Destination();
    virtual void write(const QString& message) = 0;
};

} // namespace QsLogging

#endif // QSLOGDEST_H
