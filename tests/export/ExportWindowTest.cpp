#include "db/Tdm.h"
#include "export/windows/TfrmGeraArquivoTXT.h"
#include "support/Printers.h"
#include "support/RecordingMessageService.h"
#include "support/TestDatabase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace kvbzu;

namespace {

class ExportWindowTest : public ::testing::Test {
protected:
    test::TestDatabase db{QStringLiteral("2011")};
    test::RecordingMessageService messages;
    Tdm dm{db.installation(), messages, [] {}};
    QString out = db.folder() + QStringLiteral("saida/");
    TfrmGeraArquivoTXT window{dm, ExportWindowServices{}};

    void SetUp() override
    {
        QDir().mkpath(out);
        db.sql(QStringLiteral("INSERT INTO KVBZU_AGENTEPOLITICO (CODIGO, CPF, NOME, TIPO, DATA) VALUES (1, "
                              "'111.111.111-11', 'ANA', '1', '2011-03-03')"));
        db.sql(QStringLiteral("INSERT INTO KVBZU_ORDENADOR (CODIGO, CODIGO_AG, UNIDADE, DTINI) VALUES (0, 1, '02001', '2011-03-01')"));
        db.sql(QStringLiteral("INSERT INTO KVBZU_GESTOR (CODIGO, CODIGO_AG, UNIDADE, DTINI) VALUES (0, 1, '02001', '2011-01-01')"));
        db.sql(QStringLiteral("INSERT INTO KVBZU_ESTATISTICA (REFERENCIA, CAMPO_01) VALUES ('03/2011', 5)"));
        db.sql(QStringLiteral("INSERT INTO CONDIA (SEQUENCIA, BALCO, EMPRESA, DATAE) VALUES (1, '111100', 1, '2011-03-31')"));
        window.resize(1000, 700);
        window.show();
    }

    template <typename T> T* child(const char* name) { return window.findChild<T*>(QString::fromLatin1(name)); }

    void chooseMarch()
    {
        child<QComboBox>("cboMesMORVEX")->setCurrentIndex(2);
        child<QLineEdit>("edEmpresa")->setText(QStringLiteral("1"));
        child<QLineEdit>("edUnidade")->setText(QStringLiteral("201001"));
        child<QLineEdit>("edCaminho")->setText(out);
    }
};

TEST_F(ExportWindowTest, MonthSetsTheDefaultOptions)
{
    auto* month = child<QComboBox>("cboMesMORVEX");
    EXPECT_EQ(month->currentIndex(), -1);
    EXPECT_EQ(month->placeholderText(), QStringLiteral(" <Escolha o Mês>"));
    month->setCurrentIndex(0);
    EXPECT_FALSE(child<QCheckBox>("chINICIAL")->isChecked());
    EXPECT_TRUE(child<QCheckBox>("chElenco")->isChecked());
    month->setCurrentIndex(11);
    EXPECT_EQ(month->currentText(), QStringLiteral("12 - Dezembro"));
    EXPECT_TRUE(child<QCheckBox>("chINICIAL")->isChecked());
    EXPECT_FALSE(child<QCheckBox>("chElenco")->isChecked());
    EXPECT_TRUE(child<QCheckBox>("chConsolidado")->isChecked());
}

TEST_F(ExportWindowTest, RunFillsTheStatusListAndTheLog)
{
    chooseMarch();
    child<QPushButton>("btnGeraArq")->click();

    auto* list = child<QTreeWidget>("lstStatus");
    ASSERT_GE(list->topLevelItemCount(), 4);
    QTreeWidgetItem* agents = list->findItems(QStringLiteral("201001032011AgentePolitico.txt"), Qt::MatchExactly).value(0);
    ASSERT_NE(agents, nullptr);
    EXPECT_EQ(agents->text(1), QStringLiteral("1"));
    EXPECT_EQ(agents->text(4), out + QStringLiteral("201001032011AgentePolitico.txt"));

    // The invalid CPF is a finding: the log panel opens and "Imprimir Erros" shows.
    EXPECT_EQ(child<QTableView>("DBGrid1")->model()->rowCount(), 1);
    EXPECT_GT(child<QSplitter>("splitter")->sizes().value(1), 0);
    EXPECT_TRUE(child<QPushButton>("btnVisualizar")->isVisible());
    EXPECT_TRUE(child<QPushButton>("btnGeraArq")->isEnabled());
    EXPECT_EQ(messages.shown().back().text,
              QStringLiteral("Arquivos Gerados Com Erro, Clique em Visualizar Erros para Conferir"));
}

TEST_F(ExportWindowTest, CancelTakesEffectBetweenFiles)
{
    chooseMarch();
    // "Cancelar" is clicked while the first file is being written.
    auto* list = child<QTreeWidget>("lstStatus");
    QObject::connect(list->model(), &QAbstractItemModel::rowsInserted, list,
                     [this] { QTimer::singleShot(0, child<QPushButton>("BitParar"), &QPushButton::click); },
                     Qt::SingleShotConnection);
    child<QPushButton>("btnGeraArq")->click();
    EXPECT_EQ(messages.shown().back().text, QStringLiteral("Operação Cancelada!!"));
    EXPECT_EQ(child<QTreeWidget>("lstStatus")->topLevelItemCount(), 1);
    EXPECT_EQ(QDir(out).entryList(QDir::Files).size(), 1);
}

TEST_F(ExportWindowTest, CheckFailureWritesNothing)
{
    chooseMarch();
    child<QLineEdit>("edEmpresa")->clear();
    child<QPushButton>("btnGeraArq")->click();
    EXPECT_EQ(messages.shown().back().text, QStringLiteral("Entidade Contábil, Não Pode Ficar Vázio!"));
    EXPECT_TRUE(QDir(out).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(child<QPushButton>("btnVisualizar")->isVisible());
}

} // namespace
