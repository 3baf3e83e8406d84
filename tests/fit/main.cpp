#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Starts Qt on its offscreen platform with one screen of the smallest size
// the program is made for, 1024 x 700 pixels, so the tests can see whether
// every window fits it.
int main(int argc, char** argv)
{
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(R"({"screens": [{"name": "Tela", "x": 0, "y": 0, "width": 1024, "height": 700,
                   "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
