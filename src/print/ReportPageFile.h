#pragma once

#include <QString>

class QTextDocument;

// The text of a local HTML page: its own character set when it declares one, else UTF-8, else the
// 8-bit code page. False with a German reason when the file cannot be read.
bool ReadHtmlFile(const QString& file, QString& html, QString& error);
// Reads a local HTML page as the HTML view shows it (ReadHtmlFile, then SetReportHtml). Links and
// pictures are found beside the file. False with a German reason when the file cannot be read.
bool LoadHtmlFile(QTextDocument& document, const QString& file, QString& error);

// Fonts of the report view: Arial 11, Courier New for preformatted text.
void ApplyHtmlViewFonts(QTextDocument& document);
