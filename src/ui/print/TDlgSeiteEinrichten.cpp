/*
 * Edits the print settings: four margin spin boxes in centimetres and a choice between portrait
 * and landscape. A drawn sample sheet follows the choice. The dialog is filled from a
 * PreviewSettings, and settings() reads the controls back into a new one. Nothing is applied here;
 * the caller takes the result after the dialog is accepted.
 */
#include "ui/print/TDlgSeiteEinrichten.h"

#include "ui/print/OkCancelRow.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(TDlgSeiteEinrichten)
};

} // namespace

// The sheet beside the orientation choice: upright for portrait, lying for landscape.
class SamplePage : public QWidget
{
public:
    // The fixed 140-pixel square holds the 130-pixel sheet either way round.
    explicit SamplePage(QWidget* parent) : QWidget(parent) { setFixedSize(140, 140); }
    void setLandscape(bool landscape)
    {
        m_landscape = landscape;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // The sheet swaps width and height with the orientation. Moving its centre onto the
        // widget's centre keeps it centred in both cases.
        const QSize sheet = m_landscape ? QSize(130, 100) : QSize(100, 130);
        QRect rect(QPoint(0, 0), sheet);
        rect.moveCenter(this->rect().center());
        // A grey copy offset by 3 pixels is drawn first, so it shows as a shadow under the white
        // sheet.
        painter.fillRect(rect.translated(3, 3), Qt::gray);
        painter.fillRect(rect, Qt::white);
        painter.setPen(Qt::black);
        // The outline of drawRect covers one pixel more than the rect, hence the -1 adjustment to
        // keep it inside the white fill.
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
        painter.setPen(Qt::lightGray);
        // Light grey text lines every 8 pixels, starting 12 pixels below the top and stopping 8
        // above the bottom, inset 10 pixels on each side.
        for (int y = rect.top() + 12; y < rect.bottom() - 8; y += 8)
            painter.drawLine(rect.left() + 10, y, rect.right() - 10, y);
    }

private:
    bool m_landscape = false;
};

TDlgSeiteEinrichten::TDlgSeiteEinrichten(const PreviewSettings& settings, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DlgSeiteEinrichten"));
    setWindowTitle(Text::tr("Seite einrichten"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    layout->addLayout(top);

    auto* marginsBox = new QGroupBox(Text::tr("Ränder (cm)"), this);
    auto* form = new QFormLayout(marginsBox);
    m_left = addMargin("edLinks", settings.margins.left);
    m_right = addMargin("edRechts", settings.margins.right);
    m_top = addMargin("edOben", settings.margins.top);
    m_bottom = addMargin("edUnten", settings.margins.bottom);
    form->addRow(Text::tr("&Links:"), m_left);
    form->addRow(Text::tr("&Rechts:"), m_right);
    form->addRow(Text::tr("&Oben:"), m_top);
    form->addRow(Text::tr("&Unten:"), m_bottom);
    top->addWidget(marginsBox);

    auto* orientationBox = new QGroupBox(Text::tr("Ausrichtung"), this);
    auto* orientation = new QVBoxLayout(orientationBox);
    m_portrait = new QRadioButton(Text::tr("&Hochformat"), orientationBox);
    m_portrait->setObjectName(QStringLiteral("rbHochformat"));
    m_landscape = new QRadioButton(Text::tr("&Querformat"), orientationBox);
    m_landscape->setObjectName(QStringLiteral("rbQuerformat"));
    m_sample = new SamplePage(orientationBox);
    orientation->addWidget(m_portrait);
    orientation->addWidget(m_landscape);
    orientation->addWidget(m_sample, 0, Qt::AlignHCenter);
    top->addWidget(orientationBox);
    const bool landscape = settings.orientation == QPageLayout::Landscape;
    (landscape ? m_landscape : m_portrait)->setChecked(true);
    m_sample->setLandscape(landscape);
    // Only the landscape button's toggle is needed: checking portrait unchecks landscape, which
    // then fires with false.
    connect(m_landscape, &QRadioButton::toggled, this, [this](bool on) { m_sample->setLandscape(on); });

    AddOkCancelRow(*this, *layout);
}

// Shared setup of every margin box: 0 to 5 cm, two decimals and steps of 0.2 cm. The object name
// lets the box be found by name.
QDoubleSpinBox* TDlgSeiteEinrichten::addMargin(const char* name, double value)
{
    auto* box = new QDoubleSpinBox(this);
    box->setObjectName(QLatin1String(name));
    box->setDecimals(2);
    box->setSingleStep(0.2);
    box->setRange(0, 5);
    box->setValue(value);
    return box;
}

PreviewSettings TDlgSeiteEinrichten::settings() const
{
    PreviewSettings result;
    result.margins = {m_left->value(), m_right->value(), m_top->value(), m_bottom->value()};
    // Landscape only when its button is checked; otherwise portrait.
    result.orientation = m_landscape->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait;
    return result;
}
