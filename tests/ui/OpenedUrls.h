#pragma once

#include <QDesktopServices>
#include <QObject>
#include <QStringList>
#include <QUrl>

// Catches what the program hands to the desktop to open, for the schemes given, while it lives.
class OpenedUrls : public QObject
{
    Q_OBJECT

public:
    explicit OpenedUrls(QStringList schemes = {QStringLiteral("https"), QStringLiteral("http"),
                                               QStringLiteral("mailto")})
        : m_schemes(std::move(schemes))
    {
        for (const QString& scheme : m_schemes)
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~OpenedUrls() override
    {
        for (const QString& scheme : m_schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls << url; }

private:
    QStringList m_schemes;
};
