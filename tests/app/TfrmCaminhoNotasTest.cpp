/*
 * Checks that TfrmCaminhoNotas loads the installation's text editor path into its edit field.
 * Saving must write the edited path under KVBZU/BLOCO_NOTAS in the vora ini and show one success
 * message. The installation lives in a temporary folder.
 */
#include "app/windows/TfrmCaminhoNotas.h"
#include "support/Printers.h"
#include "support/RecordingMessageService.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kvbzu;

namespace {

TEST(TfrmCaminhoNotasTest, ShowsAndSavesTheEditorOfVoraIni)
{
    QTemporaryDir dir;
    Installation installation(dir.path());
    installation.setTextEditorPath(QStringLiteral("/usr/bin/gedit"));
    test::RecordingMessageService messages;
    TfrmCaminhoNotas window(installation, messages);
    window.show();
    auto* path = window.findChild<QLineEdit*>(QStringLiteral("edCaminho"));
    EXPECT_EQ(path->text(), QStringLiteral("/usr/bin/gedit"));

    // A path with backslashes checks that the value is stored exactly as typed.
    path->setText(QStringLiteral("C:\\Windows\\notepad.exe"));
    window.findChild<QPushButton*>(QStringLiteral("btnSalvar"))->click();
    EXPECT_EQ(installation.voraIni().readString(QStringLiteral("KVBZU"), QStringLiteral("BLOCO_NOTAS")),
              QStringLiteral("C:\\Windows\\notepad.exe"));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0],
              (UserMessage{QStringLiteral("KVB-ZU"), MessageIcon::None, QStringLiteral("Parâmetro Salvo Com Sucesso!")}));
}

} // namespace
