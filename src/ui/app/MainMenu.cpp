#include "ui/app/MainMenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

QAction* AddEntry(QMenu* menu, const char* objectName, const QString& text, const QString& hint = {})
{
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(objectName));
    action->setStatusTip(hint);
    action->setToolTip(hint.isEmpty() ? text : hint);
    return action;
}

QMenu* AddMenu(QMenuBar* bar, const char* objectName, const QString& title, const QString& hint = {})
{
    QMenu* menu = bar->addMenu(title);
    menu->setObjectName(QString::fromLatin1(objectName));
    menu->menuAction()->setStatusTip(hint);
    return menu;
}

} // namespace

MainMenuActions BuildMainMenu(QMenuBar* bar)
{
    MainMenuActions actions;

    QMenu* file = AddMenu(bar, "menDatei", QStringLiteral("&Datei"));
    AddEntry(file, "menProgrammBeenden", QStringLiteral("&Programm beenden"));

    QMenu* order = AddMenu(bar, "menAuftrag", QStringLiteral("&Auftrag"));
    AddEntry(order, "menDispoService", QStringLiteral("&Dispo-Service"));
    actions.orderCheck = AddEntry(order, "menAuftragPruefen", QStringLiteral("Auftrag &prüfen ..."),
                                  QStringLiteral("Ob jede Position eines Auftrags lieferbar ist"));
    actions.shortages = AddEntry(order, "menFehlmengen", QStringLiteral("&Fehlmengen ..."),
                                 QStringLiteral("Alle Artikel, die im Zeitraum knapp werden"));
    actions.freeArticles = AddEntry(order, "menFreieArtikel", QStringLiteral("Freie &Artikel ..."),
                                    QStringLiteral("Alle Artikel, die im ganzen Zeitraum frei sind"));
    actions.test = AddEntry(order, "menTest", QStringLiteral("Test"));

    QMenu* window = AddMenu(bar, "menFenster", QStringLiteral("&Fenster"));
    AddEntry(window, "menFensterUeberlappend", QStringLiteral("Ü&berlappend"));
    AddEntry(window, "menFensterNebeneinander", QStringLiteral("&Nebeneinander"));
    AddEntry(window, "menFensterUntereinander", QStringLiteral("&Untereinander"));
    AddEntry(window, "menFensterSymbole", QStringLiteral("&Symbole anordnen"));

    QMenu* help = AddMenu(bar, "menHilfe", QStringLiteral("&Hilfe"), QStringLiteral("Hilfethemen"));
    actions.menHilfeHTML =
        AddEntry(help, "menHilfeHTML", QStringLiteral("Hilfe"), QStringLiteral("Online-Hilfe"));
    help->setDefaultAction(actions.menHilfeHTML);
    actions.menHelpTALMERAInternet =
        AddEntry(help, "menHelpTALMERAInternet", QStringLiteral("&TALMERA im Internet"),
                 QStringLiteral("TALMERA-Internet Homepage öffnen"));
    actions.menHelpTalmeraWiki = AddEntry(help, "menHelpTalmeraWiki", QStringLiteral("TALMERA-Wiki"),
                                          QStringLiteral("TALMERA-Wiki im Internet öffnen"));
    actions.menHelpEMail = AddEntry(help, "menHelpEMail", QStringLiteral("&E-Mail an den Support"),
                                    QStringLiteral("EMail an den Support schreiben"));
    return actions;
}
