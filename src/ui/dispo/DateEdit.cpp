#include "ui/dispo/DateEdit.h"

#include "core/app/DisplayFormat.h"
#include "core/app/Today.h"
#include "core/data/MsgBox.h"
#include "core/data/ShortDate.h"
#include "core/data/SilentAbort.h"

#include <QAction>
#include <QCalendarWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QStyle>
#include <algorithm>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(DateEdit)
};

constexpr int kMaxLength = 10;

// Drawn here, so that no image file has to travel with the program.
QPixmap CalendarPixmap(const QColor& ink, const QColor& paper, int scale)
{
    QPixmap pixmap(16 * scale, 16 * scale);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.scale(scale, scale);
    p.setPen(ink);
    p.setBrush(paper);
    p.drawRect(1, 2, 13, 12);
    p.fillRect(2, 3, 12, 3, QColor(0xC0, 0x30, 0x30));
    p.drawLine(4, 1, 4, 3);
    p.drawLine(11, 1, 11, 3);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column)
            p.fillRect(3 + column * 3, 8 + row * 2, 2, 1, ink);
    }
    p.end();
    pixmap.setDevicePixelRatio(scale);
    return pixmap;
}

QIcon CalendarIcon(const QPalette& palette)
{
    QIcon icon;
    for (int scale : {1, 2})
        icon.addPixmap(CalendarPixmap(palette.color(QPalette::Text), palette.color(QPalette::Base), scale));
    return icon;
}

bool IsFieldYear(const QDate& date)
{
    return date.isValid() && date.year() >= 1 && date.year() <= 9999;
}

} // namespace

DateEdit::DateEdit(QWidget* parent) : QLineEdit(parent)
{
    setMaxLength(kMaxLength);
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.,/\\- ]*")), this));
    QAction* calendar = addAction(CalendarIcon(palette()), QLineEdit::TrailingPosition);
    calendar->setText(Text::tr("Kalender"));
    calendar->setToolTip(Text::tr("Kalender öffnen (F4)"));
    connect(calendar, &QAction::triggered, this, &DateEdit::openCalendar);
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (const QDate typed = date(); typed.isValid())
            emit dateEdited(typed);
    });
    connect(this, &QLineEdit::editingFinished, this, &DateEdit::writeDateForm);
}

QDate DateEdit::date() const
{
    return DateFromTypedText(text(), Today());
}

bool DateEdit::hasDate() const
{
    return date().isValid();
}

void DateEdit::setDate(const QDate& date)
{
    setText(ShortDateText(date));
}

QDate DateEdit::checkedDate()
{
    const QDate result = date();
    if (result.isValid() || text().trimmed().isEmpty())
        return result;
    MsgBox(Text::tr("'[S]' ist kein gültiges Datum."), {text()}, MsgKind::Error);
    setFocus(Qt::OtherFocusReason);
    selectAll();
    throw SilentAbort();
}

QSize DateEdit::sizeHint() const
{
    // QLineEdit makes room for 17 characters; a date has ten, and the cursor needs a little more.
    QSize hint = QLineEdit::sizeHint();
    const QFontMetrics metrics = fontMetrics();
    hint.rwidth() += metrics.horizontalAdvance(QStringLiteral("00.00.00000")) -
                     17 * metrics.horizontalAdvance(QLatin1Char('x'));
    // The calendar button inside the field takes an icon's width and its margins.
    hint.rwidth() += style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this) + 8;
    return hint;
}

void DateEdit::focusInEvent(QFocusEvent* event)
{
    // Tab and Shift+Tab select all by themselves; a click's press would drop the selection again,
    // so that case selects after the release.
    QLineEdit::focusInEvent(event);
    m_selectAllOnRelease = event->reason() == Qt::MouseFocusReason;
}

void DateEdit::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    // A selection dragged with that first click is what the user wants.
    if (m_selectAllOnRelease && !hasSelectedText())
        selectAll();
    m_selectAllOnRelease = false;
}

void DateEdit::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool down = event->key() == Qt::Key_Down;
    if (event->key() == Qt::Key_F4 || (down && modifiers == Qt::AltModifier)) {
        openCalendar();
        return;
    }
    if ((down || event->key() == Qt::Key_Up) && modifiers == Qt::NoModifier) {
        stepDays(down ? -1 : 1);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void DateEdit::openCalendar()
{
    if (isReadOnly())
        return;
    createCalendar();
    // The click on the calendar button gave the focus; its release does not come here.
    m_selectAllOnRelease = false;
    const QDate current = date();
    m_calendar->setSelectedDate(current.isValid() ? current : Today());
    placeCalendar();
    m_calendar->show();
    m_calendar->setFocus(Qt::PopupFocusReason);
}

void DateEdit::createCalendar()
{
    if (m_calendar)
        return;
    m_calendar = new QCalendarWidget(this);
    // A real popup: it takes the keys while open, so Escape closes it and not the window below.
    m_calendar->setWindowFlags(Qt::Popup);
    m_calendar->setLocale(DisplayLocale());
    m_calendar->setFirstDayOfWeek(Qt::Monday);
    m_calendar->setDateRange(QDate(1, 1, 1), QDate(9999, 12, 31));
    connect(m_calendar, &QCalendarWidget::clicked, this, &DateEdit::chooseDate);
    connect(m_calendar, &QCalendarWidget::activated, this, &DateEdit::chooseDate);
}

void DateEdit::placeCalendar()
{
    m_calendar->adjustSize();
    const QSize size = m_calendar->size();
    const QPoint top = mapToGlobal(QPoint(0, 0));
    QPoint pos(top.x(), top.y() + height());
    const QRect screenRect = screen()->availableGeometry();
    // Above the field when there is no room below it.
    if (pos.y() + size.height() > screenRect.bottom() + 1 && top.y() - size.height() >= screenRect.top())
        pos.setY(top.y() - size.height());
    pos.setX(std::max(screenRect.left(), std::min(pos.x(), screenRect.right() + 1 - size.width())));
    m_calendar->move(pos);
}

void DateEdit::stepDays(int days)
{
    const QDate next = date().addDays(days);
    if (!isReadOnly() && IsFieldYear(next))
        chooseDate(next);
}

void DateEdit::chooseDate(const QDate& date)
{
    if (m_calendar)
        m_calendar->hide();
    setDate(date);
    selectAll();
    emit dateEdited(date);
}

void DateEdit::writeDateForm()
{
    const QDate typed = date();
    if (typed.isValid() && text() != ShortDateText(typed))
        setText(ShortDateText(typed));
}
