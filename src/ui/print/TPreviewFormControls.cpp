// The preview's controls: tool bar, page areas, status line and pop-up menu.
#include "ui/app/FlowLayout.h"
#include "ui/print/HtmlView.h"
#include "ui/print/PreviewPageArea.h"
#include "ui/print/TPreviewForm.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Gives the file a static tr() under the translation context TPreviewForm, so its strings
// translate with the dialog's other texts without needing a QObject.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(TPreviewForm)
};

// A magnifier with its hot spot in the middle of the glass.
QCursor MakeZoomCursor()
{
    // The pixmap starts fully transparent, so only the glass and its handle show. Each part is
    // drawn first with a wide white pen and then with a narrower black pen on top, which keeps the
    // cursor visible on both dark and light backgrounds.
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 4));
    painter.drawEllipse(QRectF(3, 3, 16, 16));
    painter.drawLine(QPointF(17, 17), QPointF(27, 27));
    painter.setPen(QPen(Qt::black, 2));
    painter.drawEllipse(QRectF(3, 3, 16, 16));
    painter.setPen(QPen(Qt::black, 3));
    painter.drawLine(QPointF(17, 17), QPointF(27, 27));
    // The hot spot (11,11) is the centre of the glass: 3 + 16/2 = 11 on both axes.
    return QCursor(pixmap, 11, 11);
}

// The hint serves as both tool tip and status tip. Auto-raise keeps the button flat until the
// mouse is over it.
QToolButton* ToolButton(QWidget* parent, const char* name, const QString& text, const QString& hint,
                        bool checkable = false)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->setToolTip(hint);
    button->setStatusTip(hint);
    button->setCheckable(checkable);
    button->setAutoRaise(true);
    return button;
}

} // namespace

// The cursors are made first. The layout then stacks the tool bar, the scroll area (which takes
// all spare height because of its stretch of 1) and the status line, and the pop-up menu is built
// last.
void TPreviewForm::buildControls()
{
    m_zoomCursor = MakeZoomCursor();
    m_handCursor = QCursor(Qt::OpenHandCursor);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildToolBar());

    // The dark background shows around the pages. Strong focus lets the scroll area take keyboard
    // focus by both Tab and click.
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("ScrollBox"));
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_scroll->setFocusPolicy(Qt::StrongFocus);
    // Because the scroll area does not resize the container, the container keeps whatever size it
    // is given, and scroll bars appear whenever it is larger than the viewport.
    m_scroll->setWidgetResizable(false);
    // The container is created without a parent; setWidget below makes the scroll area its owner.
    m_container = new QWidget;
    m_container->setObjectName(QStringLiteral("PageContainer"));
    m_page1 = new PreviewPageArea("PBox1", m_container);
    m_page2 = new PreviewPageArea("PBox2", m_container);
    // The second page area starts hidden, to match the "1 Seite" button that the tool bar checks.
    m_page2->hide();
    m_scroll->setWidget(m_container);
    layout->addWidget(m_scroll, 1);

    auto* status = new QWidget(this);
    auto* statusLayout = new QHBoxLayout(status);
    statusLayout->setContentsMargins(6, 2, 6, 2);
    m_pageLabel = new QLabel(status);
    m_pageLabel->setObjectName(QStringLiteral("PageLabel"));
    m_zoomLabel = new QLabel(status);
    m_zoomLabel->setObjectName(QStringLiteral("ZoomLabel"));
    m_hintLabel = new QLabel(status);
    m_hintLabel->setObjectName(QStringLiteral("HintLabel"));
    statusLayout->addWidget(m_pageLabel);
    statusLayout->addSpacing(20);
    statusLayout->addWidget(m_zoomLabel);
    statusLayout->addSpacing(20);
    // The hint label gets a stretch of 1, so it takes the rest of the status line's width.
    statusLayout->addWidget(m_hintLabel, 1);
    layout->addWidget(status);
    buildMenu();
}

