/*
 * Builds the bar above the article pages: a flow layout holding one row of controls followed by
 * three panels of stock figures. Button clicks and Enter in the number field are re-emitted as the
 * bar's own signals. The figure value labels are found again by object name: kFigureLabels and
 * FigureTexts list the same eight ArticleFigures fields in the same order, and showFigures and
 * figures() pair them by index, so both lists must change together. figures() reads back exactly
 * what showFigures wrote.
 */
#include "ui/dispo/ArticleBar.h"

#include "core/dispo/ArticleStock.h"
#include "ui/app/FlowLayout.h"
#include "ui/app/Hint.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>
#include <array>

namespace {

// Gives the helpers in this namespace tr() under the translation context ArticleBar.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ArticleBar)
};

// Most characters the article number field accepts.
constexpr int kArticleNumberLength = 20;

// Returns the panel and hands its grid back through the out parameter. A null name leaves the
// panel without an object name, as for the movements panel.
QWidget* FigurePanel(QWidget* parent, const char* name, QGridLayout** grid)
{
    auto* panel = new QWidget(parent);
    if (name)
        panel->setObjectName(QLatin1String(name));
    *grid = new QGridLayout(panel);
    (*grid)->setContentsMargins(6, 0, 6, 0);
    (*grid)->setVerticalSpacing(1);
    (*grid)->setHorizontalSpacing(6);
    return panel;
}

struct Figure
{
    QLabel* caption;
    QLabel* value;
};

// Value labels, in the order of ArticleFigures.
constexpr const char* kFigureLabels[] = {"labGesBestand",        "labAktBestand",        "labAktBestandVerk",
                                         "labGesBestandKonzern", "labAktBestandKonzern", "labWerkstattMenge",
                                         "labAusgMenge",         "labFertigungsMenge"};

// Pointers into f in the order of kFigureLabels; the index i joins each field to its label. The
// array holds 8, so kFigureLabels needs at least 8 entries.
std::array<QString*, 8> FigureTexts(ArticleFigures& f)
{
    return {&f.gesBestand,        &f.aktBestand,     &f.aktBestandVerk, &f.gesBestandKonzern,
            &f.aktBestandKonzern, &f.werkstattMenge, &f.ausgMenge,      &f.fertigungsMenge};
}

// Caption in column 0 and value in column 1 of the given grid line. Only the value gets an object
// name, which showFigures and figures() look up.
Figure AddFigure(QGridLayout* grid, int line, const QString& caption, const char* valueName)
{
    QWidget* panel = grid->parentWidget();
    // Until an article is loaded the figures stay empty: a "0" would read as "none in stock".
    Figure figure{new QLabel(caption, panel), new QLabel(panel)};
    figure.value->setObjectName(QLatin1String(valueName));
    figure.value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(figure.caption, line, 0);
    grid->addWidget(figure.value, line, 1);
    return figure;
}

// A read-only field of fixed width that, while it is not being read with the cursor, ends a text too long
// for it with "…" rather than showing its end; the tool tip holds all of it.
class ElidedLineEdit : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;

protected:
    // While focused, the standard painting runs so the cursor and scrolling work. Otherwise the
    // frame is drawn and then the text, cut to the width with a trailing ellipsis.
    void paintEvent(QPaintEvent* event) override
    {
        if (hasFocus()) {
            QLineEdit::paintEvent(event);
            return;
        }
        QPainter painter(this);
        QStyleOptionFrame option;
        initStyleOption(&option);
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
        // The text area is the style's contents rectangle minus the text margins, then 2 px in
        // from each side.
        const QRect contents = style()
                                   ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                                   .marginsRemoved(textMargins())
                                   .adjusted(2, 0, -2, 0);
        // The Disabled colour group is used when the field is disabled, as the standard painting
        // would.
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
        painter.drawText(contents, Qt::AlignLeft | Qt::AlignVCenter,
                         fontMetrics().elidedText(text(), Qt::ElideRight, contents.width()));
    }
};

} // namespace

