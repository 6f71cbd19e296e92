/*
 * Builds the main menu bar and returns the entries the caller can connect. The other entries are
 * created here with object names and texts but get no handler, because no pointer to them leaves
 * this function. All titles go through tr, so an installed translator changes them.
 */
#include "ui/app/MainMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(MainMenu)
};

// With no hint, the status tip stays empty and the tooltip shows the entry's text.
QAction* AddEntry(QMenu* menu, const char* objectName, const QString& text, const QString& hint = {})
{
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(objectName));
    action->setStatusTip(hint);
    action->setToolTip(hint.isEmpty() ? text : hint);
    return action;
}

// Only the menu's own action gets the hint, as its status tip.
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

    QMenu* file = AddMenu(bar, "menDatei", Text::tr("&Datei"));
    // This entry, like every entry whose result is not stored, has nothing connected to it here.
    AddEntry(file, "menProgrammBeenden", Text::tr("&Programm beenden"));

    QMenu* order = AddMenu(bar, "menAuftrag", Text::tr("&Auftrag"));
    AddEntry(order, "menDispoService", Text::tr("&Dispo-Service"));
    actions.orderCheck = AddEntry(order, "menAuftragPruefen", Text::tr("Auftrag &prüfen ..."),
                                  Text::tr("Ob jede Position eines Auftrags lieferbar ist"));
    actions.linesCheck = AddEntry(order, "menAnfragePruefen", Text::tr("A&nfrage prüfen ..."),
                                  Text::tr("Ob Zeilen, die noch nicht gebucht sind, lieferbar wären"));
    actions.shortages = AddEntry(order, "menFehlmengen", Text::tr("&Fehlmengen ..."),
                                 Text::tr("Alle Artikel, die im Zeitraum knapp werden"));
    actions.freeArticles = AddEntry(order, "menFreieArtikel", Text::tr("Freie &Artikel ..."),
                                    Text::tr("Alle Artikel, die im ganzen Zeitraum frei sind"));
    // No hint is given, so its tooltip is its title.
    actions.test = AddEntry(order, "menTest", Text::tr("Test"));

    QMenu* window = AddMenu(bar, "menFenster", Text::tr("&Fenster"));
    AddEntry(window, "menFensterUeberlappend", Text::tr("Ü&berlappend"));
    AddEntry(window, "menFensterNebeneinander", Text::tr("&Nebeneinander"));
    AddEntry(window, "menFensterUntereinander", Text::tr("&Untereinander"));
    AddEntry(window, "menFensterSymbole", Text::tr("&Symbole anordnen"));

    QMenu* help = AddMenu(bar, "menHilfe", Text::tr("&Hilfe"), Text::tr("Hilfethemen"));
    actions.menHilfeHTML = AddEntry(help, "menHilfeHTML", Text::tr("Hilfe"), Text::tr("Online-Hilfe"));
    // Marks the help entry as the menu's default action, which the menu shows in bold.
    help->setDefaultAction(actions.menHilfeHTML);
    actions.menHelpTALMERAInternet =
        AddEntry(help, "menHelpTALMERAInternet", Text::tr("&TALMERA im Internet"),
                 Text::tr("TALMERA-Internet Homepage öffnen"));
    actions.menHelpTalmeraWiki = AddEntry(help, "menHelpTalmeraWiki", Text::tr("TALMERA-Wiki"),
                                          Text::tr("TALMERA-Wiki im Internet öffnen"));
    actions.menHelpEMail = AddEntry(help, "menHelpEMail", Text::tr("&E-Mail an den Support"),
                                    Text::tr("EMail an den Support schreiben"));
    // Fields for entries that were not stored stay null.
    return actions;
}
