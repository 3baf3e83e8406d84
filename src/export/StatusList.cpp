/*
 * Keeps the status rows of an export run, where the last row is the current one. addWriting opens
 * a row with code "2". Then either fail marks it "4", or finish gives its final code and, for a
 * written file, its lines, day, size and path. legend turns a code into the text under the list.
 */
#include "export/StatusList.h"

#include "util/funcoes_kvb.h"

namespace kvbzu {

QString FileStatus::legend(const QString& code)
{
    // Any code other than the four checked here, "3" included, falls through to the "nothing
    // found" legend.
    if (code == kIncorrect)
        return QStringLiteral("Dados incorretos no arquivo");
    if (code == kWritten)
        return QStringLiteral("Gerado com Sucesso");
    if (code == kWriting)
        return QStringLiteral("Sendo Preenchido");
    if (code == kFailed)
        return QStringLiteral("Não Gerado: Erro na Geração");
    return QStringLiteral("Nenhuma Informação Encontrada");
}

void StatusList::addWriting(const QString& listName)
{
    rows_.append({listName, FileStatus::kWriting, {}, {}, {}, {}});
}

void StatusList::fail()
{
    if (!rows_.isEmpty())
        rows_.last().code = FileStatus::kFailed;
}

void StatusList::finish(const QString& code, qint64 lineCount, qint64 byteCount, const QString& fullPath,
                        const QDate& day, QChar decimalSeparator)
{
    if (rows_.isEmpty())
        return;
    StatusRow& row = rows_.last();
    // A written file with zero lines counts as nothing found, so its line, date, size and path
    // cells stay empty.
    if (code == FileStatus::kNothing || lineCount == 0) {
        row.code = FileStatus::kNothing;
        return;
    }
    row.code = code;
    row.lines = QString::number(lineCount);
    row.date = day.toString(QStringLiteral("dd/MM/yyyy"));
    row.size = sizeText(byteCount, decimalSeparator);
    row.fullPath = fullPath;
}

QString StatusList::sizeText(qint64 bytes, QChar decimalSeparator)
{
    // Two decimals, then the shortest form: trailing zeros and a bare
    // separator dropped (2,560 bytes is "2,5 Kb", 1,024 bytes "1 Kb").
    // Hundredths of a kilobyte, half away from zero, counted in whole numbers.
    const qint64 hundredths = (bytes * 100 + 512) / 1024;
    // For example, 1,500 bytes gives (150,000 + 512) / 1024 = 146 hundredths, which prints as
    // "1,46" before the trim.
    QString text = QString::number(hundredths / 100) + decimalSeparator
                   + QString::number(hundredths % 100).rightJustified(2, u'0');
    // The loop stops at the separator, so 10,240 bytes ("10,00") becomes "10 Kb" and keeps the
    // zero of its whole part.
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(decimalSeparator))
        text.chop(1);
    return text + QStringLiteral(" Kb");
}

} // namespace kvbzu
