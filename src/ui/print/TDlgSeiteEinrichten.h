#pragma once

#include "print/PreviewSettings.h"

#include <QDialog>

class QDoubleSpinBox;
class QRadioButton;
class SamplePage;

// "Seite einrichten": the four print margins in cm and the orientation, with a sample page.
class TDlgSeiteEinrichten : public QDialog
{
    Q_OBJECT

public:
    TDlgSeiteEinrichten(const PreviewSettings& settings, QWidget* parent = nullptr);

    PreviewSettings settings() const;

private:
    QDoubleSpinBox* addMargin(const char* name, double value);

    QDoubleSpinBox* m_left = nullptr;
    QDoubleSpinBox* m_right = nullptr;
    QDoubleSpinBox* m_top = nullptr;
    QDoubleSpinBox* m_bottom = nullptr;
    QRadioButton* m_portrait = nullptr;
    QRadioButton* m_landscape = nullptr;
    SamplePage* m_sample = nullptr;
};
