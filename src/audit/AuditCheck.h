#pragma once

#include "util/Money.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace kvbzu {

class AuditScope;

// One difference a check found: where to look, the two amounts the check
// compares (in the order its columns name them) and what they differ by.
struct AuditDifference {
    QString place; // "Lançamento 01/0042 de 15/03/2011", "Conta 12345-6", "Empenho 120, parcela 2"
    Money first;
    Money second;

    Money difference() const { return first - second; }
};

// A table of the database and the columns of it a check reads; a procedure
// or a view is named as a table with no columns.
struct AuditDataNeed {
    QString table;
    QStringList columns;
};

// One line of the month's audit: what it compares, the statements or
// computations it runs, the data it needs, and the advice the user gets
// with each difference (where to look, and the window of the accounting
// system where it is corrected). Every statement only reads and takes its
// values bound.
struct AuditCheck {
    QString id;         // "lancamentos": the name the command line and JSON use
    QString name;       // "Lançamentos do diário"
    QString compares;   // what must equal what
    QString firstLabel; // heading of the first amount ("Débitos")
    QString secondLabel;
    QStringList statements; // the statements and program computations it runs
    QList<AuditDataNeed> needs;
    QString advice;
    std::function<QList<AuditDifference>(AuditScope&)> run;
};

} // namespace kvbzu
