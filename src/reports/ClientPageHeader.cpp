#include "reports/ClientPageHeader.h"

#include "reports/engine/ReportDefinition.h"

namespace kvbzu {

// Builds the list header band: the client lines on the left with the page number at the top right,
// then the title centred between two rules across the body width.
void addClientPageHeader(ReportDefinition& definition, const ClientHeader& client, const QString& title)
{
    const double width = definition.bodyWidth();
    // A height of 33 mm leaves room below the lower rule, which is drawn at 30 mm.
    ReportBand& header = definition.pageHeader(33);
    header.text({0, 0, 140, 6}, client.name).bold().size(12);
    header.pageNumber({140, 0, 50, 5}).size(8).align(Qt::AlignRight);
    header.text({0, 6.5, 140, 4.5}, client.address);
    header.text({0, 11, 140, 4.5}, client.taxNumber);
    header.text({0, 15.5, 140, 4.5}, QStringLiteral("Exercício: ") + client.fiscalYear);
    header.line({0, 21}, {width, 21}).width(0.4);
    header.text({0, 22.5, width, 6}, title).bold().size(12).align(Qt::AlignHCenter);
    header.line({0, 30}, {width, 30}).width(0.4);
}

} // namespace kvbzu
