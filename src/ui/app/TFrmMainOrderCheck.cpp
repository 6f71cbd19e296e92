// "Auftrag prüfen": whether every position of an order can be served, with the window's display options,
// so that the figures are those the article's grid shows. A position taken from the answer is shown as
// its article's grid for the position's period and branch.
#include "core/app/UserFeedback.h"
#include "core/commands/CheckLinesCommand.h"
#include "core/commands/CheckLinesInput.h"
#include "core/data/MsgBox.h"
#include "core/dispo/OrderCheck.h"
#include "ui/app/ArticlePageArea.h"
#include "ui/app/MainStatusBar.h"
#include "ui/app/TFrmMain.h"
#include "ui/dispo/ArticleBar.h"
#include "ui/dispo/DateBar.h"
#include "ui/dispo/OptionsPanel.h"
#include "ui/dispo/PageButtons.h"
#include "ui/lists/DayViewPage.h"
#include "ui/lists/OrdersPage.h"
#include "ui/ordercheck/LinesCheckDialog.h"
#include "ui/ordercheck/OrderCheckDialog.h"
#include "ui/ordercheck/OrderNumberDialog.h"

#include <QComboBox>
#include <QCoreApplication>

namespace {

// Gives tr() the TFrmMain translation context, so these texts share the main window's
// translations.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(TFrmMain)
};

} // namespace

// The order of the selected row of the list shown: the day view's or the order list's; 0 for none.
int TFrmMain::proposedOrder() const
{
    QWidget* shown = m_pages->currentWidget();
    // The day view is asked before the order list. A page holding neither proposes 0, which the
    // number dialog gets as its proposal.
    if (shown && shown->isAncestorOf(m_pages->dayView()))
        return m_pages->dayView()->selectedOrder();
    if (shown && shown->isAncestorOf(m_pages->orders()))
        return m_pages->orders()->selectedOrder();
    return 0;
}

// A positive proposal comes from a list's check request; otherwise the selected row of the page
// shown is proposed. A cancelled dialog or a number of 0 or less ends quietly, and the article
// grid changes only when the check dialog is accepted with a chosen position.
void TFrmMain::checkOrder(int proposed)
{
    if (!m_session.bDatabaseConnected)
        return;
    OrderNumberDialog ask(proposed > 0 ? proposed : proposedOrder(), this);
    if (ask.exec() != QDialog::Accepted || ask.orderNumber() <= 0)
        return;
    // A null answer means createOrderCheck has already said why, or that there is no connection,
    // so it is tested before exec.
    const std::unique_ptr<OrderCheckDialog> answer = createOrderCheck(ask.orderNumber());
    if (answer && answer->exec() == QDialog::Accepted && answer->chosenPosition())
        showCheckedPosition(*answer->chosenPosition());
}

// The session's rules and the options shown, with the other branches to look for sources in.
OrderCheckRequest TFrmMain::orderCheckRequest() const
{
    OrderCheckRequest request;
    request.today = m_environment.today;
    request.bMultiLager = m_session.bMultiLager;
    request.bDispoCheckOhneVergangene = m_session.bDispoCheckOhneVergangene;
    request.options = m_options->options();
    request.sRepaZeitVon = m_session.sRepaZeitVon;
    request.sRepaZeitBis = m_session.sRepaZeitBis;
    request.sources = sourcesRequest();
    return request;
}

std::unique_ptr<OrderCheckDialog> TFrmMain::createOrderCheck(int auftrNr)
{
    if (!m_session.bDatabaseConnected)
        return nullptr;
    // The request is built outside the braces so that the busy cursor covers only the database
    // work and is gone before any message box opens.
    const OrderCheckRequest request = orderCheckRequest();
    OrderCheckResult result;
    {
        BusyCursor busy;
        result = CheckOrder(ADOConnection1, auftrNr, request);
    }
    // Only a checked order yields a dialog. An unknown order and an empty kind selection are
    // explained here; for the other outcomes no message is shown here, and every path but Checked
    // returns null.
    switch (result.outcome) {
    case OrderCheckOutcome::Checked:
        return std::make_unique<OrderCheckDialog>(result, this);
    case OrderCheckOutcome::UnknownOrder:
        MsgBox(UnknownOrderMessage(result.auftrNr), {}, MsgKind::Information);
        break;
    case OrderCheckOutcome::NoKindSelected:
        MsgBox(Text::tr("In den Optionen ist keine Auftragsart gewählt (Angebote, Aufträge, interne, "
                        "aktive Aufträge oder Mietverkauf); der Auftrag wurde nicht geprüft."),
               {}, MsgKind::Information);
        break;
    case OrderCheckOutcome::StatementFailed:
    case OrderCheckOutcome::ServerGone:
        break; // the query layer said why
    }
    return nullptr;
}

