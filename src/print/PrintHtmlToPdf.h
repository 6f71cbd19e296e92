#pragma once

#include <QString>

// Prints a local HTML page to a PDF file with the pagination of the print preview: the page laid out
// with the HTML view's fonts, the margins and orientation stored in `cfgFile` (the user's .CFG; empty
// or missing: the defaults). Needs a QGuiApplication (offscreen will do), no printer. False with a
// German reason in `error`.
bool PrintHtmlToPdf(const QString& htmlFile, const QString& pdfFile, const QString& cfgFile, QString& error);
