/*
 * Starts the separate supplier-merging executable from the installation folder when it is there,
 * with its path in double quotes so that a folder with spaces stays one command line. When it is
 * missing, an information box names the file, the download address and the folder to save it in.
 * Any std::exception raised while finding the path, starting the tool or showing that box becomes
 * a generic warning instead of leaving the menu handler.
 */
#include "app/DuplicateSupplierTool.h"

#include <QFileInfo>

#include <exception>

namespace kvbzu {

void AcertaCadastrosDuplicados(const Installation& installation, MessageService& messages,
                               const ProgramStarter& start)
{
    try {
        const QString path = installation.fileInFolder(kDuplicateSupplierToolFile);
        if (QFileInfo::exists(path)) {
            start(u'"' + path + u'"');
            return;
        }
        messages.information(
            QStringLiteral("Atenção"),
            QStringLiteral("O arquivo Necessário para Execução do Programa não foi Localizado\" !\r\r"
                           "Arquivo: \"RurUdeduzevad.exe\"\r\r"
                           "Faça um Donwload do Arquivo em: \"")
                + kDuplicateSupplierToolAddress + QStringLiteral("\"!\r\rSalve em: ") + installation.folder());
    } catch (const std::exception&) {
        messages.information(QStringLiteral("Atenção"),
                             QStringLiteral("Houve Algum Problema Com o \"Acerta Cadastros Duplicados\" !\r\r"
                                            "               Favor Verificar !!!               "));
    }
}

} // namespace kvbzu
