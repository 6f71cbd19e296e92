/*
 * Runs the print preview window. The viewer, the printer and the page store go to a status form's
 * DoPreview, which fills the page images. The form shows one or two pages in a scroll area and
 * lets the user zoom, page through, drag the view, print a range or change the page setup.
 * LayoutPagesFigures computes the geometry and LayoutPages applies it to the widgets. ShowPage and
 * UpdatePageButtons keep the label, both page areas and the navigation buttons in step with the
 * 0-based current page. A page setup change closes the form with kPageSetupChanged, and
 * ShowPreview builds a new one so the pages are recorded again.
 */
#include "ui/print/TPreviewForm.h"

#include "ui/print/HtmlView.h"
#include "ui/print/PreviewPageArea.h"
#include "ui/print/TDlgGoPage.h"
#include "ui/print/TDlgSeiteEinrichten.h"
#include "ui/print/TPrnStatusForm.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStatusTipEvent>
#include <QToolButton>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(TPreviewForm)
};

constexpr double kCmPerInch = 2.54;
// The upper bound for the print dialog's range and for printing all pages; PrintPageImages clips
// it to the pages there are.
constexpr int kLastPrintablePage = 9999;

} // namespace

TPreviewForm::TPreviewForm(QWidget* owner, HtmlView* viewer, const QString& cfgFile)
    : QDialog(owner), Viewer(viewer), m_cfgFile(cfgFile)
{
    setObjectName(QStringLiteral("PreviewForm"));
    setWindowTitle(Text::tr("Vorschau"));
    // A maximise button, since setMaximisedPlacement opens the form maximised.
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);
    // A4 is set before CreateIt applies the orientation, so the layout and the offsets come from
    // A4 in the chosen orientation.
    m_printer.setPageSize(QPageSize(QPageSize::A4));
    buildControls();
    connectControls();
}

TPreviewForm::~TPreviewForm() = default;

std::unique_ptr<TPreviewForm> TPreviewForm::CreateIt(QWidget* owner, bool& cancelled, HtmlView* viewer,
                                                     const QString& cfgFile)
{
    // The order matters. The zoom and units boxes are set while there are no pages yet, so
    // LayoutPages returns early on the empty paper. The margins and the orientation must be on the
    // viewer and the printer before the pages are recorded. The form is returned even when the
    // recording was cancelled.
    std::unique_ptr<TPreviewForm> form(new TPreviewForm(owner, viewer, cfgFile));
    form->ZoomBox->setCurrentIndex(zcFitPage);
    form->UnitsBox->setCurrentIndex(0);
    for (PreviewPageArea* area : {form->m_page1, form->m_page2})
        area->setCursor(form->m_zoomCursor);
    const PreviewSettings settings = ReadPreviewSettings(cfgFile);
    viewer->setPrintMargins(settings.margins);
    PreparePrinter(form->m_printer, settings.orientation);
    TPrnStatusForm status(form.get());
    status.DoPreview(viewer, form->m_printer, form->m_pages, cancelled);
    return form;
}

void TPreviewForm::ShowPreview(QWidget* owner, HtmlView* viewer, const QString& cfgFile)
{
    // Each page setup change rebuilds the form and records the pages again. Any other result, or a
    // cancelled recording, ends the loop.
    for (;;) {
        bool cancelled = false;
        std::unique_ptr<TPreviewForm> form = CreateIt(owner, cancelled, viewer, cfgFile);
        if (cancelled)
            return;
        form->setMaximisedPlacement();
        if (form->exec() != kPageSetupChanged)
            return;
    }
}

void TPreviewForm::setMaximisedPlacement()
{
    // The parent's screen is preferred. The normal geometry is 4/5 of the available area, centred,
    // so leaving the maximised state gives a sized window.
    QScreen* shownOn = parentWidget() ? parentWidget()->screen() : screen();
    if (shownOn) {
        const QRect available = shownOn->availableGeometry();
        QRect normal(QPoint(0, 0), available.size() * 4 / 5);
        normal.moveCenter(available.center());
        setGeometry(normal);
    }
    setWindowState(windowState() | Qt::WindowMaximized);
}

