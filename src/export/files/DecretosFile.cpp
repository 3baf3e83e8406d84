// File 13, decrees ("Decretos.txt"): the decrees dated in the month with the
// law that authorised them; a decree without its own law takes the budget
// law of the budget parameters.

#include "export/files/RelationshipFiles.h"

#include "export/RecordLayout.h"
#include "util/funcoes_kvb.h"

#include <QVariant>

namespace kvbzu {

namespace {

const RecordLayout kLayout{
    fixedField(1, 1, 6, "000000", "Reservado"),
    {2, 7, 10, FieldKind::Text, "Ano do Exercício"}, // year
    {3, 11, 18, FieldKind::Code, "Número do Decreto", kKey}, // DECRETO zero-filled to 4, followed by the year: CampoNumerico(4), year appended, CampoTexto(8)
    {4, 19, 26, FieldKind::Code, "Número da Lei"}, // LEI zero-filled to 4, followed by the year: the same
    {5, 27, 34, FieldKind::Date, "Data do Decreto"}, // DTLAN
    fixedField(6, 35, 40, "000000", "Reservado"),
};

class DecretosFile : public ExportFileBuilder {
public:
    void build(ExportFileContext& file) override
    {
        Rows q = file.select(QStringLiteral("SELECT DECRETO, COALESCE(LEI, (SELECT FIRST 1 PARAMORC.LEI FROM "
                                            "PARAMORC)) AS \"LEI\", DTLAN FROM CADDECRETO WHERE (DTLAN >= ? AND "
                                            "DTLAN <= ?)"),
                             file.periodDays());
        while (file.nextRow(q)) {
            const QString decree = q.value(0).toString().trimmed();
            const QString law = q.value(1).toString().trimmed();
            if (law.isEmpty())
                file.finding(QStringLiteral("DECRETOS"), decree, QStringLiteral("NUMERO DA LEI INVALIDO"),
                             QStringLiteral("INFORME NO MODULO CONTAS MENU DESPESA, 5-MONUTENCAO DE DOTACAO, "
                                            "1-SUPLEMENTACAO"));
            file.writeRecord(kLayout.record({
                QStringLiteral("000000"),
                file.year(),
                CampoNumerico(decree, 4) + file.year(),
                CampoNumerico(law, 4) + file.year(),
                q.value(2).toDate(),
                QStringLiteral("000000"),
            }));
        }
    }
};

} // namespace

const RecordLayout& decretosLayout()
{
    return kLayout;
}

std::unique_ptr<ExportFileBuilder> makeDecretosFile()
{
    return std::make_unique<DecretosFile>();
}

} // namespace kvbzu
