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

// Records are 72 characters. Budget unit, function, subfunction, program, action, decree, change
// type and the four expense-classification fields form the key; year, reserved fields and amount
// are outside it.
const RecordLayout kLayout{
    fixedField(1, 1, 6, "000000", "Reservado"),
    {2, 7, 10, FieldKind::Text, "Ano do Exercício"}, // year
    {3, 11, 15, FieldKind::Digits, "Código da Unidade Orçamentária", kKey}, // CODLO
    {4, 16, 17, FieldKind::Digits, "Código da Função", kKey}, // FUNCAO
    {5, 18, 20, FieldKind::Digits, "Código da Subfunção", kKey}, // SUBFUNCAO
    {6, 21, 24, FieldKind::Digits, "Código do Programa", kKey}, // PROGRAMA
    {7, 25, 28, FieldKind::Digits, "Código do Projeto/Atividade", kKey}, // PROJATIV
    fixedField(8, 29, 34, "000000", "Reservado"),
    {9, 35, 42, FieldKind::Code, "Número do Decreto", kKey}, // DECRETO zero-filled to 4, followed by the year: CampoNumerico(4), year appended, CampoTexto(8)
    {10, 43, 44, FieldKind::Digits, "Tipo de Alteração Orçamentária", kKey}, // change type
    {11, 45, 45, FieldKind::Digits, "Categoria Econômica", kKey}, // CATEGORIA
    {12, 46, 46, FieldKind::Digits, "Grupo de Natureza da Despesa", kKey}, // GRUPO
    {13, 47, 48, FieldKind::Digits, "Modalidade de Aplicação", kKey}, // MODALIDADE
    {14, 49, 50, FieldKind::Digits, "Elemento de Despesa", kKey}, // ELEMENTO
    {15, 51, 66, FieldKind::Amount, "Valor da Alteração"}, // VALOR, without sign
    fixedField(16, 67, 72, "000000", "Reservado"),
};

class AtualizacaoOrcamentariaFile : public ExportFileBuilder {
public:
    void build(ExportFileContext& file) override
    {
        // Consolidated runs take every entity; otherwise the entity number from the settings is
        // put into the WHERE clause.
        const QString entityFilter = file.settings().consolidated
            ? QString()
            : QStringLiteral(" AND (C.EMPRESA = ") + file.settings().entity + u')';
        // Takes movements whose DTLAN falls in the periodDays range, joined to their appropriation
        // through FICHA and to a decree in CADDECRETO, so movements without one there are left
        // out. SUBSTRING drops CODLO's first character and keeps five, matching the 5-digit unit
        // field. HAVING drops groups whose movements sum to zero.
        Rows q = file.select(
            QStringLiteral("SELECT DISTINCT SUBSTRING(C.CODLO FROM 2 FOR 5) AS CODLO, C.FUNCAO, C.SUBFUNCAO, "
                           "C.PROGRAMA, C.PROJATIV, C.CREDITO, B.DECRETO, B.IE, C.CATEGORIA, C.GRUPO, C.MODALIDADE, "
                           "C.ELEMENTO, SUM(COALESCE(B.VALOR,0)) AS VALOR, SUM(COALESCE(C.DOTAC,0)) AS DOTAC         "
                           "FROM DESDIS C         INNER JOIN DESALD B ON B.FICHA = C.FICHA         INNER JOIN "
                           "CADDECRETO D ON D.DECRETO = B.DECRETO         WHERE         (B.DTLAN >= ? AND B.DTLAN <= "
                           "?) ") + entityFilter
            + QStringLiteral("        GROUP BY SUBSTRING(C.CODLO FROM 2 FOR 5), C.FUNCAO, C.SUBFUNCAO, C.PROGRAMA, "
                             "C.PROJATIV, C.CREDITO,                  B.DECRETO, B.IE, C.CATEGORIA, C.GRUPO, "
                             "C.MODALIDADE, C.ELEMENTO         HAVING (SUM(B.VALOR) <> 0)"),
            file.periodDays());
        while (file.nextRow(q)) {
            const QString decree = q.value(6).toString().trimmed();
            const QString ie = q.value(7).toString().trimmed();
            // Column 12 is the group's summed movement and column 13 its summed initial
            // appropriation (DOTAC), both read as Money.
            const Money valor = Money::fromVariant(q.value(12));
            const QString type = TipoAlteracaoOrcamentaria(ie, Money::fromVariant(q.value(13)), valor);
            // A kind of change the court's types do not cover is sent as "00"
            // and reported, so that it is corrected rather than sent under
            // another record's type.
            if (type.isEmpty())
                file.finding(QStringLiteral("ATUALIZACAO ORCAMENTARIA"), decree,
                             QStringLiteral("TIPO DE ALTERACAO ORCAMENTARIA NAO PREVISTO (IE ") + ie + u')',
                             QStringLiteral("INFORME NO MODULO CONTAS MENU DESPESA, 5-MONUTENCAO DE DOTACAO"));
            // Decree 15 becomes "0015" followed by the four-digit year, filling the eight
            // positions 35 to 42.
            file.writeRecord(kLayout.record({
                QStringLiteral("000000"),
                file.year(),
                q.value(0).toString(),
                q.value(1).toString(),
                q.value(2).toString(),
                q.value(3).toString(),
                q.value(4).toString(),
                QStringLiteral("000000"),
                CampoNumerico(decree, 4) + file.year(),
                type,
                q.value(8).toString(),
                q.value(9).toString(),
                q.value(10).toString(),
                q.value(11).toString(),
                valor,
                QStringLiteral("000000"),
            }));
        }
    }
};

} // namespace

// For example, IE 1 with a value above Money() gives "8" when the group's DOTAC sums to zero and
// "4" otherwise. A value at or below Money() gives "11" either way.
QString TipoAlteracaoOrcamentaria(const QString& ie, const Money& dotac, const Money& valor)
{
    // An appropriation without initial amount was opened by the change itself.
    const bool opened = dotac.isZero();
    // The caller trims IE first, so " 1" counts as "1".
    if (ie == u"1")
        return valor > Money() ? (opened ? QStringLiteral("8") : QStringLiteral("4")) : QStringLiteral("11");
    if (ie == u"2")
        return opened ? QStringLiteral("9") : QStringLiteral("3");
    if (ie == u"3")
        return opened ? QStringLiteral("7") : QStringLiteral("2");
    if (ie == u"4")
        return opened ? QStringLiteral("6") : QStringLiteral("1");
    // IE 5 gives "2" whether or not the appropriation was opened by the change.
    if (ie == u"5")
        return QStringLiteral("2");
    // IE 8 and 9 depend only on the value: "13" above Money() and "12" at or below it.
    if (ie == u"8" || ie == u"9")
        return valor > Money() ? QStringLiteral("13") : QStringLiteral("12");
    // Any other IE, an empty one included, gives an empty type, which the caller reports as a
    // finding.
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
