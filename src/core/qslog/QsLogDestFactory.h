#ifndef QSLOGDESTFACTORY_H
#define QSLOGDESTFACTORY_H

#include <QString>

#include <memory>

#include "QsLogDest.h"

namespace QsLogging {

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

#endif // QSLOGDESTFACTORY_H
