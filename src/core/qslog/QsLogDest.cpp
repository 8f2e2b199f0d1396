#include "QsLogDest.h"

#include "QsLogDestFile.h"

namespace QsLogging {

Destination::~Destination() = default;

std::unique_ptr<Destination> DestinationFactory::MakeFileDestination(const QString& folder)
{
    return std::make_unique<FileDestination>(folder);
}

} // namespace QsLogging
