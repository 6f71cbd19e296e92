#include "core/suite/SuiteModules.h"

#include "core/app/EnsureFolder.h"
#include "core/data/MsgBox.h"
#include "core/suite/FileExistsInFolder.h"
#include "core/suite/RunningInstance.h"
#include "core/suite/SuitePeers.h"

#include <QProcess>

namespace {

const QString kMainClass = QStringLiteral("TFrmMain");

struct ModuleWindows
{
    QString mainTitle;
    QString requestButton;
    QString secondClass;
    QString secondTitle;
};

std::optional<SuitePeer> FindWindow(const std::vector<SuitePeer>& peers, const QString& windowClass,
                                    const QString& title)
{
    std::optional<SuitePeer> peer = FindPeerWindow(peers, windowClass, title);
    return peer ? peer : FindWindowByTitle(peers, title);
}

// False when the module's main window is not found.
bool HandOver(const ModuleWindows& module, const QString& request)
{
    const std::optional<SuitePeer> peer = FindWindow(ListSuitePeers(), kMainClass, module.mainTitle);
    if (!peer)
        return false;
    // The request button is a child of the main window only.
    if (!request.isEmpty() && peer->found == 0 && peer->endpoint == module.requestButton)
        SendRequestClick(peer->endpoint, request);
    BringPeerWindowToFront(peer->endpoint, peer->foundWindow());
    // Looked up afresh: the request may just have opened it.
    if (const std::optional<SuitePeer> second =
            FindWindow(ListSuitePeers(), module.secondClass, module.secondTitle))
        BringPeerWindowToFront(second->endpoint, second->foundWindow());
    return true;
}

QString IniWithoutExtension(const QString& iniFile)
{
    QString path = iniFile;
    const qsizetype at = path.indexOf(QLatin1String(".INI"), 0, Qt::CaseInsensitive);
    if (at >= 0)
        path.remove(at, 4);
    return path;
}

} // namespace

QString OrderRequestText(int orderNr, int chapter, int position)
{
    if (chapter > 0)
        return QStringLiteral("%1/%2.%3").arg(orderNr).arg(chapter).arg(position);
    return QString::number(orderNr);
}

void OpenOrderInOrderModule(int orderNr, int chapter, int position)
{
    HandOver({QStringLiteral("VELMAR ["), QStringLiteral("ButtonFremdAnwendungAuftrag"),
              QStringLiteral("FrmAuftrag"), QStringLiteral("Auftragsverwaltung")},
             orderNr > 0 ? OrderRequestText(orderNr, chapter, position) : QString());
}

QString TransportsStartParameters(const TransportsStart& start, int transportNr)
{
    QString parameters = QLatin1String(" /U=") + start.kurzname + QLatin1String(" /P=") + start.passwort;
    if (transportNr > 0)
        parameters += QLatin1String(" /AUFTRNR=") + QString::number(transportNr) + QLatin1Char(' ');
    return parameters + QLatin1String(" /K=\"") + IniWithoutExtension(start.iniFile) + QLatin1Char('"');
}

QStringList TransportsStartArguments(const TransportsStart& start, int transportNr)
{
    QStringList arguments{QLatin1String("/U=") + start.kurzname, QLatin1String("/P=") + start.passwort};
    if (transportNr > 0)
        arguments << QLatin1String("/AUFTRNR=") + QString::number(transportNr);
    return arguments << QLatin1String("/K=") + IniWithoutExtension(start.iniFile);
}

void ShowTransportOrder(int transportNr, const TransportsStart& start)
{
    const ModuleWindows transports{QStringLiteral("VELMAR TRANSPORTE"),
                                   QStringLiteral("ButtonFremdAnwendung"), QStringLiteral("FrmTransAuftr"),
                                   QStringLiteral("Transport-Aufträge")};
    if (HandOver(transports, transportNr > 0 ? QString::number(transportNr) : QString()))
        return;
    if (ActivateRunningInstance(QStringLiteral("VelmarTransporte.EXE"), kMainClass, transports.mainTitle))
        return;
    if (!FileExistsInFolder(start.programName, start.programFolder, true)) {
        MsgBox(QStringLiteral("VELMAR-Transporte nicht gefunden!"), {}, MsgKind::Error);
        return;
    }
    // An argument list, not a command line: no value can add a parameter or reach a shell.
    const QString program = InFolder(start.programFolder, start.programName.trimmed());
    if (!QProcess::startDetached(program, TransportsStartArguments(start, transportNr), start.workingFolder))
        MsgBox(QStringLiteral("Fehler: \"[S]\"!"), {program}, MsgKind::Error);
}
