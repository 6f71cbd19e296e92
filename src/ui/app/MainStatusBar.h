#pragma once

#include <QStatusBar>

class QLabel;
class QProgressBar;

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

    void setDatabase(const QString& text);
    void setVersion(const QString& text);
    void setUser(const QString& text);
    void setBranch(const QString& text);

private:
    QLabel* addPanel(const char* name, const QString& hint);

    QProgressBar* m_progress = nullptr;
    QLabel* m_database = nullptr;
    QLabel* m_version = nullptr;
    QLabel* m_user = nullptr;
    QLabel* m_branch = nullptr;
};
