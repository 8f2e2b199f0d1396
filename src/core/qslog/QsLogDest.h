#ifndef QSLOGDEST_H
#define QSLOGDEST_H

#include <QString>

#include <memory>

namespace QsLogging {

// Where finished log lines go. The logger calls write() with its mutex held,
// so within one process a destination is never entered by two threads at once.
class Destination
{
public:
    virtual ~Destination();
    virtual void write(const QString& message) = 0;
};

class DestinationFactory
{
public:
    // The rotating log file in `folder` (unless the setting "LogFile" names
    // another folder). The caller owns the result. Logger::addDestination()
    // takes a plain pointer and never deletes it, and lines may still be
    // logged while static objects are destroyed, so the application hands
    // the destination over for the rest of the process:
    //
    //     Logger::instance().addDestination(
    //         DestinationFactory::MakeFileDestination(folder).release());
    static std::unique_ptr<Destination> MakeFileDestination(const QString& folder);
};

} // namespace QsLogging

#endif // QSLOGDEST_H
