#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace kvbzu {

class ClientDataset;

// The rows of a client dataset as a table for the grids: one column per
// shown field, read-only unless a column is made editable. An edited cell
// is written to its row at once (edit, set, post). A check-box column shows
// a field holding one of two values ("S"/"N", or true/false) as a box.
// Follows the dataset: a load, sort or apply resets the model, an append or
// delete inserts or removes its row.
class ClientDatasetModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit ClientDatasetModel(ClientDataset& dataset, QObject* parent = nullptr);

    ClientDataset& dataset() const { return dataset_; }

    // The fields shown, in column order; empty: every field of the dataset.
    void setColumns(const QStringList& fields);
    QString fieldAt(int column) const;
    int columnOf(const QString& field) const;

    // Header title of a field's column; the field name when none was set.
    void setHeaderTitle(const QString& field, const QString& title);
    void setEditable(const QString& field, bool editable);
    void setCheckBox(const QString& field, const QVariant& checkedValue = QStringLiteral("S"),
                     const QVariant& uncheckedValue = QStringLiteral("N"));

    // How a field's values read in the grid (a money format, say); the value
    // as text when none is set. Null values stay empty.
    using DisplayText = std::function<QString(const QVariant& value)>;
    void setDisplayText(const QString& field, DisplayText text);
    // Alignment of a field's values in the grid (money to the right, say);
    // the view's own when none is set.
    void setAlignment(const QString& field, Qt::Alignment alignment);

    // Background of a cell: row (0-based) and field name in, colour out (an
    // invalid colour: the grid's own). A painted cell gets black text.
    using BackgroundHook = std::function<QColor(int row, const QString& field)>;
    void setBackgroundHook(BackgroundHook hook);
    // The list grids' alternate rows: RGB(218, 218, 197) for odd record
    // numbers (row 0 is record 1), RGB(249, 249, 247) for even ones.
    static QColor alternateRowColour(int row);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

Q_SIGNALS:
    // A value typed into a cell was refused (conversion or required field);
    // the text is the error's message.
    void editFailed(const QString& message);

private:
    struct CheckBox {
        QVariant checked;
        QVariant unchecked;
    };

    // True for a valid index of this model within its rows and columns.
    bool holds(const QModelIndex& index) const;
    QStringList shownFields() const;
    // Tells the views that every cell of the field's column may look different.
    void columnChanged(const QString& field);
    bool writeCell(int row, const QString& field, const QVariant& value);
    static QString key(const QString& field) { return field.toUpper(); }

    ClientDataset& dataset_;
    QStringList columns_;
    QHash<QString, QString> titles_;
    QHash<QString, bool> editable_;
    QHash<QString, CheckBox> checkBoxes_;
    QHash<QString, DisplayText> displayTexts_;
    QHash<QString, Qt::Alignment> alignments_;
    BackgroundHook backgroundHook_;
};

} // namespace kvbzu
