#pragma once

#include <QDialog>

class QSpinBox;

// "Zur Seite gehen": a page number from 1 to the page count.
class TDlgGoPage : public QDialog
{
    Q_OBJECT

public:
    TDlgGoPage(int pageCount, int currentPage, QWidget* parent = nullptr);

    // 1-based.
    int pageNumber() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QSpinBox* m_number = nullptr;
};
