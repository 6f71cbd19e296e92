/*
 * Sets up SuiteHandOver for the order module and the transports module, and builds their request
 * texts and start parameters. For transports, the finished result decides the next step:
 * NotRunning starts the program detached, NoAnswer shows a warning, and HandedOver needs nothing.
 * The order hand-over has no mutex name and no one listening, so its outcome is silent.
 */
#include "core/suite/SuiteModules.h"

#include "core/app/EnsureFolder.h"
#include "core/data/MsgBox.h"
#include "core/suite/FileExistsInFolder.h"

#include <QCoreApplication>
#include <QProcess>

namespace {

struct Text
{
    // Gives tr() the SuiteModules translation context inside this anonymous namespace.
    Q_DECLARE_TR_FUNCTIONS(SuiteModules)
};

QString IniWithoutExtension(const QString& iniFile)
{
    QString path = iniFile;
    // The first ".INI" anywhere in the path, in any case, is cut out: "data/app.ini" becomes
    // "data/app".
    const qsizetype at = path.indexOf(QLatin1String(".INI"), 0, Qt::CaseInsensitive);
    if (at >= 0)
        path.remove(at, 4);
    return path;
}

// An argument list, not a command line: no value can add a parameter or reach a shell.
void StartTransportsModule(const TransportsStart& start, int transportNr)
{
    // One failure, one box: what is missing and where it was looked for.
    if (!FileExistsInFolder(start.programName, start.programFolder, false)) {
        MsgBox(Text::tr("VELMAR-Transporte nicht gefunden![LF]Die Datei \"[S]\" fehlt im Ordner \"[S]\"."),
               {start.programName.trimmed(), start.programFolder}, MsgKind::Error);
        return;
    }
    // The name is trimmed before it is joined to the folder, so stray blanks in the setting do not
    // reach the started path.
    const QString program = InFolder(start.programFolder, start.programName.trimmed());
    // The started program runs on its own; only a failed start is reported, with the full path.
    if (!QProcess::startDetached(program, TransportsStartArguments(start, transportNr), start.workingFolder))
        MsgBox(Text::tr("Fehler: \"[S]\"!"), {program}, MsgKind::Error);
}

} // namespace

// (4711, 2, 3) gives "4711/2.3"; a chapter of 0 gives "4711"; (4711, 2, 0) gives "4711/2.0".
QString OrderRequestText(int orderNr, int chapter, int position)
{
    if (chapter > 0)
        return QStringLiteral("%1/%2.%3").arg(orderNr).arg(chapter).arg(position);
    return QString::number(orderNr);
}

SuiteHandOver* OpenOrderInOrderModule(int orderNr, int chapter, int position, QObject* parent)
{
    // An empty mutexName means NotFound ends as NotRunning without a second lookup. A number of 0
    // or below sends no CLICK and only raises the windows.
    return new SuiteHandOver({QStringLiteral("VELMAR ["), QStringLiteral("ButtonFremdAnwendungAuftrag"),
                              QStringLiteral("FrmAuftrag"), QStringLiteral("Auftragsverwaltung"), QString()},
                             orderNr > 0 ? OrderRequestText(orderNr, chapter, position) : QString(), parent);
}

QString TransportsStartParameters(const TransportsStart& start, int transportNr)
{
    // Kurzname "ab", passwort "x", number 12 and ini "a.ini" give " /U=ab /P=x /AUFTRNR=12
    // /K=\"a\"", with two blanks before /K.
    QString parameters = QLatin1String(" /U=") + start.kurzname + QLatin1String(" /P=") + start.passwort;
    if (transportNr > 0)
        parameters += QLatin1String(" /AUFTRNR=") + QString::number(transportNr) + QLatin1Char(' ');
    return parameters + QLatin1String(" /K=\"") + IniWithoutExtension(start.iniFile) + QLatin1Char('"');
}

QStringList TransportsStartArguments(const TransportsStart& start, int transportNr)
{
    // The same input gives {"/U=ab", "/P=x", "/AUFTRNR=12", "/K=a"}; each value stays a single
    // argument.
    QStringList arguments{QLatin1String("/U=") + start.kurzname, QLatin1String("/P=") + start.passwort};
    if (transportNr > 0)
        arguments << QLatin1String("/AUFTRNR=") + QString::number(transportNr);
    return arguments << QLatin1String("/K=") + IniWithoutExtension(start.iniFile);
}

SuiteHandOver* ShowTransportOrder(int transportNr, const TransportsStart& start, QObject* parent)
{
    // Because a mutex name is given, a main window that is not found is looked for again by exact
    // title while another process holds the mutex.
    auto* handOver =
        new SuiteHandOver({QStringLiteral("VELMAR TRANSPORTE"), QStringLiteral("ButtonFremdAnwendung"),
                           QStringLiteral("FrmTransAuftr"), QStringLiteral("Transport-Aufträge"),
                           QStringLiteral("VelmarTransporte.EXE")},
                          transportNr > 0 ? QString::number(transportNr) : QString(), parent);
    QObject::connect(
        handOver, &SuiteHandOver::finished, handOver, [start, transportNr](SuiteHandOver::Result result) {
            if (result == SuiteHandOver::Result::NotRunning)
                StartTransportsModule(start, transportNr);
            else if (result == SuiteHandOver::Result::NoAnswer)
                // Started again it would be a second copy.
                MsgBox(Text::tr("VELMAR-Transporte läuft, antwortet aber nicht."), {}, MsgKind::Warning);
        });
    return handOver;
}
