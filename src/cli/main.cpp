#include "cli/CommandLine.h"
#include "cli/DemoCommand.h"
#include "cli/ExportCommand.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

const char* const kUsage =
    "Uso: kvbzu-cli COMANDO [OPÇÕES]\n"
    "\n"
    "Comandos:\n"
    "  demo    instala uma base de demonstração\n"
    "  export  gera os arquivos do MORVEX de um mês\n"
    "  annex   gera um anexo municipal em PDF             (ainda não disponível)\n"
    "\n"
    "  kvbzu-cli COMANDO --help   mostra as opções do comando\n";

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kvbzu-cli"));
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty() || args.first() == u"--help" || args.first() == u"-h") {
        std::fputs(kUsage, args.isEmpty() ? stderr : stdout);
        return args.isEmpty() ? kvbzu::kUsageExit : 0;
    }
    if (args.first() == u"demo")
        return kvbzu::runDemoCommand(args.mid(1));
    if (args.first() == u"export")
        return kvbzu::runExportCommand(args.mid(1));
    std::fprintf(stderr, "kvbzu-cli: comando desconhecido ou ainda não disponível: %s\n\n%s", qPrintable(args.first()),
                 kUsage);
    return kvbzu::kUsageExit;
}