void TFrmMain::checkLines()
{
    const std::unique_ptr<LinesCheckDialog> dialog = createLinesCheck();
    if (!dialog)
        return;
    // Whether a position was taken is read before the text is stored. The text is kept whether the
    // dialog was accepted or not, so the next lines dialog opens on it.
    const bool taken = dialog->exec() == QDialog::Accepted && dialog->chosenPosition();
    m_typedLines = dialog->text();
    if (taken)
        showCheckedPosition(*dialog->chosenPosition());
}

std::unique_ptr<LinesCheckDialog> TFrmMain::createLinesCheck()
{
    if (!m_session.bDatabaseConnected)
        return nullptr;
    // The dialog runs this for each check. A parse or resolve failure and an empty kind selection
    // fill the refusal text. Nullopt with an empty refusal means the query layer has already
    // reported the error.
    auto check = [this](const QString& text, QString& refusal) -> std::optional<OrderCheckResult> {
        // The lines are stored on every check, so the text survives even if the dialog is later
        // rejected.
        m_typedLines = text;
        std::vector<TypedLine> typed;
        // Parsing needs no database and runs before the busy cursor. kMostLinesCommandLine caps
        // how many lines are read.
        if (const std::optional<LinesRefusal> bad = ReadPastedLines(text, kMostLinesCommandLine, typed)) {
            refusal = bad->message;
            return std::nullopt;
        }
        std::vector<CheckLine> lines;
        OrderCheckResult result;
        {
            // The cursor spans both resolving and checking and ends before any refusal text is
            // chosen.
            BusyCursor busy;
            if (const std::optional<LinesRefusal> bad =
                    ResolveTypedLines(ADOConnection1, m_session, typed, lines)) {
                refusal = bad->message;
                return std::nullopt;
            }
            result = CheckLines(ADOConnection1, lines, orderCheckRequest());
        }
        switch (result.outcome) {
        case OrderCheckOutcome::Checked:
            return result;
        case OrderCheckOutcome::NoKindSelected:
            refusal = Text::tr("In den Optionen ist keine Auftragsart gewählt (Angebote, Aufträge, interne, "
                               "aktive Aufträge oder Mietverkauf); die Zeilen wurden nicht geprüft.");
            break;
        case OrderCheckOutcome::UnknownOrder:
        case OrderCheckOutcome::StatementFailed:
        case OrderCheckOutcome::ServerGone:
            break; // the query layer said why
        }
        return std::nullopt;
    };
    // The dialog opens on the lines last typed, which is empty before the first check.
    return std::make_unique<LinesCheckDialog>(m_typedLines, check, this);
}

// The other branches are those the branch selector offers: the user's branch rules.
SourcesRequest TFrmMain::sourcesRequest() const
{
    SourcesRequest request;
    request.leadDays = m_session.ini.transportLeadDays;
    // Lead days are always set, but branches are listed only with multiple branches. For example,
    // a selector offering A, B and C gives all three, including the one selected.
    if (m_session.bMultiLager) {
        const QComboBox* branches = m_dateBar->branchCombo();
        for (int i = 0; i < branches->count(); ++i)
            request.branches << branches->itemText(i);
    }
    return request;
}

// As a request from the suite shows an article: its period exactly, then the usual period choice again.
void TFrmMain::showCheckedPosition(const CheckedPosition& position)
{
    // Only a complete, ordered period is taken. The flag makes the next CheckDispoPeriod show
    // these dates once, sharing the grid's width, instead of applying the period choice.
    if (position.from.isValid() && position.to.isValid() && position.from <= position.to) {
        m_dateBar->setDateFrom(position.from);
        m_dateBar->setDateTo(position.to);
        m_keepHandedOverPeriod = true;
    }
    QComboBox* branches = m_dateBar->branchCombo();
    // The comparison is case-insensitive, and so is findText with MatchFixedString. A branch that
    // is not offered leaves the current one and says so in the status bar.
    if (m_session.bMultiLager && !position.branch.isEmpty() &&
        branches->currentText().compare(position.branch, Qt::CaseInsensitive) != 0) {
        const int index = branches->findText(position.branch, Qt::MatchFixedString);
        if (index >= 0)
            branches->setCurrentIndex(index);
        else
            m_statusBar->showMessage(Text::tr("Die Filiale %1 der Position steht nicht zur Wahl; die Dispo "
                                              "zeigt die Filiale %2.")
                                         .arg(position.branch, branches->currentText()));
    }
    m_articleBar->setArticleNumber(position.artNr);
    // If RunDispo throws SilentAbort, the page button and page switch below are skipped, and the
    // abort travels on to the caller.
    ShowArticleFigures(position.artNr);
    LayoutDispoGrid();
    RunDispo(branches->currentText());
    m_pageButtons->press(ArticlePage::Dispo);
    m_pages->showPage(ArticlePage::Dispo);
}
