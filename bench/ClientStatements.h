#pragma once

#include <QByteArray>

namespace kvbzu {

class RecordedStatements;

// The recorded statements of an export for kvbzu-export-floor-client, which
// runs them through the engine's client library alone. One entry a statement:
//
//   <value count> <text bytes>\n<text>\n
//
// followed by each bound value as
//
//   <kind> <bytes>\n<value>\n
//
// where kind is n (null), i (integer), f (floating point), d (date,
// yyyy-MM-dd), t (time, HH:mm:ss.zzz), s (timestamp, yyyy-MM-dd HH:mm:ss.zzz),
// x (text, UTF-8) or b (boolean, 0 or 1). A measuring aid of the benchmark.
QByteArray clientStatements(const RecordedStatements& statements);

} // namespace kvbzu
