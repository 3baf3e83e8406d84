/*
 * Answers working-day questions for one year from a weekday test and a holiday list: eight fixed
 * dates plus four dates set by their distance from Easter Sunday. Every stepping method moves one
 * calendar day at a time until isWorkingDay accepts the date, so those two rules alone decide
 * which days count. The month helpers clamp the day to the month's length before stepping, so
 * callers may pass 31 for any month.
 */
#include "demo/DemoCalendar.h"

#include "demo/DemoRandom.h"

namespace kvbzu {

namespace {

// Easter Sunday by the Gregorian computus.
QDate easter(int year)
{
    // Integer division throughout; the last two lines always give month 3 or 4 and the day within
    // that month.
    const int a = year % 19;
    const int b = year / 100;
    const int c = year % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int month = (h + l - 7 * m + 114) / 31;
    const int day = (h + l - 7 * m + 114) % 31 + 1;
    return QDate(year, month, day);
}

} // namespace

DemoCalendar::DemoCalendar(int year) : year_(year)
{
    // These holidays keep the same calendar date every year, whatever weekday it falls on.
    for (const auto& [month, day] : {std::pair{1, 1}, {4, 21}, {5, 1}, {9, 7}, {10, 12}, {11, 2}, {11, 15}, {12, 25}})
        holidays_.append(QDate(year, month, day));
    const QDate sunday = easter(year);
    holidays_.append(sunday.addDays(-48)); // carnival Monday
    holidays_.append(sunday.addDays(-47)); // carnival Tuesday
    holidays_.append(sunday.addDays(-2));  // Good Friday
    holidays_.append(sunday.addDays(60));  // Corpus Christi
}

bool DemoCalendar::isWorkingDay(const QDate& date) const
{
    // QDate::dayOfWeek runs from 1 for Monday to 7 for Sunday, so values up to 5 are Monday to
    // Friday.
    return date.dayOfWeek() <= 5 && !holidays_.contains(date);
}

QDate DemoCalendar::onOrAfter(const QDate& date) const
{
    QDate d = date;
    while (!isWorkingDay(d))
        d = d.addDays(1);
    return d;
}

QDate DemoCalendar::onOrBefore(const QDate& date) const
{
    QDate d = date;
    while (!isWorkingDay(d))
        d = d.addDays(-1);
    return d;
}

QDate DemoCalendar::addWorkingDays(const QDate& date, int days) const
{
    // The start is first moved forward to a working day, and each later step adds a day and moves
    // forward again. From a Saturday with days = 1 the start becomes Monday and the result is
    // Tuesday, when both are working days.
    QDate d = onOrAfter(date);
    for (int i = 0; i < days; ++i)
        d = onOrAfter(d.addDays(1));
    return d;
}

QDate DemoCalendar::day(int month, int day) const
{
    const QDate first(year_, month, 1);
    // Clamps the day to the month's length: day(2, 31) in a non-leap year gives 28 February.
    return QDate(year_, month, qMin(day, first.daysInMonth()));
}

QDate DemoCalendar::lastWorkingDay(int month) const
{
    // Day 31 is clamped to the month's last calendar day, then the search steps back from there.
    return onOrBefore(day(month, 31));
}

QDate DemoCalendar::randomWorkingDay(DemoRandom& random, int month, int fromDay, int toDay) const
{
    // Clamping fromDay to last keeps the random range non-empty even when fromDay lies past the
    // end of a short month.
    const int last = day(month, toDay).day();
    const int first = qMin(fromDay, last);
    // Up to eight random draws. After that the first working day from fromDay is used if it stays
    // within the month and the end day, else the last working day on or before the end day.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const QDate d = day(month, random.between(first, last));
        if (isWorkingDay(d))
            return d;
    }
    const QDate after = onOrAfter(day(month, first));
    return after.month() == month && after.day() <= last ? after : onOrBefore(day(month, last));
}

} // namespace kvbzu
