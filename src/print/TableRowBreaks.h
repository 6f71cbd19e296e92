#pragma once

#include <vector>

class QTextDocument;
class QTextTable;

// Moves every table row that a page break would cut in two to the next page, whole, as a browser prints
// a table: the row before it is made taller to the page's end, as Qt does itself for a row whose first
// line does not fit. A row that is the first of its page stays (it is higher than the page), and so does
// a table's first row below its header. `document` is laid out on pages (its page size is set).
void KeepTableRowsOnOnePage(QTextDocument& document);

// Every table of the document, nested ones included, outer before inner.
std::vector<QTextTable*> TablesOf(const QTextDocument& document);
