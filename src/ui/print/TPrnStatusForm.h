#pragma once

#include "ui/print/PrinterPages.h"

#include <QDialog>

class HtmlView;
class QLabel;
class QPrinter;

// "Druck-Status": shown while the pages of an HTML view are rendered or printed, with "Abbruch".
class TPrnStatusForm : public QDialog
{
    Q_OBJECT

public:
    explicit TPrnStatusForm(QWidget* parent = nullptr);

    // Renders every page of `viewer` into `pages`, on `printer`'s paper.
    void DoPreview(HtmlView* viewer, const QPrinter& printer, MFPrinter& pages, bool& cancelled);
    // Prints pages firstPage..lastPage (1-based) of the rendered pages on `printer`.
    void DoPrint(const MFPrinter& pages, QPrinter& printer, int firstPage, bool& cancelled, int lastPage);

    // The page event: shows the page and answers whether to go on.
    bool pageEvent(int pageNumber);

private:
    QLabel* m_status = nullptr;
    bool m_cancelled = false;
};