// The controls row goes into the flow first, then the stock, group and movements panels, in that
// order.
ArticleBar::ArticleBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("panInfo"));
    // The controls stay together on the first line; the figure panels follow them where there is room and
    // take a second line on a narrow screen.
    auto* flow = new FlowLayout(this, 6);
    flow->setContentsMargins(2, 2, 2, 2);
    auto* controls = new QWidget(this);
    controls->setObjectName(QStringLiteral("panInfoControls"));
    auto* row = new QHBoxLayout(controls);
    row->setContentsMargins(0, 0, 0, 0);
    flow->addWidget(controls);

    // Kept in a member so optionsButton() can hand it out.
    m_options = addButton("btnOptionen", Text::tr("Optionen"), Text::tr("Angezeigte Zeilen bestimmen"));
    connect(m_options, &QPushButton::clicked, this, &ArticleBar::optionsToggleRequested);
    row->addWidget(m_options);

    m_number = new QLineEdit(this);
    m_number->setObjectName(QStringLiteral("editEinzelnerArtikelArtNr"));
    auto* numberCaption = new QLabel(Text::tr("Artikel:"), this);
    numberCaption->setObjectName(QStringLiteral("labEinzelnerArtikelArtNr"));
    m_number->setPlaceholderText(Text::tr("Artikelnummer"));
    m_number->setToolTip(Text::tr("Artikelnummer eingeben und Enter drücken"));
    row->addWidget(numberCaption);
    // Input stops at kArticleNumberLength, 20 characters.
    m_number->setMaxLength(kArticleNumberLength);
    // Room for a usual article number when the window is narrow; the type text gives way first.
    m_number->setMinimumWidth(m_number->fontMetrics().horizontalAdvance(QStringLiteral("LS-1000-XXXX")) + 12);
    // Enter only emits articleConfirmed; the receiver reads the number through articleNumber().
    connect(m_number, &QLineEdit::returnPressed, this, &ArticleBar::articleConfirmed);
    row->addWidget(m_number);

    QPushButton* search =
        addButton("btnEinzelnerArtikelArtikelSuchen", Text::tr("Suchen"), Text::tr("Artikel suchen"));
    connect(search, &QPushButton::clicked, this, &ArticleBar::searchRequested);
    row->addWidget(search);

    // Of fixed width, so that the buttons after it never move with the article.
    m_type = new ElidedLineEdit(this);
    m_type->setObjectName(QStringLiteral("editEinzelnerArtikelTyp"));
    m_type->setReadOnly(true);
    // 30 average character widths; a longer type text is elided by ElidedLineEdit and shown whole
    // in the tool tip.
    m_type->setFixedWidth(m_type->fontMetrics().averageCharWidth() * 30);
    row->addWidget(m_type);

    QPushButton* today =
        addButton("btnEinzelnerArtikelHeute", Text::tr("Heute!"), Text::tr("Datum auf HEUTE stellen"));
    connect(today, &QPushButton::clicked, this, &ArticleBar::todayRequested);
    row->addWidget(today);

    QPushButton* refresh =
        addButton("btnEinzelnerArtikelRefresh", Text::tr("Aktualisieren"),
                  Text::tr("Aktualisiert die Anzeige der Dispografik dieser angezeigten Seite (F5)"));
    connect(refresh, &QPushButton::clicked, this, &ArticleBar::refreshRequested);
    row->addWidget(refresh);

    m_resolutionCaption = new QLabel(Text::tr(" Auflösung: "), this);
    m_resolutionCaption->setObjectName(QStringLiteral("labAufloesungCaption"));
    m_resolution = new QLabel(this);
    m_resolution->setObjectName(QStringLiteral("labAufloesung"));
    // Hiding the resolution on other pages must not shift the figures beside it.
    for (QLabel* label : {m_resolutionCaption, m_resolution}) {
        QSizePolicy policy = label->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        label->setSizePolicy(policy);
    }
    row->addWidget(m_resolutionCaption);
    row->addWidget(m_resolution);

    // Each panel is a separate flow item, so each can move to the next line on its own.
    flow->addWidget(createStockPanel());
    flow->addWidget(createGroupStockPanel());
    flow->addWidget(createMovementsPanel());
}

// Creates a push button owned by the bar, with object name and hint.
QPushButton* ArticleBar::addButton(const char* name, const QString& text, const QString& hint)
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(QLatin1String(name));
    SetHint(button, hint);
    return button;
}

