#pragma once

#include <QString>
#include <QUrl>

// The maker's addresses the help menu opens: deployment settings of the main INI file, section
// [Hilfe] (Homepage, Wiki, SupportEMail), with the maker's public addresses as defaults.
struct HelpLinks
{
    QString homepage = QStringLiteral("https://www.talmera.de");
    QString wiki = QStringLiteral("https://wiki.talmera.de");
    QString supportEMail = QStringLiteral("support@talmera.de");
};

HelpLinks ReadHelpLinks(const QString& mainIniFile);

// The wiki's start page, or the page `title`.
QUrl TalmeraWikiUrl(const HelpLinks& links, const QString& title = {});
QUrl HomepageUrl(const HelpLinks& links);
// A new e-mail to the support.
QUrl SupportMailUrl(const HelpLinks& links);
