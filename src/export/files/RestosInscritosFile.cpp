// File 22, carry-overs registered ("RestosInscritos.txt"): in January, every
// commitment of earlier years still to be paid at the start of the year, with
// the unit, function, programme and element it had in its year of origin and
// its amounts still to pay, liquidated or not. In the other months the file
// is written empty.

#include "export/files/CarryOverFiles.h"

#include "export/RecordLayout.h"
#include "export/files/CommitmentFields.h"
#include "export/files/CommitmentRules.h"
#include "util/funcoes_kvb.h"

#include <QVariant>


namespace kvbzu {

namespace {

// Twenty-nine fields laid end to end over positions 1 to 679; build passes its values to record()
// in exactly this order, so a field added or moved here needs its value moved there too. Field 20
// spans 87 to 596, 510 positions, the length the history look-up cuts PRODU to.
const RecordLayout kLayout{
    fixedField(1, 1, 6, "000000", "Reservado"),
    {2, 7, 10, FieldKind::Digits, "Ano do Empenho", kKey}, // year of DATAE (year of origin)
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
    {14, 44, 45, FieldKind::Text, "Modalidade de Licitação"}, // bidding modality, one digit and a blank
    {15, 46, 54, FieldKind::Code, "Número do Processo"}, // process number, nine zeros when empty: ZerosEsquerda(9), CampoTexto(9)
    {16, 55, 61, FieldKind::Digits, "Número do Empenho", kKey}, // NEMPG
    {17, 62, 62, FieldKind::Text, "Tipo do Empenho"}, // commitment type (blank when empty)
    {18, 63, 70, FieldKind::Date, "Data do Empenho"}, // DATAE
    {19, 71, 86, FieldKind::Amount, "Valor do Empenho"}, // VADEM
    {20, 87, 596, FieldKind::Text, "Histórico do Empenho"}, // history
    {21, 597, 610, FieldKind::Text, "Documento do Credor"}, // creditor document
    {22, 611, 611, FieldKind::Text, "Tipo do Objeto"}, // object type
    {23, 612, 613, FieldKind::Text, "Código da Fonte de Recursos"}, // VINCODIGO_KVB
    {24, 614, 629, FieldKind::Amount, "Valor Processado"}, // PROCESSADO
    {25, 630, 645, FieldKind::Amount, "Valor Não Processado"}, // NPROCESSADO
    {26, 646, 656, FieldKind::Text, "CPF do Ordenador da Despesa"}, // authorizer CPF
    {27, 657, 665, FieldKind::Text, "Número do Processo Licitatório"}, // process number again (blanks when empty)
    fixedField(28, 666, 673, "00000000", "Zeros"),
    fixedField(29, 674, 679, "000000", "Reservado"),
};

// Tag passed with every finding this file reports.
const QString kTipo = QStringLiteral("RESTOSINSCRITOS");

// Commitment type from TPEM: ordinary, estimated or global; empty otherwise.
QString tipoEmpenho(const QString& tpem)
{
    if (tpem == u"EX" || tpem == u"OR" || tpem == u"AD")
        return QStringLiteral("1");
    if (tpem == u"ES" || tpem == u"RD")
        return QStringLiteral("2");
    if (tpem == u"GL")
        return QStringLiteral("3");
    // The comparison is exact and case-sensitive: "OR" gives "1" and "RD" gives "2", while "or" or
    // any other code gives the empty string; build trims TPEM before calling.
    return QString();
}

class RestosInscritosFile : public ExportFileBuilder {
public:
    void build(ExportFileContext& file) override
    {
        // Returning before any statement runs means that outside January no rows are read and no
        // findings are reported either.
        if (!file.period().isJanuary())
            return;
        // The 20 plain columns are grouped as 1 to 20 and read as indexes 0 to 19 of q, and the
        // three sums are indexes 20 to 22, so adding a column means renumbering both. The unit,
        // function and element codes are cut from CODLO_ANT, CFPRO_ANT and CATEC_ANT by position;
        // for instance a CFPRO_ANT of "04.122.0001.2001" gives FUNCAO "04", SUBFUNCAO "122",
        // PROGRAMA "0001" and PROJATIV "2001".
        Rows q = file.select(
            QStringLiteral(
                "SELECT DISTINCT D.CODLO_ANT, B.EMPRESA,     SUBSTRING(D.CODLO_ANT FROM 2 FOR 5) AS CODLO,     "
                "SUBSTRING(D.CFPRO_ANT FROM 1 FOR 2) AS FUNCAO,     SUBSTRING(D.CFPRO_ANT FROM 4 FOR 3) AS SUBFUNCAO,  "
                "   SUBSTRING(D.CFPRO_ANT FROM 8 FOR 4) AS PROGRAMA,     SUBSTRING(D.CFPRO_ANT FROM 13 FOR 4) AS "
                "PROJATIV,     SUBSTRING(D.CATEC_ANT FROM 1 FOR 1) AS CATEGORIA,     SUBSTRING(D.CATEC_ANT FROM 3 FOR "
                "1) AS GRUPO,     SUBSTRING(D.CATEC_ANT FROM 5 FOR 2) AS MODALIDADE,     SUBSTRING(D.CATEC_ANT FROM 8 "
                "FOR 2) AS ELEMENTO,     SUBSTRING(D.CATEC_ANT FROM 11 FOR 2) AS DESDOBRO,     D.LICIT, D.NUMLIC, "
                "D.NEMPG, D.TPEM, D.DATAE,  F.INSMF, F.CODIF, V.VINCODIGO_KVB,     SUM(D.VADEM) AS VADEM,     "
                "SUM(A.PROCESSADO) AS PROCESSADO,     SUM(A.NPROCESSADO) AS NPROCESSADO FROM CALCULA_APAGAR(?) A  "
                "INNER JOIN DESDIS B ON B.FICHA = A.FICHA  INNER JOIN DESPES D ON D.PKEMP = A.PKEMP  INNER JOIN "
                "DESFOR F ON F.CODIF = A.CODIF  INNER JOIN VINCODIGO V ON V.VINGRUPO = B.VINGRUPO AND V.VINCODIGO = "
                "B.VINCODIGO WHERE     (B.BALCO LIKE '3211%') AND (A.VADEM > 0) ")
                + file.entityFilter(QStringLiteral("B.EMPRESA"))
                + QStringLiteral(" GROUP BY 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20"),
            // what was still to pay on the first day of the year
            {file.period().firstDay()});
        // The unit's expense authorizer and the commitment's history, each
        // with the row's value bound.
        Rows authorizer = file.prepare(
            QStringLiteral("SELECT FIRST 1 X.CPF AS \"AG_CPF\"        FROM KVBZU_AGENTEPOLITICO X         INNER JOIN "
                           "KVBZU_ORDENADOR Z ON X.CODIGO = Z.CODIGO_AG         WHERE Z.UNIDADE = ?"));
        // Both look-ups are prepared once here and rebound per row inside the loop, rather than
        // built again for every commitment.
        Rows history = file.prepare(
            QStringLiteral("SELECT FIRST 1 CAST(SUBSTRING(PRODU FROM 1 FOR 510) AS VARCHAR (510)) PRODU FROM DESPES "
                           "WHERE NEMPG = ?"));

        while (file.nextRow(q)) {
            // Indexes follow the SELECT list: 13 NUMLIC, 15 TPEM, 16 DATAE, 19 VINCODIGO_KVB and
            // 20 to 22 the sums are read further down where they are used.
            const QString codloAnt = q.value(0).toString();
            const QString empresa = q.value(1).toString();
            const QString codlo = q.value(2).toString();
            const QString funcao = q.value(3).toString();
            const QString subfuncao = q.value(4).toString();
            const QString programa = q.value(5).toString();
            const QString projativ = q.value(6).toString();
            const QString categoria = q.value(7).toString();
            const QString grupo = q.value(8).toString();
            const QString modalidade = q.value(9).toString();
            const QString elemento = q.value(10).toString();
            const QString licit = q.value(12).toString();
            const QString nempg = q.value(14).toString();
            const QString insmf = q.value(17).toString();
            const QString codif = q.value(18).toString();

            // The authorizer is looked up by the cut five-character unit code, not by CODLO_ANT;
            // with no row cpf stays empty, which raises the missing-authorizer finding below
            // unless the unit starts with 99.
            const std::optional<QVariant> agCpf = authorizer.firstValue({codlo});
            // Field 26 is 11 positions wide, 646 to 656.
            const QString cpf = agCpf ? CampoNumerico(LimpaTexto(agCpf->toString()), 11) : QString();

            // NUMLIC is shaped here and then either cleared or resized at the modality step below.
            QString process = NumeroProcesso(q.value(13).toString());
            // The payroll flag both exempts the row from the creditor-document finding and is
            // passed to DocumentoCredor for field 21.
            const bool payroll = ElementoFolhaPagamento(categoria, grupo, modalidade, elemento);

            // A unit whose old code starts with "99" gets only this finding and skips the three
            // checks of the other branch; its record is still written below, like any other row.
            if (codloAnt.startsWith(QStringLiteral("99"))) {
                // The finding's key joins commitment and entity, so NEMPG 123 of entity 2 is
                // reported as "123/2".
                file.finding(kTipo, nempg + u'/' + empresa,
                             QStringLiteral("EMPENHO/ENTIDADE - UNIDADE ORÇAMENTÁRIA INVÁLIDA"),
                             QStringLiteral("INFORME NO MODULO CONTAS MENU DESPESA > \"EMPENHOS\", ALTERE E CORRIJA A "
                                            "UNIDADE ORÇAMENTÁRIA"));
            } else {
                if (!payroll && LimpaTexto(insmf).isEmpty())
                    file.finding(kTipo, codif, QStringLiteral("CPF/CNPJ CREDOR INVALIDO"),
                                 QStringLiteral("INFORME NO MODULO CONTAS MENU CADASTROS AUXILIARES, 3-FORNECEDORES"));
                // Also catches an authorizer row whose CPF is blank after cleaning.
                if (LimpaTexto(cpf).trimmed().isEmpty())
                    file.finding(kTipo, codlo, QStringLiteral("UNIDADE ORÇ. SEM ORDENADOR DE DESPESA"),
                                 QStringLiteral("INFORME NESSE MÓDULO NO MENU \"CADASTROS AUXILIARES\"> \"CADASTRO DE "
                                                "ORDENADORES DE DESPESA\""));
                // A NULL or too short CFPRO_ANT leaves one of these cut parts empty, which this
                // reports once per row, keyed by NEMPG.
                if (funcao.isEmpty() || subfuncao.isEmpty() || programa.isEmpty() || projativ.isEmpty())
                    file.finding(kTipo, nempg, QStringLiteral("EMPENHO - FUNCAO, SUB, PROG,PROJATIV IVALIDO"),
                                 QStringLiteral("INFORME NO MODULO CONTAS MENU DESPESA > 7 > 9 (CLIQUE EM MANUTENCAO "
                                                "TIPO)"));
            }

            const QString modality = ModalidadeLicitacaoRestos(licit);
            // For modality "9" or "6" the process number is dropped, so field 15 falls back to its
            // empty form and field 27 to blanks; both fields take this one value.
            process = modality == u"9" || modality == u"6" ? QString() : CampoNumerico(process, 9);

            // Bound with NEMPG as read from q; when no DESPES row matches, the null QVariant
            // yields an empty history.
            const QString produ =
                LimpaTexto(RemoveQuebraLinha(history.firstValue({q.value(14)}).value_or(QVariant()).toString()));

            // DATAE (16) feeds both field 2, through its year, and field 18; the amounts come from
            // VADEM (20), PROCESSADO (21) and NPROCESSADO (22).
            file.writeRecord(kLayout.record({
                QStringLiteral("000000"),
                AnoData(q.value(16).toDate()),
                codlo,
                funcao,
                subfuncao,
                programa,
                projativ,
                QStringLiteral("000000"),
                categoria,
                grupo,
                modalidade,
                elemento,
                QStringLiteral("999"),
                modality,
                ZerosEsquerda(process, 9),
                nempg,
                tipoEmpenho(q.value(15).toString().trimmed()),
                q.value(16).toDate(),
                Money::fromVariant(q.value(20)),
                produ,
                DocumentoCredor(payroll, insmf, codif),
                TipoObjeto(grupo, elemento),
                q.value(19).toString(),
                Money::fromVariant(q.value(21)),
                Money::fromVariant(q.value(22)),
                cpf,
                process,
                QStringLiteral("00000000"),
                QStringLiteral("000000"),
            }));
        }
    }
};

} // namespace

const RecordLayout& restosInscritosLayout()
{
    return kLayout;
}

// RestosInscritosFile has no members, so each build starts from nothing and the returned builders
// share no state.
std::unique_ptr<ExportFileBuilder> makeRestosInscritosFile()
{
    return std::make_unique<RestosInscritosFile>();
}

} // namespace kvbzu
