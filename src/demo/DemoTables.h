#pragma once

#include "demo/DemoTableWriter.h"

#include <QList>
#include <QPair>

#include <deque>

namespace kvbzu {

// The writers of every table the demo fills, each with its column list in the
// order its rows are given.
class DemoTables {
    // Declared first: the writers below are made from them.
    QSqlDatabase db_;
    std::deque<DemoTableWriter> writers_;

public:
    explicit DemoTables(const QSqlDatabase& db);
    DemoTables(const DemoTables&) = delete;
    DemoTables& operator=(const DemoTables&) = delete;

    // Organisation and planning.
    DemoTableWriter& tabempresa;
    DemoTableWriter& tabpoder;
    DemoTableWriter& taborgao;
    DemoTableWriter& tabunidade;
    DemoTableWriter& ppaCadastro;
    DemoTableWriter& tabprograma;
    DemoTableWriter& ppatabprogramas;
    DemoTableWriter& tabprojativ;
    DemoTableWriter& paramorc;
    DemoTableWriter& caddecreto;
    DemoTableWriter& cadobra;
    DemoTableWriter& vingrupo;
    DemoTableWriter& vincodigo;
    DemoTableWriter& cadcli;
    DemoTableWriter& logo;
    // Expense.
    DemoTableWriter& desdis;
    DemoTableWriter& desorc;
    DemoTableWriter& desald;
    DemoTableWriter& desfor;
    DemoTableWriter& despes;
    DemoTableWriter& dessub;
    DemoTableWriter& nota;
    DemoTableWriter& ordpag;
    DemoTableWriter& rateioPagamento;
    // Cash.
    DemoTableWriter& bancos;
    DemoTableWriter& descon;
    DemoTableWriter& ordcai;
    DemoTableWriter& cheqord;
    // Revenue.
    DemoTableWriter& rectab;
    DemoTableWriter& recdis;
    DemoTableWriter& receit;
    // Accounting.
    DemoTableWriter& conpla;
    DemoTableWriter& conplaVora;
    DemoTableWriter& conplaFuncao;
    DemoTableWriter& condia;
    // Stores.
    DemoTableWriter& cadest;
    DemoTableWriter& destino;
    DemoTableWriter& centrocusto;
    DemoTableWriter& requi;
    DemoTableWriter& icadreq;
    // The program's registers.
    DemoTableWriter& agentes;
    DemoTableWriter& ordenadores;
    DemoTableWriter& gestores;
    DemoTableWriter& estatisticas;

    void flushAll();
    // Table name and number of rows written, in the order above.
    QList<QPair<QString, qint64>> rowCounts() const;

private:
    DemoTableWriter& make(const QString& table, const QStringList& columns);
};

} // namespace kvbzu
