#include "QsLogDest.h"

namespace QsLogging {

Destination::~Destination() = default;

} // namespace QsLogging
