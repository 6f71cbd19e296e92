/*
 * Checks the sources panel of the shortage list against day tables the test builds on its own. It
 * opens the list for the home branch, selects up to six articles and reads the panel's title, its
 * rows and the rest text. It then opens a separate connection, takes the options from CheckOrder,
 * and builds each branch's table with BuildDispo over leadDays on either side of the first short
 * day. The home table for that single day supplies the missing quantity, from which the title and
 * the quantity left to hire from outside are derived.
 */
#include "core/dispo/BackgroundShortageScan.h"
#include "core/dispo/BuildDispo.h"
#include "core/dispo/OrderCheck.h"
#include "core/dispo/TDM.h"
#include "core/lists/TimelineQuantity.h"
#include "support/DemoWindow.h"
#include "support/OnDialog.h"
#include "support/SqliteSuite.h"
#include "ui/dispo/DateEdit.h"
#include "ui/shortages/ArticleListDialog.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Parses German number formats, so "1.234,5" becomes 1234.5; text that cannot be parsed gives 0.
double Number(const QString& text)
{
    return QLocale(QLocale::German).toDouble(text);
}

// One panel row as parsed: branch, lowest free figure and its day, pieces offered, and suggestion.
struct ShownRow
{
    QString branch;
    double lowestFree = 0;
    QDate lowestDay;
    double pieces = 0;
    double suggested = 0;
};

// Article number and first short day come from the UserRole of columns 0 and 2; title and rest are
// the label texts.
struct ShownArticle
{
    QString artNr;
    QDate firstShortDay;
    QString title;
    std::vector<ShownRow> rows;
    QString rest;
};

using ShortageSourcesTest = DemoWindowTest;

