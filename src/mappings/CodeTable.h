#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace kvbzu {

class Installation;

// One of the court's reference code tables: rows of code and description in
// the order of the table's file, found by code.
class CodeTable {
public:
    struct Row {
        QString code;        // CODIGO
        QString description; // DESCRICAO

        bool operator==(const Row&) const = default;
    };

    // Kind codes of the tables ("LISTA").
    static inline const QString kBudgetRevenue = QStringLiteral("11");
    static inline const QString kExtraRevenue = QStringLiteral("08");
    static inline const QString kExtraExpense = QStringLiteral("03");
    static inline const QString kFundingSources = QStringLiteral("01");

    CodeTable() = default;
    explicit CodeTable(QList<Row> rows) : rows_(std::move(rows)) {}

    // File name of a kind's table in the TABDEF folder.
    static QString fileName(const QString& kind);
    // The built-in list standing in for a missing file; empty for kind "11".
    static CodeTable builtIn(const QString& kind);

    // Raises kvbzu::Error naming the file when it is missing or not a valid table.
    static CodeTable load(const QString& path);
    // Saved in the data-packet format with CODIGO and DESCRICAO of width 256.
    void save(const QString& path) const;

    const QList<Row>& rows() const { return rows_; }
    bool isEmpty() const { return rows_.isEmpty(); }
    std::optional<Row> find(const QString& code) const;

private:
    QList<Row> rows_;
};

} // namespace kvbzu