void TPreviewForm::connectControls()
{
    connect(m_nextPage, &QPushButton::clicked, this, &TPreviewForm::nextPage);
    connect(m_next, &QToolButton::clicked, this, &TPreviewForm::nextPage);
    connect(m_priorPage, &QPushButton::clicked, this, &TPreviewForm::priorPage);
    connect(m_prior, &QToolButton::clicked, this, &TPreviewForm::priorPage);
    connect(m_first, &QToolButton::clicked, this, &TPreviewForm::firstPage);
    connect(m_last, &QToolButton::clicked, this, &TPreviewForm::lastPage);
    connect(m_goPage, &QToolButton::clicked, this, &TPreviewForm::goPage);
    connect(m_print, &QPushButton::clicked, this, &TPreviewForm::print);
    connect(m_pageSetup, &QPushButton::clicked, this, &TPreviewForm::pageSetup);
    // The fit buttons call LayoutPages themselves, because setCurrentIndex emits nothing when that
    // index is already selected.
    connect(ZoomBox, &QComboBox::currentIndexChanged, this, [this] { LayoutPages(); });
    connect(m_fitPage, &QToolButton::clicked, this, [this] {
        ZoomBox->setCurrentIndex(zcFitPage);
        LayoutPages();
    });
    connect(m_fitWidth, &QToolButton::clicked, this, [this] {
        ZoomBox->setCurrentIndex(zcFitWidth);
        LayoutPages();
    });
    connect(m_onePage, &QToolButton::clicked, this, [this] { showTwoPages(false); });
    connect(m_twoPage, &QToolButton::clicked, this, [this] { showTwoPages(true); });
    connect(m_grid, &QToolButton::toggled, this, &TPreviewForm::repaintPages);
    // The units only matter while the grid is shown.
    connect(UnitsBox, &QComboBox::currentIndexChanged, this, [this] {
        if (m_grid->isChecked())
            repaintPages();
    });
    connect(m_zoomTool, &QToolButton::toggled, this, [this](bool on) {
        for (PreviewPageArea* area : {m_page1, m_page2})
            area->setCursor(on ? m_zoomCursor : m_handCursor);
    });
    for (PreviewPageArea* area : {m_page1, m_page2}) {
        connect(area, &PreviewPageArea::pressed, this,
                [this, area](QMouseEvent* e) { pagePressed(area, e); });
        connect(area, &PreviewPageArea::moved, this, &TPreviewForm::pageMoved);
        // Releasing the button ends a drag with the hand tool.
        connect(area, &PreviewPageArea::released, this, [this] { Moving = false; });
    }
    const auto key = [this](QKeySequence sequence, void (TPreviewForm::*slot)()) {
        auto* shortcut = new QShortcut(sequence, this);
        connect(shortcut, &QShortcut::activated, this, slot);
    };
    key(QKeySequence(Qt::Key_PageUp), &TPreviewForm::priorPage);
    key(QKeySequence(Qt::Key_PageDown), &TPreviewForm::nextPage);
    key(QKeySequence(Qt::Key_End), &TPreviewForm::lastPage);
    key(QKeySequence(Qt::Key_Home), &TPreviewForm::firstPage);
    key(QKeySequence(Qt::Key_F12), &TPreviewForm::print);
    // The context menu is attached to the scroll area, the container and both page areas, so a
    // right click anywhere over the preview opens it.
    m_scroll->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_scroll, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { showContextMenu(m_scroll->mapToGlobal(pos)); });
    m_container->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_container, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { showContextMenu(m_container->mapToGlobal(pos)); });
    for (PreviewPageArea* area : {m_page1, m_page2}) {
        area->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(area, &QWidget::customContextMenuRequested, this, [this, area](const QPoint& pos) {
            // With the zoom tool the right button zooms out.
            if (!m_zoomTool->isChecked())
                showContextMenu(area->mapToGlobal(pos));
        });
    }
}

void TPreviewForm::showContextMenu(const QPoint& globalPos)
{
    m_menu->popup(globalPos);
}

bool TPreviewForm::event(QEvent* event)
{
    // The hints of the controls go to the status line.
    if (event->type() == QEvent::StatusTip) {
        m_hintLabel->setText(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QDialog::event(event);
}

void TPreviewForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only the first show event sets up the view; later ones keep the page and the zoom.
    if (m_shown)
        return;
    m_shown = true;
    // The units switch to index 1, which gridUnitsPerInch treats as centimetres; CreateIt had set
    // index 0.
    UnitsBox->setCurrentIndex(1);
    ShowPage(0);
    UpdatePageButtons();
    // By now the pages exist and the window has its size, so the layout works on real figures.
    LayoutPages();
    m_scroll->setFocus();
}

void TPreviewForm::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    LayoutPages();
}

void TPreviewForm::ShowPage(int page)
{
    m_curPage = page;
    m_pageLabel->setText(Text::tr("Seite %1 von %2").arg(page + 1).arg(m_pages.pageCount()));
    repaintPages();
}

// The second area always gets the next page. Past the last page it paints nothing, and it stays
// hidden unless two pages are shown.
void TPreviewForm::repaintPages()
{
    const double grid = gridUnitsPerInch();
    m_page1->setPage(&m_pages, m_curPage, grid);
    m_page2->setPage(&m_pages, m_curPage + 1, grid);
}

