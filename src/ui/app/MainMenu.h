#pragma once

class QAction;
class QMenuBar;

// The entries of the main menu that do something; the others only stand there, as in the suite.
struct MainMenuActions
{
    QAction* test = nullptr;      // "&Auftrag" / "Test": a sample request
    QAction* shortages = nullptr; // "&Auftrag" / "&Fehlmengen ...": the articles that run short
    QAction* freeArticles = nullptr; // "&Auftrag" / "Freie &Artikel ...": the articles free throughout
    QAction* orderCheck = nullptr;   // "&Auftrag" / "Auftrag &prüfen ...": can an order be served
    QAction* linesCheck = nullptr;   // "&Auftrag" / "A&nfrage prüfen ...": lines not yet booked
    QAction* menHilfeHTML = nullptr;
    QAction* menHelpTALMERAInternet = nullptr;
    QAction* menHelpTalmeraWiki = nullptr;
    QAction* menHelpEMail = nullptr;
};

MainMenuActions BuildMainMenu(QMenuBar* menuBar);
