/*
 * Stateless painting for the day grid, used both on the widget and into images. Header cells show
 * month, week, weekday and day of month on alternating month backgrounds; day cells are chosen by
 * RowKind, each filling its rect and drawing centred text fitted by FitCellText. Bar cells stack
 * one run of coloured blocks per quantity category from the cell bottom upward, passing the
 * running bottom through DrawDispoBlocks, then draw stock lines at heights from StockLineY on the
 * same block grid. Colours travel as ints with red in the low byte and are converted by
 * DispoColor.
 */
#include "ui/dispo/DispoGridPainter.h"

#include "core/data/ValueHelpers.h"
#include "core/lists/PlannerColors.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kOddMonthColour = 0xDFDFDF;
constexpr int kEvenMonthColour = 0xF7F7F7;
constexpr int kOutsideColour = 0x88C4FF;
constexpr int kWeekStartsMonday = 2;

// Plain German names; QLocale's short forms carry dots and "März"/"Sept.".
const char* const kMonthNames[] = {
    QT_TRANSLATE_NOOP("DispoGrid", "Jan"), QT_TRANSLATE_NOOP("DispoGrid", "Feb"),
    QT_TRANSLATE_NOOP("DispoGrid", "Mär"), QT_TRANSLATE_NOOP("DispoGrid", "Apr"),
    QT_TRANSLATE_NOOP("DispoGrid", "Mai"), QT_TRANSLATE_NOOP("DispoGrid", "Jun"),
    QT_TRANSLATE_NOOP("DispoGrid", "Jul"), QT_TRANSLATE_NOOP("DispoGrid", "Aug"),
    QT_TRANSLATE_NOOP("DispoGrid", "Sep"), QT_TRANSLATE_NOOP("DispoGrid", "Okt"),
    QT_TRANSLATE_NOOP("DispoGrid", "Nov"), QT_TRANSLATE_NOOP("DispoGrid", "Dez")};
// Plain names; QLocale's short forms carry a dot.
const char* const kWeekdayNames[] = {
    QT_TRANSLATE_NOOP("DispoGrid", "Mo"), QT_TRANSLATE_NOOP("DispoGrid", "Di"),
    QT_TRANSLATE_NOOP("DispoGrid", "Mi"), QT_TRANSLATE_NOOP("DispoGrid", "Do"),
    QT_TRANSLATE_NOOP("DispoGrid", "Fr"), QT_TRANSLATE_NOOP("DispoGrid", "Sa"),
    QT_TRANSLATE_NOOP("DispoGrid", "So")};

struct BarCategory
{
    // A pointer to a field of the day record, read as day.*quantity in DrawBars.
    double TATDispo::*quantity;
    int colour;
};

// Bottom to top.
constexpr BarCategory kBarCategories[] = {
    {&TATDispo::Repar, kColorAqua},
    {&TATDispo::Sonderstatus, 0x0C85F3},
    {&TATDispo::AktivHoch, 0xA9ADFE},
    {&TATDispo::AktivNormal, 0x5555FF},
    {&TATDispo::AktivNiedrig, kColorRed},
    {&TATDispo::InternHoch, 0xFFCCCC},
    {&TATDispo::InternNormal, 0xFF7171},
    {&TATDispo::InternNiedrig, 0xFF2424},
    {&TATDispo::AuftragHoch, 0x8CFFFF},
    {&TATDispo::AuftragNormal, kColorYellow},
    {&TATDispo::AuftragNiedrig, 0x0080FF},
    {&TATDispo::Transport_TRANS_FILIALE, 0xCBCB98},
    {&TATDispo::Transport_EMPFANGS_HEIMATFILIALE, 0xFF9BFF},
    {&TATDispo::AngebotHoch, 0x9DFF9D},
    {&TATDispo::AngebotNormal, kColorLime},
    {&TATDispo::AngebotNiedrig, 0x009D00},
    {&TATDispo::dbFremd, 0xA4D1FF},
};

