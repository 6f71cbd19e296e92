// "Fehlmengen" and "Freie Artikel": every article that runs short, or that has enough pieces free on every
// day, in the window's period, branch and display options; the article taken from the list is shown as
// "Suchen" shows one. The scan runs in the background, so the window goes on meanwhile; the status bar
// shows its progress and stops it with "Abbrechen".
#include "core/app/UserFeedback.h"
#include "core/data/MsgBox.h"
#include "core/data/ShortDate.h"
#include "core/data/SilentAbort.h"
#include "core/dispo/BackgroundShortageScan.h"
#include "core/dispo/PeriodRules.h"
#include "core/dispo/PieceSources.h"
#include "ui/app/MainStatusBar.h"
#include "ui/app/TFrmMain.h"
#include "ui/dispo/ArticleBar.h"
#include "ui/dispo/DateBar.h"
#include "ui/dispo/PageButtons.h"
#include "ui/ordercheck/SourcesPanel.h"
#include "ui/shortages/ArticleListDialog.h"
#include "ui/shortages/FreeArticlesChoice.h"

#include <QComboBox>
#include <QCoreApplication>
#include <algorithm>
#include <optional>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(TFrmMain)
};

const QString kScanName = QStringLiteral("ShortageScan");
constexpr int kScanMinBatches = 20;

QString SpanText(const Period& period, const QString& branch)
{
    const QString from = ShortDateText(period.from);
    const QString to = ShortDateText(period.to);
    return branch.isEmpty() ? Text::tr("vom %1 bis %2").arg(from, to)
                            : Text::tr("vom %1 bis %2, Filiale %3").arg(from, to, branch);
}

QString AtLeastPieces(int minimum)
{
    return Text::tr("mit mindestens %n Stück", nullptr, minimum);
}

// The list of the short articles; the one taken, or nothing.
using SourcesOf = std::function<std::optional<PieceSources>(const ArticleShortage&)>;

QString ChooseShortArticle(const std::vector<ArticleShortage>& articles, const QString& span,
                           const SourcesOf& sourcesOf, QWidget* parent)
{
    if (articles.empty()) {
        MsgBox(Text::tr("Im Zeitraum [S] wird kein Artikel knapp."), {span}, MsgKind::Information);
        return {};
    }
    ArticleListDialog dialog(
        ShortagesLook(),
        Text::tr("Im Zeitraum %1 knapp: %n Artikel", nullptr, static_cast<int>(articles.size())).arg(span),
        ShortagesModel(articles), kShortagesSortColumn, parent);
    // The sources of the selected article on its first short day.
    dialog.showBeside([&articles, sourcesOf](const QString& artNr, SourcesPanel& panel) {
        const auto it = std::find_if(articles.begin(), articles.end(),
                                     [&](const ArticleShortage& a) { return a.artNr == artNr; });
        if (it == articles.end() || !it->isShort()) {
            panel.showNote(QString());
            return;
        }
        if (const std::optional<PieceSources> sources = sourcesOf(*it))
            panel.showSources(it->firstShortMissing, *sources);
        else
            panel.showNote(Text::tr("Bezugsquellen wurden nicht ermittelt."));
    });
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.chosenArticle();
}

// The list of the free articles; the one taken, or nothing.
QString ChooseFreeArticle(const std::vector<FreeArticle>& articles, const QString& span, int minimum,
                          const QStringList& group, QWidget* parent)
{
    if (articles.empty()) {
        MsgBox(Text::tr("Im Zeitraum [S] ist kein Artikel an jedem Tag [S] frei."),
               {span, AtLeastPieces(minimum)}, MsgKind::Information);
        return {};
    }
    // The title says which articles were looked at, as the choice named them.
    ArticleListLook look = FreeArticlesLook();
    look.title = Text::tr("%1 – %2").arg(look.title, group.isEmpty() ? Text::tr("Alle Artikel")
                                                                     : group.join(QStringLiteral(" / ")));
    ArticleListDialog dialog(look,
                             Text::tr("Im Zeitraum %1 an jedem Tag %2 frei: %n Artikel", nullptr,
                                      static_cast<int>(articles.size()))
                                 .arg(span, AtLeastPieces(minimum)),
                             FreeArticlesModel(articles), kFreeArticlesSortColumn, parent);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.chosenArticle();
}

} // namespace

void TFrmMain::updateCancellable()
{
    const auto* scan = findChild<BackgroundShortageScan*>(kScanName, Qt::FindDirectChildrenOnly);
    m_statusBar->setCancellable((scan && scan->isRunning()) || orderListLoading());
}

