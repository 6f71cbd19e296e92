#include "core/app/HelpLinks.h"

#include "core/app/IniFile.h"

#include <QRegularExpression>
#include <QUrlQuery>

namespace {

const QString kSection = QStringLiteral("Hilfe");

// Only web addresses: a setting must not make the help menu start a program or open a local file.
// Without a host, "http:/etc/passwd" would still name a local file to some browsers.
QUrl WebAddress(const QString& text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    const bool web = url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http");
    return url.isValid() && web && !url.host().isEmpty() ? url : QUrl();
}

} // namespace

HelpLinks ReadHelpLinks(const QString& mainIniFile)
{
    HelpLinks links;
    if (mainIniFile.isEmpty())
        return links;
    const IniFile ini(mainIniFile);
    links.homepage = ini.readString(kSection, QStringLiteral("Homepage"), links.homepage).trimmed();
    links.wiki = ini.readString(kSection, QStringLiteral("Wiki"), links.wiki).trimmed();
    links.supportEMail =
        ini.readString(kSection, QStringLiteral("SupportEMail"), links.supportEMail).trimmed();
    return links;
}

QUrl TalmeraWikiUrl(const HelpLinks& links, const QString& title)
{
    if (title.isEmpty())
        return WebAddress(links.wiki);
    QString wiki = links.wiki.trimmed();
    while (wiki.endsWith(QLatin1Char('/')))
        wiki.chop(1);
    QUrl url = WebAddress(wiki + QStringLiteral("/index.php"));
    if (url.isValid()) {
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("title"), title);
        url.setQuery(query);
    }
    return url;
}

QUrl HomepageUrl(const HelpLinks& links)
{
    return WebAddress(links.homepage);
}

QUrl SupportMailUrl(const HelpLinks& links)
{
    const QString address = links.supportEMail;
    // One plain address; anything that could add recipients or headers is not taken.
    if (address.isEmpty() || address.contains(QRegularExpression(QStringLiteral(R"([\s?&,;<>"'])"))) ||
        address.count(QLatin1Char('@')) != 1)
        return {};
    return QUrl(QStringLiteral("mailto:") + address);
}
