#pragma once

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <functional>

// Runs `act` on every dialog of the type once it is shown (inside its own event loop), for tests that
// answer the modal dialogs a window opens.
template <typename Dialog> class OnDialog : public QObject
{
public:
    explicit OnDialog(std::function<void(Dialog*)> act) : m_act(std::move(act))
    {
        qApp->installEventFilter(this);
    }
    ~OnDialog() override { qApp->removeEventFilter(this); }
    int shown = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* dialog = qobject_cast<Dialog*>(watched)) {
                ++shown;
                QTimer::singleShot(0, dialog, [this, dialog] { m_act(dialog); });
            }
        }
        return false;
    }

private:
    std::function<void(Dialog*)> m_act;
};
