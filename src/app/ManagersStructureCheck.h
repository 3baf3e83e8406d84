#pragma once

namespace kvbzu {

class Tdm;

// Managers used to be registered without budget unit; the table now holds one
// row per agent, budget unit and period. When KVBZU_GESTOR still holds a row
// of the old layout (UNIDADE null or empty), tells the user that the register
// must be done again and deletes every managers row.
// Returns true when the table was emptied. Database errors raise kvbzu::Error.
bool checkManagersStructure(Tdm& dm);

} // namespace kvbzu