// The scan's request for the period a refresh would show (the period choice applies as it does there),
// without changing the date bar: the grid goes on showing its period until an article of the list is
// shown. A period too long is refused with its message.
ShortageScanRequest TFrmMain::scanRequest(Period& period, QString& branch)
{
    period = readPeriod();
    if (period.to < period.from) {
        if (!askPeriodExtension())
            throw SilentAbort();
        period = readPeriod();
    }
    if (period.from.daysTo(period.to) + 1 > 0)
        period.to = PeriodEndForChoice(period.from, period.to, periodChoice());
    const QString tooLong = PeriodTooLongMessage(period.from, period.to);
    if (!tooLong.isEmpty()) {
        MsgBox(tooLong, {}, MsgKind::Error);
        throw SilentAbort();
    }
    branch = m_dateBar->branchCombo()->currentText();
    ShortageScanRequest request;
    request.context = movementContext(branch);
    request.context.from = period.from;
    request.context.to = period.to;
    request.today = m_environment.today;
    // The count goes on while the movements are read, also for a short list with one busy article.
    request.minBatches = kScanMinBatches;
    return request;
}

void TFrmMain::showShortages()
{
    if (!m_session.bDatabaseConnected)
        return;
    Period period;
    QString branch;
    ShortageScanRequest request = scanRequest(period, branch);
    const SourcesOf sourcesOf = [this, context = request.context](const ArticleShortage& a) {
        const SourceAsk ask{a.artNr,         context.branch,  a.firstShortDay,
                            a.firstShortDay, a.firstShortDay, a.firstShortMissing};
        std::vector<PieceSources> found;
        BusyCursor busy;
        if (FindSources(ADOConnection1, context, m_environment.today, sourcesRequest(), {ask}, found) !=
                SourcesOutcome::Found ||
            found.empty())
            return std::optional<PieceSources>();
        return std::optional<PieceSources>(std::move(found.front()));
    };
    prepareScan(Text::tr("Die Suche nach Fehlmengen wurde abgebrochen."), period, branch,
                [this, span = SpanText(period, branch), sourcesOf](const BackgroundShortageScan& scan) {
                    return ChooseShortArticle(scan.shortArticles(), span, sourcesOf, this);
                })
        ->start(std::move(request));
}

void TFrmMain::showFreeArticles()
{
    if (!m_session.bDatabaseConnected)
        return;
    Period period;
    QString branch;
    ShortageScanRequest request = scanRequest(period, branch);
    const QString span = SpanText(period, branch);
    FreeArticlesChoice choice(groupTree(), span, this);
    choice.setGroup(m_freeArticlesGroup);
    choice.setMinimum(m_freeArticlesMinimum);
    if (choice.exec() != QDialog::Accepted)
        return;
    m_freeArticlesGroup = choice.group();
    m_freeArticlesMinimum = choice.minimum();
    request.group = m_freeArticlesGroup;
    prepareScan(Text::tr("Die Suche nach freien Artikeln wurde abgebrochen."), period, branch,
                [this, span, minimum = m_freeArticlesMinimum,
                 group = m_freeArticlesGroup](const BackgroundShortageScan& scan) {
                    return ChooseFreeArticle(scan.freeArticles(), span, minimum, group, this);
                })
        ->startFree(std::move(request), m_freeArticlesMinimum);
}

// One scan for both lists, its progress in the status bar. When it ends: its messages, then the list
// `choose` offers; the article taken is shown for the list's period, its days written bold. A scan still
// running is superseded, so the list that comes is the one asked for last.
BackgroundShortageScan*
TFrmMain::prepareScan(const QString& cancelledText, const Period& period, const QString& branch,
                      const std::function<QString(const BackgroundShortageScan&)>& choose)
{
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
    disconnect(scan, &BackgroundShortageScan::finished, this, nullptr);
    connect(scan, &BackgroundShortageScan::finished, this,
            [this, scan, cancelledText, period, branch, choose](ScanOutcome outcome) {
                updateCancellable();
                m_dateBar->locationCombo()->setEnabled(true);
                runAction([&] {
                    for (const ScanMessage& message : scan->messages())
                        Feedback().showMessage(message.kind, message.text, mbOK);
                    if (outcome == ScanOutcome::Cancelled)
                        m_statusBar->showMessage(cancelledText);
                    if (outcome != ScanOutcome::Done)
                        return;
                    const QString article = choose(*scan);
                    if (article.isEmpty())
                        return;
                    m_articleBar->setArticleNumber(article);
                    ShowArticleFigures(article);
                    m_dateBar->setDateFrom(period.from);
                    m_dateBar->setDateTo(period.to);
                    m_markedFrom = period.from;
                    m_markedTo = period.to;
                    m_keepHandedOverPeriod = true;
                    RunDispo(branch);
                    m_pageButtons->press(ArticlePage::Dispo);
                });
            });
    m_statusBar->setCancellable(true);
    // Another location would change the database under the running scan.
    m_dateBar->locationCombo()->setEnabled(false);
    return scan;
}
