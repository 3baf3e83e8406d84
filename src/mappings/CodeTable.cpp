/*
 * Builds, reads, writes and searches the reference code tables. A table comes either from a
 * data-packet file whose CODIGO and DESCRICAO fields are checked by name, or from a built-in list
 * for the kinds that have one. openForPicker tries the TABDEF file first, then the built-in list,
 * and writes that list to a file in the kind's folder. Rows keep the order of their source, and
 * find and lowestCodeStartingWith scan them one by one.
 */
#include "mappings/CodeTable.h"

#include "util/MessageService.h"
#include "config/Installation.h"
#include "util/DataPacket.h"
#include "util/Error.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace kvbzu {

namespace {

// These field names are used both to check a loaded file and to write one; save gives each field
// the width kWidth.
const QString kCode = QStringLiteral("CODIGO");
const QString kDescription = QStringLiteral("DESCRICAO");
constexpr int kWidth = 256;

// Descriptions shared by the extra-budget revenue and expense lists, for the
// codes ending 51 to 75.
const QStringList kExtraDescriptions = {
    QStringLiteral("Serviços da Dívida"),
    QStringLiteral("Débitos de Tesouraria"),
    QStringLiteral("Consignações - ISS"),
    QStringLiteral("Consignações - IR"),
    QStringLiteral("Consignações - Outras"),
    QStringLiteral("Depósitos"),
    QStringLiteral("Outras Operações"),
    QStringLiteral("Transferência para o FMS"),
    QStringLiteral("Transferência para o FMAS"),
    QStringLiteral("Restos a Pagar - Saúde"),
    QStringLiteral("Restos a Pagar - Educação (FUNDEB)"),
    QStringLiteral("Restos a Pagar - Educação (Demais)"),
    QStringLiteral("Restos a Pagar - Câmara Municipal"),
    QStringLiteral("Restos a Pagar - Demais"),
    QStringLiteral("Consignações - INSS (Saúde)"),
    QStringLiteral("Consignações - INSS (FUNDEB 60%)"),
    QStringLiteral("Consignações - INSS (Educação - demais)"),
    QStringLiteral("Consignações - INSS (Câmara)"),
    QStringLiteral("Consignações - INSS (Demais)"),
    QStringLiteral("Consignações - Previdência Própria (Saúde)"),
    QStringLiteral("Consignações - Previdência Própria (FUNDEB 60%)"),
    QStringLiteral("Consignações - Previdência Própria (Educação - demais)"),
    QStringLiteral("Consignações - Previdência Própria (Câmara)"),
    QStringLiteral("Consignações - Previdência Própria (Demais)"),
    QStringLiteral("Transferência para a Câmara"),
};

// Each code is the prefix, five zeros and two more digits, so every code has eight characters.
// With prefix "1" the first row is 10000010, followed by 10000051 to 10000075 for the 25 shared
// descriptions.
QList<CodeTable::Row> extraList(const QString& prefix, const QString& firstDescription)
{
    QList<CodeTable::Row> rows{{prefix + QStringLiteral("0000010"), firstDescription}};
    for (int i = 0; i < kExtraDescriptions.size(); ++i)
        rows.append({prefix + QStringLiteral("00000") + QString::number(51 + i), kExtraDescriptions.at(i)});
    return rows;
}

} // namespace

// Kinds other than the four known ones get an empty name, which loadFromTabdef treats as having no
// file.
QString CodeTable::fileName(const QString& kind)
{
    if (kind == kBudgetRevenue)
        return QStringLiteral("KVBZU_RECEITAORC_2010.XML");
    if (kind == kExtraRevenue)
        return QStringLiteral("KVBZU_RECEITAEXT_2010.XML");
    if (kind == kExtraExpense)
        return QStringLiteral("KVBZU_DESPESAEXT_2010.XML");
    if (kind == kFundingSources)
        return QStringLiteral("KVBZU_FONTE_RECURSO_2010.XML");
    return QString();
}

CodeTable CodeTable::builtIn(const QString& kind)
{
    if (kind == kExtraRevenue)
        return CodeTable(extraList(QStringLiteral("1"), QStringLiteral("CONSIGNAÇÕES - INSS")));
    if (kind == kExtraExpense) {
        QList<Row> rows = extraList(QStringLiteral("2"), QStringLiteral("RESTOS A PAGAR"));
        // Expense adds one code past the shared range, so its list has 27 rows against the 26 rows
        // of revenue.
        rows.append({QStringLiteral("20000076"), QStringLiteral("Outras transferências")});
        return CodeTable(rows);
    }
    if (kind == kFundingSources) {
        return CodeTable({
            {QStringLiteral("05"), QStringLiteral("Recursos do FUNDEB - Magistério (60%)")},
            {QStringLiteral("06"), QStringLiteral("Recursos do FUNDEB - Outras Despesas (40%)")},
            {QStringLiteral("09"), QStringLiteral("Recursos Transferidos pelo SUS")},
            {QStringLiteral("10"), QStringLiteral("Recursos de Convênios")},
            {QStringLiteral("12"), QStringLiteral("Contribuições Previdênciários")},
            {QStringLiteral("13"), QStringLiteral("Recursos Próprios - (Ordinário, não vinculado)")},
            {QStringLiteral("14"), QStringLiteral("Operação de Crédito")},
            {QStringLiteral("15"), QStringLiteral("Recursos Transferidos pelo FNDE")},
            {QStringLiteral("16"), QStringLiteral("Recursos Transferidos pelo FNAS")},
            {QStringLiteral("17"), QStringLiteral("Impostos e Transferências MDE")},
            {QStringLiteral("18"), QStringLiteral("Impostos e Transferências Saúde")},
            {QStringLiteral("99"), QStringLiteral("Outros")},
        });
    }
    // Budget revenue (kind 11) and unknown kinds have no built-in list.
    return CodeTable();
}

