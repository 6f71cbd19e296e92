#pragma once

#include <QDialog>

class QLineEdit;

// "Auftrag prüfen": asks for the number of the order to check. Only a whole number above 0 is taken.
class OrderNumberDialog : public QDialog
{
    Q_OBJECT

public:
    // `proposed` (0: none) stands in the field, selected.
    explicit OrderNumberDialog(int proposed, QWidget* parent = nullptr);

    int orderNumber() const;

private:
    QLineEdit* m_number = nullptr;
};
