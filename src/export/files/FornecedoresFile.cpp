// File 31, suppliers ("Fornecedores.txt"): every supplier with a commitment
// dated up to the end of the month, whatever its year. Suppliers registered
// twice under one document and name are logged first; then each supplier's
// document, name, city and state are checked, and every supplier is written
// whatever its checks found.

#include "export/files/SuppliersAndReversalsFiles.h"

#include "export/RecordLayout.h"
#include "export/files/CommitmentFields.h"
#include "util/Cnpj.h"
#include "util/Cpf.h"
#include "util/funcoes_kvb.h"

#include <QVariant>

namespace kvbzu {

namespace {

const RecordLayout kLayout{
    fixedField(1, 1, 6, "000000", "Reservado"),
    {2, 7, 20, FieldKind::Digits, "Documento do Credor", kKey}, // INSMF, or CODIF cleaned by LimpaTexto when LimpaTexto(INSMF) is empty
    {3, 21, 100, FieldKind::Text, "Nome do Credor"}, // NOME: LimpaTexto, CampoTexto(80)
    {4, 101, 101, FieldKind::Text, "Tipo de Pessoa"}, // person type
    {5, 102, 103, FieldKind::Text, "UF do Credor"}, // UF: LimpaTexto, CampoTexto(2)
    {6, 104, 163, FieldKind::Text, "Município do Credor"}, // CEPCI (city): LimpaTexto, CampoTexto(60)
    fixedField(7, 164, 169, "000000", "Reservado"),
};

const QString kTipo = QStringLiteral("FORNECEDORES");
const QString kSolucao = QStringLiteral("INFORME NO MODULO CONTAS MENU CADASTROS AUXILIARES, 3-FORNECEDORES");
const QString kDocumentoInvalido = QStringLiteral("CPF/CNPJ DO FORNECEDOR INVALIDO");

// A CPF written with its points and dash has 14 characters, a CNPJ with its
// punctuation 18.
constexpr qsizetype kCpfLength = 14;
constexpr qsizetype kCnpjLength = 18;

// Person type: "1" for a natural person (a CPF), "2" for any other document.
QString personType(const QString& insmf)
{
    return insmf.size() == kCpfLength ? QStringLiteral("1") : QStringLiteral("2");
}

void logDuplicates(ExportFileContext& file)
{
    Rows q = file.select(QStringLiteral("SELECT DISTINCT     A.INSMF, A.NOME, COUNT(*)  FROM DESFOR A  WHERE NOT "
                                        "A.INSMF IS NULL  GROUP BY A.INSMF, A.NOME  HAVING COUNT(*) > 1 "));
    while (file.nextRow(q))
        file.finding(kTipo, q.value(0).toString(), QStringLiteral("FORNECEDOR EM DUPLICIDADE"),
                     QStringLiteral("INFORME NESSE MESMO MÓDULO EM UTILITÁRIOS > ACERTA CADASTRO DUPLICADOS"));
}

struct Supplier {
    QString insmf;
    QString nome;
    QString codif;
    QString cepci;
    QString uf;
};

// The checks of one supplier, in order; a document missing spares the name
// and length checks, a name missing spares the length check.
void checkSupplier(ExportFileContext& file, const Supplier& s)
{
    const auto check = [&](bool failed, const QString& erro) {
        if (failed)
            file.finding(kTipo, s.codif, erro, kSolucao);
    };
    if (s.insmf.isEmpty())
        check(true, kDocumentoInvalido);
    else if (s.nome.isEmpty())
        check(true, QStringLiteral("NOME DO FORNECEDOR INVALIDO"));
    else
        check(s.insmf.size() < kCpfLength, kDocumentoInvalido);
    check(s.cepci.isEmpty(), QStringLiteral("CIDADE DO FORNECEDOR INVALIDO"));
    check(s.uf.isEmpty(), QStringLiteral("UF DO FORNECEDOR INVALIDO"));
    check(personType(s.insmf) == u"1" && !CpfValido(s.insmf.trimmed()), kDocumentoInvalido);
    check(s.insmf.size() == kCnpjLength && !CnpjValido(s.insmf.trimmed()), kDocumentoInvalido);
}

class FornecedoresFile : public ExportFileBuilder {
public:
    void build(ExportFileContext& file) override
    {
        logDuplicates(file);

        Rows q = file.select(
            QStringLiteral("SELECT     DISTINCT A.INSMF, A.NOME, A.CODIF,     COALESCE(A.CEPCI, (SELECT FIRST 1 "
                           "CADCLI.CID FROM CADCLI)) AS CEPCI,     COALESCE(A.UF, (SELECT FIRST 1 CADCLI.EST FROM "
                           "CADCLI)) AS UF  FROM DESFOR A  INNER JOIN DESPES E ON E.CODIF = A.CODIF  INNER JOIN DESDIS "
                           "D ON D.FICHA = E.FICHA  WHERE     E.DATAE <= ? ")
                + file.entityFilter(QStringLiteral("D.EMPRESA")),
            {file.period().lastDay()});
        while (file.nextRow(q)) {
            const Supplier s{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                             q.value(3).toString(), q.value(4).toString()};
            checkSupplier(file, s);

            file.writeRecord(kLayout.record({
                QStringLiteral("000000"),
                DocumentoCredor(false, s.insmf, s.codif),
                LimpaTexto(s.nome),
                personType(s.insmf),
                LimpaTexto(s.uf),
                LimpaTexto(s.cepci),
                QStringLiteral("000000"),
            }));
        }
    }
};

} // namespace

const RecordLayout& fornecedoresLayout()
{
    return kLayout;
}

std::unique_ptr<ExportFileBuilder> makeFornecedoresFile()
{
    return std::make_unique<FornecedoresFile>();
}

} // namespace kvbzu
