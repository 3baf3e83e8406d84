#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace kvbzu {

class Installation;
class MessageService;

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

    // The kind's file in the installation's TABDEF folder (folder key "TD").
    static QString tabdefPath(const QString& kind, const Installation& installation);
    // The kind's table when its file is in the TABDEF folder; nothing when it
    // is not. Raises kvbzu::Error naming the file when it is not a valid table.
    static std::optional<CodeTable> loadFromTabdef(const QString& kind, const Installation& installation);
    // The table the code picker shows for a kind. A missing file of kind
    // "08", "03" or "01" is replaced by the built-in list, which is saved
    // under the kind's file name (kinds "08" and "03" in the year's data
    // folder, kind "01" in the TABDEF folder). A missing budget revenue table
    // is reported through `messages` and gives an empty table. Raises
    // kvbzu::Error naming the file when a file is there but not a valid table.
    static CodeTable openForPicker(const QString& kind, const Installation& installation, MessageService& messages);
    // Saved in the data-packet format with CODIGO and DESCRICAO of width 256.
    void save(const QString& path) const;

    const QList<Row>& rows() const { return rows_; }
    bool isEmpty() const { return rows_.isEmpty(); }
    std::optional<Row> find(const QString& code) const;
    // The lowest code that begins with `prefix`, compared as text.
    std::optional<Row> lowestCodeStartingWith(const QString& prefix) const;

private:
    QList<Row> rows_;
};

} // namespace kvbzu
