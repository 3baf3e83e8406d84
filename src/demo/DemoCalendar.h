#pragma once

#include <QDate>
#include <QList>

namespace kvbzu {

class DemoRandom;

// The working days of the demo's fiscal year: Monday to Friday, without the
// national holidays (the fixed ones and those that follow Easter). Public
// offices commit, pay and collect only on working days.
class DemoCalendar {
public:
    explicit DemoCalendar(int year);

    int year() const { return year_; }
    QDate firstDay() const { return QDate(year_, 1, 1); }
    QDate lastDay() const { return QDate(year_, 12, 31); }
    bool inYear(const QDate& date) const { return date.isValid() && date.year() == year_; }

    bool isWorkingDay(const QDate& date) const;
    // The date itself when it is a working day, else the next working day
    // (which may fall in the next year).
    QDate onOrAfter(const QDate& date) const;
    // The date itself when it is a working day, else the working day before.
    QDate onOrBefore(const QDate& date) const;
    // `days` working days after the date (0: the date moved to a working day).
    QDate addWorkingDays(const QDate& date, int days) const;

    QDate day(int month, int day) const;
    QDate lastWorkingDay(int month) const;
    // A working day of the month between the two days of the month, both
    // included (the end is cut to the month's length).
    QDate randomWorkingDay(DemoRandom& random, int month, int fromDay = 1, int toDay = 31) const;

private:
    int year_;
    QList<QDate> holidays_;
};

} // namespace kvbzu
