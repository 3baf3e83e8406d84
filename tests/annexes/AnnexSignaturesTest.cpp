#include "annexes/FinancialStatementFixture.h"

#include <gtest/gtest.h>

using namespace kvbzu;

namespace {

// The signature block of every annex drawn in the shared frame: the manager
// and his office on the left, the accountant and his CRC on the right,
// except where an annex signs otherwise (the treasurer of the cash book, no
// office on the payments, the stock flow's captions without names). Null
// texts are labels that do not print.
TEST(AnnexSignaturesTest, EachAnnexSignsAsItsReportDoes)
{
    test::TestDatabase db;
    db.sql(QStringLiteral("UPDATE CADCLI SET AUTORIZN = 'José da Silva', AUTORIZC = 'Prefeito', CONN = 'Maria Souza', "
                          "CON = 'CRC 1SP000001', TESN = 'Ana Lima', TES = 'Tesoureira'"));
    test::AnnexRun run(db);
    const QString gestor = QStringLiteral("JOSÉ DA SILVA");
    const QString cargo = QStringLiteral("PREFEITO");
    const QString contador = QStringLiteral("MARIA SOUZA");
    const QString crc = QStringLiteral("CRC 1SP000001");
    const struct {
        const char* annex;
        QStringList signatures; // ppLGestor, ppLCGestor, ppLContabilista, ppLCRC
    } cases[] = {
        {"I", {gestor, cargo, contador, crc}},
        {"II", {QString(), QStringLiteral("Responsável p/ Almoxarifado"), QString(), QStringLiteral("Gestor")}},
        {"III", {gestor, cargo, contador, crc}},
        {"IV", {gestor, cargo, contador, crc}},
        {"V", {gestor, cargo, contador, crc}},
        {"VI", {gestor, cargo, contador, crc}},
        {"VII", {gestor, cargo, QStringLiteral("ANA LIMA"), QStringLiteral("TESOUREIRA")}},
        {"VIII", {gestor, cargo, contador, crc}},
        {"IX", {gestor, QString(), contador, crc}},
        {"XII", {gestor, cargo, contador, crc}},
    };
    for (const auto& c : cases) {
        const AnnexData data = run.compute(QString::fromLatin1(c.annex), AnnexSelection::forMonth(3, QStringLiteral("2012")));
        QStringList signatures;
        for (const char* label : {"ppLGestor", "ppLCGestor", "ppLContabilista", "ppLCRC"})
            signatures << data.header.value(QString::fromLatin1(label)).toString();
        EXPECT_EQ(signatures, c.signatures) << c.annex;
    }
}

} // namespace