double TPreviewForm::gridUnitsPerInch() const
{
    if (!m_grid->isChecked())
        return 0;
    // A return of 0 means no grid to PaintPreviewPage.
    return UnitsBox->currentIndex() == 1 ? kCmPerInch : 1.0;
}

void TPreviewForm::UpdatePageButtons()
{
    // Example: with 3 pages, on index 2 the next and last buttons are disabled. Going to a page
    // needs at least 2 pages.
    const bool hasNext = m_curPage + 1 < m_pages.pageCount();
    const bool hasPrior = m_curPage > 0;
    m_nextPage->setEnabled(hasNext);
    m_next->setEnabled(hasNext);
    m_last->setEnabled(hasNext);
    m_priorPage->setEnabled(hasPrior);
    m_prior->setEnabled(hasPrior);
    m_first->setEnabled(hasPrior);
    m_goPage->setEnabled(m_pages.pageCount() > 1);
}

void TPreviewForm::LayoutPages()
{
    // m_layingOut stops re-entry, since setting the zoom list below emits currentIndexChanged,
    // which calls LayoutPages again. Without paper there is nothing to scale.
    if (m_layingOut || m_pages.paper.isEmpty())
        return;
    m_layingOut = true;
    PreviewLayoutInput in;
    in.zoomIndex = ZoomBox->currentIndex();
    in.currentZoom = m_zoom;
    in.twoPages = m_twoPages;
    // The viewport size without scroll bars, so the fit zooms do not depend on whether bars show
    // at the moment.
    in.client = m_scroll->maximumViewportSize();
    in.screenDpi = logicalDpiY();
    in.paper = m_pages.paper;
    in.printerDpiX = m_pages.pixelsPerInchX;
    in.printerDpiY = m_pages.pixelsPerInchY;
    const PreviewLayoutResult out = LayoutPagesFigures(in);

    // This writes back a -1 index after it has been turned into fit page.
    if (ZoomBox->currentIndex() != out.zoomIndex)
        ZoomBox->setCurrentIndex(out.zoomIndex);
    m_fitPage->setChecked(out.fitPagePressed);
    m_fitWidth->setChecked(out.fitWidthPressed);
    // Two pages survive only in fit page; any other zoom falls back to one page.
    m_twoPages = out.twoPages;
    (m_twoPages ? m_twoPage : m_onePage)->setChecked(true);

    // Both bars are on or both off, depending on the computed overflow.
    const Qt::ScrollBarPolicy bars = out.scrollBars ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    m_scroll->setHorizontalScrollBarPolicy(bars);
    m_scroll->setVerticalScrollBarPolicy(bars);
    m_container->resize(out.container);
    m_page1->setGeometry(QRect(out.firstPage, out.page));
    m_page2->setGeometry(QRect(out.secondPage, out.page));
    m_page2->setVisible(m_twoPages);
    // Kept so that Individuell and the zoom tool continue from the last factor used, including a
    // fitted one.
    m_zoom = out.zoom;
    m_zoomLabel->setText(out.zoomText);
    m_layingOut = false;
}

void TPreviewForm::showTwoPages(bool two)
{
    m_twoPages = two;
    // Changing between one and two pages resets the zoom to fit page, the only zoom that keeps two
    // pages.
    ZoomBox->setCurrentIndex(zcFitPage);
    LayoutPages();
}

void TPreviewForm::nextPage()
{
    // The bounds are checked here as well, because the keyboard shortcuts call these slots
    // whatever state the buttons are in.
    if (m_curPage < m_pages.pageCount() - 1) {
        ShowPage(m_curPage + 1);
        UpdatePageButtons();
    }
}

void TPreviewForm::priorPage()
{
    if (m_curPage > 0) {
        ShowPage(m_curPage - 1);
        UpdatePageButtons();
    }
}

void TPreviewForm::firstPage()
{
    ShowPage(0);
    UpdatePageButtons();
}

void TPreviewForm::lastPage()
{
    // The max keeps page 0 when there are no pages.
    ShowPage(std::max(0, m_pages.pageCount() - 1));
    UpdatePageButtons();
}

