#pragma once

#include "annexes/AnnexRegistry.h"
#include "db/Tdm.h"
#include "support/RecordingMessageService.h"
#include "support/TestDatabase.h"

#include <QStringList>

namespace kvbzu::test {

// Two entities with cash and bank accounts, budget and extra-budget revenue,
// and commitments of the first quarter of 2012: paid in their month, paid in
// a later month, paid in parcels, annulled in the same and in a later month,
// a payment annulled, an extra-budget payment and a remains-to-pay payment.
inline void fillFinancialStatementData(TestDatabase& db)
{
    const QStringList statements{
        "INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA MUNICIPAL')",
        "INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (2, 'CAMARA MUNICIPAL')",
        "INSERT INTO DESCON (CONTA, EMPRESA, BALCO, VINGRUPO, VINCODIGO, SALDOINICIAL) VALUES ('CX1', 1, '311101', '001', '100', 1000)",
        "INSERT INTO DESCON (CONTA, EMPRESA, BALCO, VINGRUPO, VINCODIGO, SALDOINICIAL) VALUES ('BC1', 1, '311201', '001', '200', 5000)",
        "INSERT INTO DESCON (CONTA, EMPRESA, BALCO, VINGRUPO, VINCODIGO, SALDOINICIAL) VALUES ('BC2', 2, '312101', '002', '100', 300)",
        "INSERT INTO ORDCAI (CONTA, DTLAN, CREDI, DEBIT) VALUES ('CX1', '2012-01-01', 1000, 0)",
        "INSERT INTO ORDCAI (CONTA, DTLAN, CREDI, DEBIT) VALUES ('BC1', '2012-01-01', 5000, 0)",
        "INSERT INTO ORDCAI (CONTA, DTLAN, CREDI, DEBIT) VALUES ('BC2', '2012-01-01', 300, 0)",
        "INSERT INTO ORDCAI (CONTA, DTLAN, CREDI, DEBIT) VALUES ('CX1', '2012-02-10', 200, 0)",
        "INSERT INTO ORDCAI (CONTA, DTLAN, CREDI, DEBIT) VALUES ('BC1', '2012-03-05', 0, 700)",
        "INSERT INTO ORDCAI (CONTA, DTLAN, CREDI, DEBIT) VALUES ('BC2', '2012-03-20', 50, NULL)",
        // Budget revenue accounts carry their accounting account, which is no extra-budget account.
        "INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, CODRE, BALCO, VINGRUPO, VINCODIGO) VALUES (10, 1, 'N', '1112.02.00', '111101', '001', '100')",
        "INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, CODRE, BALCO, VINGRUPO, VINCODIGO) VALUES (11, 2, 'N', '1722.01.01', '111107', '002', '100')",
        "INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, CODRE, VINGRUPO, VINCODIGO) VALUES (12, 1, 'N', '9721.01.01', '001', '100')",
        "INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, CODRE, VINGRUPO, VINCODIGO) VALUES (13, 1, 'N', '7210.29.00', '001', '100')",
        "INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, BALCO, VINGRUPO, VINCODIGO) VALUES (20, 1, 'S', '323101', '001', '100')",
        "INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, BALCO, VINGRUPO, VINCODIGO) VALUES (21, 1, 'S', '323701', '001', '100')",
        "INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, BALCO, VINGRUPO, VINCODIGO) VALUES (22, 1, 'S', '341101', '001', '100')",
        "INSERT INTO RECEIT (FICHA, DTLAN, VAREC) VALUES (10, '2012-01-01', 10)",
        "INSERT INTO RECEIT (FICHA, DTLAN, VAREC) VALUES (10, '2012-02-15', 100)",
        "INSERT INTO RECEIT (FICHA, DTLAN, VAREC) VALUES (10, '2012-03-10', 250.50)",
        "INSERT INTO RECEIT (FICHA, DTLAN, VAREC) VALUES (11, '2012-03-12', 400)",
        "INSERT INTO RECEIT (FICHA, DTLAN, VAREC) VALUES (12, '2012-03-15', -50)",
        "INSERT INTO RECEIT (FICHA, DTLAN, VAREC) VALUES (13, '2012-03-16', 80)",
        "INSERT INTO RECEIT (FICHA, DTLAN, VAREC) VALUES (20, '2012-03-01', 30)",
        "INSERT INTO RECEIT (FICHA, DTLAN, VAREC) VALUES (21, '2012-02-01', 60)",
        "INSERT INTO RECEIT (FICHA, DTLAN, VAREC) VALUES (22, '2012-03-02', 7)",
        "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, CFPRO) VALUES (100, 1, 'N', '04.122.0001.2001')",
        "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, CFPRO) VALUES (101, 2, 'N', '12.361.0002.2002')",
        "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO) VALUES (200, 1, 'S', '323101')",
        "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO) VALUES (201, 1, 'S', '321101')",
        // Committed in February, paid in March.
        "INSERT INTO DESPES (PKEMP, FICHA, VINGRUPO, VINCODIGO, DATAE, VADEM, SUBEM, DTPAG, VAPAG) VALUES (1, 100, '001', '100', '2012-02-10', 1000, 0, '2012-03-05', 1000)",
        // Committed in March, paid in April.
        "INSERT INTO DESPES (PKEMP, FICHA, VINGRUPO, VINCODIGO, DATAE, VADEM, SUBEM, DTPAG, VAPAG) VALUES (2, 100, '001', '100', '2012-03-03', 500, 0, '2012-04-02', 500)",
        // Committed in March, one parcel paid in March, one in April.
        "INSERT INTO DESPES (PKEMP, FICHA, VINGRUPO, VINCODIGO, DATAE, VADEM, SUBEM) VALUES (3, 101, '002', '100', '2012-03-08', 800, 1)",
        "INSERT INTO DESSUB (PKEMP, NUMSUB, DATAE, VADEM, DTPAG, VAPAG) VALUES (3, 1, '2012-03-08', 300, '2012-03-15', 300)",
        "INSERT INTO DESSUB (PKEMP, NUMSUB, DATAE, VADEM, DTPAG, VAPAG) VALUES (3, 2, '2012-03-08', 500, '2012-04-10', 500)",
        // February's commitment partly annulled in March.
        "INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, VINGRUPO, VINCODIGO, DATAE, VADEM, SUBEM) VALUES (4, 1, 100, '001', '100', '2012-03-12', -200, 0)",
        // Committed and paid in January.
        "INSERT INTO DESPES (PKEMP, FICHA, VINGRUPO, VINCODIGO, DATAE, VADEM, SUBEM, DTPAG, VAPAG) VALUES (5, 100, '001', '100', '2012-01-20', 150, 0, '2012-01-25', 150)",
        // Committed in March and partly annulled in March.
        "INSERT INTO DESPES (PKEMP, FICHA, VINGRUPO, VINCODIGO, DATAE, VADEM, SUBEM) VALUES (6, 100, '001', '100', '2012-03-25', 100, 0)",
        "INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, VINGRUPO, VINCODIGO, DATAE, VADEM, SUBEM) VALUES (7, 6, 100, '001', '100', '2012-03-26', -40, 0)",
        // Extra-budget payment (deposit) and a remains-to-pay payment.
        "INSERT INTO DESPES (PKEMP, FICHA, VINGRUPO, VINCODIGO, DATAE, VADEM, SUBEM, DTPAG, VAPAG) VALUES (8, 200, '001', '100', '2012-03-02', 70, 0, '2012-03-02', 70)",
        "INSERT INTO DESPES (PKEMP, FICHA, VINGRUPO, VINCODIGO, DATAE, VADEM, SUBEM, DTPAG, VAPAG) VALUES (9, 201, '001', '100', '2011-11-10', 90, 0, '2012-03-09', 90)",
        // Part of February's payment annulled in March.
        "INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, VINGRUPO, VINCODIGO, DATAE, VADEM, SUBEM, DTPAG, VAPAG) VALUES (10, 1, 100, '001', '100', '2012-03-28', -100, 0, '2012-03-28', -100)",
    };
    for (const QString& statement : statements)
        db.sql(statement);
    db.sql(QStringLiteral("UPDATE CADCLI SET AUTORIZN = 'José da Silva', AUTORIZC = 'Prefeito', CONN = 'Maria Souza', "
                          "CON = 'CRC 1SP000001'"));
}

// Runs an annex on the fixture database as the selection window would.
struct AnnexRun {
    explicit AnnexRun(TestDatabase& db) : dm(db.installation(), messages, [] {}) { dm.MEXER = db.year(); }

    AnnexData compute(const QString& roman, const AnnexSelection& selection, const AnnexOptions& options = {})
    {
        const AnnexContext context{dm, selection, options, QStringLiteral("Anexos - Resolução nº 1.605/2007")};
        return computeAnnex(*findAnnex(roman), context);
    }

    RecordingMessageService messages;
    Tdm dm;
};

} // namespace kvbzu::test
