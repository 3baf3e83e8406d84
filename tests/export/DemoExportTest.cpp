/*
 * Tests of the export window on a freshly installed demo in a temporary folder. The window is
 * driven only through child widgets looked up by object name. One test sets the window's options
 * and runs the kvbzu-cli export with the matching arguments. It then requires the same file names,
 * identical bytes and the window's closing message in the command line output. The other test runs
 * only when a screenshot folder is given; it exports March from the window and saves an image of
 * it.
 */
#include "config/Installation.h"
#include "db/Tdm.h"
#include "demo/DemoInstallation.h"
#include "export/windows/TfrmGeraArquivoTXT.h"
#include "support/RecordingMessageService.h"
#include "util/funcoes_kvb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kvbzu;

namespace {

// Gives an empty array when the file cannot be opened, so a missing file compares unequal to any
// non-empty one instead of aborting the loop.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The window and the command line drive the same export: on the demo
// installation, December with the initial files and the chart of accounts,
// they write the same files byte for byte and end with the same message.
// The window runs under the tests' settings (a point as decimal separator),
// the command line under Brazilian settings: amounts carry a comma under
// both.
TEST(DemoExportTest, WindowAndCommandLineWriteTheSameFiles)
{
    QTemporaryDir dir;
    DemoInstallation(DemoOptions{dir.path()}).install();
    const QString byWindow = dir.filePath(QStringLiteral("janela")) + u'/';
    const QString byCommandLine = dir.filePath(QStringLiteral("linha")) + u'/';
    QDir().mkpath(byWindow);
    QDir().mkpath(byCommandLine);

    QString endMessage;
    {
        test::RecordingMessageService messages;
        Tdm dm(Installation(dir.path()), messages, [] {});
        TfrmGeraArquivoTXT window(dm, ExportWindowServices{});
        window.show();
        // Index 11 is the twelfth month, matching the --month 12 passed to the command line.
        window.findChild<QComboBox*>(QStringLiteral("cboMesMORVEX"))->setCurrentIndex(11);
        window.findChild<QLineEdit*>(QStringLiteral("edEmpresa"))->setText(QStringLiteral("1"));
        window.findChild<QLineEdit*>(QStringLiteral("edCaminho"))->setText(byWindow);
        window.findChild<QCheckBox*>(QStringLiteral("chINICIAL"))->setChecked(false);
        window.findChild<QCheckBox*>(QStringLiteral("chElenco"))->setChecked(true);
        window.findChild<QPushButton*>(QStringLiteral("btnGeraArq"))->click();
        // The last message the window showed is taken as its closing message; the command line
        // output must contain this same text.
        ASSERT_FALSE(messages.shown().empty());
        endMessage = messages.shown().back().text;
    }

    // Confirms that this process uses a point, so the two runs really differ in separator while
    // their files must still match.
    ASSERT_EQ(workstationDecimalSeparator(), u'.');
    QProcess cli;
    QProcessEnvironment brazilian = QProcessEnvironment::systemEnvironment();
    // Only the child process gets the Brazilian locale; the test process keeps its own settings.
    brazilian.insert(QStringLiteral("LC_ALL"), QStringLiteral("pt_BR.UTF-8"));
    cli.setProcessEnvironment(brazilian);
    // Merging the channels lets one readAll capture both output and errors, for the checks and for
    // the failure text.
    cli.setProcessChannelMode(QProcess::MergedChannels);
    cli.start(QCoreApplication::applicationDirPath() + QStringLiteral("/kvbzu-cli"),
              {QStringLiteral("export"), QStringLiteral("--install"), dir.path(), QStringLiteral("--month"),
               QStringLiteral("12"), QStringLiteral("--entity"), QStringLiteral("1"), QStringLiteral("--out"),
               byCommandLine, QStringLiteral("--initial"), QStringLiteral("--chart")});
    // Waits at most 120000 ms, two minutes, for the export to finish.
    ASSERT_TRUE(cli.waitForFinished(120000));
    const QString printed = QString::fromUtf8(cli.readAll());
    // Exit codes 0 and 1 are both accepted; the printed output is attached to any failure.
    EXPECT_LE(cli.exitCode(), 1) << printed.toStdString();
    EXPECT_TRUE(printed.contains(endMessage)) << printed.toStdString();

    // Both listings are sorted by name, so they compare in order and pair the files for the byte
    // comparison.
    const QStringList files = QDir(byWindow).entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty());
    EXPECT_EQ(QDir(byCommandLine).entryList(QDir::Files, QDir::Name), files);
    for (const QString& name : files)
        EXPECT_EQ(contents(byWindow + name), contents(byCommandLine + name)) << name.toStdString();
    // The name is the unit prefix 110301, the month-year digits 122012, then Empenhos.txt.
    const QByteArray commitments = contents(byWindow + QStringLiteral("110301122012Empenhos.txt"));
    ASSERT_FALSE(commitments.isEmpty());
    // In the commitment layout the fields before the amount take 70 characters. The 16-character
    // amount therefore spans offsets 70 to 85, and its decimal comma in 0000000001234,50 sits at
    // offset 83.
    EXPECT_EQ(commitments.at(83), ',') << "amount field of the first commitment";
}

TEST(DemoExportTest, Screenshot)
{
    // Skipped unless KVBZU_SCREENSHOT_DIR names the folder that receives the image.
    const QString folder = qEnvironmentVariable("KVBZU_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "KVBZU_SCREENSHOT_DIR not set";
    QTemporaryDir dir;
    DemoInstallation(DemoOptions{dir.path()}).install();
    test::RecordingMessageService messages;
    Tdm dm(Installation(dir.path()), messages, [] {});
    TfrmGeraArquivoTXT window(dm, ExportWindowServices{});
    window.resize(1000, 700);
    window.show();
    // Index 2 selects March.
    window.findChild<QComboBox*>(QStringLiteral("cboMesMORVEX"))->setCurrentIndex(2);
    window.findChild<QLineEdit*>(QStringLiteral("edEmpresa"))->setText(QStringLiteral("1"));
    window.findChild<QPushButton*>(QStringLiteral("btnGeraArq"))->click();
    // Ten rounds of event processing let pending updates and repaints reach the window before it
    // is grabbed.
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(window.grab().save(QDir(folder).filePath(QStringLiteral("export-window.png"))));
}

} // namespace
