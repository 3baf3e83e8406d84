#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

namespace kvbzu {

// A named value: a header label and its text, a row's field, a total.
struct AnnexField {
    QString name;
    QVariant value;
};

// Named values in the order they were first set; setting a name again
// replaces its value in place.
class AnnexFields {
public:
    void set(const QString& name, const QVariant& value);
    // Null when the name was never set.
    QVariant value(const QString& name) const;
    bool contains(const QString& name) const;
    const QList<AnnexField>& list() const { return fields_; }

private:
    QList<AnnexField> fields_;
};

// One printed row of an annex: a detail row of a dataset, or the header or
// footer of a group, with the annex's field names and their values. Amounts
// are Money, dates QDate, texts as the database gave them.
struct AnnexRow {
    enum class Band { Detail, GroupHeader, GroupFooter };

    static AnnexRow detail(const QString& dataset);
    static AnnexRow groupFooter(const QString& group);
    static AnnexRow groupHeader(const QString& group);

    AnnexRow& set(const QString& name, const QVariant& value)
    {
        fields.set(name, value);
        return *this;
    }
    QVariant value(const QString& name) const { return fields.value(name); }
    QString text(const QString& name) const { return fields.value(name).toString(); }

    Band band = Band::Detail;
    QString dataset; // detail rows: the dataset that feeds them (qrReceita, ...)
    QString group;   // group rows: the field the group breaks on
    AnnexFields fields;
};

// What an annex computes from the selection, apart from how it is drawn:
// the texts of the header labels (frame and annex; a null value for a label
// hidden or left empty), the printed rows in order, and the summary totals.
// The page layout draws it, the command line writes it as JSON, and the
// tests read it.
struct AnnexData {
    QString annex; // "IV"
    AnnexFields header;
    QList<AnnexRow> rows;
    AnnexFields totals;
    // The client's picture, for the annexes whose header shows it (not
    // part of the JSON).
    QByteArray logo;

    // The header text of a label; empty when hidden.
    QString headerText(const QString& label) const { return header.value(label).toString(); }
    void hideHeader(const QString& label) { header.set(label, QVariant()); }
    // The detail rows of one dataset, in order.
    QList<AnnexRow> rowsOf(const QString& dataset) const;
};

} // namespace kvbzu
