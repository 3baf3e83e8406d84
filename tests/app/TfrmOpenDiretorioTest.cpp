/*
 * Tests the folder picker. selectFolder shows the folder in the status line ending in one native
 * separator. Selecionar copies that folder to DiretorioSelecionado and closes with kModalOk, but
 * only if the folder still exists. Sair closes with kModalCancel and no folder. Nova Pasta asks
 * for a name through an input dialog and creates that folder, possibly nested, inside the selected
 * one. Deletar Pasta removes only an empty folder. Each test owns a temporary directory and
 * records messages instead of showing them.
 */
#include "app/ModalDriver.h"
#include "shell/windows/MostraComFundo.h"
#include "shell/windows/TfrmOpenDiretorio.h"
#include "support/Printers.h"
#include "support/RecordingMessageService.h"

#include <QDir>
#include <QInputDialog>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kvbzu;

namespace {

const QString kInvalidFolder = QStringLiteral("Diretório Selecionado Não Existe ou Caminho Inválido!");

class TfrmOpenDiretorioTest : public ::testing::Test {
protected:
    void click(const char* button) { window.findChild<QPushButton*>(QString::fromLatin1(button))->click(); }
    // Native separators make the expected text match the status line on each platform.
    QString folder(const QString& name) const { return QDir::toNativeSeparators(dir.filePath(name)); }
    QStringList shownTexts() const
    {
        QStringList texts;
        for (const UserMessage& m : messages.shown())
            texts.append(m.text);
        return texts;
    }

    test::ModalWatchdog watchdog;
    QTemporaryDir dir;
    test::RecordingMessageService messages;
    TfrmOpenDiretorio window{messages};
};

TEST_F(TfrmOpenDiretorioTest, SelectionEndsWithOneSeparatorAndIsReturned)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Saida")));
    window.selectFolder(dir.filePath(QStringLiteral("Saida")));
    EXPECT_EQ(window.statusLine(), folder(QStringLiteral("Saida")) + QDir::separator());

    // The root path already ends in a separator, so none is added, and "/" stays "/".
    window.selectFolder(QDir::rootPath());
    EXPECT_EQ(window.statusLine(), QDir::toNativeSeparators(QDir::rootPath()));
    click("btnSelecionar");
    EXPECT_EQ(window.DiretorioSelecionado, QDir::toNativeSeparators(QDir::rootPath()));
    EXPECT_EQ(window.result(), kModalOk);
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(TfrmOpenDiretorioTest, SelecionarRefusesAFolderThatIsGoneAndSairReturnsNothing)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Temporaria")));
    window.selectFolder(dir.filePath(QStringLiteral("Temporaria")));
    // The folder is removed after selecting it, so the existence check at click time fails.
    ASSERT_TRUE(QDir(dir.path()).rmdir(QStringLiteral("Temporaria")));
    click("btnSelecionar");
    EXPECT_EQ(shownTexts(), QStringList{kInvalidFolder});
    EXPECT_EQ(window.DiretorioSelecionado, QString());

    click("btnSair");
    EXPECT_EQ(window.DiretorioSelecionado, QString());
    EXPECT_EQ(window.result(), kModalCancel);
}

TEST_F(TfrmOpenDiretorioTest, NovaPastaCreatesTheFolderInsideTheChosenOne)
{
    window.selectFolder(dir.path());
    // Each answer is registered before its click, because the click blocks while the input dialog
    // is modal.
    const auto answer = [](const QString& name) {
        test::whenModal<QInputDialog>([name](QInputDialog* box) {
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Nova Pasta"));
            EXPECT_EQ(box->labelText(), QStringLiteral("Digite o Nome:"));
            EXPECT_EQ(box->textValue(), QStringLiteral("Nova Pasta"));
            box->setTextValue(name);
            box->accept();
        });
    };
    // A name containing a slash creates both levels at once.
    answer(QStringLiteral("Arquivos/2012"));
    click("btnNovaPasta");
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("Arquivos/2012"))).exists());
    EXPECT_TRUE(messages.shown().empty());

    // Arquivos already exists from the previous step.
    answer(QStringLiteral("Arquivos"));
    click("btnNovaPasta");
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Diretório Já Existe!")});

    // Rejecting the dialog leaves the tree as it was, with only Arquivos at the top level.
    test::whenModal<QInputDialog>([](QInputDialog* box) { box->reject(); });
    click("btnNovaPasta");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{QStringLiteral("Arquivos")});
}

TEST_F(TfrmOpenDiretorioTest, DeletarPastaRemovesOnlyAnEmptyFolder)
{
    QDir base(dir.path());
    ASSERT_TRUE(base.mkpath(QStringLiteral("Cheia/Dentro")));
    ASSERT_TRUE(base.mkdir(QStringLiteral("Vazia")));

    window.selectFolder(dir.filePath(QStringLiteral("Cheia")));
    // Cheia holds a subfolder, so it stays, and no message is shown for that.
    click("btnDeletarPasta");
    EXPECT_TRUE(base.exists(QStringLiteral("Cheia")));

    window.selectFolder(dir.filePath(QStringLiteral("Vazia")));
    click("btnDeletarPasta");
    EXPECT_FALSE(base.exists(QStringLiteral("Vazia")));
    EXPECT_TRUE(messages.shown().empty());

    // Vazia is still the selection but no longer exists, so the invalid-folder message appears.
    click("btnDeletarPasta");
    EXPECT_EQ(shownTexts(), QStringList{kInvalidFolder});
}

} // namespace
