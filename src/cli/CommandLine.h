#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <optional>

namespace kvbzu {

// Exit status of a command called with wrong arguments.
constexpr int kUsageExit = 64;

// One line on the standard output, written at once.
void printLine(const QString& line);

// Parses a command's arguments with its options (the help option added
// here; the help names the command). Returns the exit status when the command ends at this point (wrong
// arguments: the error and the help on the error stream, kUsageExit; --help:
// the help on the standard output, 0), nothing when the command is to run.
std::optional<int> parseCommand(QCommandLineParser& parser, const QString& command, const QStringList& arguments);

// The value of a month option (1 to 12, one or two digits) as two digits;
// nothing when it is not set or not a month.
std::optional<QString> monthArgument(const QCommandLineParser& parser, const QCommandLineOption& month);

// Wrong values for the options: one line naming the problem, then the help,
// on the error stream; kUsageExit.
int usageError(const QCommandLineParser& parser, const QString& command, const QString& problem);

} // namespace kvbzu
