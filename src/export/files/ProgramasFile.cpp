// File 3, programmes ("Programas.txt"), with the objectives the multi-year
// plan gives them. January sends every programme, the other months only the
// programmes inserted within the month.

#include "export/files/BudgetStructureFiles.h"

#include "export/RecordLayout.h"
#include "util/funcoes_kvb.h"

#include <QVariant>

namespace kvbzu {

namespace {

const RecordLayout kLayout{
    fixedField(1, 1, 6, "000000", "Reservado"),
    {2, 7, 10, FieldKind::Digits, "Código do Programa", kKey}, // PROGRAMA
    {3, 11, 80, FieldKind::Text, "Nome do Programa"}, // NOME: LimpaTexto, RemoveQuebraLinha, first 69 characters, CampoTexto(70)
    {4, 81, 230, FieldKind::Text, "Objetivos do Programa"}, // OBJETIVOS or "NADA INFORMADO": LimpaTexto, RemoveQuebraLinha, first 149 characters, CampoTexto(150)
    fixedField(5, 231, 236, "000000", "Reservado"),
};

const QString kTipo = QStringLiteral("PROGRAMAS");
const QString kSolucao = QStringLiteral("INFORME NO MODULO PPA/LDO MENU CADASTRO, TABELA DE PROGRAMAS");

// A text field of one line, one character shorter than its field, so that
// its last position is always a space.
QString singleLineText(const QString& text, int width)
{
    return RemoveQuebraLinha(LimpaTexto(text)).left(width - 1);
}

class ProgramasFile : public ExportFileBuilder {
public:
    void build(ExportFileContext& file) override
    {
        const QString period = file.period().isJanuary()
            ? QString()
            : QStringLiteral(" WHERE (A.DT_INSERIR >= ? AND A.DT_INSERIR<= ?)");
        Rows q = file.select(QStringLiteral("SELECT DISTINCT A.PROGRAMA, A.NOME, B.OBJETIVOS FROM TABPROGRAMA A "
                                            "LEFT JOIN PPATABPROGRAMAS B ON B.PROGRAMA = A.PROGRAMA ")
                                 + period,
                             file.period().isJanuary() ? QVariantList() : file.periodDays());
        while (file.nextRow(q)) {
            const QString programa = q.value(0).toString();
            const QString nome = q.value(1).toString();
            QString objetivos = q.value(2).toString();
            if (objetivos.isEmpty())
                objetivos = QStringLiteral("NADA INFORMADO");
            if (nome.isEmpty())
                file.finding(kTipo, programa, QStringLiteral("DENOMINACAO DO PROGRAMA INVALIDO"), kSolucao);

            file.writeRecord(kLayout.record({
                QStringLiteral("000000"),
                programa,
                singleLineText(nome, 70),
                singleLineText(objetivos, 150),
                QStringLiteral("000000"),
            }));
        }
    }
};

} // namespace

const RecordLayout& programasLayout()
{
    return kLayout;
}

std::unique_ptr<ExportFileBuilder> makeProgramasFile()
{
    return std::make_unique<ProgramasFile>();
}

} // namespace kvbzu
