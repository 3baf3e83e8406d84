#pragma once

#include "demo/DemoCalendar.h"

namespace kvbzu {

// The days of the year on which the demo's structure changed, shared by the
// parts that register the change and those that use it.
namespace DemoMilestones {

// The year's registers are opened.
inline QDate opening(const DemoCalendar& c) { return c.onOrAfter(c.day(1, 2)); }
// An action is registered without its name.
inline QDate unnamedAction(const DemoCalendar& c) { return c.onOrAfter(c.day(3, 15)); }
// The special credit of the housing programme (law and decree).
inline QDate housingLaw(const DemoCalendar& c) { return c.onOrAfter(c.day(4, 4)); }
inline QDate housingDecree(const DemoCalendar& c) { return c.onOrAfter(c.day(4, 10)); }
// The civil defence unit and its special credit.
inline QDate civilDefenceLaw(const DemoCalendar& c) { return c.onOrAfter(c.day(6, 5)); }
inline QDate civilDefenceDecree(const DemoCalendar& c) { return c.onOrAfter(c.day(6, 12)); }
// The bank account of the sports court agreement is opened.
inline QDate agreementAccount(const DemoCalendar& c) { return c.onOrAfter(c.day(7, 2)); }
// Guarantee deposits begin to be taken.
inline QDate guarantees(const DemoCalendar& c) { return c.onOrAfter(c.day(4, 2)); }
// The health secretary is replaced.
inline QDate newHealthSecretary(const DemoCalendar& c) { return c.day(7, 1); }

} // namespace DemoMilestones

} // namespace kvbzu
