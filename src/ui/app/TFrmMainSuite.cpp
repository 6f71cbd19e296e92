// Among the suite's modules: requests from other modules through the hidden request button, the update
// check against the suite's update folder and the help menu's addresses.
#include "core/app/DeferredMessages.h"
#include "core/app/HelpLinks.h"
#include "core/app/IniFile.h"
#include "core/app/UpdateCheck.h"
#include "core/commands/ControlCharacters.h"
#include "core/data/MsgBox.h"
#include "core/data/ShortDate.h"
#include "core/data/SilentAbort.h"
#include "core/data/ValueHelpers.h"
#include "core/dispo/PeriodRules.h"
#include "core/suite/RequestEndpoint.h"
#include "core/suite/SuiteModules.h"
#include "ui/app/ArticlePageArea.h"
#include "ui/app/MainMenu.h"
#include "ui/app/MainStatusBar.h"
#include "ui/app/TFrmMain.h"
#include "ui/dispo/ArticleBar.h"
#include "ui/dispo/DateBar.h"
#include "ui/dispo/DispoGrid.h"
#include "ui/dispo/PageButtons.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSystemTrayIcon>
#include <QTimer>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(TFrmMain)
};

const QString kRestingCaption = QStringLiteral("ButtonFremdAnwendungDispo");
const QString kTestRequest = QStringLiteral("03020011250|30.10.2015|10.11.2015");
QString BusyRefusal()
{
    return Text::tr("VELMAR-Dispo wartet gerade auf eine Eingabe; die Anfrage wurde nicht ausgeführt.");
}

// The date of a request field; an invalid one is shown as the error it is and ends the request.
QDate RequestDate(const QString& text, QString& refusal)
{
    const QDate date = DateFromShortText(text.trimmed());
    if (!date.isValid()) {
        const QString message = Text::tr("'[S]' ist kein gültiges Datum.");
        refusal = FormatMsgText(message, {text});
        MsgBox(message, {text}, MsgKind::Error);
        throw SilentAbort();
    }
    return date;
}

} // namespace

void TFrmMain::connectSuiteCommands(const MainMenuActions& menu)
{
    connect(ButtonFremdAnwendungDispo, &QPushButton::clicked, this,
            [this] { runAction([this] { ButtonFremdAnwendungDispoClick(); }); });
    connect(menu.test, &QAction::triggered, this, [this] {
        ButtonFremdAnwendungDispo->setText(kTestRequest);
        ButtonFremdAnwendungDispo->click();
    });
    const auto open = [this](QAction* action, const std::function<QUrl(const HelpLinks&)>& address) {
        connect(action, &QAction::triggered, this, [this, address] {
            openHelpAddress(address(ReadHelpLinks(m_session.commandLine.strIniFile)));
        });
    };
    open(menu.menHilfeHTML, [](const HelpLinks& links) { return TalmeraWikiUrl(links); });
    open(menu.menHelpTalmeraWiki, [](const HelpLinks& links) { return TalmeraWikiUrl(links); });
    open(menu.menHelpTALMERAInternet, HomepageUrl);
    open(menu.menHelpEMail, SupportMailUrl);
    connect(menu.shortages, &QAction::triggered, this, [this] { runAction([this] { showShortages(); }); });
    connect(menu.freeArticles, &QAction::triggered, this,
            [this] { runAction([this] { showFreeArticles(); }); });
    connect(menu.orderCheck, &QAction::triggered, this, [this] { runAction([this] { checkOrder(); }); });
    connect(menu.linesCheck, &QAction::triggered, this, [this] { runAction([this] { checkLines(); }); });
    createTrayIcon();
}

// The suite's modules can live in the desktop's notification area; this one stays a plain window, so its
// icon is made but never shown (the option that would show it is always off and hidden).
void TFrmMain::createTrayIcon()
{
    TrayIcon1 = new QSystemTrayIcon(windowIcon(), this);
    TrayIcon1->setObjectName(QStringLiteral("TrayIcon1"));
    TrayIcon1->setToolTip(QStringLiteral("VELMAR-Dispo"));
    auto* menu = new QMenu(this);
    menu->addAction(Text::tr("Öffnen"), this, [this] {
        showNormal();
        activateWindow();
    });
    menu->addAction(Text::tr("Beenden"), this, &QWidget::close);
    TrayIcon1->setContextMenu(menu);
}

