/*
 * Starts the program. It first answers `--version`, `--help` and `--request` without creating a
 * window. After that it sets up the application, locale, language and user feedback, and builds
 * the main window from the remaining arguments. In a screenshot run, the user's stored state is
 * left as it was, and one of three things is shown: the window, a dialog it creates, or the branch
 * stock print preview. A timer then saves the shown picture and closes everything, and a failed
 * save turns the exit code into 1.
 */
#include "core/app/Language.h"
#include "core/app/ProgramVersion.h"
#include "core/app/SafeFileWrite.h"
#include "core/app/Today.h"
#include "core/app/WindowState.h"
#include "core/suite/DispoRequest.h"
#include "ui/app/DispoApplication.h"
#include "ui/app/GermanLocale.h"
#include "ui/app/MainStatusBar.h"
#include "ui/app/QuitOnSignals.h"
#include "ui/app/ScreenshotOptions.h"
#include "ui/app/TFrmMain.h"
#include "ui/app/WidgetFeedback.h"
#include "ui/ordercheck/OrderCheckDialog.h"
#include "ui/print/HtmlView.h"
#include "ui/print/TPreviewForm.h"
#include "ui/reports/TDlgMArtFilBest.h"
#include "ui/search/TDlgSuchMArt.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QTimer>
#include <QTranslator>
#include <cstdio>
#include <cstring>

namespace {

struct Text
{
    // Gives `tr()` the translation context Screenshot for the messages in this file.
    Q_DECLARE_TR_FUNCTIONS(Screenshot)
};

// The picture replaces an old one only when all of it was written.
bool SavePicture(const QPixmap& picture, const QString& file)
{
    // The picture is first encoded into memory in the format named by the file's suffix. An
    // unknown suffix leaves the reason "unbekanntes Bildformat".
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QString reason = Text::tr("unbekanntes Bildformat");
    if (picture.save(&buffer, QFileInfo(file).suffix().toLatin1().constData())) {
        SafeFileWrite out(file);
        // SafeFileWrite must begin, write and commit in that order; if any step fails, the old
        // file is left as it was.
        if (out.begin() && out.write(bytes) && out.commit())
            return true;
        if (out.isOpen())
            out.commit(); // says why the write failed
        reason = out.reason();
    }
    std::fprintf(stderr, "%s\n",
                 qPrintable(Text::tr("Bild %1 konnte nicht gespeichert werden: %2.").arg(file, reason)));
    return false;
}

QString Usage()
{
    return Text::tr(
        "Aufruf:\n"
        "  vmdispo [/K=<Haupt-INI ohne .INI>] [/U=<Benutzer>] [/P=<Passwort>] [/LNG=<Sprache>]\n"
        "          [/AUTOEINZELN /AN=<Artikel> /DV=<TT.MM.JJJJ> /DB=<TT.MM.JJJJ>] [/FZD] [/SECPACK]\n"
        "          [/MANDANT=<Mandant> /MANTRANS]\n"
        "  vmdispo --version\n"
        "  vmdispo --help\n"
        "  vmdispo --request \"<Artikel>|<TT.MM.JJJJ>|<TT.MM.JJJJ>\"\n"
        "  vmdispo --screenshot=<png> [--size=<Breite>x<Höhe>] [--page=<Seite>] [--day=<TT.MM.JJJJ>]\n"
        "          [--order=<Nr>] <Optionen wie oben>\n"
        "\n"
        "  /K=          Haupt-INI-Datei ohne .INI\n"
        "  /U=, /P=     Benutzer-Kurzname und Passwort; mit /P= erscheint kein Anmeldedialog\n"
        "  /LNG=        Sprache: NTV (deutsch, Vorgabe) oder ENG (englisch)\n"
        "  /AUTOEINZELN den Artikel von /AN= sofort zeigen, von /DV= bis /DB=\n"
        "  /FZD         die Seite \"Fahrzeuge\" zeigen\n"
        "  /SECPACK     Passwörter gegen das Sicherheitspaket prüfen\n"
        "  /MANDANT=, /MANTRANS  Mandant und Mandanten-Übergabe\n"
        "  --version    die Programmversion ausgeben\n"
        "  --help       diese Hilfe ausgeben\n"
        "  --request    eine Anzeige-Anfrage an das laufende Programm dieses Benutzers geben\n"
        "  --screenshot das Fenster ohne Bildschirm als Bild speichern\n");
}

QStringList Arguments(int argc, char* argv[])
{
    // Skips `argv[0]`, the program name, and converts each argument from the local 8-bit encoding.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

int main(int argc, char* argv[])
{
    // Answered before any window system is needed.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            // `--version` needs no Qt application object at all.
            std::printf("%s\n", qPrintable(ProgramVersion()));
            return 0;
        }
        if (std::strcmp(argv[i], "--help") == 0) {
            // `--help` needs an application object for the program folder and the translator, so
            // the help appears in the requested language.
            QCoreApplication helper(argc, argv);
            QTranslator translator;
            SwitchLanguage(translator, RequestedLanguage(Arguments(argc, argv)),
                           LanguageFolder(QCoreApplication::applicationDirPath()));
            std::printf("%s", qPrintable(Usage()));
            return 0;
        }
    }

