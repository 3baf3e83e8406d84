#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

namespace {

const char* const kUsage =
    "Uso: kvbzu-cli COMANDO [OPÇÕES]\n"
    "\n"
    "Comandos:\n"
    "  demo    instala uma base de demonstração          (ainda não disponível)\n"
    "  export  gera os arquivos do MORVEX de um mês       (ainda não disponível)\n"
    "  annex   gera um anexo municipal em PDF             (ainda não disponível)\n"
    "\n"
    "  --help  mostra esta ajuda\n";

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kvbzu-cli"));
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty() || args.first() == u"--help" || args.first() == u"-h") {
        std::fputs(kUsage, stdout);
        return args.isEmpty() ? 64 : 0;
    }
    std::fprintf(stderr, "kvbzu-cli: comando desconhecido ou ainda não disponível: %s\n\n%s",
                 qPrintable(args.first()), kUsage);
    return 64;
}
