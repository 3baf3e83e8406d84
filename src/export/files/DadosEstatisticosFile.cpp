// File 41, municipal statistics ("DadosEstatisticos.txt"): the 21 counts of
// the reference month.

#include "export/files/RegisterFiles.h"

#include "export/RecordLayout.h"
#include "util/funcoes_kvb.h"

#include <QVariant>

namespace kvbzu {

namespace {

const RecordLayout kLayout{
    {1, 1, 6, "\"000000\"", "as is"},
    {2, 7, 12, "CAMPO_01", "CampoNumerico(6)"},
    {3, 13, 18, "CAMPO_02", "CampoNumerico(6)"},
    {4, 19, 24, "CAMPO_03", "CampoNumerico(6)"},
    {5, 25, 30, "CAMPO_04", "CampoNumerico(6)"},
    {6, 31, 36, "CAMPO_05", "CampoNumerico(6)"},
    {7, 37, 42, "CAMPO_06", "CampoNumerico(6)"},
    {8, 43, 48, "CAMPO_07", "CampoNumerico(6)"},
    {9, 49, 54, "CAMPO_08", "CampoNumerico(6)"},
    {10, 55, 60, "CAMPO_09", "CampoNumerico(6)"},
    {11, 61, 66, "CAMPO_10", "CampoNumerico(6)"},
    {12, 67, 72, "CAMPO_11", "CampoNumerico(6)"},
    {13, 73, 78, "CAMPO_12", "CampoNumerico(6)"},
    {14, 79, 84, "CAMPO_13", "CampoNumerico(6)"},
    {15, 85, 90, "CAMPO_14", "CampoNumerico(6)"},
    {16, 91, 96, "CAMPO_15", "CampoNumerico(6)"},
    {17, 97, 102, "CAMPO_16", "CampoNumerico(6)"},
    {18, 103, 108, "CAMPO_17", "CampoNumerico(6)"},
    {19, 109, 114, "CAMPO_18", "CampoNumerico(6)"},
    {20, 115, 120, "CAMPO_19", "CampoNumerico(6)"},
    {21, 121, 126, "CAMPO_20", "CampoNumerico(6)"},
    {22, 127, 132, "CAMPO_21", "CampoNumerico(6)"},
    {23, 133, 138, "\"000000\"", "as is"},
};

class DadosEstatisticosFile : public ExportFileBuilder {
public:
    void build(ExportFileContext& file) override
    {
        QSqlQuery q = file.select(
            QStringLiteral("SELECT DISTINCT     REFERENCIA, CAMPO_01, CAMPO_02, CAMPO_03, CAMPO_04, CAMPO_05, CAMPO_06, "
                           "CAMPO_07,     CAMPO_08, CAMPO_09, CAMPO_10, CAMPO_11, CAMPO_12, CAMPO_13, CAMPO_14, "
                           "CAMPO_15,     CAMPO_16, CAMPO_17, CAMPO_18, CAMPO_19, CAMPO_20, CAMPO_21 FROM "
                           "KVBZU_ESTATISTICA WHERE REFERENCIA = '")
            + file.period().statisticsReference() + u'\'');
        while (file.nextRow(q)) {
            QStringList values{QStringLiteral("000000")};
            for (int i = 1; i <= 21; ++i)
                values.append(CampoNumerico(q.value(i).toString(), 6));
            values.append(QStringLiteral("000000"));
            file.writeRecord(kLayout.record(values));
        }
    }
};

} // namespace

const RecordLayout& dadosEstatisticosLayout()
{
    return kLayout;
}

std::unique_ptr<ExportFileBuilder> makeDadosEstatisticosFile()
{
    return std::make_unique<DadosEstatisticosFile>();
}

} // namespace kvbzu
