#pragma once

#include <QWidget>

struct MFPrinter;

// Paints page `page` of `pages` into `area`: the picture scaled from the paper to the area, shifted by
// the printable-area offsets, with silver grid lines every inch (unitsPerInch 1) or centimetre (2.54)
// when `unitsPerInch` is above 0. A page that does not exist leaves the area as it is.
void PaintPreviewPage(QPainter& painter, const QRect& area, const MFPrinter& pages, int page,
                      double unitsPerInch);

// One page area of the preview. It shows what its form tells it and hands the mouse to the form.
class PreviewPageArea : public QWidget
{
    Q_OBJECT

public:
    explicit PreviewPageArea(const char* name, QWidget* parent = nullptr);

    void setPage(const MFPrinter* pages, int page, double gridUnitsPerInch);

signals:
    void pressed(QMouseEvent* event);
    void moved(QMouseEvent* event);
    void released(QMouseEvent* event);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const MFPrinter* m_pages = nullptr;
    int m_page = -1;
    double m_grid = 0;
};
