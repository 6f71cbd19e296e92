/*
 * A status dialog with one label and an "Abbruch" button that runs either the rendering of an HTML
 * view into page images or the printing of those images. Both Do methods clear the cancel flag,
 * show the dialog, run the work and then hide it again. The work calls back pageEvent for each
 * page. pageEvent updates the label, lets events run, and answers false once the button has set
 * m_cancelled, which lets the render or print loop stop early.
 */
#include "ui/print/TPrnStatusForm.h"

#include "ui/print/HtmlView.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(TPrnStatusForm)
};

} // namespace

TPrnStatusForm::TPrnStatusForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PrnStatusForm"));
    setWindowTitle(Text::tr("Druck-Status"));
    auto* layout = new QVBoxLayout(this);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("StatusLabel"));
    m_status->setMinimumWidth(220);
    m_status->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_status);
    auto* cancel = new QPushButton(Text::tr("Abbruch"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    layout->addWidget(cancel, 0, Qt::AlignHCenter);
    connect(cancel, &QPushButton::clicked, this, [this] { m_cancelled = true; });
}

bool TPrnStatusForm::pageEvent(int pageNumber)
{
    // A page number of 0 shows the formatting text; any other number shows that page's number.
    m_status->setText(pageNumber == 0 ? Text::tr("Formating")
                                      : Text::tr("Page Number ") + QString::number(pageNumber));
    // "Abbruch" must be reachable while the pages are made.
    QApplication::processEvents();
    return !m_cancelled;
}

void TPrnStatusForm::DoPreview(HtmlView* viewer, const QPrinter& printer, MFPrinter& pages, bool& cancelled)
{
    m_cancelled = false;
    show();
    // Any false result from RenderPageImages counts as cancelled, whether it came from the cancel
    // button or from the renderer itself.
    cancelled =
        !RenderPageImages(*viewer->document(), PageLayoutOf(printer), viewer->printMargins(),
                          PrintableOffsetOf(printer), pages, [this](int page) { return pageEvent(page); });
    hide();
}

void TPrnStatusForm::DoPrint(const MFPrinter& pages, QPrinter& printer, int firstPage, bool& cancelled,
                             int lastPage)
{
    m_cancelled = false;
    show();
    const bool printed =
        PrintPageImages(pages, printer, firstPage, lastPage, [this](int page) { return pageEvent(page); });
    // A click on "Abbruch" counts even when PrintPageImages still reports success, for example a
    // click during the last page's event.
    cancelled = m_cancelled || !printed;
    hide();
}
