/*
 * Computes the rows of annex I, the month-end bank reconciliation. computeAnnexI fills the frame
 * labels, checks that a chosen account exists, then reads the CONCILIACAO rows for the month's
 * last day, joined to their accounts and banks and filtered by accountConditions. Each row read is
 * handed to ReconciliationRows, which turns the stream, ordered by account and then kind, into
 * group header, detail and group footer rows of AnnexData. Its close must be called after the last
 * row so that the final account gets its footers.
 */
#include "annexes/BankReconciliation.h"

#include "annexes/AnnexClient.h"
#include "annexes/AnnexFrameTexts.h"
#include "annexes/AnnexStopped.h"
#include "annexes/BankAccountSearch.h"
#include "db/Rows.h"
#include "db/DatabaseError.h"
#include "db/Tdm.h"
#include "util/Money.h"


namespace kvbzu {

namespace {

const QString kDados = QStringLiteral("cdsDados");
const QString kConta = QStringLiteral("CONTA");
const QString kGrupo = QStringLiteral("GRUPO");

// Kinds 1 and 6 feed the balances and sums but produce neither a printed row nor a kind total.
bool printsKind(int kind) { return kind != 1 && kind != 6; }

// The conditions on the bank account DC: the link group prefix (always), the
// link code prefix, the account, the entity.
QString accountConditions(const AnnexContext& context, QVariantList& values)
{
    const AnnexSelection& selection = context.selection;
    // The group condition is always present: a blank VGRUPO binds "%", which matches any group
    // value.
    QString sql = QStringLiteral(" WHERE DC.VINGRUPO LIKE CAST(? AS VARCHAR(64))");
    values << selection.VGRUPO.trimmed() + u'%';
    if (!selection.VCODIGO.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND DC.VINCODIGO LIKE CAST(? AS VARCHAR(64))");
        values << selection.VCODIGO.trimmed() + u'%';
    }
    if (!context.options.account.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND DC.CONTA = CAST(? AS VARCHAR(64))");
        values << context.options.account.trimmed();
    }
    // Values are appended in placeholder order; the caller's list must already hold the date for
    // the CONCILIACAO parameter, which comes first in the statement.
    if (!selection.isConsolidated()) {
        sql += QStringLiteral(" AND DC.EMPRESA = ?");
        values << selection.CodEmp.toInt();
    }
    return sql;
}

// Builds the printed rows from the reconciliation rows as they arrive: per
// account a group header with the balance of its first row, the rows of
// the kinds other than 1 and 6 each kind closed by its total, and a group
// footer with the balance of its last row. The opening and closing lines
// (kinds 1 and 6) print only as those balances.
class ReconciliationRows {
public:
    explicit ReconciliationRows(AnnexData& data) : data_(data) {}

    // Relies on rows arriving ordered by account and then by kind; an account seen again after
    // another one would get a second header and footer.
    void add(const AnnexRow& row)
    {
        const QString account = row.text(kConta);
        const int kind = row.value(kGrupo).toInt();
        // A new account first closes the previous one; its header then takes the SALDO of the
        // account's first row as the opening balance.
        if (!open_ || account != account_) {
            close();
            AnnexRow header = AnnexRow::groupHeader(kConta);
            header.set(kConta, account)
                .set(QStringLiteral("NOME"), row.value(QStringLiteral("NOME")))
                .set(QStringLiteral("BANCO"), row.value(QStringLiteral("BANCO")))
                .set(QStringLiteral("SALDO_INICIAL"), row.value(QStringLiteral("SALDO")));
            data_.rows << header;
            open_ = true;
            account_ = account;
            kindOpen_ = false;
        } else if (!kindOpen_ || kind != kind_) {
            closeKind();
        }
        if (!kindOpen_) {
            kindOpen_ = true;
            kind_ = kind;
            debit_ = credit_ = Money();
        }
        debit_ += row.value(QStringLiteral("DEBIT")).value<Money>();
        credit_ += row.value(QStringLiteral("CREDIT")).value<Money>();
        // Overwritten on every row, so the account footer gets the last row's balance. Example:
        // kinds 1, 2, 2, 3, 6 give the header (SALDO of the kind 1 row), the two kind 2 rows, a
        // kind 2 footer, the kind 3 row, a kind 3 footer, and the account footer with the SALDO of
        // the kind 6 row.
        lastBalance_ = row.value(QStringLiteral("SALDO"));
        if (printsKind(kind))
            data_.rows << row;
    }

