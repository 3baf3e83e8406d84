/*
 * Shared command-line handling for the kvbzu-cli commands. Each command builds its own
 * QCommandLineParser and hands it to parseCommand, which adds the help option, parses, and ends
 * the command on help or bad syntax. The command then uses monthArgument and usageError for its
 * own checks. Help and error texts are Qt's own, rewritten with Portuguese headings and the
 * command's own usage line, and output lines are flushed one by one.
 */
#include "cli/CommandLine.h"

#include <QRegularExpression>

#include <cstdio>

namespace kvbzu {

namespace {

// The parser's help with the command's own usage line and Portuguese headings.
QString helpText(const QCommandLineParser& parser, const QString& command)
{
    QStringList lines = parser.helpText().split(u'\n');
    for (QString& line : lines) {
        if (line.startsWith(QStringLiteral("Usage: "))) {
            // The positional arguments, named after "[options]", stay.
            const qsizetype options = line.indexOf(QStringLiteral("[options]"));
            // 9 is the length of "[options]": for the diff command, "Usage: x [options] RUN1 RUN2"
            // keeps " RUN1 RUN2" and becomes "Uso: kvbzu-cli diff [opções] RUN1 RUN2".
            const QString positional = options < 0 ? QString() : line.mid(options + 9);
            line = QStringLiteral("Uso: kvbzu-cli %1 [opções]").arg(command) + positional;
        } else if (line == u"Options:") {
            line = QStringLiteral("Opções:");
        } else if (line == u"Arguments:") {
            line = QStringLiteral("Argumentos:");
        }
    }
    return lines.join(u'\n');
}

// The parser's complaint in the user's language: unknown options, or the
// option whose value is missing or not expected.
QString parseError(const QCommandLineParser& parser)
{
    // Unknown options are named from the parser's own list rather than from errorText, and they
    // take precedence over any other error.
    if (!parser.unknownOptionNames().isEmpty())
        return QStringLiteral("Opção desconhecida: %1").arg(parser.unknownOptionNames().join(QStringLiteral(", ")));
    const QString text = parser.errorText();
    const qsizetype open = text.indexOf(u'\'');
    const qsizetype close = text.lastIndexOf(u'\'');
    // The option name is whatever lies between the first and the last quote of Qt's text; without
    // a pair of quotes it stays empty.
    const QString option = open >= 0 && close > open ? text.mid(open + 1, close - open - 1) : QString();
    if (text.startsWith(QStringLiteral("Missing value"))) // Qt's own text
        return QStringLiteral("Falta o valor da opção %1").arg(option);
    if (text.startsWith(QStringLiteral("Unexpected value"))) // Qt's own text
        return QStringLiteral("A opção %1 não leva valor").arg(option);
    return QStringLiteral("Linha de comando inválida (%1)").arg(text);
}

} // namespace

void printLine(const QString& line)
{
    std::fputs(qPrintable(line + u'\n'), stdout);
    // Flushed at once so each line appears immediately, even when the output is piped.
    std::fflush(stdout);
}

std::optional<int> parseCommand(QCommandLineParser& parser, const QString& command, const QStringList& arguments)
{
    // The help option is added here, so a command must not add its own -h or --help.
    parser.addOption(QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("mostra esta ajuda")));
    QStringList argv = arguments;
    // QCommandLineParser::parse takes the first element as the program name, so the command's name
    // stands there.
    argv.prepend(QStringLiteral("kvbzu-cli ") + command);
    if (!parser.parse(argv)) {
        std::fprintf(stderr, "%s\n\n%s", qPrintable(parseError(parser)), qPrintable(helpText(parser, command)));
        return kUsageExit;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        std::fputs(qPrintable(helpText(parser, command)), stdout);
        return 0;
    }
    return std::nullopt;
}

std::optional<QString> monthArgument(const QCommandLineParser& parser, const QCommandLineOption& month)
{
    // One or two digits and nothing else: "003", " 3" and "+3" are no months.
    static const QRegularExpression oneOrTwoDigits(QStringLiteral("^[0-9]{1,2}$"));
    const QString text = parser.value(month);
    const int number = text.toInt();
    if (!parser.isSet(month) || !oneOrTwoDigits.match(text).hasMatch() || number < 1 || number > 12)
        return std::nullopt;
    // Pads to two digits: "3" and "03" both give "03".
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

int usageError(const QCommandLineParser& parser, const QString& command, const QString& problem)
{
    std::fprintf(stderr, "%s\n\n%s", qPrintable(problem), qPrintable(helpText(parser, command)));
    return kUsageExit;
}

} // namespace kvbzu
