// "Fehlmengen": every article that runs short in the window's period, branch and display options; the
// article taken from the list is shown as "Suchen" shows one.
#include "core/app/UserFeedback.h"
#include "core/data/MsgBox.h"
#include "core/data/SilentAbort.h"
#include "core/dispo/PeriodRules.h"
#include "core/dispo/ShortageScan.h"
#include "ui/app/TFrmMain.h"
#include "ui/dispo/ArticleBar.h"
#include "ui/dispo/DateBar.h"
#include "ui/dispo/PageButtons.h"
#include "ui/shortages/ShortagesDialog.h"

#include <QComboBox>

void TFrmMain::showShortages()
{
    if (!m_session.bDatabaseConnected)
        return;
    // The period a refresh would show: the period choice applies as it does there.
    CheckDispoPeriod();
    const Period period = readPeriod();
    const QString tooLong = PeriodTooLongMessage(period.from, period.to);
    if (!tooLong.isEmpty()) {
        MsgBox(tooLong, {}, MsgKind::Error);
        throw SilentAbort();
    }
    const QString branch = m_dateBar->branchCombo()->currentText();
    ShortageScanRequest request;
    request.context = movementContext(branch);
    request.today = m_environment.today;
    std::vector<ArticleShortage> articles;
    {
        BusyCursor busy;
        if (ShortArticles(ADOConnection1, request, articles) != ScanOutcome::Done)
            return;
    }
    const QString where = branch.isEmpty() ? QString() : QStringLiteral(", Filiale ") + branch;
    const QString span = QStringLiteral("vom %1 bis %2%3")
                             .arg(period.from.toString(QStringLiteral("dd.MM.yyyy")),
                                  period.to.toString(QStringLiteral("dd.MM.yyyy")), where);
    if (articles.empty()) {
        MsgBox(QStringLiteral("Im Zeitraum [S] wird kein Artikel knapp."), {span}, MsgKind::Information);
        return;
    }
    ShortagesDialog dialog(
        articles, QStringLiteral("%1 Artikel werden im Zeitraum %2 knapp:").arg(articles.size()).arg(span),
        this);
    if (dialog.exec() != QDialog::Accepted || dialog.chosenArticle().isEmpty())
        return;
    m_articleBar->setArticleNumber(dialog.chosenArticle());
    ShowArticleFigures(dialog.chosenArticle());
    RunDispo(branch);
    m_pageButtons->press(ArticlePage::Dispo);
}