QWidget* ArticleBar::createStockPanel()
{
    QGridLayout* grid = nullptr;
    QWidget* panel = FigurePanel(this, "panArtikelBestand", &grid);
    AddFigure(grid, 0, Text::tr("Ges.Bestand:"), "labGesBestand");
    AddFigure(grid, 1, Text::tr("Akt.Bestand:"), "labAktBestand");
    AddFigure(grid, 2, Text::tr("VK.Bestand:"), "labAktBestandVerk");

    m_branchStock = new QToolButton(panel);
    m_branchStock->setObjectName(QStringLiteral("btnShowFilBestand"));
    m_branchStock->setText(QStringLiteral("..."));
    SetHint(m_branchStock, Text::tr("Bestand je Filiale anzeigen"));
    connect(m_branchStock, &QToolButton::clicked, this, &ArticleBar::branchStockRequested);
    grid->addWidget(m_branchStock, 0, 2);
    return panel;
}

// The whole panel is stored so setMultiWarehouseVisible hides both group figures at once.
QWidget* ArticleBar::createGroupStockPanel()
{
    QGridLayout* grid = nullptr;
    m_groupStock = FigurePanel(this, "panArtikelBestandKonzern", &grid);
    AddFigure(grid, 0, Text::tr("Konzern gesamt:"), "labGesBestandKonzern");
    AddFigure(grid, 1, Text::tr("Konzern aktuell:"), "labAktBestandKonzern");
    return m_groupStock;
}

// The production line's caption and value are kept in members and start hidden; showFigures shows
// them when the figures ask for it. The caption gets a name here because AddFigure names only
// values.
QWidget* ArticleBar::createMovementsPanel()
{
    QGridLayout* grid = nullptr;
    QWidget* panel = FigurePanel(this, nullptr, &grid);
    AddFigure(grid, 0, Text::tr("Akt. in Werkst.:"), "labWerkstattMenge");
    AddFigure(grid, 1, Text::tr("Akt. ausg.:"), "labAusgMenge");
    const Figure production = AddFigure(grid, 2, Text::tr("In Fertigung:"), "labFertigungsMenge");
    m_productionCaption = production.caption;
    m_productionCaption->setObjectName(QStringLiteral("labFertigungsMengeCaption"));
    m_production = production.value;
    setProductionVisible(false);
    return panel;
}

QString ArticleBar::articleNumber() const
{
    return m_number->text();
}

void ArticleBar::setArticleNumber(const QString& number)
{
    m_number->setText(number);
}

// The cursor goes to 0 so the start of a long text shows when the field gets focus; the tool tip
// carries the full text.
void ArticleBar::setArticleType(const QString& text)
{
    m_type->setText(text);
    m_type->setCursorPosition(0);
    m_type->setToolTip(text);
}

void ArticleBar::focusArticleNumber()
{
    // Selecting all lets typing replace the previous number at once.
    m_number->setFocus(Qt::TabFocusReason);
    m_number->selectAll();
}

QPushButton* ArticleBar::optionsButton()
{
    return m_options;
}

void ArticleBar::setResolutionVisible(bool visible)
{
    m_resolutionCaption->setVisible(visible);
    m_resolution->setVisible(visible);
}

// The group panel and the per-branch button are shown and hidden together.
void ArticleBar::setMultiWarehouseVisible(bool visible)
{
    m_groupStock->setVisible(visible);
    m_branchStock->setVisible(visible);
}

void ArticleBar::setProductionVisible(bool visible)
{
    m_productionCaption->setVisible(visible);
    m_production->setVisible(visible);
}

// Works on a copy because FigureTexts needs a non-const reference. A label not found by name is
// skipped. The production visibility is set last, from the flag in f.
void ArticleBar::showFigures(const ArticleFigures& f)
{
    setArticleType(f.typeText);
    ArticleFigures shown = f;
    const auto texts = FigureTexts(shown);
    for (size_t i = 0; i < texts.size(); ++i) {
        if (auto* label = findChild<QLabel*>(QLatin1String(kFigureLabels[i])))
            label->setText(*texts[i]);
    }
    setProductionVisible(f.productionVisible);
}

// The reverse of showFigures. isHidden rather than isVisible is used, so the flag reflects the
// label's own state even while the bar itself is not shown.
ArticleFigures ArticleBar::figures() const
{
    ArticleFigures f;
    f.typeText = m_type->text();
    const auto texts = FigureTexts(f);
    for (size_t i = 0; i < texts.size(); ++i) {
        if (const auto* label = findChild<QLabel*>(QLatin1String(kFigureLabels[i])))
            *texts[i] = label->text();
    }
    f.productionVisible = !m_production->isHidden();
    return f;
}
