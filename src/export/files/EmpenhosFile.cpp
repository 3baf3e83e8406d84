// File 14, commitments ("Empenhos.txt"): the budget commitments made in the
// month, with their bidding process, creditor and the expense authorizer of
// their budget unit.

#include "export/files/ExpenseFiles.h"

#include "export/RecordLayout.h"
#include "export/files/CommitmentFields.h"
#include "export/files/CommitmentRules.h"
#include "util/funcoes_kvb.h"

#include <QDate>
#include <QVariant>

namespace kvbzu {

namespace {

const RecordLayout kLayout{
    {1, 1, 6, "\"000000\"", "as is"},
    {2, 7, 10, "year of DATAE", "four digits", kKey},
    {3, 11, 15, "CODLO", "CampoNumerico(5)", kKey},
    {4, 16, 17, "FUNCAO", "CampoNumerico(2)"},
    {5, 18, 20, "SUBFUNCAO", "CampoNumerico(3)"},
    {6, 21, 24, "PROGRAMA", "CampoNumerico(4)"},
    {7, 25, 28, "PROJATIV", "CampoNumerico(4)"},
    {8, 29, 34, "\"000000\"", "as is"},
    {9, 35, 35, "CATEGORIA", "CampoNumerico(1)"},
    {10, 36, 36, "GRUPO", "CampoNumerico(1)"},
    {11, 37, 38, "MODALIDADE", "CampoNumerico(2)"},
    {12, 39, 40, "ELEMENTO", "CampoNumerico(2)"},
    {13, 41, 43, "\"999\"", "as is"},
    {14, 44, 45, "bidding modality", "CampoNumerico(2)"},
    {15, 46, 54, "process number (blanks when empty)", "CampoTexto(9)"},
    {16, 55, 61, "NEMPG", "CampoNumerico(7)", kKey},
    {17, 62, 62, "commitment type (blank when empty)", "CampoTexto(1)"},
    {18, 63, 70, "DATAE", "FormataData"},
    {19, 71, 86, "VADEM (its text read back as a number)", "FormataValor(2 decimals), CampoNumerico(16)"},
    {20, 87, 596, "history", "CampoTexto(510)"},
    {21, 597, 610, "creditor document", "CampoTexto(14)"},
    {22, 611, 611, "object type", "CampoTexto(1)"},
    {23, 612, 620, "process number again, the same text as field 15", "CampoTexto(9)"},
    {24, 621, 622, "VINCODIGO_KVB (court code of the funding source)", "as text"},
    {25, 623, 633, "AG_CPF", "LimpaTexto, CampoNumerico(11)"},
    {26, 634, 639, "\"000000\"", "as is"},
};

const QString kTipo = QStringLiteral("EMPENHOS");

enum Column {
    kCodlo, kFuncao, kSubfuncao, kPrograma, kProjativ, kCategoria, kGrupo, kModalidade, kElemento, kDesdobro,
    kLicit, kNumlic, kNempg, kTpem, kDatae, kVadem, kInsmf, kProdu, kObraNumero, kObraAno, kCodif, kVincodigoKvb,
    kAgCpf,
};

class EmpenhosFile : public ExportFileBuilder {
public:
    void build(ExportFileContext& file) override
    {
        QSqlQuery q = file.select(
            QStringLiteral("SELECT DISTINCT  SUBSTRING(B.CODLO FROM 2 FOR 5) AS CODLO, B.FUNCAO, B.SUBFUNCAO, "
                           "B.PROGRAMA, B.PROJATIV,  A.CATEGORIA, A.GRUPO, A.MODALIDADE, A.ELEMENTO, A.DESDOBRO,  "
                           "A.LICIT, A.NUMLIC, A.NEMPG, A.TPEM, A.DATAE, A.VADEM,  C.INSMF, A.PRODU, O.NUMERO, "
                           "O.ANO, C.CODIF, V.VINCODIGO_KVB, "
                           // The expense authorizer registered for the commitment's budget unit.
                           "(SELECT FIRST 1 AG.CPF FROM KVBZU_AGENTEPOLITICO AG INNER JOIN KVBZU_ORDENADOR ORD ON "
                           "ORD.CODIGO_AG = AG.CODIGO WHERE ORD.UNIDADE = SUBSTRING(B.CODLO FROM 2 FOR 5) ORDER BY "
                           "ORD.CODIGO) AS AG_CPF"
                           "  FROM DESPES A  INNER JOIN DESDIS B ON B.FICHA = A.FICHA  INNER JOIN DESFOR C ON "
                           "C.CODIF = A.CODIF  INNER JOIN VINCODIGO V ON V.VINGRUPO = A.VINGRUPO AND V.VINCODIGO = "
                           "A.VINCODIGO  LEFT JOIN CADOBRA O ON O.SEQUENCIAL = A.CODOBRA  WHERE  A.VADEM > 0 AND "
                           "B.EXTRA = 'N'")
            + file.entityFilter(QStringLiteral("B.EMPRESA")) + QStringLiteral(" AND (A.DATAE >= ") + file.sDtIni()
            + QStringLiteral(" AND A.DATAE <= ") + file.sDtFim() + QStringLiteral(")") + QStringLiteral(" ORDER BY A.NEMPG"));
        while (file.nextRow(q)) {
            const QString codlo = q.value(kCodlo).toString();
            const QString categoria = q.value(kCategoria).toString();
            const QString grupo = q.value(kGrupo).toString();
            const QString modalidade = q.value(kModalidade).toString();
            const QString elemento = q.value(kElemento).toString();
            const QString nempg = q.value(kNempg).toString();
            const QString codif = q.value(kCodif).toString();
            const QDate datae = q.value(kDatae).toDate();

            QString process = NumeroProcesso(q.value(kNumlic).toString());
            const QString modality = ModalidadeLicitacao(q.value(kLicit).toString());
            process = modality == u"9" ? QString() : CampoNumerico(process, 9);
            const QString history = HistoricoEmpenho(q.value(kProdu).toString());

            const bool payroll = ElementoFolhaPagamento(categoria, grupo, modalidade, elemento);
            const QString insmf = q.value(kInsmf).toString();
            if (!payroll && LimpaTexto(insmf).isEmpty())
                file.finding(kTipo, codif, QStringLiteral("CPF/CNPJ DO CREDOR INVALIDO"),
                             QStringLiteral("INFORME NO MODULO CONTAS MENU CADASTROS AUXILIARES, 3-FORNECEDORES"));
            const QString authorizer = LimpaTexto(q.value(kAgCpf).toString()).trimmed();
            if (authorizer.isEmpty())
                file.finding(kTipo, codlo, QStringLiteral("UNIDADE ORÇ. SEM ORDENADOR DE DESPESA"),
                             QStringLiteral("INFORME NESSE MÓDULO NO MENU \"CADASTROS AUXILIARES\"> \"CADASTRO DE "
                                            "ORDENADORES DE DESPESA\""));
            if (history.size() < 50)
                file.finding(kTipo, nempg, QStringLiteral("HISTÓRIO MENOR QUE 50 CARACTERES"),
                             QStringLiteral("INFORME NO MODULO CONTAS MENU \"DESPESA\", 1-EMPENHOS"));

            file.writeRecord(kLayout.record({
                QStringLiteral("000000"),
                AnoData(datae),
                CampoNumerico(codlo, 5),
                CampoNumerico(q.value(kFuncao).toString(), 2),
                CampoNumerico(q.value(kSubfuncao).toString(), 3),
                CampoNumerico(q.value(kPrograma).toString(), 4),
                CampoNumerico(q.value(kProjativ).toString(), 4),
                QStringLiteral("000000"),
                CampoNumerico(categoria, 1),
                CampoNumerico(grupo, 1),
                CampoNumerico(modalidade, 2),
                CampoNumerico(elemento, 2),
                QStringLiteral("999"),
                CampoNumerico(modality, 2),
                process,
                CampoNumerico(nempg, 7),
                TipoEmpenho(q.value(kTpem).toString()),
                FormataData(datae),
                CampoNumerico(FormataValor(Money::fromVariant(q.value(kVadem)), 2, file.decimalSeparator()), 16),
                history,
                DocumentoCredor(payroll, insmf, codif),
                TipoObjeto(grupo, elemento),
                process,
                q.value(kVincodigoKvb).toString(),
                CampoNumerico(LimpaTexto(q.value(kAgCpf).toString()), 11),
                QStringLiteral("000000"),
            }));
        }
    }
};

} // namespace

const RecordLayout& empenhosLayout()
{
    return kLayout;
}

std::unique_ptr<ExportFileBuilder> makeEmpenhosFile()
{
    return std::make_unique<EmpenhosFile>();
}

} // namespace kvbzu