void DrawCellText(QPainter& painter, const QRect& cell, const QStringList& forms, int colour, bool bold)
{
    // Save and restore keep the pen and bold font from leaking into the next cell.
    painter.save();
    painter.setPen(DispoColor(colour));
    QFont font = painter.font();
    font.setBold(bold);
    // A pixel of room on either side, so that no stroke of a figure touches the grid line.
    const FittedText fitted = FitCellText(font, cell.width() - 2, forms);
    painter.setFont(fitted.font);
    painter.drawText(cell, Qt::AlignCenter, fitted.text);
    painter.restore();
}

void FilledCell(QPainter& painter, const QRect& cell, int background, const QStringList& forms,
                int textColour, bool bold = false)
{
    // The background is filled first; the text is drawn over it.
    painter.fillRect(cell, DispoColor(background));
    DrawCellText(painter, cell, forms, textColour, bold);
}

void FigureCell(QPainter& painter, const QRect& cell, int background, double value, int textColour,
                bool bold = false)
{
    // FitCellText tries the forms FigureTextForms gives for the value in their order.
    FilledCell(painter, cell, background, FigureTextForms(value), textColour, bold);
}

bool WithinHandedOverDates(const QDate& day, const HeaderContext& context)
{
    // Both dates must be valid; the range includes its ends, so 3rd to 5th makes days 3, 4 and 5
    // bold.
    return context.dAutoDatVon.isValid() && context.dAutoDatBis.isValid() && context.dAutoDatVon <= day &&
           day <= context.dAutoDatBis;
}

void DrawThickLine(QPainter& painter, const QRect& cell, int y, int colour)
{
    // Three rows centred on y, clipped to the cell: a line at cell.top() keeps only two.
    painter.fillRect(QRect(cell.left(), y - 1, cell.width(), 3).intersected(cell), DispoColor(colour));
}

void DrawDottedLine(QPainter& painter, const QRect& cell, int y, int colour)
{
    const QColor c = DispoColor(colour);
    // A y outside the cell draws nothing; otherwise every second pixel is set.
    if (y < cell.top() || y > cell.bottom())
        return;
    for (int x = cell.left(); x <= cell.right(); x += 2)
        painter.fillRect(QRect(x, y, 1, 1), c);
}

void DrawBars(QPainter& painter, const QRect& cell, const TATDispo& day, const DayCellContext& context)
{
    // One below the cell, so the first block rests on the cell's last row; each category then
    // stacks on the previous one in table order.
    int bottom = cell.bottom() + 1;
    for (const BarCategory& category : kBarCategories)
        DrawDispoBlocks(painter, cell, bottom, category.colour, day.*category.quantity, context.resolution);

    const StockFigures& stock = context.stock;
    // The main stock line includes the production target and turns green when that target is
    // positive.
    const int lineColour = day.MengeGefertigtSoll > 0 ? kColorGreen : kColorBlack;
    DrawThickLine(painter, cell,
                  StockLineY(cell, stock.disposable + day.MengeGefertigtSoll, context.resolution),
                  lineColour);
    if (context.multiWarehouse)
        DrawThickLine(painter, cell, StockLineY(cell, stock.groupWide, context.resolution), kColorBlue);
    // The dotted line appears only when the two stock figures differ.
    if (context.nonDisposableLine && stock.disposable != stock.disposableAndNonDisposable)
        DrawDottedLine(painter, cell, StockLineY(cell, stock.disposableAndNonDisposable, context.resolution),
                       kColorBlue);
}

QImage WhiteImage(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

} // namespace

QString ShortWeekdayName(const QDate& day)
{
    // QDate::dayOfWeek counts Monday as 1, so Monday takes the first name.
    return QCoreApplication::translate("DispoGrid", kWeekdayNames[day.dayOfWeek() - 1]);
}

