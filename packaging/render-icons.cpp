// Writes the program's icon in every desktop size as
// OUTDIR/<size>x<size>/apps/kvbzu.png, the layout of an icon theme.
// Run on Qt's offscreen platform at build time.

#include "app/windows/ProgramIcon.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 2) {
        std::fputs("uso: kvbzu-render-icons PASTA\n", stderr);
        return 64;
    }
    for (int size : kvbzu::kProgramIconSizes) {
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(args.at(1)).arg(size);
        const QString file = folder + QStringLiteral("/kvbzu.png");
        if (!QDir().mkpath(folder) || !kvbzu::paintProgramIcon(size).save(file)) {
            std::fprintf(stderr, "kvbzu-render-icons: não foi possível gravar %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
