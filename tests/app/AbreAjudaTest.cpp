/*
 * Checks that the help opener looks for its help file in the installation folder. While the file
 * is absent, it shows one warning and calls no viewer. Once an empty file of that name exists, it
 * hands the viewer the file path and the topic unchanged and adds no message.
 */
#include "support/Printers.h"
#include "support/RecordingMessageService.h"
#include "shell/AbreAjuda.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kvbzu;

namespace {

TEST(AbreAjudaTest, OpensTheTopicOfTheHelpFileNextToTheProgram)
{
    QTemporaryDir dir;
    const Installation installation(dir.path());
    test::RecordingMessageService messages;
    QStringList opened;
    const HelpViewer record = [&](const QString& file, const QString& topic) { opened << file << topic; };

    AbreAjuda(QStringLiteral("::/IDH_Topic2200.htm"), installation, messages, record);
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0],
              (UserMessage{QStringLiteral("Arquivo de Ajuda"), MessageIcon::Warning,
                           QStringLiteral("O Arquivo de Ajuda do VORA 8.0 (VORA9.chm), \r\nNão foi Encontrado, Faça uma "
                                          "Atualização do Item \"Arquivo de Ajuda do VORA 8.0\".")}));

    // An empty file is enough, since only its presence is tested.
    QFile help(installation.fileInFolder(QStringLiteral("VORA9.chm")));
    ASSERT_TRUE(help.open(QIODevice::WriteOnly));
    help.close();
    AbreAjuda(QStringLiteral("::/IDH_Topic2200.htm"), installation, messages, record);
    EXPECT_EQ(opened, (QStringList{help.fileName(), QStringLiteral("::/IDH_Topic2200.htm")}));
    // Still one message: the second call added none.
    EXPECT_EQ(messages.shown().size(), 1u);
}

} // namespace
