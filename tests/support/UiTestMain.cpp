#include "core/app/Today.h"
#include "ui/app/GermanLocale.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Widgets are tested without a display, also when CTest lists the tests.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    // One day for the whole run: a window's "today" and a test's expectation never straddle midnight.
    PinToday(QDate::currentDate());
    // Every window offers its request endpoint: in a folder of this run, never the desktop user's own.
    QTemporaryDir suiteFolder;
    qputenv("VMDISPO_SUITE_FOLDER", suiteFolder.filePath(QStringLiteral("suite")).toUtf8());
    QApplication app(argc, argv);
    // The widgets are tested in the language the program runs in.
    UseGermanLocale(app);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
