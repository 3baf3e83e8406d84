// File 12, budget changes ("AtualizacaoOrcamentaria.txt"): the credit
// movements of the month on the appropriations, summed per budget unit,
// classification, decree and kind of change, each with the court's type of
// change.

#include "export/files/RelationshipFiles.h"

#include "export/RecordLayout.h"
#include "util/funcoes_kvb.h"

#include <QVariant>

namespace kvbzu {

namespace {

const RecordLayout kLayout{
    {1, 1, 6, "\"000000\"", "as is"},
    {2, 7, 10, "year", "as text"},
    {3, 11, 15, "CODLO", "CampoNumerico(5)", kKey},
    {4, 16, 17, "FUNCAO", "CampoNumerico(2)", kKey},
    {5, 18, 20, "SUBFUNCAO", "CampoNumerico(3)", kKey},
    {6, 21, 24, "PROGRAMA", "CampoNumerico(4)", kKey},
    {7, 25, 28, "PROJATIV", "CampoNumerico(4)", kKey},
    {8, 29, 34, "\"000000\"", "as is"},
    {9, 35, 42, "DECRETO zero-filled to 4, followed by the year", "CampoNumerico(4), year appended, CampoTexto(8)", kKey},
    {10, 43, 44, "change type", "CampoNumerico(2)", kKey},
    {11, 45, 45, "CATEGORIA", "CampoNumerico(1)", kKey},
    {12, 46, 46, "GRUPO", "CampoNumerico(1)", kKey},
    {13, 47, 48, "MODALIDADE", "CampoNumerico(2)", kKey},
    {14, 49, 50, "ELEMENTO", "CampoNumerico(2)", kKey},
    {15, 51, 66, "VALOR, without sign", "FormataValor(2 decimals), CampoNumerico(16)"},
    {16, 67, 72, "\"000000\"", "as is"},
};

class AtualizacaoOrcamentariaFile : public ExportFileBuilder {
public:
    void build(ExportFileContext& file) override
    {
        const QString entityFilter = file.settings().consolidated
            ? QString()
            : QStringLiteral(" AND (C.EMPRESA = ") + file.settings().entity + u')';
        QSqlQuery q = file.select(
            QStringLiteral("SELECT DISTINCT SUBSTRING(C.CODLO FROM 2 FOR 5) AS CODLO, C.FUNCAO, C.SUBFUNCAO, "
                           "C.PROGRAMA, C.PROJATIV, C.CREDITO, B.DECRETO, B.IE, C.CATEGORIA, C.GRUPO, C.MODALIDADE, "
                           "C.ELEMENTO, SUM(COALESCE(B.VALOR,0)) AS VALOR, SUM(COALESCE(C.DOTAC,0)) AS DOTAC         "
                           "FROM DESDIS C         INNER JOIN DESALD B ON B.FICHA = C.FICHA         INNER JOIN "
                           "CADDECRETO D ON D.DECRETO = B.DECRETO         WHERE         (B.DTLAN >= ")
            + file.sDtIni() + QStringLiteral(" AND B.DTLAN <= ") + file.sDtFim() + QStringLiteral(") ") + entityFilter
            + QStringLiteral("        GROUP BY SUBSTRING(C.CODLO FROM 2 FOR 5), C.FUNCAO, C.SUBFUNCAO, C.PROGRAMA, "
                             "C.PROJATIV, C.CREDITO,                  B.DECRETO, B.IE, C.CATEGORIA, C.GRUPO, "
                             "C.MODALIDADE, C.ELEMENTO         HAVING (SUM(B.VALOR) <> 0)"));
        while (file.nextRow(q)) {
            const QString decree = q.value(6).toString().trimmed();
            const QString ie = q.value(7).toString().trimmed();
            const Money valor = Money::fromVariant(q.value(12));
            const QString type = TipoAlteracaoOrcamentaria(ie, Money::fromVariant(q.value(13)), valor);
            // A kind of change the court's types do not cover is sent as "00"
            // and reported, so that it is corrected rather than sent under
            // another record's type.
            if (type.isEmpty())
                file.finding(QStringLiteral("ATUALIZACAO ORCAMENTARIA"), decree,
                             QStringLiteral("TIPO DE ALTERACAO ORCAMENTARIA NAO PREVISTO (IE ") + ie + u')',
                             QStringLiteral("INFORME NO MODULO CONTAS MENU DESPESA, 5-MONUTENCAO DE DOTACAO"));
            file.writeRecord(kLayout.record({
                QStringLiteral("000000"),
                file.year(),
                CampoNumerico(q.value(0).toString(), 5),
                CampoNumerico(q.value(1).toString(), 2),
                CampoNumerico(q.value(2).toString(), 3),
                CampoNumerico(q.value(3).toString(), 4),
                CampoNumerico(q.value(4).toString(), 4),
                QStringLiteral("000000"),
                CampoNumerico(decree, 4) + file.year(),
                CampoNumerico(type, 2),
                CampoNumerico(q.value(8).toString(), 1),
                CampoNumerico(q.value(9).toString(), 1),
                CampoNumerico(q.value(10).toString(), 2),
                CampoNumerico(q.value(11).toString(), 2),
                CampoNumerico(FormataValor(valor, 2, file.decimalSeparator()), 16),
                QStringLiteral("000000"),
            }));
        }
    }
};

} // namespace

QString TipoAlteracaoOrcamentaria(const QString& ie, const Money& dotac, const Money& valor)
{
    // An appropriation without initial amount was opened by the change itself.
    const bool opened = dotac.isZero();
    if (ie == u"1")
        return valor > Money() ? (opened ? QStringLiteral("8") : QStringLiteral("4")) : QStringLiteral("11");
    if (ie == u"2")
        return opened ? QStringLiteral("9") : QStringLiteral("3");
    if (ie == u"3")
        return opened ? QStringLiteral("7") : QStringLiteral("2");
    if (ie == u"4")
        return opened ? QStringLiteral("6") : QStringLiteral("1");
    if (ie == u"5")
        return QStringLiteral("2");
    if (ie == u"8" || ie == u"9")
        return valor > Money() ? QStringLiteral("13") : QStringLiteral("12");
    return QString();
}

const RecordLayout& atualizacaoOrcamentariaLayout()
{
    return kLayout;
}

std::unique_ptr<ExportFileBuilder> makeAtualizacaoOrcamentariaFile()
{
    return std::make_unique<AtualizacaoOrcamentariaFile>();
}

} // namespace kvbzu
