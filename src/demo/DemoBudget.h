#pragma once

namespace kvbzu {

class DemoContext;

// The budget: the revenue lines with their forecasts, the appropriations of
// each unit and action shared out of the forecast, the extra-budget accounts,
// the unit and action pairs of each entity's budget, the year's decrees with
// their credit movements, and the opening entries of the forecast and the
// appropriations.
void buildDemoBudget(DemoContext& ctx);

} // namespace kvbzu
