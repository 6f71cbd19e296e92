#pragma once

#include <QDate>
#include <QSize>
#include <QStringList>

// The desktop program's own options for pictures of the window:
//   --screenshot=<png> [--size=<width>x<height>] [--page=<page>] [--day=<dd.mm.yyyy>] [--order=<n>]
struct ScreenshotOptions
{
    QString file;          // empty: no picture, the program runs as usual
    QSize size{1366, 768}; // a common laptop screen
    QString page;
    QDate day;
    int order = 0;        // the order "Auftrag prüfen" checks
    QStringList problems; // German, one line each; the defaults apply for those options
};

// Takes the options out of `arguments`; the rest stays for the suite's own command line.
ScreenshotOptions TakeScreenshotOptions(QStringList& arguments);

// Why a picture run must not start, in one line; empty when it may. It waits for nobody and writes only
// its picture: a target that is no regular file, an argument whose bytes would name another file and a
// login that would need the dialog (no /P=) are refused before the window opens.
QString ScreenshotRefusal(const ScreenshotOptions& options, const QStringList& suiteArguments, int argc,
                          char** argv);
