/*
 * Writes a throwaway HTML list page with a header row and `rows` numbered rows into the given
 * temporary folder, for the print-preview tests to load.
 */
#pragma once

#include "support/PdfText.h"
#include "support/TempFiles.h"

#include <QRegularExpression>
#include <QString>

// A report-like page with `rows` table rows, long enough for several printed pages.
inline QString WriteListPage(const TempFolder& dir, int rows,
                             const QString& name = QStringLiteral("list.htm"))
{
    // Each row's third cell is three times its number, so row 4 shows 12.
    QByteArray html = "<html><head><style>td.cell { font-size:12 }</style></head><body>\r\n"
                      "<h3>Filialbestandsliste</h3>\r\n<table border=\"1\" width=\"100%\"><thead><tr>"
                      "<td>AuftrNr.</td><td>Kunde</td><td>Bestand/Rest</td></tr></thead>\r\n";
    for (int row = 1; row <= rows; ++row)
        html += "<tr><td class=\"cell\">" + QByteArray::number(row) + "</td><td>Kunde Müller " +
                QByteArray::number(row) + "</td><td align=right>" + QByteArray::number(row * 3) +
                "</td></tr>\r\n";
    html += "</table></body></html>\r\n";
    // Returns what TempFolder::write returns, which the tests use as the page's path.
    return dir.write(name, html);
}
