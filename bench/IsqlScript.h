#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace kvbzu {

class RecordedStatements;

// The recorded statements of an export as a script for the engine's own
// command-line client, the floor a separate process is measured against: each
// statement with its bound values written in as literals, no headings, every
// row written to /dev/null. A measuring aid of the benchmark only.
QByteArray isqlScript(const RecordedStatements& statements);

// A bound value as an SQL literal of the same type.
QString sqlLiteral(const QVariant& value);

// The statement with each "?" placeholder outside quotes replaced by the
// literal of the next bound value.
QString withLiterals(const QString& sql, const QVariantList& boundValues);

} // namespace kvbzu
