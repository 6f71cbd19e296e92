#pragma once

#include "ui/print/PreviewLayout.h"
#include "ui/print/PrinterPages.h"

#include <QCursor>
#include <QDialog>
#include <QPrinter>
#include <memory>

class HtmlView;
class PreviewPageArea;
class QAbstractButton;
class QComboBox;
class QLabel;
class QMenu;
class QMouseEvent;
class QPushButton;
class QScrollArea;
class QToolButton;

// "Vorschau": the pages an HTML view prints, with zoom, grid, page setup and printing of a page range.
// Ends with kPageSetupChanged after a changed page setup; the caller then makes a new preview.
class TPreviewForm : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kPageSetupChanged = 4;

    // Reads the stored margins and orientation from `cfgFile` (the user's .CFG), renders the pages of
    // `viewer` and returns the preview, not yet shown. `cancelled` tells that the rendering was broken
    // off; the preview is then not to be shown.
    static std::unique_ptr<TPreviewForm> CreateIt(QWidget* owner, bool& cancelled, HtmlView* viewer,
                                                  const QString& cfgFile);
    ~TPreviewForm() override;

    // Shows the preview modally (maximised) and, while the page setup ends it with kPageSetupChanged,
    // a new one. For the callers of the preview.
    static void ShowPreview(QWidget* owner, HtmlView* viewer, const QString& cfgFile);
    // Asks for the maximised window; where nothing maximises it, it opens at most four fifths of the
    // available screen, centred on it.
    void setMaximisedPlacement();

    void ShowPage(int page);
    void UpdatePageButtons();
    void LayoutPages();

    int FCurPage() const { return m_curPage; }
    double Zoom() const { return m_zoom; }
    const MFPrinter& pages() const { return m_pages; }
    QPrinter& printer() { return m_printer; }

    // Pages first..last (1-based) on the preview's printer, with the status window.
    void printPages(int firstPage, int lastPage);
    // Prints what the printer's range names (as the print dialog leaves it): all pages, the page shown,
    // or from..to.
    void printChosenRange();
    // The page setup dialog's result taken over: ends the preview with kPageSetupChanged.
    void applyPageSetup(const PreviewSettings& settings);
    // One click of the zoom tool at `point` of the first page area.
    void zoomAt(const QPoint& point, bool zoomIn);

public slots:
    void done(int result) override;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TPreviewForm(QWidget* owner, HtmlView* viewer, const QString& cfgFile);
    void buildControls();
    QWidget* buildToolBar();
    void buildMenu();
    void connectControls();

    void nextPage();
    void priorPage();
    void firstPage();
    void lastPage();
    void goPage();
    void print();
    void pageSetup();
    void showTwoPages(bool two);
    double gridUnitsPerInch() const;
    void repaintPages();
    void pagePressed(PreviewPageArea* area, QMouseEvent* event);
    void pageMoved(QMouseEvent* event);
    void showContextMenu(const QPoint& globalPos);

    HtmlView* Viewer = nullptr;
    QString m_cfgFile;
    QPrinter m_printer{QPrinter::HighResolution};
    MFPrinter m_pages; // MFPrinter: the page images
    int m_curPage = 0; // FCurPage
    double m_zoom = 1.0;
    bool m_twoPages = false;
    QPoint m_down; // DownX, DownY
    bool Moving = false;
    bool m_shown = false;
    bool m_layingOut = false;

    QComboBox* ZoomBox = nullptr;
    QComboBox* UnitsBox = nullptr;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_container = nullptr;
    PreviewPageArea* m_page1 = nullptr;
    PreviewPageArea* m_page2 = nullptr;
    QLabel* m_pageLabel = nullptr;
    QLabel* m_zoomLabel = nullptr;
    QLabel* m_hintLabel = nullptr;
    QToolButton* m_fitPage = nullptr;
    QToolButton* m_fitWidth = nullptr;
    QToolButton* m_onePage = nullptr;
    QToolButton* m_twoPage = nullptr;
    QToolButton* m_grid = nullptr;
    QToolButton* m_zoomTool = nullptr;
    QToolButton* m_handTool = nullptr;
    QToolButton* m_first = nullptr;
    QToolButton* m_prior = nullptr;
    QToolButton* m_next = nullptr;
    QToolButton* m_last = nullptr;
    QToolButton* m_goPage = nullptr;
    QPushButton* m_nextPage = nullptr;
    QPushButton* m_priorPage = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_pageSetup = nullptr;
    QMenu* m_menu = nullptr;
    QCursor m_zoomCursor;
    QCursor m_handCursor;
};