    void close()
    {
        // With no account open this does nothing, so it is harmless on an empty result or when
        // called twice.
        if (!open_)
            return;
        closeKind();
        AnnexRow footer = AnnexRow::groupFooter(kConta);
        footer.set(kConta, account_).set(QStringLiteral("SALDO_FINAL"), lastBalance_);
        data_.rows << footer;
        open_ = false;
    }

private:
    void closeKind()
    {
        // Sums of the non-printing kinds are dropped here; only kind 2 carries a CREDIT total,
        // every other kind a null one.
        if (kindOpen_ && printsKind(kind_)) {
            AnnexRow footer = AnnexRow::groupFooter(kGrupo);
            footer.set(kConta, account_).set(kGrupo, kind_).set(QStringLiteral("DEBIT"), QVariant::fromValue(debit_));
            footer.set(QStringLiteral("CREDIT"), kind_ == 2 ? QVariant::fromValue(credit_) : QVariant());
            data_.rows << footer;
        }
        kindOpen_ = false;
    }

    AnnexData& data_;
    bool open_ = false;
    QString account_;
    bool kindOpen_ = false;
    int kind_ = 0;
    Money debit_;
    Money credit_;
    QVariant lastBalance_;
};

} // namespace

QString reconciliationKindText(int kind)
{
    if (kind == 2)
        return QStringLiteral("Depósitos Contabilizados e não Creditados em Banco");
    if (kind == 3)
        return QStringLiteral("Cheques Emitidos e ainda não debitados pelo Banco");
    return {};
}

AnnexData computeAnnexI(const AnnexContext& context)
{
    const AnnexSelection& selection = context.selection;
    AnnexData data;
    data.annex = QStringLiteral("I");
    fillFrame(data, selection, AnnexClient::read(context.dm), QStringLiteral("CONCILIAÇÃO BANCÁRIA"),
              context.resolutionCaption);
    // The link label prints only when a group was chosen; otherwise its header is hidden, even if
    // a link code was typed.
    if (!selection.VGRUPO.trimmed().isEmpty())
        setLabel(data, FrameLabel::Vinculo,
                 QStringLiteral("VINGRUPO = ") + selection.VGRUPO.trimmed() + QStringLiteral(" VINCODIGO = ")
                     + selection.VCODIGO.trimmed());
    else
        data.hideHeader(FrameLabel::Vinculo);

    const QString account = context.options.account.trimmed();
    // The account is checked before the reconciliation is read, so an unknown account stops the
    // annex with a warning instead of giving an empty report.
    if (!account.isEmpty() && !bankAccountExists(context.dm, account))
        throw AnnexStopped(UserMessage{QStringLiteral("Atenção"), MessageIcon::Warning,
                                       QStringLiteral("Conta bancária não encontrada: ") + account, MessageButtons::Ok});

    // The month's last day binds the CONCILIACAO parameter and must stay first, since
    // accountConditions appends its values after it.
    QVariantList values{selection.DtFim};
    // The ORDER BY on account and kind is the order ReconciliationRows needs to build its groups.
    const QString sql = QStringLiteral("SELECT BC.BANCO, BC.NOME, CC.CONTA, CC.GRUPO, CC.DATA, CC.CHEQUE, CC.CREDIT, "
                                       "CC.DEBIT, CC.SALDO FROM CONCILIACAO(CAST(? AS DATE)) CC "
                                       "INNER JOIN DESCON DC ON DC.CONTA = CC.CONTA "
                                       "INNER JOIN BANCOS BC ON DC.BANCO = BC.BANCO")
                        + accountConditions(context, values) + QStringLiteral(" ORDER BY CC.CONTA, CC.GRUPO");
    Rows q = context.dm.read(sql, values);

    ReconciliationRows rows(data);
    while (q.next()) {
        // Column positions follow the SELECT list: 0 BANCO, 1 NOME, 2 CONTA, 3 GRUPO, 4 DATA, 5
        // CHEQUE, 6 CREDIT, 7 DEBIT, 8 SALDO.
        const int kind = q.value(3).toInt();
        AnnexRow row = AnnexRow::detail(kDados);
        // A null cheque number stays null instead of becoming empty text.
        row.set(kGrupo, kind)
            .set(QStringLiteral("NOME"), q.value(1).toString().trimmed())
            .set(QStringLiteral("BANCO"), q.value(0).toString().trimmed())
            .set(kConta, q.value(2).toString().trimmed())
            .set(QStringLiteral("DATA"), q.value(4).toDate())
            .set(QStringLiteral("CHEQUE"), q.value(5).isNull() ? QVariant() : QVariant(q.value(5).toString().trimmed()))
            .set(QStringLiteral("CREDIT"), QVariant::fromValue(Money::fromVariant(q.value(6))))
            .set(QStringLiteral("DEBIT"), QVariant::fromValue(Money::fromVariant(q.value(7))))
            .set(QStringLiteral("SALDO"), QVariant::fromValue(Money::fromVariant(q.value(8))))
            .set(QStringLiteral("DESCRICAO"), reconciliationKindText(kind));
        rows.add(row);
    }
    // Emits the last account's kind and account footers; without it the final account would have a
    // header but no closing balance.
    rows.close();
    return data;
}

} // namespace kvbzu