void TFrmMain::openHelpAddress(const QUrl& address)
{
    if (!address.isValid() || !QDesktopServices::openUrl(address))
        MsgBox(Text::tr("Die Adresse \"[S]\" konnte nicht geöffnet werden. Sie steht im Abschnitt "
                        "[Hilfe] der Datei [S]."),
               {address.toString(), m_session.commandLine.strIniFile}, MsgKind::Warning);
}

// A request is "article|from|to" in the button's caption; the period is widened by three days on each
// side, so the days asked for are not at the grid's edges.
void TFrmMain::ButtonFremdAnwendungDispoClick()
{
    QString request = ButtonFremdAnwendungDispo->text();
    if (request == kRestingCaption)
        return;
    // Refused as the command line refuses such values: no article number or date holds one.
    if (ControlText::HasControl(request)) {
        ButtonFremdAnwendungDispo->setText(kRestingCaption);
        m_requestRefusal =
            Text::tr("Die Anfrage enthält ein Steuerzeichen: \"%1\".").arg(ControlText::Shown(request));
        Feedback().showMessage(MsgKind::Error, m_requestRefusal, mbOK);
        return;
    }
    const QString artNr = NextToken(request, QLatin1Char('|')).trimmed();
    const QString from = NextToken(request, QLatin1Char('|'));
    const QString to = NextToken(request, QLatin1Char('|'));
    ButtonFremdAnwendungDispo->setText(kRestingCaption);
    if (artNr.isEmpty())
        return;
    const QDate start = RequestDate(from, m_requestRefusal).addDays(-3);
    m_dateBar->setDateFrom(start);
    const QDate end = RequestDate(to, m_requestRefusal).addDays(3);
    // Judged here: the period check of a refresh judges the command line's period.
    const QString tooLong = PeriodTooLongMessage(start, end);
    if (!tooLong.isEmpty()) {
        m_requestRefusal = tooLong;
        MsgBox(tooLong, {}, MsgKind::Error);
        return;
    }
    m_dateBar->setDateTo(end);
    // The days asked for, with the three around them, are written bold.
    m_markedFrom = start;
    m_markedTo = end;
    m_articleBar->setArticleNumber(artNr);
    ShowArticleFigures(artNr);
    LayoutDispoGrid();
    m_keepHandedOverPeriod = true;
    RunDispo(m_dateBar->branchCombo()->currentText());
    m_pageButtons->press(ArticlePage::Dispo);
    m_pages->showPage(ArticlePage::Dispo);
}

// The sender learns whether its article is shown now; empty when it is (or nothing was asked), else the
// reason in one line.
QString TFrmMain::answerRequest(const QString& text)
{
    // A box (of an earlier request, or any dialog) runs an event loop of its own: a request handled in it
    // could open its box inside that one, and a flood of requests would nest without end.
    if (m_handlingRequest || QApplication::activeModalWidget())
        return BusyRefusal();
    const QScopedValueRollback handling(m_handlingRequest, true);
    // The sender hears the answer first; the boxes the request showed follow once it has it.
    DeferredMessages held;
    QString answer;
    {
        const ThreadFeedbackScope holding(&held);
        answer = handleRequest(text);
    }
    if (std::vector<DeferredMessages::Message> messages = held.take(); !messages.empty()) {
        QTimer::singleShot(0, this, [this, messages = std::move(messages)] {
            // While they are open the window waits for its user, as with any box of a request.
            const QScopedValueRollback showing(m_handlingRequest, true);
            ShowMessages(messages);
        });
    }
    return answer;
}

