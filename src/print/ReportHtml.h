#pragma once

#include <QString>

class QTextDocument;

// What a browser makes of the report pages where Qt's HTML reader would read them otherwise. The pages
// are HTML 4 without a standards declaration, so browsers read them in their lenient mode.

// A font size given as a bare number in a style sheet ("font-size:10") is in CSS pixels, as browsers
// read it; Qt would drop it and set every cell in the default font. Written as points (0.75 pt to the
// pixel), so the size holds on a printer of any resolution. Outside <style> elements nothing changes.
QString WithFontSizesInPoints(const QString& html);

// Column widths in percent that add up to less than the table's width are widened in proportion, so
// the table fills the width it asks for (the report's columns add up to 90%).
void SpreadPercentColumns(QTextDocument& document);

// Text shown or printed per paragraph (a table cell's value is one): Qt's layout of a longer text grows
// faster than the text, so a database value of megabytes would hold the view or the print for minutes.
// The page file keeps every character; "…" marks where the view cuts.
constexpr int kMaxShownTextChars = 2000;
void CutOverlongTexts(QTextDocument& document);

// What the view and the print make of a page once it is read: the column widths spread, long texts cut.
void FitReportDocument(QTextDocument& document);

// Sets a report page into `document` as the HTML view shows and prints it: all of the above.
void SetReportHtml(QTextDocument& document, const QString& html);