QWidget* TPreviewForm::buildToolBar()
{
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("ToolBar"));
    // Groups of buttons that stay together; on a narrow screen a group goes to the next line as a whole.
    auto* flow = new FlowLayout(bar, 10, 2);
    flow->setContentsMargins(4, 4, 4, 4);
    QHBoxLayout* layout = nullptr;
    // The lambda writes the new group's layout into `layout` through the reference, so every
    // addWidget call that follows goes into the newest group. It must run once before the first
    // addWidget, because `layout` starts out null.
    const auto newGroup = [bar, flow, &layout] {
        auto* group = new QWidget(bar);
        layout = new QHBoxLayout(group);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(2);
        flow->addWidget(group);
        return group;
    };
    newGroup();

    m_print = new QPushButton(Text::tr("&Drucken"), bar);
    m_print->setObjectName(QStringLiteral("PrintBtn"));
    m_print->setStatusTip(Text::tr("Seiten drucken (F12)"));
    m_pageSetup = new QPushButton(Text::tr("Seite einrichten"), bar);
    m_pageSetup->setObjectName(QStringLiteral("PageSetupBtn"));
    m_pageSetup->setStatusTip(Text::tr("Ränder und Ausrichtung ändern"));
    layout->addWidget(m_print);
    layout->addWidget(m_pageSetup);
    newGroup();

    // Index 0 is fit to page, 1 is fit to width, 2 is "Individuell", and the fixed percentages
    // start at index 3.
    ZoomBox = new QComboBox(bar);
    ZoomBox->setObjectName(QStringLiteral("ZoomBox"));
    ZoomBox->addItems({Text::tr("An Seite anpassen"), Text::tr("An Breite anpassen"), Text::tr("Individuell"),
                       QStringLiteral("25%"), QStringLiteral("50%"), QStringLiteral("75%"),
                       QStringLiteral("100%"), QStringLiteral("125%"), QStringLiteral("150%"),
                       QStringLiteral("200%"), QStringLiteral("300%"), QStringLiteral("400%")});
    ZoomBox->setStatusTip(Text::tr("Vergrößerung"));
    layout->addWidget(ZoomBox);
    m_fitPage = ToolButton(bar, "FitPageBtn", Text::tr("Seite"), Text::tr("An Seite anpassen"), true);
    m_fitWidth = ToolButton(bar, "FitWidthBtn", Text::tr("Breite"), Text::tr("An Breite anpassen"), true);
    m_onePage = ToolButton(bar, "OnePageBtn", Text::tr("1 Seite"), Text::tr("Eine Seite anzeigen"), true);
    m_twoPage = ToolButton(bar, "TwoPageBtn", Text::tr("2 Seiten"),
                           Text::tr("Zwei Seiten nebeneinander anzeigen"), true);
    // A QButtonGroup is exclusive by default, so "1 Seite" and "2 Seiten" exclude each other.
    // "Seite" and "Breite" are not grouped, so each toggles on its own.
    auto* pageMode = new QButtonGroup(bar);
    pageMode->addButton(m_onePage);
    pageMode->addButton(m_twoPage);
    m_onePage->setChecked(true);
    for (QToolButton* button : {m_fitPage, m_fitWidth, m_onePage, m_twoPage})
        layout->addWidget(button);
    newGroup();

    m_grid = ToolButton(bar, "GridBtn", Text::tr("Gitter"), Text::tr("Gitter ein/aus"), true);
    UnitsBox = new QComboBox(bar);
    UnitsBox->setObjectName(QStringLiteral("UnitsBox"));
    UnitsBox->addItems({Text::tr("Zoll"), QStringLiteral("cm")});
    UnitsBox->setStatusTip(Text::tr("Einheit des Gitters"));
    m_zoomTool = ToolButton(bar, "ZoomToolBtn", Text::tr("Zoom"), Text::tr("Zoom-Tool ein/aus"), true);
    m_handTool = ToolButton(bar, "HandToolBtn", Text::tr("Hand"), Text::tr("Verschieben ein/aus"), true);
    // Zoom tool and hand tool also exclude each other, and the zoom tool starts active.
    auto* tools = new QButtonGroup(bar);
    tools->addButton(m_zoomTool);
    tools->addButton(m_handTool);
    m_zoomTool->setChecked(true);
    // The list names its element type explicitly because the items are of different pointer types,
    // a QToolButton* and a QComboBox*, from which a plain braced list could not deduce one type.
    for (QWidget* widget : std::initializer_list<QWidget*>{m_grid, UnitsBox, m_zoomTool, m_handTool})
        layout->addWidget(widget);
    newGroup();

    // The navigation buttons have no text; their icons come from the current style.
    m_first = ToolButton(bar, "FirstPageBtn", {}, Text::tr("Zur ersten Seite"));
    m_first->setIcon(style()->standardIcon(QStyle::SP_MediaSkipBackward));
    m_prior = ToolButton(bar, "PriorPageBtn", {}, Text::tr("Zur vorherigen Seite"));
    m_prior->setIcon(style()->standardIcon(QStyle::SP_MediaSeekBackward));
    m_next = ToolButton(bar, "NextPageBtn", {}, Text::tr("Zur nächsten Seite"));
    m_next->setIcon(style()->standardIcon(QStyle::SP_MediaSeekForward));
    m_last = ToolButton(bar, "LastPageBtn", {}, Text::tr("Zur letzten Seite"));
    m_last->setIcon(style()->standardIcon(QStyle::SP_MediaSkipForward));
    m_goPage = ToolButton(bar, "GoPageBtn", Text::tr("Seite N"), Text::tr("Zu Seite N gehen"));
    for (QToolButton* button : {m_first, m_prior, m_next, m_last, m_goPage})
        layout->addWidget(button);
    newGroup();
    m_priorPage = new QPushButton(Text::tr("Vorherige Seite"), bar);
    m_priorPage->setObjectName(QStringLiteral("PriorBtn"));
    m_nextPage = new QPushButton(Text::tr("Nächste Seite"), bar);
    m_nextPage->setObjectName(QStringLiteral("NextBtn"));
    layout->addWidget(m_priorPage);
    layout->addWidget(m_nextPage);
    // The group holding "Schließen" is asked to align to the right within the flow layout.
    QWidget* closeGroup = newGroup();
    flow->setAlignment(closeGroup, Qt::AlignRight);
    auto* close = new QPushButton(Text::tr("Schließen"), bar);
    close->setObjectName(QStringLiteral("CloseBtn"));
    // "Schließen" ends the dialog through reject(), which reaches the overridden done().
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(close);
    // Push buttons in a QDialog are auto-default, so Enter would press one of them; turning that
    // off keeps Enter from printing or closing the preview.
    for (QPushButton* button : {m_print, m_pageSetup, m_priorPage, m_nextPage, close})
        button->setAutoDefault(false);
    return bar;
}

