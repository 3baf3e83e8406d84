// File 38, political agents ("AgentePolitico.txt"), from the program's
// register. January sends every agent registered up to the month's end; the
// other months only the agents registered within the month.

#include "export/files/RegisterFiles.h"

#include "export/RecordLayout.h"
#include "util/Cpf.h"
#include "util/funcoes_kvb.h"

#include <QVariant>

namespace kvbzu {

namespace {

// Records are 217 characters, keyed by the 11-digit CPF in positions 7 to 17.
const RecordLayout kLayout{
    fixedField(1, 1, 6, "000000", "Reservado"),
    {2, 7, 17, FieldKind::Digits, "CPF do Agente Político", kKey}, // CPF
    {3, 18, 28, FieldKind::Digits, "RG do Agente Político"}, // RG
    {4, 29, 38, FieldKind::Text, "Órgão Emissor do RG"}, // ORGAO: LimpaTexto
    {5, 39, 98, FieldKind::Text, "Nome do Agente Político"}, // NOME: LimpaTexto
    {6, 99, 158, FieldKind::Text, "Município"}, // MUNICIPIO: LimpaTexto
    {7, 159, 160, FieldKind::Text, "UF"}, // UF: LimpaTexto
    {8, 161, 210, FieldKind::Text, "E-mail"}, // EMAIL: LimpaTexto
    {9, 211, 211, FieldKind::Text, "Tipo do Agente Político"}, // TIPO
    fixedField(10, 212, 217, "000000", "Reservado"),
};

const QString kTipo = QStringLiteral("AGENTE POLITICO");
const QString kSolucao = QStringLiteral("INFORME NESSE MODULO CADASTRO AUXILIARES MENU AGENTES POLITICOS");

class AgentePoliticoFile : public ExportFileBuilder {
public:
    void build(ExportFileContext& file) override
    {
        // January binds only the month's last day to its single placeholder, so it takes every
        // agent registered up to then; other months bind periodDays to both bounds.
        const QString period = file.period().isJanuary()
            ? QStringLiteral(" WHERE (DATA <= ?)")
            : QStringLiteral(" WHERE (DATA >= ? AND DATA <= ?)");
        // The column indexes below follow this list: CPF is 1, EMAIL 7, TIPO 8 and DATA 9.
        Rows q = file.select(QStringLiteral("SELECT CODIGO, CPF, RG, ORGAO, NOME, MUNICIPIO, UF, EMAIL, TIPO, "
                                            "DATA FROM KVBZU_AGENTEPOLITICO ")
                                 + period,
                             file.period().isJanuary() ? QVariantList{file.period().lastDay()} : file.periodDays());
        while (file.nextRow(q)) {
            const QString cpf = q.value(1).toString();
            const QString rg = q.value(2).toString();
            const QString orgao = q.value(3).toString();
            const QString email = q.value(7).toString();
            const QString tipo = q.value(8).toString();
            // Each failed check raises a finding keyed by the agent's CPF with the same solution
            // text, and no check stops the record from being written.
            const auto check = [&](bool failed, const char* erro) {
                if (failed)
                    file.finding(kTipo, cpf, QString::fromUtf8(erro), kSolucao);
            };
            check(tipo.isEmpty() || tipo == u"6", "TIPO INVÁLIDO OU NÃO INFORMADO");
            check(!DataValida(q.value(9).toDate()), "DATA DE CADASTRO INVALIDA");
            check(email.isEmpty(), "EMAIL NO CADASTRO INVALIDA");
            // The CPF is checked without its surrounding spaces, but the record gets the value as
            // read.
            check(!CpfValido(cpf.trimmed()), "CPF AGENTE POLITICO INVALIDO");
            check(rg.isEmpty(), "RG NO CADASTRO INVALIDA");
            check(orgao.isEmpty(), "ORGAO EXPEDITOR NO CADASTRO INVALIDA");

            // Text fields go through LimpaTexto, while CPF, RG and type are written as read.
            file.writeRecord(kLayout.record({
                QStringLiteral("000000"),
                cpf,
                rg,
                LimpaTexto(orgao),
                LimpaTexto(q.value(4).toString()),
                LimpaTexto(q.value(5).toString()),
                LimpaTexto(q.value(6).toString()),
                LimpaTexto(email),
                tipo,
                QStringLiteral("000000"),
            }));
        }
        // Only January warns about an empty file, since later months send only the registrations
        // within the month and may have none; this uses note rather than finding.
        if (file.recordCount() == 0 && file.period().isJanuary())
            file.note(kTipo, QString(), QStringLiteral("NENHUM AGENTE POLITICO CADASTRADO OU DATA NÃO INFORMADA!"),
                      kSolucao);
    }
};

} // namespace

const RecordLayout& agentePoliticoLayout()
{
    return kLayout;
}

std::unique_ptr<ExportFileBuilder> makeAgentePoliticoFile()
{
    return std::make_unique<AgentePoliticoFile>();
}

} // namespace kvbzu
