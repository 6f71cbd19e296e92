#include "core/app/ProgramVersion.h"
#include "ui/app/DispoApplication.h"
#include "ui/app/GermanLocale.h"
#include "ui/app/MainStatusBar.h"
#include "ui/app/TFrmMain.h"
#include "ui/app/WidgetFeedback.h"

#include <QApplication>
#include <QDir>
#include <QTimer>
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

    DispoApplication app(argc, argv);
    UseGermanLocale(app);
    QApplication::setApplicationName(QStringLiteral("VELMAR-Dispo"));
    QStringList arguments = app.arguments().mid(1);
    // Renders the shown window into a picture and ends: how the README's screenshot is made.
    QString screenshotFile;
    QSize screenshotSize(1366, 768); // a common laptop screen
    for (qsizetype i = arguments.size() - 1; i >= 0; --i) {
        if (arguments[i].startsWith(QLatin1String("--screenshot="))) {
            screenshotFile = arguments[i].mid(13);
            arguments.removeAt(i);
        } else if (arguments[i].startsWith(QLatin1String("--size="))) {
            const QStringList size = arguments[i].mid(7).split(QLatin1Char('x'));
            if (size.size() == 2 && size[0].toInt() > 0 && size[1].toInt() > 0)
                screenshotSize = QSize(size[0].toInt(), size[1].toInt());
            else
                std::fprintf(stderr, "Die Größe %s ist keine Angabe <Breite>x<Höhe>; es gilt %dx%d.\n",
                             qPrintable(arguments[i].mid(7)), screenshotSize.width(),
                             screenshotSize.height());
            arguments.removeAt(i);
        }
    }

    WidgetFeedback feedback;
    SetFeedback(&feedback);
    const QString programFolder = QApplication::applicationDirPath();
    TFrmMain window({arguments, programFolder, QDir(programFolder).filePath(QStringLiteral("translations")),
                     QDate::currentDate()});
    feedback.setStatusBar(window.findChild<MainStatusBar*>());
    if (window.startupEnded())
        return 0;
    if (!screenshotFile.isEmpty())
        window.resize(screenshotSize);
    window.show();
    if (!screenshotFile.isEmpty()) {
        QTimer::singleShot(500, &window, [&window, screenshotFile] {
            if (!window.grab().save(screenshotFile))
                std::fprintf(stderr, "Bild %s konnte nicht gespeichert werden.\n",
                             qPrintable(screenshotFile));
            window.close();
        });
    }
    const int result = app.exec();
    SetFeedback(nullptr);
    return result;
}
