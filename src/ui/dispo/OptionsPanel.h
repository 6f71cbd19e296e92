#pragma once

#include "core/app/DispoOptions.h"

#include <QFrame>
#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;

// The floating panel with one check box per display option; the window positions it.
class OptionsPanel : public QFrame
{
    Q_OBJECT

public:
    explicit OptionsPanel(QWidget* parent = nullptr);

    DispoOptions options() const;
    // Emits nothing.
    void setOptions(const DispoOptions& options);
    // Centrally set options are shown but cannot be changed here.
    void setCentrallyControlled(bool central);
    void hideTrayOption();
    QCheckBox* checkBox(DispoOption option);

signals:
    // A user click on an option that changes what is loaded or summed, not on a day-view option.
    void displayOptionClicked(DispoOption option);

private:
    QGroupBox* createGroup(const char* name, const QString& title, DispoOptionGroup group);

    std::array<QCheckBox*, kDispoOptionCount> m_checks{};
    std::array<QGroupBox*, 3> m_groups{};
    QCheckBox* m_tray = nullptr;
    QLabel* m_centralNote = nullptr;
};
