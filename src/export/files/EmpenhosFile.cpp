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

// Field table for file 14, in writing order. Field 2 takes the year of the commitment's own date
// rather than the export year. Fields 15 and 23 both carry the same process text. Field 13 is
// always "999", and the layout function below hands this same object out.
const RecordLayout kLayout{
    fixedField(1, 1, 6, "000000", "Reservado"),
    {2, 7, 10, FieldKind::Digits, "Ano do Empenho", kKey}, // year of DATAE
    {3, 11, 15, FieldKind::Digits, "Código da Unidade Orçamentária", kKey}, // CODLO
    {4, 16, 17, FieldKind::Digits, "Código da Função"}, // FUNCAO
    {5, 18, 20, FieldKind::Digits, "Código da Subfunção"}, // SUBFUNCAO
    {6, 21, 24, FieldKind::Digits, "Código do Programa"}, // PROGRAMA
    {7, 25, 28, FieldKind::Digits, "Código do Projeto/Atividade"}, // PROJATIV
    fixedField(8, 29, 34, "000000", "Reservado"),
    {9, 35, 35, FieldKind::Digits, "Categoria Econômica"}, // CATEGORIA
    {10, 36, 36, FieldKind::Digits, "Grupo de Natureza da Despesa"}, // GRUPO
    {11, 37, 38, FieldKind::Digits, "Modalidade de Aplicação"}, // MODALIDADE
    {12, 39, 40, FieldKind::Digits, "Elemento de Despesa"}, // ELEMENTO
    fixedField(13, 41, 43, "999", "Desdobramento do Elemento"),
    {14, 44, 45, FieldKind::Digits, "Modalidade de Licitação"}, // bidding modality
    {15, 46, 54, FieldKind::Text, "Número do Processo"}, // process number (blanks when empty)
    {16, 55, 61, FieldKind::Digits, "Número do Empenho", kKey}, // NEMPG
    {17, 62, 62, FieldKind::Text, "Tipo do Empenho"}, // commitment type (blank when empty)
    {18, 63, 70, FieldKind::Date, "Data do Empenho"}, // DATAE
    {19, 71, 86, FieldKind::Amount, "Valor do Empenho"}, // VADEM (its text read back as a number)
    {20, 87, 596, FieldKind::Text, "Histórico do Empenho"}, // history
    {21, 597, 610, FieldKind::Text, "Documento do Credor"}, // creditor document
    {22, 611, 611, FieldKind::Text, "Tipo do Objeto"}, // object type
    {23, 612, 620, FieldKind::Text, "Número do Processo Licitatório"}, // process number again, the same text as field 15
    {24, 621, 622, FieldKind::Text, "Código da Fonte de Recursos"}, // VINCODIGO_KVB (court code of the funding source)
    {25, 623, 633, FieldKind::Digits, "CPF do Ordenador da Despesa"}, // AG_CPF: LimpaTexto, CampoNumerico(11)
    fixedField(26, 634, 639, "000000", "Reservado"),
};

// Type label under which every finding of this file is reported.
const QString kTipo = QStringLiteral("EMPENHOS");

// Indexes into the select list, in the statement's column order. A column added to or moved in the
// SELECT must be added or moved at the same place here, or every later value is read from the
// wrong column.
enum Column {
    kCodlo, kFuncao, kSubfuncao, kPrograma, kProjativ, kCategoria, kGrupo, kModalidade, kElemento, kDesdobro,
    kLicit, kNumlic, kNempg, kTpem, kDatae, kVadem, kInsmf, kProdu, kObraNumero, kObraAno, kCodif, kVincodigoKvb,
    kAgCpf,
};

