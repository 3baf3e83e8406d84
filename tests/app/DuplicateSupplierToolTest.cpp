/*
 * Exercises the duplicate-supplier repair launcher against a temporary installation folder, with
 * the program starter replaced by a recorder. If the tool file is absent, the launcher shows one
 * information message ending with the folder to save it in and starts nothing. If the file is
 * present, it starts the tool once with its path in double quotes and shows nothing. A starter
 * that throws turns into a single problem message. The real ExecutaPrograma is also checked for
 * its true or false result.
 */
#include "app/DuplicateSupplierTool.h"
#include "shell/ExecutaPrograma.h"
#include "support/Printers.h"
#include "support/RecordingMessageService.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace kvbzu;

namespace {

class DuplicateSupplierToolTest : public ::testing::Test {
protected:
    // The folder name contains spaces, which is what makes the quoting of the started path matter.
    QTemporaryDir dir{QDir::tempPath() + QStringLiteral("/pasta do VORA XXXXXX")};
    Installation installation{dir.path()};
    test::RecordingMessageService messages;
    QStringList started;
    // Records each command line and reports a successful start.
    ProgramStarter recordStart = [this](const QString& commandLine) {
        started.append(commandLine);
        return true;
    };
};

TEST_F(DuplicateSupplierToolTest, MissingToolTellsWhereToGetItAndWhereToSaveIt)
{
    AcertaCadastrosDuplicados(installation, messages, recordStart);
    EXPECT_TRUE(started.isEmpty());
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0],
              (UserMessage{QStringLiteral("Atenção"), MessageIcon::Information,
                           QStringLiteral("O arquivo Necessário para Execução do Programa não foi Localizado\" !\r\r"
                                          "Arquivo: \"RurUdeduzevad.exe\"\r\r"
                                          "Faça um Donwload do Arquivo em: \"https://suporte.vora.example/RurUdeduzevad.exe\"!\r\r"
                                          "Salve em: ")
                               + installation.folder()}));
}

TEST_F(DuplicateSupplierToolTest, PresentToolIsStartedWithItsQuotedPath)
{
    QFile tool(installation.fileInFolder(kDuplicateSupplierToolFile));
    ASSERT_TRUE(tool.open(QIODevice::WriteOnly));
    tool.close();
    AcertaCadastrosDuplicados(installation, messages, recordStart);
    EXPECT_EQ(started, QStringList{u'"' + tool.fileName() + u'"'});
    EXPECT_TRUE(messages.shown().empty());

    // messages is still empty here, so the size of 1 below counts only the failure message.
    AcertaCadastrosDuplicados(installation, messages, [](const QString&) -> bool { throw std::runtime_error("falha"); });
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, QStringLiteral("Houve Algum Problema Com o \"Acerta Cadastros Duplicados\" !\r\r"
                                                       "               Favor Verificar !!!               "));
}

TEST(ExecutaProgramaTest, StartsWithoutWaitingAndTellsWhetherItStarted)
{
    // A quoted program path followed by its arguments, the same form the launcher passes.
    EXPECT_TRUE(ExecutaPrograma(QStringLiteral("\"/bin/sh\" -c \"exit 0\"")));
    EXPECT_FALSE(ExecutaPrograma(QStringLiteral("\"/caminho/que/nao/existe/RurUdeduzevad.exe\"")));
    EXPECT_FALSE(ExecutaPrograma(QString()));
}

} // namespace
