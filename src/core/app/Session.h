#pragma once

#include "core/app/CommandLine.h"
#include "core/app/Login.h"
#include "core/app/MainIni.h"

#include <QString>

// Everything the start-up learns about this run: the command line, the main INI file, the user and
// the installation switches. Filled in the fixed start-up order and read by everything after it.
struct Session
{
    CommandLineOptions commandLine;
    MainIniSettings ini;
    QString sPublicFolder;
    QString strIniFileZentrale; // the central main INI file of a multi-client installation

    // The user: the "/U=" name until the login, then the logged-in short name.
    QString strKurzname;
    UserData user; // filled by the login
    UserProfileFiles profileFiles;
    QString strUserDirRoot;
    bool bAnmeldungOk = false;
    int i_TALUSER_ID = 0;

    bool bDatabaseConnected = false;
    int iMySQLConncetionVariante = 0; // 1 once MySQL had to fall back to the driver string
    bool bMultiLager = false;
    bool bDispoCheckOhneVergangene = false;
    QString sFiliale; // branch of the header figures

    QString sArtOberGruSort = QStringLiteral("SORTKENNZ");
    QString sArtGruSort = QStringLiteral("SORTKENNZ");
    QString sArtUntGruSort = QStringLiteral("SORTKENNZ");

    // Repair time window handed to the engine.
    QString sRepaZeitVon;
    QString sRepaZeitBis;
};