class EmpenhosFile : public ExportFileBuilder {
public:
    // Each commitment row yields up to three findings and then exactly one record. A finding never
    // stops the record from being written.
    void build(ExportFileContext& file) override
    {
        // The statement keeps only positive, non-extra commitments dated within the period; its
        // two placeholders take the period days. The INNER JOIN on VINCODIGO drops commitments
        // without a matching funding source, while the LEFT JOIN on CADOBRA keeps those without a
        // work. The authorizer subquery takes the lowest ORD.CODIGO when a unit has several, and
        // yields null when it has none.
        Rows q = file.select(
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
            + file.entityFilter(QStringLiteral("B.EMPRESA")) + QStringLiteral(" AND (A.DATAE >= ? AND A.DATAE <= ?)")
                + QStringLiteral(" ORDER BY A.NEMPG"),
            file.periodDays());
        while (file.nextRow(q)) {
            const QString codlo = q.value(kCodlo).toString();
            const QString categoria = q.value(kCategoria).toString();
            const QString grupo = q.value(kGrupo).toString();
            const QString modalidade = q.value(kModalidade).toString();
            const QString elemento = q.value(kElemento).toString();
            const QString nempg = q.value(kNempg).toString();
            const QString codif = q.value(kCodif).toString();
            const QDate datae = q.value(kDatae).toDate();

            // Modality "9" sends an empty process, which the layout writes as blanks. Any other
            // modality pads the process to 9 digits. The same value fills fields 15 and 23.
            QString process = NumeroProcesso(q.value(kNumlic).toString());
            const QString modality = ModalidadeLicitacao(q.value(kLicit).toString());
            process = modality == u"9" ? QString() : CampoNumerico(process, 9);
            const QString history = HistoricoEmpenho(q.value(kProdu).toString());

            // For payroll elements the creditor document is not checked. The flag also goes to
            // DocumentoCredor, which picks the document from it, INSMF and CODIF.
            const bool payroll = ElementoFolhaPagamento(categoria, grupo, modalidade, elemento);
            const QString insmf = q.value(kInsmf).toString();
            if (!payroll && LimpaTexto(insmf).isEmpty())
                file.finding(kTipo, codif, QStringLiteral("CPF/CNPJ DO CREDOR INVALIDO"),
                             QStringLiteral("INFORME NO MODULO CONTAS MENU CADASTROS AUXILIARES, 3-FORNECEDORES"));
            // The trimmed authorizer is used only for the check; the record gets the cleaned but
            // untrimmed value.
            const QString authorizer = LimpaTexto(q.value(kAgCpf).toString()).trimmed();
            if (authorizer.isEmpty())
                file.finding(kTipo, codlo, QStringLiteral("UNIDADE ORÇ. SEM ORDENADOR DE DESPESA"),
                             QStringLiteral("INFORME NESSE MÓDULO NO MENU \"CADASTROS AUXILIARES\"> \"CADASTRO DE "
                                            "ORDENADORES DE DESPESA\""));
            // A history under 50 characters is reported under the commitment number but is still
            // sent.
            if (history.size() < 50)
                file.finding(kTipo, nempg, QStringLiteral("HISTÓRIO MENOR QUE 50 CARACTERES"),
                             QStringLiteral("INFORME NO MODULO CONTAS MENU \"DESPESA\", 1-EMPENHOS"));

            // Values follow kLayout's field order one to one. For example, the fourteenth value is
            // the bidding modality placed at positions 44-45.
            file.writeRecord(kLayout.record({
                QStringLiteral("000000"),
                AnoData(datae),
                codlo,
                q.value(kFuncao).toString(),
                q.value(kSubfuncao).toString(),
                q.value(kPrograma).toString(),
                q.value(kProjativ).toString(),
                QStringLiteral("000000"),
                categoria,
                grupo,
                modalidade,
                elemento,
                QStringLiteral("999"),
                modality,
                process,
                nempg,
                TipoEmpenho(q.value(kTpem).toString()),
                datae,
                Money::fromVariant(q.value(kVadem)),
                history,
                DocumentoCredor(payroll, insmf, codif),
                TipoObjeto(grupo, elemento),
                process,
                q.value(kVincodigoKvb).toString(),
                LimpaTexto(q.value(kAgCpf).toString()),
                QStringLiteral("000000"),
            }));
        }
    }
};

} // namespace

// Gives readers the same table the builder writes with, so positions read back match the positions
// written.
const RecordLayout& empenhosLayout()
{
    return kLayout;
}

// Creates the builder that the registry holds as file 14.
std::unique_ptr<ExportFileBuilder> makeEmpenhosFile()
{
    return std::make_unique<EmpenhosFile>();
}

} // namespace kvbzu
