#pragma once

#include <QStatusBar>

class QLabel;
class QProgressBar;
class QPushButton;

// Progress bar and the database, version, user and branch fields. They are permanent widgets so
// that hints shown as temporary messages never cover them.
class MainStatusBar : public QStatusBar
{
    Q_OBJECT

public:
    explicit MainStatusBar(QWidget* parent = nullptr);

    // 0 hides the progress bar; any other value shows it with that percentage.
    void setProgress(int percent);
    int progress() const;
    // Shows "Abbrechen" beside the progress bar while work in the background can be stopped.
    void setCancellable(bool cancellable);

    void setDatabase(const QString& text);
    void setVersion(const QString& text);
    void setUser(const QString& text);
    void setBranch(const QString& text);

signals:
    void cancelRequested();

private:
    QLabel* addPanel(const char* name, const QString& hint);

    QProgressBar* m_progress = nullptr;
    QPushButton* m_cancel = nullptr;
    QLabel* m_database = nullptr;
    QLabel* m_version = nullptr;
    QLabel* m_user = nullptr;
    QLabel* m_branch = nullptr;
};
