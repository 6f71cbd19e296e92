#include "core/app/ProgramVersion.h"
#include "ui/app/MainStatusBar.h"
#include "ui/app/TFrmMain.h"
#include "ui/app/WidgetFeedback.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[])
{
    // Answered before any window system is needed.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("%s\n", qPrintable(ProgramVersion()));
            return 0;
        }
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VELMAR-Dispo"));
    const QStringList arguments = app.arguments().mid(1);

    WidgetFeedback feedback;
    SetFeedback(&feedback);
    const QString programFolder = QApplication::applicationDirPath();
    TFrmMain window({arguments, programFolder, QDir(programFolder).filePath(QStringLiteral("translations")),
                     QDate::currentDate()});
    feedback.setStatusBar(window.findChild<MainStatusBar*>());
    if (window.startupEnded())
        return 0;
    window.show();
    const int result = app.exec();
    SetFeedback(nullptr);
    return result;
}
