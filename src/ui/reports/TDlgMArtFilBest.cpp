/*
 * A dialog that shows one article's stock per branch on two tabs. The "Übersicht" tab is a
 * BranchStockGrid, and the "Liste" tab is an HTML page that is built into a file in the user
 * folder, loaded into an HtmlView, and printed through the preview. setArticle fills the two
 * header labels, and both the grid load and the page build read the article from them, so
 * setArticle has to come before the first show. The first showEvent loads both tabs once; after
 * that, every show and every activation keeps the window inside the screen's available area.
 * Closing with "Beenden" saves the grid's column layout.
 */
#include "ui/reports/TDlgMArtFilBest.h"

#include "core/app/UserFeedback.h"
#include "core/data/MsgBox.h"
#include "core/data/SilentAbort.h"
#include "core/reports/BranchStockPage.h"
#include "ui/print/HtmlView.h"
#include "ui/print/TPreviewForm.h"
#include "ui/reports/BranchStockGrid.h"
#include "ui/reports/FitFormToDesktop.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(TDlgMArtFilBest)
};

} // namespace

TDlgMArtFilBest::TDlgMArtFilBest(const BranchStockDialogSetup& setup, QWidget* parent)
    : QDialog(parent), m_setup(setup)
{
    setObjectName(QStringLiteral("DlgMArtFilBest"));
    setWindowTitle(Text::tr("Lagerbestände"));
    // Adds a maximise button, which a QDialog lacks by default.
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);
    resize(900, 560);
    auto* layout = new QVBoxLayout(this);

    auto* head = new QGridLayout;
    labArtNr = new QLabel(this);
    labArtNr->setObjectName(QStringLiteral("labArtNr"));
    labTyp = new QLabel(this);
    labTyp->setObjectName(QStringLiteral("labTyp"));
    // The labels use plain text so that an article number containing markup characters is shown
    // literally. They are selectable so the user can copy the number.
    for (QLabel* label : {labArtNr, labTyp}) {
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->setTextFormat(Qt::PlainText);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
    }
    head->addWidget(new QLabel(Text::tr("Für Artikel-Nr.:"), this), 0, 0);
    head->addWidget(labArtNr, 0, 1);
    head->addWidget(new QLabel(Text::tr("Typ :"), this), 1, 0);
    head->addWidget(labTyp, 1, 1);
    head->setColumnStretch(1, 1);
    layout->addLayout(head);

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl"));
    // The grid's view is parented to the tab widget and becomes the first tab.
    m_grid = new BranchStockGrid(setup.connection, setup.gridProfile, m_pages);
    m_grid->view()->setWindowTitle(Text::tr("Übersicht"));
    m_pages->addTab(m_grid->view(), Text::tr("Übersicht"));

    auto* listPage = new QWidget(m_pages);
    listPage->setObjectName(QStringLiteral("tsListe"));
    auto* listLayout = new QHBoxLayout(listPage);
    m_viewer = new HtmlView(listPage);
    m_viewer->setObjectName(QStringLiteral("HTMLViewer"));
    listLayout->addWidget(m_viewer, 1);
    auto* side = new QVBoxLayout;
    // "Refresh" rebuilds only the HTML page; the grid is reloaded only on the first show.
    auto* refresh = new QPushButton(Text::tr("Anzeige\naktualisieren!"), listPage);
    refresh->setObjectName(QStringLiteral("btnAnzeigeAktualisieren"));
    auto* print = new QPushButton(Text::tr("Drucken"), listPage);
    print->setObjectName(QStringLiteral("btnDrucken"));
    side->addWidget(refresh);
    side->addWidget(print);
    side->addStretch(1);
    listLayout->addLayout(side);
    m_pages->addTab(listPage, Text::tr("Liste"));
    layout->addWidget(m_pages, 1);

    auto* close = new QPushButton(Text::tr("Be&enden"), this);
    close->setObjectName(QStringLiteral("btnBeenden"));
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(close);
    layout->addLayout(bottom);
    for (QPushButton* button : {refresh, print, close})
        button->setAutoDefault(false);

    // The lambda drops the bool that BuildBranchStockPage returns.
    connect(refresh, &QPushButton::clicked, this, [this] { BuildBranchStockPage(); });
    connect(print, &QPushButton::clicked, this, &TDlgMArtFilBest::print);
    connect(close, &QPushButton::clicked, this, &TDlgMArtFilBest::reject);
}

void TDlgMArtFilBest::setArticle(const QString& artNr, const QString& typeText)
{
    labArtNr->setText(artNr);
    labTyp->setText(typeText);
}

void TDlgMArtFilBest::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    fitToDesktop();
    // m_shown keeps a later show from loading both tabs again. The fit to the desktop above still
    // runs on every show.
    if (m_shown)
        return;
    m_shown = true;
    BusyCursor busy;
    m_grid->LoadBranchStockGrid(labArtNr->text());
    BuildBranchStockPage();
}

void TDlgMArtFilBest::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // The window is refitted each time it becomes the active window.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        fitToDesktop();
}

void TDlgMArtFilBest::fitToDesktop()
{
    const QScreen* desktop = screen();
    // A maximised or full-screen window, or one with no screen, is left as it is.
    if (!desktop || isMaximized() || isFullScreen())
        return;
    const QRect available = desktop->availableGeometry();
    const QRect frame = frameGeometry();
    // FitFormToDesktop measures from the desktop's corner at 0,0, so the frame is shifted into the
    // available area's coordinates and the result shifted back. For example, with the area at
    // (0,40) and 1920×1000 in size, a frame at (100,540) of 800×600 becomes (100,500). Since
    // 500+600 > 970, its top goes to 1, which is (100,41) on the screen.
    const QRect fitted = FitFormToDesktop(frame.translated(-available.topLeft()), available.size())
                             .translated(available.topLeft());
    if (fitted == frame)
        return;
    move(fitted.topLeft());
    // move() places the frame, but resize() sets the client size, so the client size changes by
    // the same amount as the frame size.
    resize(size() + fitted.size() - frame.size());
}

bool TDlgMArtFilBest::BuildBranchStockPage()
{
    // The busy cursor lasts until the method returns, including the file load.
    BusyCursor busy;
    BranchStockPageInput input;
    input.artNr = labArtNr->text();
    input.typeText = labTyp->text();
    input.bMultiLager = m_setup.bMultiLager;
    input.now = QDateTime::currentDateTime();
    input.reportFolder = m_setup.reportFolder;
    const QString file = BranchStockPageFile(m_setup.userDir);
    try {
        // The leading :: calls the free function that writes the page file, not this member of the
        // same name. A false result leaves the viewer on its old page.
        if (!::BuildBranchStockPage(m_setup.connection, input, file))
            return false;
    } catch (const SilentAbort&) {
        return false; // already reported; the view keeps its page
    }
    QString error;
    // A page file that cannot be loaded is named in a warning, and the viewer keeps its old page.
    if (!m_viewer->loadFile(file, error)) {
        MsgBox(error, {}, MsgKind::Warning);
        return false;
    }
    return true;
}

void TDlgMArtFilBest::print()
{
    // The preview shows the pages of the HTML view on the "Liste" tab, with margins and
    // orientation from the user's .CFG file.
    TPreviewForm::ShowPreview(this, m_viewer, m_setup.cfgFile);
}

void TDlgMArtFilBest::reject()
{
    // The column layout is saved before the dialog ends.
    m_grid->saveLayout();
    done(QDialog::Accepted);
}
