#pragma once

namespace kvbzu {

class DemoContext;

// The program's four registers for the whole year: the political agents
// (registered in January, a few later), the expense authorizer and the
// manager of every budget unit from 1 January (the health units change hands
// on 1 July; in a municipal election year every term ends on 31 December),
// and the municipal statistics of every month. One councillor
// was registered without e-mail: a fault the export points out.
void writeDemoRegisters(DemoContext& ctx);

} // namespace kvbzu