QColor DispoColor(int colour)
{
    // Red from the low byte, then green, then blue: 0x123456 gives red 0x56, green 0x34, blue
    // 0x12.
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

void DrawDispoHeaderCell(QPainter& painter, const QRect& cell, int row, int column, const QDate& day,
                         const HeaderContext& context)
{
    // The fixed colour is painted even for an invalid day, which then gets nothing else.
    painter.fillRect(cell, DispoColor(context.fixedColour));
    if (!day.isValid())
        return;
    int background = day.month() % 2 == 1 ? kOddMonthColour : kEvenMonthColour;
    int textColour = kColorBlack;
    bool bold = false;
    QString text;
    switch (row) {
    case 0:
        // Month name only in the first column or on the 1st, so each month is labelled once.
        if (column == 0 || day.day() == 1)
            text = QCoreApplication::translate("DispoGrid", kMonthNames[day.month() - 1]);
        break;
    case 1:
        // Week number only in the first column or on Mondays.
        if (column == 0 || day.dayOfWeek() == Qt::Monday)
            text = QString::number(WeekOfYear(kWeekStartsMonday, day));
        break;
    case 2:
        text = ShortWeekdayName(day);
        bold = WithinHandedOverDates(day, context);
        // Today overrides the month background with green and white text.
        if (day == context.today) {
            background = kColorGreen;
            textColour = kColorWhite;
        }
        break;
    case 3:
        text = QString::number(day.day());
        bold = WithinHandedOverDates(day, context);
        break;
    default:
        // Rows below the header keep just the fixed colour fill.
        return;
    }
    FilledCell(painter, cell, background, {text}, textColour, bold);
}

void ClearColumnBelowHeader(QPainter& painter, const QRect& headerCell, int gridBottom)
{
    // Nothing is drawn when the grid ends at or above this top; otherwise a gray frame reaching
    // one pixel past each side of the header cell, with a white inside.
    const int top = headerCell.bottom() + 1 + 19;
    if (gridBottom <= top)
        return;
    const QRect area(headerCell.left() - 1, top, headerCell.width() + 2, gridBottom - top);
    painter.fillRect(area, DispoColor(kColorGray));
    painter.fillRect(area.adjusted(1, 1, -1, -1), Qt::white);
}

void DrawDispoDayCell(QPainter& painter, const QRect& cell, RowKind kind, const TATDispo& day,
                      const DayCellContext& context)
{
    switch (kind) {
    case RowKind::Availability: {
        // The text colour contrasts with the status colour; white text is also drawn bold.
        const int textColour = GetContrastFontColor(day.StatusCl);
        FigureCell(painter, cell, day.StatusCl, DispoFigure(day), textColour, textColour == kColorWhite);
        break;
    }
    case RowKind::Bars:
        DrawBars(painter, cell, day, context);
        break;
    case RowKind::InUse:
        FigureCell(painter, cell, context.fixedColour, day.Menge, kColorBlack);
        break;
    case RowKind::Outside:
        // A zero outside quantity leaves the cell in the fixed colour without a figure.
        if (day.dbFremd != 0)
            FigureCell(painter, cell, kOutsideColour, day.dbFremd, kColorBlack);
        else
            painter.fillRect(cell, DispoColor(context.fixedColour));
        break;
    case RowKind::PurchaseSum:
        // Non-positive sums paint nothing; the cell keeps what was under it (white in the grid and
        // in rendered images).
        if (day.MengeBestellt > 0)
            FigureCell(painter, cell, kColorBlue, day.MengeBestellt, kColorWhite);
        break;
    case RowKind::ProductionSum:
        if (day.MengeAnzeigeFertigung > 0)
            FigureCell(painter, cell, kColorGreen, day.MengeAnzeigeFertigung, kColorWhite);
        break;
    default:
        painter.fillRect(cell, Qt::white);
        break;
    }
}

void DrawDispoBlocks(QPainter& painter, const QRect& cell, int& currentBottom, int colour, double quantity,
                     const GridResolution& resolution)
{
    const int height = resolution.iHoeheProBlock;
    const int blocks = BlockCount(quantity, resolution.fAnzahlArtikelProBlock);
    if (blocks == 0 || height <= 0)
        return;
    // 64-bit, so a huge block count cannot overflow. Example: bottom 200, 5 px blocks, 3 blocks
    // give an end of 185.
    const long long end = currentBottom - static_cast<long long>(blocks) * height;
    const QColor fill = DispoColor(colour);
    const QColor frame = DispoColor(kColorBlack);
    // Blocks above the cell are not painted: a huge quantity costs no more than a full bar.
    for (int bottom = currentBottom; bottom > end && bottom > cell.top(); bottom -= height) {
        // Each block takes height - 1 rows with a black frame and a one-row gap above: from bottom
        // 200 the first block covers rows 196 to 199.
        const QRect block(cell.left() + 1, bottom - height + 1, cell.width() - 2, height - 1);
        painter.fillRect(block.intersected(cell), frame);
        painter.fillRect(block.adjusted(1, 1, -1, -1).intersected(cell), fill);
    }
    // The next category starts where this one ended, but never above the row over the cell.
    currentBottom = static_cast<int>(std::max<long long>(end, cell.top() - 1LL));
}

FittedText FitCellText(const QFont& font, int width, const QStringList& forms)
{
    const int basePixels = QFontInfo(font).pixelSize();
    QFont smaller = font;
    for (const QString& text : forms) {
        // The form is first tried at the unchanged font size, then shrunk pixel by pixel; an
        // earlier form at a small size wins over a later form at full size.
        if (QFontMetrics(font).horizontalAdvance(text) <= width)
            return {font, text};
        for (int pixels = basePixels - 1; pixels >= kMinFontPixels; --pixels) {
            smaller.setPixelSize(pixels);
            if (QFontMetrics(smaller).horizontalAdvance(text) <= width)
                return {smaller, text};
        }
    }
    // Nothing fits: the last form at the minimum size, or at the base size if that is already
    // smaller; no forms give an empty text.
    smaller.setPixelSize(std::min(basePixels, kMinFontPixels));
    return {smaller, forms.isEmpty() ? QString() : forms.last()};
}

void DrawCurrentColumnFrame(QPainter& painter, const QRect& column)
{
    const QColor colour = DispoColor(kCurrentColumnColour);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::NoBrush);
    const QRect r = column;
    // Two-pixel bands along each edge, inside the given rect.
    painter.fillRect(QRect(r.left(), r.top(), r.width(), 2), colour);
    painter.fillRect(QRect(r.left(), r.bottom() - 1, r.width(), 2), colour);
    painter.fillRect(QRect(r.left(), r.top(), 2, r.height()), colour);
    painter.fillRect(QRect(r.right() - 1, r.top(), 2, r.height()), colour);
    painter.restore();
}

