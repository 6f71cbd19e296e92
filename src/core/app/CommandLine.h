#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// What the suite hands over when it starts the module.
struct CommandLineOptions
{
    QString strIniFile;  // main INI file, "/K=" value + ".INI", else the default location
    QString strKurzname; // "/U="
    QString strPasswort; // "/P="; not empty exactly when given (an empty value becomes " ")
    bool bAutoEinzelnerArtikel = false;
    bool bFahrzeugDispo = false;
    bool bSecurityPackage = false;
    bool bMandantenTransfer = false;
    QString sAutoArtNr;
    QString sAutoDatVon;
    QString sAutoDatBis;
    QDate dAutoDatVon; // invalid when not given or not a date
    QDate dAutoDatBis;
    QString sSprache;
    QString sMandant;
    // Options whose value is not a valid date, as typed ("/DV=31.02.2016"); the window names them.
    QStringList invalidDates;

    bool passwordGiven() const { return !strPasswort.isEmpty(); }
};

// Examines every argument (without the program name) against every option, in order; a later argument
// overrides an earlier one. Value options match at the start of the upper-cased argument and take their
// value as typed from a fixed position with a maximum length.
CommandLineOptions ParseCommandLine(const QStringList& arguments, const QString& defaultIniFile);