CodeTable CodeTable::load(const QString& path)
{
    const DataPacket packet = DataPacket::load(path);
    // Field names match whatever their case; the packet's rows are read only once both fields are
    // found.
    const auto hasField = [&packet](const QString& name) {
        return std::any_of(packet.fields.begin(), packet.fields.end(),
                           [&name](const DataPacket::Field& f) { return f.name.compare(name, Qt::CaseInsensitive) == 0; });
    };
    if (!hasField(kCode) || !hasField(kDescription))
        throw Error(QStringLiteral("O arquivo \"%1\" não é uma tabela de códigos: faltam os campos CODIGO e DESCRICAO.")
                        .arg(path));
    QList<Row> rows;
    rows.reserve(packet.rows.size());
    for (const DataPacket::Row& r : packet.rows)
        rows.append({r.value(kCode).trimmed(), r.value(kDescription).trimmed()});
    return CodeTable(rows);
}

QString CodeTable::tabdefPath(const QString& kind, const Installation& installation)
{
    // The folder path and the file name are joined as they are; no separator is added between
    // them.
    return installation.RetornaCaminho(QStringLiteral("TD")) + fileName(kind);
}

std::optional<CodeTable> CodeTable::loadFromTabdef(const QString& kind, const Installation& installation)
{
    const QString path = tabdefPath(kind, installation);
    // The empty name is tested first, so an unknown kind never checks the bare folder path as if
    // it were a file.
    if (fileName(kind).isEmpty() || !QFileInfo(path).isFile())
        return std::nullopt;
    return load(path);
}

CodeTable CodeTable::openForPicker(const QString& kind, const Installation& installation, MessageService& messages)
{
    // An Error from an invalid file propagates; the built-in list replaces only a missing file.
    if (std::optional<CodeTable> table = loadFromTabdef(kind, installation))
        return *table;
    if (kind == kBudgetRevenue) {
        messages.information(QStringLiteral("ATENÇÃO"),
                             QStringLiteral("Arquivo XML não encontrado, faça o Download do Módulo:\n\n"
                                            "Arquivos Auxiliares (Tabdef)\n\nInstale a Atualização "));
        return CodeTable();
    }
    // Unknown kinds arrive here with an empty list and get it back without anything being written.
    const CodeTable builtInList = builtIn(kind);
    if (builtInList.isEmpty())
        return builtInList;
    // The funding sources stand in the TABDEF folder from then on; the
    // extra-budget lists go to the year's folder, where the picker does not
    // look, so they are built again while TABDEF lacks them.
    const QString folderKey = kind == kFundingSources ? QStringLiteral("TD") : QStringLiteral("D");
    const QString folder = installation.RetornaCaminho(folderKey);
    // mkpath also creates missing parent folders, and does nothing when the folder already exists.
    QDir().mkpath(folder);
    builtInList.save(folder + fileName(kind));
    return builtInList;
}

// Each row is written as a CODIGO value and a DESCRICAO value, in the table's order.
void CodeTable::save(const QString& path) const
{
    DataPacket packet;
    packet.fields = {{kCode, QStringLiteral("string"), kWidth}, {kDescription, QStringLiteral("string"), kWidth}};
    for (const Row& r : rows_)
        packet.rows.append({{kCode, r.code}, {kDescription, r.description}});
    packet.save(path);
}

std::optional<CodeTable::Row> CodeTable::find(const QString& code) const
{
    // The comparison is exact and case-sensitive; when codes repeat, the first row in the table's
    // order wins.
    for (const Row& r : rows_) {
        if (r.code == code)
            return r;
    }
    return std::nullopt;
}

std::optional<CodeTable::Row> CodeTable::lowestCodeStartingWith(const QString& prefix) const
{
    std::optional<Row> lowest;
    for (const Row& r : rows_) {
        // Codes are compared as text, so with an empty prefix "100" comes before "99". Only a
        // strictly lower code replaces the current pick, so of two equal codes the earlier row is
        // kept.
        if (r.code.startsWith(prefix) && (!lowest || r.code < lowest->code))
            lowest = r;
    }
    return lowest;
}

} // namespace kvbzu
