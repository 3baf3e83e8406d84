#include "cli/CommandLine.h"

#include <cstdio>

namespace kvbzu {

namespace {

// The parser's help with the command's own usage line and Portuguese headings.
QString helpText(const QCommandLineParser& parser, const QString& command)
{
    QStringList lines = parser.helpText().split(u'\n');
    for (QString& line : lines) {
        if (line.startsWith(QStringLiteral("Usage: ")))
            line = QStringLiteral("Uso: kvbzu-cli %1 [opções]").arg(command);
        else if (line == u"Options:")
            line = QStringLiteral("Opções:");
    }
    return lines.join(u'\n');
}

} // namespace

void printLine(const QString& line)
{
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

std::optional<int> parseCommand(QCommandLineParser& parser, const QString& command, const QStringList& arguments)
{
    parser.addOption(QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("mostra esta ajuda")));
    QStringList argv = arguments;
    argv.prepend(QStringLiteral("kvbzu-cli ") + command);
    if (!parser.parse(argv)) {
        std::fprintf(stderr, "%s\n\n%s", qPrintable(parser.errorText()), qPrintable(helpText(parser, command)));
        return kUsageExit;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        std::fputs(qPrintable(helpText(parser, command)), stdout);
        return 0;
    }
    return std::nullopt;
}

int usageError(const QCommandLineParser& parser, const QString& command)
{
    std::fputs(qPrintable(helpText(parser, command)), stderr);
    return kUsageExit;
}

} // namespace kvbzu
