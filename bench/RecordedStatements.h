#pragma once

#include "db/StatementTrace.h"

#include <QHash>
#include <QString>
#include <QVariantList>

#include <vector>

namespace kvbzu {

class Tdm;

// The statements one export ran, in order, with their bound values; run
// again against the database alone, every row read and discarded.
class RecordedStatements : public StatementTrace {
public:
    void executed(const QString& sql, const QVariantList& boundValues) override;

    qsizetype size() const { return static_cast<qsizetype>(statements_.size()); }

    // Runs every statement as the export did (statements with bound values
    // prepared once and executed per use) and reads each row's columns.
    // Returns the number of rows read; raises kvbzu::Error on failure. With
    // `nanosecondsByText`, adds each statement's time (execution and reading)
    // to its text's entry.
    qint64 replay(Tdm& dm, QHash<QString, qint64>* nanosecondsByText = nullptr) const;

    struct Statement {
        QString sql;
        QVariantList boundValues;
    };
    const std::vector<Statement>& statements() const { return statements_; }

private:
    std::vector<Statement> statements_;
};

} // namespace kvbzu
