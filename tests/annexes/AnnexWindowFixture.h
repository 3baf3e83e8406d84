#pragma once

#include "annexes/FinancialStatementFixture.h"
#include "annexes/windows/AnnexActions.h"
#include "annexes/windows/TfrmAnexosKVB.h"
#include "app/ModalDriver.h"
#include "db/ClientDataset.h"

#include <QComboBox>
#include <QWidget>

#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace kvbzu::test {

// A typed text that, spliced into a statement instead of bound or quoted,
// would make a condition true for every row.
inline const QString kSplicedCondition = QStringLiteral("x' OR 1=1 OR '' = '");

inline void fillEntities(TestDatabase& db)
{
    db.sql(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA MUNICIPAL')"));
    db.sql(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (2, 'CAMARA MUNICIPAL')"));
}

// Three bank accounts of the two entities and two banks, with their types (one
// with an apostrophe) and links; BC1 has a deposit the bank has not credited
// yet.
inline void fillBankAccounts(TestDatabase& db)
{
    const QStringList statements{
        "INSERT INTO BANCOS (BANCO, NOME) VALUES ('001', 'BANCO UM')",
        "INSERT INTO BANCOS (BANCO, NOME) VALUES ('104', 'BANCO DOIS')",
        "INSERT INTO VINGRUPO (VINGRUPO, VINGRUPONOME) VALUES ('001', 'LIVRE')",
        "INSERT INTO VINGRUPO (VINGRUPO, VINGRUPONOME) VALUES ('002', 'VINCULADO')",
        "INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME) VALUES ('001', '100', 'GERAL')",
        "INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME) VALUES ('001', '200', 'SAUDE')",
        "INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME) VALUES ('002', '100', 'OUTRO')",
        "INSERT INTO DESCON (CONTA, EMPRESA, BANCO, RECUR, BALCO, TIPO, VINGRUPO, VINCODIGO, SALDO) "
        "VALUES ('BC1', 1, '001', 'MOVIMENTO', '311201', 'CORRENTE', '001', '100', 1234.5)",
        "INSERT INTO DESCON (CONTA, EMPRESA, BANCO, RECUR, BALCO, TIPO, VINGRUPO, VINCODIGO) "
        "VALUES ('BC2', 2, '001', 'CAMARA', '311201', 'CORRENTE', '002', '100')",
        "INSERT INTO DESCON (CONTA, EMPRESA, BANCO, RECUR, BALCO, TIPO, VINGRUPO, VINCODIGO) "
        "VALUES ('BC3', 1, '104', 'AGUA', '312101', 'D''AGUA', '001', '200')",
        "INSERT INTO ORDCAI (CONTA, DTLAN, CREDI, DEBIT) VALUES ('BC1', '2012-03-10', 200, 0)",
    };
    for (const QString& statement : statements)
        db.sql(statement);
}

// Three units/sectors of the stores of the two entities, one with an apostrophe in its name; rice
// taken in by the first in January and by the second in March.
inline void fillDestinations(TestDatabase& db)
{
    const QStringList statements{
        "INSERT INTO CADEST (CADPRO, DISC1, UNID1) VALUES ('M1', 'ARROZ', 'KG')",
        "INSERT INTO DESTINO (COD, DESTI, EMPRESA) VALUES ('000000012', 'ESCOLA A', 1)",
        "INSERT INTO DESTINO (COD, DESTI, EMPRESA) VALUES ('000000013', 'POSTO B', 2)",
        "INSERT INTO DESTINO (COD, DESTI, EMPRESA) VALUES ('000000120', 'SETOR D''AGUA', 1)",
        "INSERT INTO CENTROCUSTO (CODCCUSTO, DESCR, DESTINO) VALUES (1, 'ESCOLA A CC', '000000012')",
        "INSERT INTO CENTROCUSTO (CODCCUSTO, DESCR, DESTINO) VALUES (2, 'POSTO B CC', '000000013')",
        "INSERT INTO REQUI (REQUI, DATAE, ENTR, SAID) VALUES (1, '2012-01-10', 'S', 'N')",
        "INSERT INTO REQUI (REQUI, DATAE, ENTR, SAID) VALUES (2, '2012-03-05', 'S', 'N')",
        "INSERT INTO ICADREQ (REQUI, CADPRO, CODCCUSTO, QUAN1, QUAN2, VATO1) VALUES (1, 'M1', 1, 10, 0, 25)",
        "INSERT INTO ICADREQ (REQUI, CADPRO, CODCCUSTO, QUAN1, QUAN2, VATO1) VALUES (2, 'M1', 2, 5, 0, 10)",
    };
    for (const QString& statement : statements)
        db.sql(statement);
}

// The selection window on a data module, its entries connected as the
// program connects them, its previews recorded, March chosen.
struct RecordingSelection {
    explicit RecordingSelection(Tdm& dm)
    {
        AnnexWindowServices services;
        services.preview = [this](QWidget*, const ReportDocument& document) { previews.push_back(document); };
        window = std::make_unique<TfrmAnexosKVB>(dm, services);
        connectAnnexActions(*window, memory);
        window->FormShow();
        window->CBMES()->setCurrentIndex(2);
    }

    std::vector<ReportDocument> previews;
    AnnexMemory memory;
    std::unique_ptr<TfrmAnexosKVB> window;
};

template <class T> T* child(const QWidget* window, const char* name)
{
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// The CONTA column of a list of accounts, joined by commas.
inline QString accountsOf(const ClientDataset& list)
{
    QStringList accounts;
    for (int row = 0; row < list.recordCount(); ++row)
        accounts << list.value(row, list.fieldIndex(QStringLiteral("CONTA"))).toString();
    return accounts.join(u',');
}

} // namespace kvbzu::test
