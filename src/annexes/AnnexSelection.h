#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace kvbzu {

// What the user chose in the annex selection window, as every annex reads
// it: the reference month and its period, the entity, and the application
// link (vínculo) filter. The window and the command line fill it the same way.
struct AnnexSelection {
    // The entity entry meaning all entities together.
    static inline const QString kConsolidatedEntry = QStringLiteral("00 - CONSOLIDADO");
    static inline const QString kConsolidated = QStringLiteral("00");

    // The twelve month entries, "01 - Janeiro" to "12 - Dezembro".
    static QStringList monthEntries();
    // An entity's entry: its number with two digits, " - ", its name.
    static QString entityEntry(int empresa, const QString& name);

    // The selection for a month (1 to 12) of a four-digit fiscal year, with
    // the period fields set and the consolidated entity.
    static AnnexSelection forMonth(int month, const QString& fiscalYear);
    // Chooses an entity entry; CodEmp becomes its first two characters.
    void chooseEntity(const QString& entry);

    int month = 0;        // 1 to 12; 0 while no month is chosen
    QString fiscalYear;   // MEXER, four digits
    QString monthEntry;   // text of CBMES
    QString entityText = kConsolidatedEntry; // text of cboEnt
    QString CodEmp = kConsolidated;
    QDate DtIni;          // 2 January in January, else day 1 of the month
    QDate DtFim;          // last day of the month
    QString sDtIni;       // '01.MM.YYYY'
    QString sDtFim;       // 'D.MM.YYYY'
    QString VGRUPO;       // link group filter, may be blank
    QString VCODIGO;      // link code filter, may be blank

    bool hasMonth() const { return month >= 1 && month <= 12; }
    bool isConsolidated() const { return CodEmp == kConsolidated; }
    // The two-digit month: the first two characters of the month entry.
    QString monthNumber() const { return monthEntry.left(2); }
    // The month's name: characters 6 to 15 of the month entry.
    QString monthName() const { return monthEntry.mid(5, 10); }
};

} // namespace kvbzu
