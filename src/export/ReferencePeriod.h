#pragma once

#include <QDate>
#include <QString>

#include <utility>

namespace kvbzu {

// The reference month of an export run: its first and last days, bound to
// the period conditions of the run's statements, and the month's texts in
// file names and references.
class ReferencePeriod {
public:
    ReferencePeriod() = default;
    // Month 1 to 12 of the four-digit fiscal year.
    ReferencePeriod(int month, QString fiscalYear) : month_(month), year_(std::move(fiscalYear)) {}

    bool isValid() const { return month_ >= 1 && month_ <= 12; }
    int month() const { return month_; }
    const QString& fiscalYear() const { return year_; }

    QDate firstDay() const { return QDate(year_.toInt(), month_, 1); }
    QDate lastDay() const { return firstDay().addMonths(1).addDays(-1); }

    // The two-digit month ("03").
    QString monthText() const { return QStringLiteral("%1").arg(month_, 2, 10, QLatin1Char('0')); }
    bool isJanuary() const { return month_ == 1; }
    // Month and year as six digits, month first ("032011").
    QString monthYearDigits() const { return monthText() + year_; }
    // "MM/YYYY": the REFERENCIA of the month's statistics.
    QString statisticsReference() const { return monthText() + u'/' + year_; }

private:
    int month_ = 0;
    QString year_;
};

} // namespace kvbzu
