/*
 * Maps a fiscal year string to its two resolution headings by an exact, untrimmed comparison, so "
 * 2010" or "10" get the 1.605/2007 pair.
 */
#include "annexes/ResolutionHeading.h"

namespace kvbzu {

ResolutionHeading resolutionHeadingFor(const QString& fiscalYear)
{
    if (fiscalYear == u"2010")
        return {QStringLiteral("Resolução nº 905/2009"), QStringLiteral("Anexos - Resolução nº 905/2009")};
    return {QStringLiteral("Resolução nº 1.605/2007"), QStringLiteral("Anexos - Resolução nº 1.605/2007")};
}

} // namespace kvbzu
