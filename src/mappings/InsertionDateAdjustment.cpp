/*
 * Holds the texts and statements of the three insertion-date adjustments and the reference months
 * offered and parsed. It also holds the action that checks that a code exists and rewrites its
 * insertion date. execute checks the typed inputs and reports each outcome as a message. run does
 * the database work and may throw, which execute turns into Failed.
 */
#include "mappings/InsertionDateAdjustment.h"

#include "db/Tdm.h"
#include "util/Error.h"

#include <QRegularExpression>

namespace kvbzu {

namespace {

const QString kAttention = QStringLiteral("ATENÇÃO");

} // namespace

const AdjustedRegisterInfo& adjustedRegister(AdjustedRegister which)
{
    // Function-local statics are built once, on the first call, so the references handed out stay
    // valid for the rest of the program.
    static const AdjustedRegisterInfo program{
        QStringLiteral(" Acerto de Cadastro de Programas (Orçamento) "),
        QStringLiteral("Informe o Programa:"),
        QStringLiteral("Digite um Programa Antes de Executar ..."),
        QStringLiteral("Programa Não Encontrada, Verifique a Existencia dessa Conta"),
        QStringLiteral("SELECT A.PROGRAMA, A.NOME FROM TABPROGRAMA A WHERE A.PROGRAMA = ?"),
        QStringLiteral("UPDATE TABPROGRAMA SET DT_INSERIR = ? WHERE PROGRAMA = ?"),
        QStringLiteral("SELECT DISTINCT A.PROGRAMA, A.NOME, B.OBJETIVOS, DT_INSERIR  FROM TABPROGRAMA A  "
                       "LEFT JOIN PPATABPROGRAMAS B ON B.PROGRAMA = A.PROGRAMA "),
        QStringLiteral(" where UPPER(A.PROGRAMA) LIKE "),
        QStringLiteral("SELECT DISTINCT A.PROGRAMA, A.NOME, B.OBJETIVOS, DT_INSERIR  FROM TABPROGRAMA A  "
                       "LEFT JOIN PPATABPROGRAMAS B ON B.PROGRAMA = A.PROGRAMA "),
        QStringLiteral("PROGRAMA"),
    };
    static const AdjustedRegisterInfo action{
        QStringLiteral(" Acerto de Cadastro de Ação (Orçamento)"),
        QStringLiteral("Informe a Ação:"),
        QStringLiteral("Digite uma Ação Antes de Executar ..."),
        QStringLiteral("Ação Não Encontrada, Verifique a Existencia dessa Conta"),
        QStringLiteral("SELECT * FROM TABPROJATIV WHERE PROJATIV = ?"),
        QStringLiteral("UPDATE TABPROJATIV SET DT_INSERIR = ? WHERE PROJATIV = ?"),
        QStringLiteral("SELECT DISTINCT TABPROJATIV.PROJATIV, TABPROJATIV.NOME, DT_INSERIR FROM TABPROJATIV "),
        QStringLiteral(" where UPPER(PROJATIV) LIKE "),
        QStringLiteral("SELECT DISTINCT TABPROJATIV.PROJATIV, TABPROJATIV.NOME, DT_INSERIR FROM TABPROJATIV "),
        QStringLiteral("PROJATIV"),
    };
    // Both joined tables have CODLO: the search condition names the unit's.
    static const AdjustedRegisterInfo unit{
        QStringLiteral(" Acerto de Cadastro de Unidades Orçamentárias (Orçamento)"),
        QStringLiteral("Informe a Unidade:"),
        QStringLiteral("Digite uma Unidade Antes de Executar ..."),
        QStringLiteral("Unidade Orçamentária Não Encontrada, Verifique a Existencia dessa Unidade"),
        QStringLiteral("SELECT * FROM TABUNIDADE WHERE CODLO = ?"),
        QStringLiteral("UPDATE TABUNIDADE SET DT_INSERIR = ? WHERE CODLO = ?"),
        QStringLiteral("SELECT DISTINCT TABUNIDADE.CODLO AS CODLO, TABUNIDADE.NOME, TABUNIDADE.DT_INSERIR FROM TABUNIDADE "
                       "LEFT JOIN DESORC ON DESORC.CODLO = TABUNIDADE.CODLO"),
        QStringLiteral(" where UPPER(TABUNIDADE.CODLO) LIKE "),
        QStringLiteral("SELECT DISTINCT TABUNIDADE.CODLO, TABUNIDADE.NOME, TABUNIDADE.DT_INSERIR FROM TABUNIDADE "
                       "LEFT JOIN DESORC ON DESORC.CODLO = TABUNIDADE.CODLO"),
        QStringLiteral("CODLO"),
    };
    switch (which) {
    case AdjustedRegister::Program: return program;
    case AdjustedRegister::Action: return action;
    case AdjustedRegister::Unit: return unit;
    }
    // Reached only for a value outside the enumeration, such as one cast from an integer; such a
    // value gets the program group.
    return program;
}

QStringList adjustmentReferences(const QString& fiscalYear)
{
    bool isNumber = false;
    // Surrounding blanks are ignored, so " 2009 " gives 2009. Text that is not a whole number,
    // such as "2009a", gives no list.
    const int year = fiscalYear.trimmed().toInt(&isNumber);
    QStringList references;
    if (!isNumber || year < 2007 || year > 2010)
        return references;
    for (int month = 1; month <= 12; ++month)
        references << QStringLiteral("%1.%2").arg(month, 2, 10, QLatin1Char('0')).arg(year);
    return references;
}

std::optional<QDate> referenceMonth(const QString& reference)
{
    // The month may have one or two digits, so "3.2010" is accepted as well as "03.2010". Any text
    // before or after them fails the match.
    static const QRegularExpression form(QStringLiteral("^(\\d{1,2})\\.(\\d{4})$"));
    const QRegularExpressionMatch match = form.match(reference);
    if (!match.hasMatch())
        return std::nullopt;
    const QDate first(match.captured(2).toInt(), match.captured(1).toInt(), 1);
    // The pattern lets through months such as 00 or 13, and QDate rejects them here.
    if (!first.isValid())
        return std::nullopt;
    return first;
}

InsertionDateAdjustment::Outcome InsertionDateAdjustment::execute(AdjustedRegister which, const QString& reference,
                                                                  const QString& code)
{
    const AdjustedRegisterInfo& info = adjustedRegister(which);
    // The reference is checked before the code, so when both are empty only the reference message
    // is shown.
    if (reference.isEmpty()) {
        dm_.messages().information(kAttention, QStringLiteral("Selecione um Referência Antes de Executar ..."));
        return Outcome::MissingReference;
    }
    if (code.isEmpty()) {
        dm_.messages().information(kAttention, info.emptyCodeMessage);
        return Outcome::MissingCode;
    }
    // Any std::exception thrown from run becomes Failed with one general message; the exception's
    // own text is not shown.
    try {
        return run(info, reference, code);
    } catch (const std::exception&) {
        dm_.messages().information(kAttention, QStringLiteral("Ocorreram Alguns Erros, Operação Cancelada"));
        return Outcome::Failed;
    }
}

InsertionDateAdjustment::Outcome InsertionDateAdjustment::run(const AdjustedRegisterInfo& info,
                                                              const QString& reference, const QString& code)
{
    const std::optional<QDate> month = referenceMonth(reference);
    if (!month)
        throw Error(QStringLiteral("Referência inválida: ") + reference);
    // The fiscal year is read from the client record on each run, and trimmed.
    const QString fiscalYear = dm_.readClientRecord().fiscalYear.trimmed();
    // The years are compared as text: a reference of 03.2010 passes only when the fiscal year
    // reads exactly "2010".
    if (QString::number(month->year()) != fiscalYear) {
        dm_.messages().information(kAttention, QStringLiteral("A Referência Deve Ser um Mês do Exercício de ")
                                                   + fiscalYear + QStringLiteral("!"));
        return Outcome::OutsideYear;
    }
    // The code is bound as the statement's one parameter. Getting no first value back is taken to
    // mean that no row has that code.
    if (!dm_.prepare(info.checkStatement).firstValue({code})) {
        dm_.messages().information(kAttention, info.notFoundMessage);
        return Outcome::NotFound;
    }
    // The values follow the order of the update statement: the first day of the month, then the
    // code. For 03.2010 the date is 1 March 2010.
    dm_.change(info.updateStatement, {*month, code});
    dm_.messages().information(kAttention, QStringLiteral("Operação Efetuada Com Sucesso!"));
    return Outcome::Done;
}

} // namespace kvbzu
