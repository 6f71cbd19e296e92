// "Fehlmengen": every article that runs short in the window's period, branch and display options; the
// article taken from the list is shown as "Suchen" shows one. The scan runs in the background, so the
// window goes on meanwhile; the status bar shows its progress and stops it with "Abbrechen".
#include "core/app/UserFeedback.h"
#include "core/data/MsgBox.h"
#include "core/data/SilentAbort.h"
#include "core/dispo/BackgroundShortageScan.h"
#include "core/dispo/PeriodRules.h"
#include "ui/app/MainStatusBar.h"
#include "ui/app/TFrmMain.h"
#include "ui/dispo/ArticleBar.h"
#include "ui/dispo/DateBar.h"
#include "ui/dispo/PageButtons.h"
#include "ui/shortages/ShortagesDialog.h"

#include <QComboBox>

namespace {

const QString kScanName = QStringLiteral("ShortageScan");

QString SpanText(const Period& period, const QString& branch)
{
    const QString where = branch.isEmpty() ? QString() : QStringLiteral(", Filiale ") + branch;
    return QStringLiteral("vom %1 bis %2%3")
        .arg(period.from.toString(QStringLiteral("dd.MM.yyyy")),
             period.to.toString(QStringLiteral("dd.MM.yyyy")), where);
}

// The list of the short articles; the one taken, or nothing.
QString ChooseShortArticle(const std::vector<ArticleShortage>& articles, const QString& span, QWidget* parent)
{
    if (articles.empty()) {
        MsgBox(QStringLiteral("Im Zeitraum [S] wird kein Artikel knapp."), {span}, MsgKind::Information);
        return {};
    }
    ShortagesDialog dialog(
        articles, QStringLiteral("%1 Artikel werden im Zeitraum %2 knapp:").arg(articles.size()).arg(span),
        parent);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.chosenArticle();
}

} // namespace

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

    auto* scan = findChild<BackgroundShortageScan*>(kScanName, Qt::FindDirectChildrenOnly);
    if (!scan) {
        scan = new BackgroundShortageScan(&ADOConnection1, this);
        scan->setObjectName(kScanName);
        connect(scan, &BackgroundShortageScan::progress, m_statusBar,
                [this](int percent, const QString& text) {
                    m_statusBar->setProgress(percent);
                    m_statusBar->showMessage(text);
                });
        connect(m_statusBar, &MainStatusBar::cancelRequested, scan, &BackgroundShortageScan::cancel);
    }
    // A scan still running is superseded: the list that comes is the one asked for last.
    disconnect(scan, &BackgroundShortageScan::finished, this, nullptr);
    connect(scan, &BackgroundShortageScan::finished, this,
            [this, scan, span = SpanText(period, branch), branch](ScanOutcome outcome) {
                m_statusBar->setCancellable(false);
                m_dateBar->locationCombo()->setEnabled(true);
                runAction([&] {
                    for (const ScanMessage& message : scan->messages())
                        Feedback().showMessage(message.kind, message.text, mbOK);
                    if (outcome == ScanOutcome::Cancelled)
                        m_statusBar->showMessage(
                            QStringLiteral("Die Suche nach Fehlmengen wurde abgebrochen."));
                    if (outcome != ScanOutcome::Done)
                        return;
                    const QString article = ChooseShortArticle(scan->shortArticles(), span, this);
                    if (article.isEmpty())
                        return;
                    m_articleBar->setArticleNumber(article);
                    ShowArticleFigures(article);
                    RunDispo(branch);
                    m_pageButtons->press(ArticlePage::Dispo);
                });
            });
    m_statusBar->setCancellable(true);
    // Another location would change the database under the running scan.
    m_dateBar->locationCombo()->setEnabled(false);
    scan->start(std::move(request));
}
