#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace kvbzu {

class Tdm;

// The registers whose rows the general adjustment moves to another month,
// one row at a time, chosen by code.
enum class AdjustedRegister { Program, Action, Unit };

// What differs between the three groups of the general adjustment: texts,
// the statements with the typed code and date bound to them, and the search
// the group's search button opens.
struct AdjustedRegisterInfo {
    QString caption;           // group box
    QString codeLabel;
    QString emptyCodeMessage;
    QString notFoundMessage;
    QString checkStatement;    // one "?": the code
    QString updateStatement;   // two "?": the date, then the code
    QString searchBase;        // the search's base statement (filtro)
    QString searchCondition;   // the head of its condition (campo), ending in "LIKE "
    QString searchList;        // the statement the search opens with
    QString keyColumn;         // the column the search hands back
};

const AdjustedRegisterInfo& adjustedRegister(AdjustedRegister which);

// The references offered for a fiscal year, "01.YYYY" to "12.YYYY"; empty for
// a year the adjustment has no list for (only 2007 to 2010 have one).
QStringList adjustmentReferences(const QString& fiscalYear);

// The first day of the month of a reference typed as month, point and
// four-digit year ("03.2010"); nothing when the text is no such month.
std::optional<QDate> referenceMonth(const QString& reference);

// "Executar" of one group: moves the insertion date of the row with the typed
// code to the first day of the reference month, on the program's connection,
// at once. Every outcome is told through the message service.
class InsertionDateAdjustment {
public:
    enum class Outcome {
        MissingReference, // nothing was typed or chosen as reference
        MissingCode,      // the code box is empty
        OutsideYear,      // the reference is not a month of the fiscal year
        Done,
        NotFound,         // no row has the code; nothing changed
        Failed,           // the reference is no month, or the database refused
    };

    explicit InsertionDateAdjustment(Tdm& dm) : dm_(dm) {}

    Outcome execute(AdjustedRegister which, const QString& reference, const QString& code);

private:
    Outcome run(const AdjustedRegisterInfo& info, const QString& reference, const QString& code);

    Tdm& dm_;
};

} // namespace kvbzu
