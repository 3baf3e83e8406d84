// File 7, bank accounts ("CadastroContas.txt"): every account of the cash
// register except the cash accounts (trial-balance accounts beginning with
// 3111). January sends every account, the other months only the accounts
// inserted within the month.

#include "export/files/BudgetStructureFiles.h"

#include "export/RecordLayout.h"
#include "export/files/AccountTypes.h"
#include "util/funcoes_kvb.h"

#include <QVariant>

namespace kvbzu {

namespace {

const RecordLayout kLayout{
    fixedField(1, 1, 6, "000000", "Reservado"),
    {2, 7, 18, FieldKind::Digits, "Número da Conta Bancária"}, // CONTA (trimmed)
    {3, 19, 21, FieldKind::Digits, "Código do Banco"}, // BANCO
    {4, 22, 27, FieldKind::Digits, "Código da Agência"}, // AGENCIA
    {5, 28, 87, FieldKind::Text, "Descrição do Recurso"}, // RECUR: LimpaTexto, CampoTexto(60)
    {6, 88, 101, FieldKind::Digits, "Código da Conta Contábil", kKey}, // account-plus-entity code of BALCO and EMPRESA
    {7, 102, 102, FieldKind::Text, "Tipo da Conta Bancária"}, // bank account kind: TipoContaBancaria(BALCO, CLASSZU)
    fixedField(8, 103, 108, "000000", "Reservado"),
};

const QString kTipo = QStringLiteral("CADASTRO DE CONTA BANCARIA");
const QString kSolucao = QStringLiteral("INFORME NO MODULO CONTAS MENU CONTAS CORRENTES, MANUTENCAO");

// A bank number given with digits that are all zeros; an empty number is
// not wrong in itself and is sent as "000".
bool bankNumberAllZeros(const QString& banco)
{
    const QString digits = SoNumeros(banco);
    return !digits.isEmpty() && digits.toLongLong() == 0;
}

class CadastroContasFile : public ExportFileBuilder {
public:
    void build(ExportFileContext& file) override
    {
        const QString period = file.period().isJanuary()
            ? QStringLiteral(" WHERE DESCON.BALCO NOT LIKE '3111%' ")
            : QStringLiteral(" WHERE DESCON.BALCO NOT LIKE '3111%' AND (DESCON.DT_INSERIR >= ? AND DESCON.DT_INSERIR<= ?)");
        Rows q = file.select(
            QStringLiteral("SELECT  DESCON.CONTA, DESCON.BANCO, DESCON.AGENCIA, DESCON.RECUR, DESCON.BALCO, "
                           "DESCON.EMPRESA, DESCON.CONTAC, DESCON.CLASSZU  FROM DESCON ")
                + period + file.entityFilter(QStringLiteral("DESCON.EMPRESA")),
            file.period().isJanuary() ? QVariantList() : file.periodDays());
        while (file.nextRow(q)) {
            const QString conta = q.value(0).toString();
            const QString banco = q.value(1).toString();
            const QString agencia = q.value(2).toString();
            const QString recur = q.value(3).toString();
            const QString balco = q.value(4).toString();
            const QString classzu = q.value(7).toString();
            const auto check = [&](bool failed, const QString& erro) {
                if (failed)
                    file.finding(kTipo, conta, erro, kSolucao);
            };
            check(bankNumberAllZeros(banco), QStringLiteral("NUMERO DO BANCO INVALIDO"));
            check(agencia.isEmpty(), QStringLiteral("NUMERO DA AGENCIA INVALIDO"));
            check(recur.size() < 5, QStringLiteral("TITULO DA CONTA INVALIDO"));
            check(classzu.isEmpty(), QStringLiteral("CLASSIF. ZU NÃO INFORMADA"));

            file.writeRecord(kLayout.record({
                QStringLiteral("000000"),
                conta.trimmed(),
                banco,
                agencia,
                LimpaTexto(recur),
                CodigoContaEntidade(balco, q.value(5).toString()),
                TipoContaBancaria(balco, classzu),
                QStringLiteral("000000"),
            }));
        }
    }
};

} // namespace

const RecordLayout& cadastroContasLayout()
{
    return kLayout;
}

std::unique_ptr<ExportFileBuilder> makeCadastroContasFile()
{
    return std::make_unique<CadastroContasFile>();
}

} // namespace kvbzu
