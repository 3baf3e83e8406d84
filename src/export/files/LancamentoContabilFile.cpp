// File 29, accounting entries ("LancamentoContabil.txt"): one header per
// entry of the month that has items, with the entry's kind and the list of
// the item accounts that share its entry number.

#include "export/files/BankAndJournalFiles.h"

#include "export/RecordLayout.h"
#include "export/files/JournalEntries.h"
#include "util/funcoes_kvb.h"

#include <QHash>
#include <QSet>
#include <QVariant>

#include <utility>

namespace kvbzu {

namespace {

const RecordLayout kLayout{
    fixedField(1, 1, 6, "000000", "Reservado"),
    {2, 7, 14, FieldKind::Code, "Número do Lançamento", kKey}, // entry number: month, IE and IMP zero-filled, CampoTexto(8)
    {3, 15, 22, FieldKind::Date, "Data do Lançamento"}, // last day of the reference month
    fixedField(4, 23, 23, "1", "Tipo de Lançamento Fixo"),
    {5, 24, 24, FieldKind::Text, "Tipo do Lançamento"}, // TIPO
    {6, 25, 174, FieldKind::Text, "Histórico do Lançamento"}, // first 150 characters of the description
    fixedField(7, 175, 180, "000000", "Reservado"),
};

constexpr qsizetype kDescriptionWidth = 150;

// The items of the month as the headers need them: which entries (IE, IMP)
// have items, and per entry number IMP the description listing its item
// accounts in the items' order. Only the part of a description that fits its
// field is kept, so the memory grows with the number of entries, not with
// their accounts.
class EntryAccounts {
public:
    void add(const QString& ie, const QString& imp, const QString& balco, const QString& empresa)
    {
        entries_.insert({ie, imp});
        // The items of an entry number come one after the other as a rule:
        // its description is looked up again only when the number changes.
        if (!current_ || imp != currentImp_) {
            current_ = &descriptions_[imp];
            currentImp_ = imp;
        }
        QString& text = *current_;
        if (text.isEmpty())
            text = QStringLiteral("CONTAS: ");
        if (text.size() < kDescriptionWidth) {
            text += CampoNumerico(ContaItemLancamento(balco, empresa), 8);
            text += QStringLiteral(", ");
        }
    }

    bool hasItems(const QString& ie, const QString& imp) const { return entries_.contains({ie, imp}); }
    QString description(const QString& imp) const { return descriptions_.value(imp).left(kDescriptionWidth); }

private:
    QSet<std::pair<QString, QString>> entries_;
    QHash<QString, QString> descriptions_;
    QString* current_ = nullptr; // the description of currentImp_
    QString currentImp_;
};

class LancamentoContabilFile : public ExportFileBuilder {
public:
    void build(ExportFileContext& file) override
    {
        Rows headers = file.select(
            QStringLiteral("SELECT DISTINCT A.IE, A.IMP,  CASE    WHEN (A.IE < 4) THEN '1'    WHEN (((A.IE > 3) AND "
                           "(A.IE < 35)) OR (A.IE > 36)) THEN '2'    WHEN ((A.IE = 35) OR (A.IE = 36)) THEN '3'    "
                           "ELSE '0'  END AS \"TIPO\"        FROM CONDIA A        INNER JOIN CONPLA_VORA B ON B.BALCO "
                           "= A.BALCO AND B.EMPRESA = A.EMPRESA        WHERE        A.DATAE >= ? AND A.DATAE <= ?        AND "
                           "NOT A.BALCO IS NULL ")
                + file.entityFilter(QStringLiteral("B.EMPRESA")) + QStringLiteral(" GROUP BY 1, 2"),
            file.periodDays());

        EntryAccounts accounts;
        Rows items = readJournalItems(file);
        while (items.next()) {
            accounts.add(items.value(0).toString(), items.value(1).toString(), items.value(2).toString(),
                         items.value(3).toString());
        }

        const QString month = file.period().monthText();
        const QDate lastDay = file.period().lastDay();
        while (file.nextRow(headers)) {
            const QString ie = headers.value(0).toString();
            const QString imp = headers.value(1).toString();
            if (!accounts.hasItems(ie, imp))
                continue;
            file.writeRecord(kLayout.record({
                QStringLiteral("000000"),
                NumeroLancamento(month, ie, imp),
                lastDay,
                QStringLiteral("1"),
                headers.value(2).toString(),
                accounts.description(imp),
                QStringLiteral("000000"),
            }));
        }
    }
};

} // namespace

const RecordLayout& lancamentoContabilLayout()
{
    return kLayout;
}

std::unique_ptr<ExportFileBuilder> makeLancamentoContabilFile()
{
    return std::make_unique<LancamentoContabilFile>();
}

} // namespace kvbzu