    // Hands a request to the running instance of this desktop user, as another suite module would.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--request") == 0) {
            QCoreApplication sender(argc, argv);
            QString message;
            // The return value of SendDispoRequest becomes the exit code, and any message it
            // produced goes to stderr.
            const int result = SendDispoRequest(QString::fromLocal8Bit(argv[i + 1]), message);
            if (!message.isEmpty())
                std::fprintf(stderr, "%s\n", qPrintable(message));
            return result;
        }
    }

    DispoApplication app(argc, argv);
    QuitOnSignals(app);
    UseGermanLocale(app);
    QApplication::setApplicationName(QStringLiteral("VELMAR-Dispo"));
    // Drops the program name, so only the options are passed on.
    QStringList arguments = app.arguments().mid(1);
    const QString programFolder = QApplication::applicationDirPath();
    // The lines said before the window exists are in the language asked for too; the window says when it
    // is missing.
    QTranslator early;
    SwitchLanguage(early, RequestedLanguage(arguments), LanguageFolder(programFolder));
    // Renders the shown window into a picture and ends: how the README's pictures are made.
    const ScreenshotOptions screenshot = TakeScreenshotOptions(arguments);
    for (const QString& problem : screenshot.problems)
        std::fprintf(stderr, "%s\n", qPrintable(problem));
    if (!screenshot.file.isEmpty()) {
        if (const QString refusal = ScreenshotRefusal(screenshot, arguments, argc, argv);
            !refusal.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(refusal));
            return 1;
        }
        // A picture run leaves the user's window, searches and layouts as they were.
        SetUserStateStored(false);
    }

    WidgetFeedback feedback;
    // In a screenshot run, messages go to stderr instead of waiting for someone to close a box.
    feedback.setMessagesToStderr(!screenshot.file.isEmpty());
    SetFeedback(&feedback);
    TFrmMain window({arguments, programFolder, LanguageFolder(programFolder), Today()});
    // The status bar only exists once the window has been built, so feedback learns of it
    // afterwards.
    feedback.setStatusBar(window.findChild<MainStatusBar*>());
    // Without a window there is no picture either.
    if (window.startupEnded())
        return screenshot.file.isEmpty() ? window.startupExitCode() : 1;
    if (!screenshot.file.isEmpty())
        window.setExactSize(screenshot.size);
    window.show();
    // The article search and the order check are dialogs of their own: their pictures show the dialog.
    std::unique_ptr<QDialog> branchStock; // what the print preview shows; outlives it
    std::unique_ptr<QDialog> dialog;
    bool pictureFailed = false;
    if (!screenshot.file.isEmpty() &&
        screenshot.page.compare(QStringLiteral("Suchen"), Qt::CaseInsensitive) == 0) {
        dialog = window.createArticleSearch();
        // The article search dialog gets a fixed size of 1200 × 700 for its picture.
        dialog->resize(1200, 700);
    } else if (!screenshot.file.isEmpty() &&
               screenshot.page.compare(QStringLiteral("Auftrag prüfen"), Qt::CaseInsensitive) == 0) {
        if (screenshot.order <= 0) {
            std::fprintf(
                stderr, "%s\n",
                qPrintable(Text::tr("Für das Bild der Auftragsprüfung fehlt --order=<Auftragsnummer>.")));
            return 1;
        }
        dialog = window.createOrderCheck(screenshot.order);
        // Without an answer (the box went to stderr) there is no picture.
        if (!dialog)
            return 1;
    } else if (!screenshot.file.isEmpty() &&
               screenshot.page.compare(QStringLiteral("Vorschau"), Qt::CaseInsensitive) == 0) {
        // The print preview of the branch stock list, as "Drucken" in the branch stock dialog opens it.
        auto stock = window.createBranchStock();
        stock->show(); // writes its list
        bool cancelled = false;
        std::unique_ptr<TPreviewForm> preview =
            TPreviewForm::CreateIt(&window, cancelled, stock->viewer(), window.session().ini.strUserFile);
        // The stock dialog is hidden once the preview has been built, and `branchStock` keeps it
        // alive while the preview may still use its viewer.
        stock->hide();
        branchStock = std::move(stock);
        if (cancelled || !preview)
            return 1;
        // The preview, not the main window, takes the requested size.
        preview->resize(screenshot.size);
        dialog = std::move(preview);
    }
    if (dialog) {
        dialog->show();
        // After 800 ms the dialog is grabbed and saved, and then both the dialog and the window
        // are closed, which ends the event loop. The captured references stay valid because
        // `app.exec()` only returns after this has run.
        QTimer::singleShot(800, &window, [&window, &dialog, &pictureFailed, file = screenshot.file] {
            pictureFailed = !SavePicture(dialog->grab(), file);
            dialog->close();
            window.close();
        });
    } else if (!screenshot.file.isEmpty()) {
        // If the requested page cannot be shown, the picture falls back to the dispo graphic and
        // says so on stderr.
        if (!screenshot.page.isEmpty() && !window.showPageByCaption(screenshot.page, screenshot.day))
            std::fprintf(stderr, "%s\n",
                         qPrintable(Text::tr("Die Seite \"%1\" gibt es nicht (oder noch keine Tabelle); "
                                             "gezeigt wird die Dispo-Grafik.")
                                        .arg(screenshot.page)));
        // The window gets 500 ms to lay itself out and paint before it is grabbed.
        QTimer::singleShot(500, &window, [&window, &pictureFailed, file = screenshot.file] {
            pictureFailed = !SavePicture(window.grab(), file);
            window.close();
        });
    }
    const int result = app.exec();
    // Unregisters the feedback before `feedback` goes out of scope.
    SetFeedback(nullptr);
    // A failed picture overrides the event loop's exit code with 1.
    return pictureFailed ? 1 : result;
}