QString TFrmMain::handleRequest(const QString& text)
{
    m_requestRefusal.clear();
    const quint64 builtBefore = m_builtTables;
    ButtonFremdAnwendungDispo->setText(text);
    ButtonFremdAnwendungDispo->click();
    if (!m_requestRefusal.isEmpty())
        return m_requestRefusal;
    QString rest = text;
    const QString artNr = NextToken(rest, QLatin1Char('|')).trimmed();
    if (artNr.isEmpty() || text == kRestingCaption)
        return QString();
    if (m_builtTables != builtBefore && !m_FDispo.empty() &&
        m_computedArticle.compare(artNr, Qt::CaseInsensitive) == 0)
        return QString();
    if (!m_articleRefusal.isEmpty())
        return m_articleRefusal;
    return Text::tr("Der Artikel \"%1\" konnte nicht angezeigt werden.").arg(artNr);
}

// Other modules of this desktop user find the request button as a local endpoint named by its caption.
// A second instance of the user finds it taken and goes on without one: requests reach the first.
void TFrmMain::startRequestEndpoint()
{
    m_requestEndpoint = new RequestEndpoint(
        kRestingCaption, [this] { return announcedWindows(); }, this);
    m_requestEndpoint->setClickHandler([this](const QString& text) { return answerRequest(text); });
    connect(m_requestEndpoint, &RequestEndpoint::frontRequested, this,
            [this](const SuiteWindow& window) { bringToFront(window); });
    // A second window of the user leaves the requests to the first; any other failure is said.
    if (!m_requestEndpoint->listen() && !m_requestEndpoint->servedElsewhere()) {
        QString refusal;
        SuiteEndpointFolder(&refusal);
        m_statusBar->showMessage(
            Text::tr("Anfragen anderer Module können nicht angenommen werden: %1")
                .arg(refusal.isEmpty() ? Text::tr("der Ordner für ihre Verbindungen ist nicht sicher oder "
                                                  "kann nicht angelegt werden.")
                                       : refusal));
    }
}

std::vector<SuiteWindow> TFrmMain::announcedWindows() const
{
    std::vector<SuiteWindow> windows{{QStringLiteral("TFrmMain"), windowTitle()}};
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget != this && widget->isVisible() && !widget->windowTitle().isEmpty())
            windows.push_back(
                {QString::fromLatin1(widget->metaObject()->className()), widget->windowTitle()});
    }
    return windows;
}

void TFrmMain::bringToFront(const SuiteWindow& window)
{
    QWidget* target = this;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->windowTitle() == window.title &&
            QString::fromLatin1(widget->metaObject()->className()) == window.windowClass)
            target = widget;
    }
    if (target->isMinimized())
        target->showNormal();
    target->raise();
    target->activateWindow();
}

void TFrmMain::OpenOrderInOrderModule(int auftrNr, int posNr, int untPosNr)
{
    // Never waits for the module: a busy one gets the order once it answers.
    ::OpenOrderInOrderModule(auftrNr, posNr, untPosNr, this);
}

void TFrmMain::ShowTransportOrder(int zuTranspAuftrNr)
{
    TransportsStart start;
    start.programFolder = m_environment.programFolder;
    // The suite's Windows name, unless the installation names the Linux program.
    start.programName =
        IniFile(m_session.commandLine.strIniFile)
            .readString(QStringLiteral("Options"), QStringLiteral("TransporteProgramm"), start.programName)
            .trimmed();
    start.workingFolder = m_session.ini.strUpdatePath;
    start.kurzname = m_session.strKurzname;
    start.passwort = m_session.user.strPasswort;
    start.iniFile = m_session.commandLine.strIniFile;
    ::ShowTransportOrder(zuTranspAuftrNr, start, this);
}

void TFrmMain::CheckForUpdate()
{
    // The running program's own file name in both folders: the suite's Windows name would never be
    // found beside a Linux build and would offer every copy as newer.
    UpdateCheckInput input;
    input.updateFolder = m_session.ini.strUpdatePath;
    input.programFolder = m_environment.programFolder;
    input.programFile = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    input.mainIniFile = m_session.commandLine.strIniFile;
    if (!::CheckForUpdate(input))
        return;
    // The updater replaces the program file once this process is gone.
    m_startupEnded = true;
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}
