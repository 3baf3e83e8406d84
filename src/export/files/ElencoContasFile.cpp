// File 6, chart of accounts ("ElencoContas.txt"): every account of the
// entities' charts, once per entity and once more as consolidated account
// (entity 0), and the synthetic accounts of the standard chart, each with its
// parent account and level; then the cash account the court's system
// expects. January sends the whole chart, the other months only the accounts
// inserted within the month. Not built unless the chart is asked for.

#include "export/files/BudgetStructureFiles.h"

#include "export/RecordLayout.h"
#include "export/files/AccountTypes.h"
#include "util/funcoes_kvb.h"

#include <QSet>
#include <QVariant>

namespace kvbzu {

namespace {

const RecordLayout kLayout{
    fixedField(1, 1, 6, "000000", "Reservado"),
    {2, 7, 10, FieldKind::Text, "Ano do Exercício"}, // year
    {3, 11, 24, FieldKind::Digits, "Código da Conta Contábil", kKey}, // account-plus-entity code
    {4, 25, 104, FieldKind::Text, "Título da Conta"}, // TITCO: LimpaTexto, CampoTexto(80)
    {5, 105, 112, FieldKind::Code, "Código Reduzido da Conta"}, // the account-plus-entity code: CampoNumerico(8), CampoTexto(8)
    {6, 113, 232, FieldKind::Text, "Título da Conta Superior"}, // parent account: LimpaTexto, CampoTexto(120)
    {7, 233, 233, FieldKind::Text, "Natureza do Saldo"}, // nature
    {8, 234, 433, FieldKind::Text, "Função da Conta"}, // operation text: LimpaTexto, CampoTexto(200)
    {9, 434, 434, FieldKind::Text, "Conta Escriturável"}, // posted flag
    {10, 435, 435, FieldKind::Text, "Código Contábil"}, // CONTABIL
    {11, 436, 436, FieldKind::Text, "Tipo da Conta"}, // account type
    {12, 437, 450, FieldKind::Digits, "Código da Conta Superior"}, // parent account
    {13, 451, 452, FieldKind::Digits, "Nível da Conta"}, // level: CampoNumerico(2) ("01" to "06")
    fixedField(14, 453, 458, "000000", "Reservado"),
};

// The cash account the court's system expects in every chart.
std::vector<FieldInput> cashAccountRecord(const QString& year)
{
    return {
        QStringLiteral("000000"),
        year,
        QStringLiteral("00000031110199"),
        QStringLiteral("CAIXA MORVEX"),
        QStringLiteral("31110199"),
        QStringLiteral("31110100"),
        QStringLiteral("0"),
        QStringLiteral("CAIXA MORVEX"),
        QStringLiteral("S"),
        QStringLiteral("3"),
        QStringLiteral("1"),
        QStringLiteral("00000031110100"),
        QStringLiteral("06"),
        QStringLiteral("000000"),
    };
}

const QString kTipo = QStringLiteral("ELENCO CONTA CONTABIL");
const QString kSolucao = QStringLiteral("INFORME NO MODULO DIARIO/RAZAO MENU PLANO DE CONTAS");

// The three selections share their columns: BALCO, TITCO, D_C, ESCRITURADA
// (characters 5-6 of the code, "00" for a consolidated account), CONTABIL
// (the first digit), FUNCAO, FUNCIONAMENTO and EMPRESA (0: consolidated).
QString chartStatement(const QString& periodFilter, const QString& entityFilter)
{
    const auto entityAccounts = [&](const QString& escriturada, const QString& empresa) {
        return QStringLiteral("SELECT DISTINCT CONPLA_VORA.BALCO, CONPLA_VORA.TITCO, CONPLA_VORA.D_C, ") + escriturada
            + QStringLiteral(" AS ESCRITURADA, CAST(SUBSTRING(CONPLA_VORA.BALCO FROM 1 FOR 1) AS VARCHAR(1)) AS "
                             "CONTABIL, CONPLA_FUNCAO.FUNCAO, CONPLA_FUNCAO.FUNCIONAMENTO, ")
            + empresa
            + QStringLiteral(" AS EMPRESA FROM CONPLA_VORA  LEFT JOIN CONDIA ON CONDIA.BALCO = CONPLA_VORA.BALCO AND "
                             "CONDIA.EMPRESA = CONPLA_VORA.EMPRESA  LEFT JOIN CONPLA_FUNCAO ON CONPLA_FUNCAO.BALCO = "
                             "CONPLA_VORA.BALCO WHERE CONPLA_VORA.BALCO IS NOT NULL ")
            + periodFilter + entityFilter;
    };
    return entityAccounts(QStringLiteral("CAST(SUBSTRING(CONPLA_VORA.BALCO FROM 5 FOR 2) AS VARCHAR(2))"),
                          QStringLiteral("CAST(CONPLA_VORA.EMPRESA AS INTEGER)"))
        + QStringLiteral(" UNION ")
        + entityAccounts(QStringLiteral("CAST('00' AS VARCHAR(2))"), QStringLiteral("CAST(0 AS INTEGER)"))
        + QStringLiteral(" UNION SELECT DISTINCT CONPLA.BALCO, CONPLA.TITCO, CONPLA.D_C, CAST(SUBSTRING(CONPLA.BALCO "
                         "FROM 5 FOR 2) AS VARCHAR(2)) AS ESCRITURADA, CAST(SUBSTRING(CONPLA.BALCO FROM 1 FOR 1) AS "
                         "VARCHAR(1)) AS CONTABIL, CONPLA_FUNCAO.FUNCAO, CONPLA_FUNCAO.FUNCIONAMENTO, CAST(0 AS "
                         "INTEGER) AS EMPRESA FROM CONPLA  LEFT JOIN CONPLA_FUNCAO ON CONPLA_FUNCAO.BALCO = "
                         "CONPLA.BALCO WHERE CONPLA.BALCO LIKE '%00'");
}

struct PlaceInChart {
    QString parent;
    QString level;
};

// Parent account (8 digits) and level of an account code of 6 characters;
// each later rule that matches overrides the earlier ones.
PlaceInChart placeInChart(const QString& balco, int empresa)
{
    const auto c = [&](int position, int length) { return balco.mid(position - 1, length); };
    PlaceInChart place = empresa == 0 ? PlaceInChart{c(1, 4) + QStringLiteral("0000"), QStringLiteral("5")}
                                      : PlaceInChart{balco + QStringLiteral("00"), QStringLiteral("6")};
    if (c(5, 2) == u"00")
        place = {c(1, 3) + QStringLiteral("00000"), QStringLiteral("4")};
    if (c(4, 3) == u"000")
        place = {c(1, 2) + QStringLiteral("000000"), QStringLiteral("3")};
    if (c(3, 4) == u"0000")
        place = {c(1, 1) + QStringLiteral("0000000"), QStringLiteral("2")};
    if (c(2, 5) == u"00000")
        place = {QStringLiteral("00000000"), QStringLiteral("1")};
    return place;
}

// "0" debit, "1" credit, "2" any other balance nature.
QString balanceNature(const QString& dc)
{
    if (dc == u"D")
        return QStringLiteral("0");
    if (dc == u"C")
        return QStringLiteral("1");
    return QStringLiteral("2");
}

class ElencoContasFile : public ExportFileBuilder {
public:
    void build(ExportFileContext& file) override
    {
        if (!file.settings().exportChart)
            return;
        const QString period = file.period().isJanuary()
            ? QString()
            : QStringLiteral(" AND (CONPLA_VORA.DT_INSERIR >= ? AND CONPLA_VORA.DT_INSERIR<= ?)");
        // The period condition is in both selections of the entities' accounts.
        const QVariantList days = file.period().isJanuary() ? QVariantList() : file.periodDays();
        Rows q = file.select(chartStatement(period, file.entityFilter(QStringLiteral("CONPLA_VORA.EMPRESA"))),
                             days + days);

        // An (account, entity) pair may come from more than one selection
        // with different texts; the first one is sent.
        QSet<QString> written;
        while (file.nextRow(q)) {
            const QString balco = q.value(0).toString();
            const int empresa = q.value(7).toInt();
            const QString pair = balco + u'|' + QString::number(empresa);
            if (written.contains(pair))
                continue;
            written.insert(pair);

            const QString codigo = CodigoContaEntidade(balco, QString::number(empresa));
            const QString titco = LimpaTexto(q.value(1).toString());
            const QString dc = q.value(2).toString();
            const QString contabil = q.value(4).toString().trimmed();
            if (titco.size() < 5)
                file.finding(kTipo, balco, QStringLiteral("TITULO DA CONTA CONTABIL INVALIDO"), kSolucao);
            if (dc.isEmpty())
                file.finding(kTipo, balco, QStringLiteral("NATUREZA DO SALDO INVALIDO"), kSolucao);
            if (contabil.toInt() > 4)
                file.finding(kTipo, balco, QStringLiteral("NATUREZA DO SALDO INVALIDO"), kSolucao);

            QString funcionamento = q.value(6).toString();
            if (funcionamento.isEmpty())
                funcionamento = QStringLiteral("NADA DEFINIDO");
            const PlaceInChart place = placeInChart(balco, empresa);
            file.writeRecord(kLayout.record({
                QStringLiteral("000000"),
                file.year(),
                codigo,
                titco,
                CampoNumerico(codigo, 8),
                LimpaTexto(place.parent),
                balanceNature(dc),
                LimpaTexto(funcionamento),
                q.value(3).toString().trimmed() == u"00" ? QStringLiteral("N") : QStringLiteral("S"),
                contabil,
                TipoContaContabil(balco),
                place.parent,
                place.level,
                QStringLiteral("000000"),
            }));
        }
        if (file.recordCount() > 0)
            file.writeRecord(kLayout.record(cashAccountRecord(file.year())));
    }
};

} // namespace

const RecordLayout& elencoContasLayout()
{
    return kLayout;
}

std::unique_ptr<ExportFileBuilder> makeElencoContasFile()
{
    return std::make_unique<ElencoContasFile>();
}

} // namespace kvbzu