void TPreviewForm::buildMenu()
{
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("PopupMenu"));
    // Each entry gets a Ctrl shortcut that is active whenever the preview window is active.
    const auto add = [this](const QString& text, Qt::Key key, const std::function<void()>& slot) {
        QAction* action = m_menu->addAction(text);
        action->setShortcut(QKeySequence(Qt::CTRL | key));
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action); // the shortcuts work without the menu open
        connect(action, &QAction::triggered, this, slot);
    };
    add(Text::tr("Seite einrichten"), Qt::Key_R, [this] { pageSetup(); });
    m_menu->addSeparator();
    // "Select all" and "Copy" act on the HTML view, not on the page images.
    add(Text::tr("Alles markieren"), Qt::Key_A, [this] { Viewer->selectAll(); });
    add(Text::tr("Kopieren"), Qt::Key_C, [this] { Viewer->copy(); });
    m_menu->addSeparator();
    add(Text::tr("Erste Seite"), Qt::Key_E, [this] { firstPage(); });
    add(Text::tr("Vorherige Seite"), Qt::Key_V, [this] { priorPage(); });
    add(Text::tr("Nächste Seite"), Qt::Key_N, [this] { nextPage(); });
    add(Text::tr("Letzte Seite"), Qt::Key_L, [this] { lastPage(); });
}