void TPreviewForm::goPage()
{
    TDlgGoPage dialog(m_pages.pageCount(), m_curPage, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The dialog counts from 1 and the form from 0.
    ShowPage(dialog.pageNumber() - 1);
    UpdatePageButtons();
}

// Keeps the clicked point under the centre of the view. Its position is stored as a share of the
// first page's size before zooming, then mapped onto the resized page, and the scroll bars are
// centred on it. Example: a click at 300,400 on a 600×800 page is a share of 0.5,0.5, so it stays
// the page's centre after any zoom.
void TPreviewForm::zoomAt(const QPoint& point, bool zoomIn)
{
    const QSize before = m_page1->size();
    const QPointF share(before.width() > 0 ? point.x() / double(before.width()) : 0.5,
                        before.height() > 0 ? point.y() / double(before.height()) : 0.5);
    m_zoom = ZoomToolStep(m_zoom, zoomIn);
    // With signals blocked, switching to Individuell does not start a layout of its own;
    // LayoutPages runs once below, with the new m_zoom.
    ZoomBox->blockSignals(true);
    ZoomBox->setCurrentIndex(zcIndividual);
    ZoomBox->blockSignals(false);
    LayoutPages();
    const QPoint target =
        m_page1->pos() + QPoint(qRound(share.x() * m_page1->width()), qRound(share.y() * m_page1->height()));
    const QSize viewport = m_scroll->viewport()->size();
    m_scroll->horizontalScrollBar()->setValue(target.x() - viewport.width() / 2);
    m_scroll->verticalScrollBar()->setValue(target.y() - viewport.height() / 2);
}

void TPreviewForm::pagePressed(PreviewPageArea* area, QMouseEvent* event)
{
    // A click on the second page is moved into the first page's coordinates, so zoomAt can measure
    // from one corner.
    const QPoint atFirst = area == m_page1 ? event->pos() : event->pos() + area->pos() - m_page1->pos();
    if (m_zoomTool->isChecked()) {
        // The left button zooms in and the right zooms out; other buttons do nothing while the
        // zoom tool is on.
        if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)
            zoomAt(atFirst, event->button() == Qt::LeftButton);
        return;
    }
    if (event->button() == Qt::LeftButton) {
        // Global positions are used because the page area itself moves as the view scrolls.
        m_down = event->globalPosition().toPoint();
        Moving = true;
    }
}

void TPreviewForm::pageMoved(QMouseEvent* event)
{
    if (!Moving || !m_handTool->isChecked())
        return;
    const QPoint now = event->globalPosition().toPoint();
    // Scrolling opposite to the movement drags the page along with the mouse. m_down follows the
    // mouse, so each event adds only its own step.
    const QPoint delta = now - m_down;
    m_down = now;
    m_scroll->horizontalScrollBar()->setValue(m_scroll->horizontalScrollBar()->value() - delta.x());
    m_scroll->verticalScrollBar()->setValue(m_scroll->verticalScrollBar()->value() - delta.y());
}

void TPreviewForm::print()
{
    // The dialog edits m_printer directly, and printChosenRange reads the chosen range back from
    // it.
    QPrintDialog dialog(&m_printer, this);
    dialog.setMinMax(1, kLastPrintablePage);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    if (dialog.exec() == QDialog::Accepted)
        printChosenRange();
}

void TPreviewForm::printChosenRange()
{
    // Current page prints the 1-based current page. Any other choice than a page range asks for 1
    // through kLastPrintablePage.
    switch (m_printer.printRange()) {
    case QPrinter::PageRange:
        printPages(m_printer.fromPage(), m_printer.toPage());
        break;
    case QPrinter::CurrentPage:
        printPages(m_curPage + 1, m_curPage + 1);
        break;
    default:
        printPages(1, kLastPrintablePage);
        break;
    }
}

void TPreviewForm::printPages(int firstPage, int lastPage)
{
    TPrnStatusForm status(this);
    bool cancelled = false;
    status.DoPrint(m_pages, m_printer, firstPage, cancelled, lastPage);
}

void TPreviewForm::pageSetup()
{
    // The dialog starts from the viewer's margins and the printer's current orientation.
    PreviewSettings current{Viewer->printMargins(), m_printer.pageLayout().orientation()};
    TDlgSeiteEinrichten dialog(current, this);
    if (dialog.exec() == QDialog::Accepted)
        applyPageSetup(dialog.settings());
}

void TPreviewForm::applyPageSetup(const PreviewSettings& settings)
{
    Viewer->setPrintMargins(settings.margins);
    m_printer.setPageOrientation(settings.orientation);
    // Closes the form with kPageSetupChanged, so ShowPreview rebuilds it with the new setup.
    done(kPageSetupChanged);
}

// Every close, whether accepted, rejected or after a setup change, saves the viewer's margins and
// the printer's orientation to the settings file.
void TPreviewForm::done(int result)
{
    WritePreviewSettings(m_cfgFile, {Viewer->printMargins(), m_printer.pageLayout().orientation()});
    QDialog::done(result);
}
