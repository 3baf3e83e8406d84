#pragma once

namespace kvbzu {

class DemoContext;

// The stores: materials, the units and sectors that receive them with their
// cost centres, and the year's requisitions: the stock brought forward on the
// first working day, purchases received, and material handed out, never more
// than is on the shelf.
void writeDemoStock(DemoContext& ctx);

} // namespace kvbzu
