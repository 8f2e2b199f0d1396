/*
 * Makes the rotating log-file destination for a folder, owned by the caller.
 */
#include "QsLogDestFactory.h"

#include "QsLogDestFile.h"

namespace QsLogging {

std::unique_ptr<Destination> DestinationFactory::MakeFileDestination(const QString& folder)
{
    return std::make_unique<FileDestination>(folder);
}

} // namespace QsLogging
