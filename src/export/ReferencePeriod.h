#pragma once

#include <QDate>
#include <QString>

namespace kvbzu {

// The reference month of an export run and the period texts pasted into its
// statements: sDtIni "'01.MM.YYYY'" and sDtFim "'DD.MM.YYYY'" (the month's
// last day).
class ReferencePeriod {
public:
    ReferencePeriod() = default;
    // Month 1 to 12 of the four-digit fiscal year.
    ReferencePeriod(int month, const QString& fiscalYear);

    bool isValid() const { return month_ >= 1 && month_ <= 12; }
    const QString& fiscalYear() const { return year_; }

    const QString& sDtIni() const { return sDtIni_; }
    const QString& sDtFim() const { return sDtFim_; }
    QDate lastDay() const;

    // Characters 5 and 6 of sDtIni: the two-digit month.
    QString monthText() const { return sDtIni_.mid(4, 2); }
    bool isJanuary() const { return monthText() == u"01"; }
    // Month and year as six digits, month first ("032011").
    QString monthYearDigits() const;
    // "MM/YYYY" from sDtIni: the REFERENCIA of the month's statistics.
    QString statisticsReference() const { return monthText() + u'/' + sDtIni_.mid(7, 4); }

private:
    int month_ = 0;
    QString year_;
    QString sDtIni_;
    QString sDtFim_;
};

} // namespace kvbzu
