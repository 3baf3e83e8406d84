// File 41, municipal statistics ("DadosEstatisticos.txt"): the 21 counts of
// the reference month.

#include "export/files/RegisterFiles.h"

#include "export/RecordLayout.h"
#include "util/funcoes_kvb.h"

#include <QVariant>

namespace kvbzu {

namespace {

// The 21 counts are contiguous six-column fields: count n starts at 7 + 6 × (n − 1). For example,
// count 21 occupies 127–132, and the reserved field follows at 133.
const RecordLayout kLayout{
    fixedField(1, 1, 6, "000000", "Reservado"),
    {2, 7, 12, FieldKind::Digits, "Dado Estatístico 01"}, // CAMPO_01
    {3, 13, 18, FieldKind::Digits, "Dado Estatístico 02"}, // CAMPO_02
    {4, 19, 24, FieldKind::Digits, "Dado Estatístico 03"}, // CAMPO_03
    {5, 25, 30, FieldKind::Digits, "Dado Estatístico 04"}, // CAMPO_04
    {6, 31, 36, FieldKind::Digits, "Dado Estatístico 05"}, // CAMPO_05
    {7, 37, 42, FieldKind::Digits, "Dado Estatístico 06"}, // CAMPO_06
    {8, 43, 48, FieldKind::Digits, "Dado Estatístico 07"}, // CAMPO_07
    {9, 49, 54, FieldKind::Digits, "Dado Estatístico 08"}, // CAMPO_08
    {10, 55, 60, FieldKind::Digits, "Dado Estatístico 09"}, // CAMPO_09
    {11, 61, 66, FieldKind::Digits, "Dado Estatístico 10"}, // CAMPO_10
    {12, 67, 72, FieldKind::Digits, "Dado Estatístico 11"}, // CAMPO_11
    {13, 73, 78, FieldKind::Digits, "Dado Estatístico 12"}, // CAMPO_12
    {14, 79, 84, FieldKind::Digits, "Dado Estatístico 13"}, // CAMPO_13
    {15, 85, 90, FieldKind::Digits, "Dado Estatístico 14"}, // CAMPO_14
    {16, 91, 96, FieldKind::Digits, "Dado Estatístico 15"}, // CAMPO_15
    {17, 97, 102, FieldKind::Digits, "Dado Estatístico 16"}, // CAMPO_16
    {18, 103, 108, FieldKind::Digits, "Dado Estatístico 17"}, // CAMPO_17
    {19, 109, 114, FieldKind::Digits, "Dado Estatístico 18"}, // CAMPO_18
    {20, 115, 120, FieldKind::Digits, "Dado Estatístico 19"}, // CAMPO_19
    {21, 121, 126, FieldKind::Digits, "Dado Estatístico 20"}, // CAMPO_20
    {22, 127, 132, FieldKind::Digits, "Dado Estatístico 21"}, // CAMPO_21
    fixedField(23, 133, 138, "000000", "Reservado"),
};

class DadosEstatisticosFile : public ExportFileBuilder {
public:
    void build(ExportFileContext& file) override
    {
        // Only rows of the period's statistics reference are read, and DISTINCT sends identical
        // rows once. When no row exists for the reference, no record is written. Rows that differ
        // in any count each produce a record.
        Rows q = file.select(
            QStringLiteral("SELECT DISTINCT     REFERENCIA, CAMPO_01, CAMPO_02, CAMPO_03, CAMPO_04, CAMPO_05, CAMPO_06, "
                           "CAMPO_07,     CAMPO_08, CAMPO_09, CAMPO_10, CAMPO_11, CAMPO_12, CAMPO_13, CAMPO_14, "
                           "CAMPO_15,     CAMPO_16, CAMPO_17, CAMPO_18, CAMPO_19, CAMPO_20, CAMPO_21 FROM "
                           "KVBZU_ESTATISTICA WHERE REFERENCIA = ?"),
            {file.period().statisticsReference()});
        while (file.nextRow(q)) {
            // The inputs must line up with the 23 layout fields: the reserved field first, then 21
            // counts, then the closing reserved field.
            std::vector<FieldInput> values{QStringLiteral("000000")};
            // Column 0 is REFERENCIA and is skipped, so i maps directly to CAMPO_01 through
            // CAMPO_21.
            for (int i = 1; i <= 21; ++i)
                values.emplace_back(q.value(i).toString());
            values.emplace_back(QStringLiteral("000000"));
            // One record is written per selected row.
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
