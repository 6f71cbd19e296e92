#pragma once

#include "core/dispo/OrderCheck.h"

#include <QDialog>
#include <functional>
#include <optional>

class QLabel;
class QPlainTextEdit;

// "Anfrage prüfen": lines not yet booked, typed or pasted from a spreadsheet, checked as one firm order
// would be; the answer opens as the order check's. A refused text stays as typed, the line named.
class LinesCheckDialog : public QDialog
{
    Q_OBJECT

public:
    // The check of a text: the answer, or none with `refusal` saying why (empty when it was said
    // elsewhere).
    using Check = std::function<std::optional<OrderCheckResult>(const QString& text, QString& refusal)>;

    LinesCheckDialog(const QString& text, Check check, QWidget* parent = nullptr);

    QString text() const;
    // The line taken from the answer; none when the dialog was closed without one.
    const std::optional<CheckedPosition>& chosenPosition() const { return m_chosen; }
    // The answer of the last check, not yet shown (for its tests and picture); none after a refusal.
    std::optional<OrderCheckResult> checkNow();

private:
    void check();

    Check m_check;
    QPlainTextEdit* m_text = nullptr;
    QLabel* m_message = nullptr;
    std::optional<CheckedPosition> m_chosen;
};