// For each article of the shortage list, the panel below it shows the other branches with the lowest
// figure of their own day tables around the article's first short day, a suggestion and the rest to hire
// covering what the article's own table misses on that day.
TEST_F(ShortageSourcesTest, TheSelectedArticleShowsTheOtherBranchesOwnDayTablesOnItsFirstShortDay)
{
    const Session& session = m_window->session();
    // The panel lists other branches, so the installation must run with several branches.
    ASSERT_TRUE(session.bMultiLager);
    // Four months from six weeks ago, in the home branch.
    m_window->findChild<DateEdit*>(QStringLiteral("ddateDispoDatumVon"))->setDate(Today().addDays(-40));
    m_window->findChild<QComboBox*>(QStringLiteral("cbBereich"))->setCurrentIndex(6);
    const QString home = m_window->findChild<QComboBox*>(QStringLiteral("cboFiliale"))->currentText();
    ASSERT_FALSE(home.isEmpty());
    ASSERT_NE(home, QStringLiteral("*"));

    std::vector<ShownArticle> shown;
    bool listed = false;
    const OnDialog<ArticleListDialog> onList([&](ArticleListDialog* dialog) {
        auto* table = dialog->findChild<QTableView*>(QStringLiteral("grdFehlmengen"));
        const QAbstractItemModel* model = table->model();
        const QAbstractItemModel* panel =
            dialog->findChild<QTableView*>(QStringLiteral("grdQuellen"))->model();
        // At most six articles are read; each setCurrentIndex must refresh the panel and its
        // labels before they are read in the next statements.
        for (int row = 0; row < std::min(model->rowCount(), 6); ++row) {
            table->setCurrentIndex(model->index(row, 0));
            ShownArticle a{model->index(row, 0).data(Qt::UserRole).toString(),
                           model->index(row, 2).data(Qt::UserRole).toDate(),
                           dialog->findChild<QLabel*>(QStringLiteral("labQuellen"))->text(),
                           {},
                           dialog->findChild<QLabel*>(QStringLiteral("labQuellenRest"))->text()};
            for (int r = 0; r < panel->rowCount(); ++r) {
                a.rows.push_back(
                    {panel->index(r, 0).data().toString(), Number(panel->index(r, 1).data().toString()),
                     QDate::fromString(panel->index(r, 2).data().toString(), QStringLiteral("dd.MM.yyyy")),
                     Number(panel->index(r, 3).data().toString()),
                     Number(panel->index(r, 4).data().toString())});
            }
            shown.push_back(std::move(a));
        }
        listed = true;
        dialog->reject();
    });
    m_window->findChild<QAction*>(QStringLiteral("menFehlmengen"))->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(listed && m_window->findChild<BackgroundShortageScan*>()->isIdle(), 60000);
    ASSERT_FALSE(shown.empty());

    DatabaseConnection connection(QStringLiteral("shortageSources"));
    ASSERT_TRUE(OpenSuiteFile(connection, s_dir->path(QStringLiteral("demo.sqlite"))));
    // The installation's options, as the order check reads them for a front end without choices.
    OrderCheckRequest plain;
    plain.today = Today();
    const DispoOptions options = CheckOrder(connection, 10173, plain).options;
    MovementContext setup;
    setup.bMultiLager = session.bMultiLager;
    setup.bDispoCheckOhneVergangene = session.bDispoCheckOhneVergangene;
    setup.sRepaZeitVon = session.sRepaZeitVon;
    setup.sRepaZeitBis = session.sRepaZeitBis;
    setup.options = options;
    setup.mietVerkauf = options.isOn(DispoOption::MietVerkauf);
    const std::unique_ptr<DispoEngine> engine = MakeProductionEngine();
    // Each call copies setup, so one article's or branch's fields never carry over; from equal to
    // to yields one day.
    const auto ownTable = [&](const QString& artNr, const QString& branch, const QDate& from,
                              const QDate& to) {
        MovementContext c = setup;
        c.artNr = artNr;
        c.branch = branch;
        c.from = from;
        c.to = to;
        TDM dm(&connection);
        return BuildDispo(dm, *engine, c, Today()).FDispo;
    };
    const SourcesRequest request = m_window->sourcesRequest();
    int branchRows = 0, giving = 0;
    for (const ShownArticle& a : shown) {
        SCOPED_TRACE(a.artNr.toStdString());
        const std::vector<TATDispo> homeDay = ownTable(a.artNr, home, a.firstShortDay, a.firstShortDay);
        ASSERT_EQ(homeDay.size(), 1u);
        // The home Dispo is negative on a short day; a Dispo of -3 means 3 pieces are missing.
        const double missing = -homeDay.front().Dispo;
        ASSERT_GT(missing, 0);
        // With leadDays 2 and first short day d, the other branches are read from d-2 through d+2.
        const QDate from = a.firstShortDay.addDays(-request.leadDays);
        const QDate to = a.firstShortDay.addDays(request.leadDays);
        EXPECT_EQ(a.title, QStringLiteral(
                               "Woher die %1 fehlenden Stück kommen können (andere Filialen vom %2 bis %3):")
                               .arg(FormatQuantity(missing), from.toString(QStringLiteral("dd.MM.yyyy")),
                                    to.toString(QStringLiteral("dd.MM.yyyy"))));
        // Other branches are the request's branches without empty names, "*", the home branch or
        // duplicates, in request order; the panel rows must follow that order.
        QStringList others;
        for (const QString& b : request.branches) {
            if (!b.isEmpty() && b != QLatin1String("*") && b != home && !others.contains(b))
                others << b;
        }
        ASSERT_EQ(a.rows.size(), static_cast<size_t>(others.size()));
        double suggested = 0;
        for (size_t k = 0; k < a.rows.size(); ++k) {
            const ShownRow& row = a.rows[k];
            SCOPED_TRACE(row.branch.toStdString());
            EXPECT_EQ(row.branch, others[static_cast<qsizetype>(k)]);
            const std::vector<TATDispo> own = ownTable(a.artNr, row.branch, from, to);
            ASSERT_FALSE(own.empty());
            const auto lowest =
                std::min_element(own.begin(), own.end(),
                                 [](const TATDispo& x, const TATDispo& y) { return x.Dispo < y.Dispo; });
            EXPECT_EQ(row.lowestFree, lowest->Dispo);
            EXPECT_EQ(row.lowestDay, lowest->Datum);
            // Pieces are the lowest figure clamped at zero: a lowest figure of -2 offers 0 pieces.
            EXPECT_EQ(row.pieces, std::max(0.0, lowest->Dispo));
            EXPECT_LE(row.suggested, row.pieces);
            suggested += row.suggested;
            ++branchRows;
            giving += row.pieces > 0;
        }
        const QString subHire = a.rest.section(QLatin1Char('\n'), 0, 0);
        // The first line of the rest is the missing quantity minus all suggestions: missing 5,
        // suggestions 2 and 1 give "Fremd anzumieten: 3 Stück".
        EXPECT_EQ(subHire,
                  QStringLiteral("Fremd anzumieten: %1 Stück").arg(FormatQuantity(missing - suggested)));
    }
    // At least one row, and one branch with pieces to give, make sure the comparisons above
    // actually ran on real data.
    EXPECT_GT(branchRows, 0);
    EXPECT_GT(giving, 0);
    EXPECT_TRUE(m_feedback.messages.empty());
}

} // namespace
