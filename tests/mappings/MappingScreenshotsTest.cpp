/*
 * Saves pictures of six mapping and adjustment windows, drawn over a demo installation built in a
 * temporary folder, to the folder named by KVBZU_SCREENSHOT_DIR; without that variable the test is
 * skipped.
 */
#include "db/Tdm.h"
#include "demo/DemoInstallation.h"
#include "mappings/windows/TFMorveEntidade.h"
#include "mappings/windows/TFrmPesquisaVinculo.h"
#include "mappings/windows/TFrmRelacionarFonte.h"
#include "mappings/windows/TfrmAcerto.h"
#include "mappings/windows/TfrmContaContabilZU.h"
#include "mappings/windows/TfrmContaCorrenteZU.h"
#include "support/RecordingMessageService.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kvbzu;

namespace {

// KVBZU_SCREENSHOT_DIR=<folder> saves a picture of each mapping and
// adjustment window on the demo installation, for the documentation.
TEST(MappingScreenshotsTest, WindowsOnTheDemoInstallation)
{
    const QString folder = qEnvironmentVariable("KVBZU_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "KVBZU_SCREENSHOT_DIR not set";
    // The demo installation lives in this folder, which is removed when the test ends.
    QTemporaryDir dir;
    DemoInstallation(DemoOptions{dir.path()}).install();
    test::RecordingMessageService messages;
    Tdm dm(Installation(dir.path()), messages, [] {});
    // Processes events five times before grabbing, so pending layout and paint work is done; a
    // file that cannot be written fails the expectation.
    const auto save = [&folder](QWidget& window, const char* name) {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        EXPECT_TRUE(window.grab().save(QDir(folder).filePath(QString::fromLatin1(name))));
    };

    TFrmPesquisaVinculo links(dm);
    links.show();
    save(links, "mapping-pesquisa-vinculos.png");

    TFrmRelacionarFonte funding(dm);
    // Wider windows get a fixed size so their columns fit in the picture.
    funding.resize(900, 560);
    funding.show();
    save(funding, "mapping-vinculos.png");

    TFMorveEntidade entities(dm);
    entities.show();
    save(entities, "mapping-entidades.png");

    TfrmAcerto adjustment(dm);
    adjustment.show();
    // The program register is filled in so that the picture shows a completed form.
    adjustment.referenceList(AdjustedRegister::Program)->setEditText(QStringLiteral("03.2012"));
    adjustment.codeBox(AdjustedRegister::Program)->setText(QStringLiteral("0001"));
    save(adjustment, "mapping-acerto.png");

    TfrmContaContabilZU chart(dm);
    chart.resize(900, 600);
    chart.show();
    save(chart, "mapping-elenco-contabil.png");

    TfrmContaCorrenteZU bank(dm);
    bank.resize(1000, 600);
    bank.show();
    save(bank, "mapping-contas-correntes.png");
    EXPECT_TRUE(messages.shown().empty());
}

} // namespace
