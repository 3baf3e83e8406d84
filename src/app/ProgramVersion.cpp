/*
 * Returns the KVBZU_VERSION macro, fixed at build time, as a QString.
 */
#include "app/ProgramVersion.h"

namespace kvbzu {

QString programVersion()
{
    return QStringLiteral(KVBZU_VERSION);
}

} // namespace kvbzu
