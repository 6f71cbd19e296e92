#pragma once

#include <QApplication>

// The application object: a user action that ended with SilentAbort (its message already shown)
// stops there and the event loop goes on.
class DispoApplication : public QApplication
{
public:
    DispoApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    bool notify(QObject* receiver, QEvent* event) override;
};