int StockLineY(const QRect& cell, double stock, const GridResolution& resolution)
{
    double raised = 0;
    if (resolution.fAnzahlArtikelProBlock > 0)
        raised = std::trunc(stock / resolution.fAnzahlArtikelProBlock) * resolution.iHoeheProBlock;
    // A cell under three pixels cannot hold the three-pixel line, which goes to its centre.
    if (cell.height() < 3)
        return cell.center().y();
    double y = cell.bottom() + 1 - raised;
    if (!(y <= cell.bottom() - 1)) // also an unreadable stock
        y = cell.bottom() - 1;
    // Kept between top + 1 and bottom - 1, so DrawThickLine's three rows stay inside the cell.
    if (y < cell.top() + 1)
        y = cell.top() + 1;
    return static_cast<int>(y);
}

QImage RenderDispoHeaderCell(const QSize& size, int row, int column, const QDate& day,
                             const HeaderContext& context, const QFont& font)
{
    QImage image = WhiteImage(size);
    QPainter painter(&image);
    // The font is set explicitly, so the image matches the grid's cell text.
    painter.setFont(font);
    DrawDispoHeaderCell(painter, QRect(QPoint(0, 0), size), row, column, day, context);
    return image;
}

QImage RenderDispoDayCell(const QSize& size, RowKind kind, const TATDispo& day, const DayCellContext& context,
                          const QFont& font)
{
    QImage image = WhiteImage(size);
    QPainter painter(&image);
    painter.setFont(font);
    // The cell fills the whole image, from its origin.
    DrawDispoDayCell(painter, QRect(QPoint(0, 0), size), kind, day, context);
    return image;
}
