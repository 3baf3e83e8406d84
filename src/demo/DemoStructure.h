#pragma once

namespace kvbzu {

class DemoContext;

// The municipality's organisation: the client record and its picture, the
// entities, powers, organs and budget units, the plan's programmes and
// actions with the plan and budget laws, the application links, the banks,
// and the bank and cash accounts (written with their totals when the
// treasury closes).
void buildDemoStructure(DemoContext& ctx);

} // namespace kvbzu
