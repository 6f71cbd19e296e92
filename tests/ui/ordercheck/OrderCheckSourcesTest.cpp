/*
 * Checks that the order-check dialog's sources panel shows what the core order check computes for
 * short positions. The first test opens two demo orders in the window and recomputes each with
 * CheckOrder over its own connection, using the session's settings. It then selects every position
 * row and compares the grdQuellen table, the labQuellen title and the labQuellenRest text with
 * that position's PieceSources. The second test builds results by hand and compares the panel word
 * for word for four kinds of position. Shown and Text read the widgets by object name, and Number
 * parses cells in German number format.
 */
#include "core/dispo/SourcesOracle.h"
#include "support/DemoWindow.h"
#include "support/SqliteSuite.h"
#include "ui/ordercheck/OrderCheckDialog.h"

#include <QLabel>
#include <QLocale>
#include <QStandardItemModel>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

QString Cell(const QAbstractItemModel* model, int row, int column)
{
    return model->index(row, column).data().toString();
}

double Number(const QAbstractItemModel* model, int row, int column)
{
    return QLocale(QLocale::German).toDouble(Cell(model, row, column));
}

QString Text(const QDialog& dialog, const char* name)
{
    return dialog.findChild<QLabel*>(QLatin1String(name))->text();
}

struct ShownSources
{
    QStringList rows; // branch | lowest free | day | pieces | suggested
    // Text of the labQuellenRest label: the sub-hire line, then any incoming purchase or
    // production, one per line.
    QString rest;
};

// Joins each row's cells with " | " in column order, so a whole row can be compared as one string,
// as the hand-built cases below do.
ShownSources Shown(const QDialog& dialog)
{
    const QAbstractItemModel* model = dialog.findChild<QTableView*>(QStringLiteral("grdQuellen"))->model();
    ShownSources shown;
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < model->columnCount(); ++c)
            cells << Cell(model, r, c);
        shown.rows << cells.join(QStringLiteral(" | "));
    }
    shown.rest = Text(dialog, "labQuellenRest");
    return shown;
}

using OrderCheckSourcesTest = DemoWindowTest;

// Each short position, when selected, shows every other branch with the lowest figure of that branch's own
// day table over the widened period, the suggestion and what is left to hire, as the core finds them.
TEST_F(OrderCheckSourcesTest, TheSelectedShortPositionShowsTheOtherBranchesOwnDayTables)
{
    const Session& session = m_window->session();
    ASSERT_TRUE(session.bMultiLager);
    const SourcesRequest sources = m_window->sourcesRequest();
    // These counts run over both orders, so the final checks fail if the demo data never produced
    // a short position, a branch row or a branch offering pieces.
    int shortSeen = 0, branchRows = 0, giving = 0;
    for (const int order : {10173, 10177}) {
        SCOPED_TRACE(order);
        const auto dialog = m_window->createOrderCheck(order);
        ASSERT_NE(dialog, nullptr);

        // A separate connection to the same demo database lets the core result be computed apart
        // from the window.
        DatabaseConnection connection(QStringLiteral("sourcesInTheWindow"));
        ASSERT_TRUE(OpenSuiteFile(connection, s_dir->path(QStringLiteral("demo.sqlite"))));
        // The request copies the session's settings and the window's sources request, so the core
        // is asked under the same settings the window holds.
        OrderCheckRequest request;
        request.today = Today();
        request.bMultiLager = session.bMultiLager;
        request.bDispoCheckOhneVergangene = session.bDispoCheckOhneVergangene;
        request.sRepaZeitVon = session.sRepaZeitVon;
        request.sRepaZeitBis = session.sRepaZeitBis;
        request.sources = sources;
        const OrderCheckResult core = CheckOrder(connection, order, request);
        MovementContext setup;
        setup.bMultiLager = session.bMultiLager;
        setup.bDispoCheckOhneVergangene = session.bDispoCheckOhneVergangene;
        setup.sRepaZeitVon = session.sRepaZeitVon;
        setup.sRepaZeitBis = session.sRepaZeitBis;
        setup.options = core.options;
        setup.mietVerkauf = core.options.isOn(DispoOption::MietVerkauf);
        SourcesTally tally;
        // Checks the core's per-branch figures against each branch's own day table. The lambda
        // maps each branch name to itself, and this test does not read the tally afterwards.
        ExpectSourcesAsOwnDayTables(
            connection, setup, Today(), sources.leadDays, sources.branches, core,
            [](const QString& b) { return b; }, tally);

        auto* table = dialog->findChild<QTableView*>(QStringLiteral("grdPositionen"));
        ASSERT_EQ(table->model()->rowCount(), static_cast<int>(core.positions.size()));
        for (size_t i = 0; i < core.positions.size(); ++i) {
            const CheckedPosition& p = core.positions[i];
            SCOPED_TRACE(testing::Message() << p.posNr << "." << p.untPosNr << " " << p.artNr.toStdString());
            // Selecting the row makes the dialog fill the sources panel for that position. Column
            // 11 of the positions grid must show the core's missing count.
            table->setCurrentIndex(table->model()->index(static_cast<int>(i), 0));
            EXPECT_EQ(Number(table->model(), static_cast<int>(i), 11), p.missing);
            const ShownSources shown = Shown(*dialog);
            // A position without sources must leave both the table and the rest text empty.
            if (!p.sources) {
                EXPECT_TRUE(shown.rows.isEmpty());
                EXPECT_EQ(shown.rest, QString());
                continue;
            }
            ++shortSeen;
            const PieceSources& s = *p.sources;
            // The title must name the widened period from s.from to s.to in dd.MM.yyyy form.
            EXPECT_TRUE(Text(*dialog, "labQuellen")
                            .contains(QStringLiteral("vom %1 bis %2")
                                          .arg(s.from.toString(QStringLiteral("dd.MM.yyyy")),
                                               s.to.toString(QStringLiteral("dd.MM.yyyy")))))
                << Text(*dialog, "labQuellen").toStdString();
            // There is one table row per branch, in the core's order, so table row r belongs to
            // branch k.
            ASSERT_EQ(shown.rows.size(), static_cast<qsizetype>(s.branches.size()));
            const QAbstractItemModel* model =
                dialog->findChild<QTableView*>(QStringLiteral("grdQuellen"))->model();
            double suggestedShown = 0;
            for (size_t k = 0; k < s.branches.size(); ++k) {
                const int r = static_cast<int>(k);
                EXPECT_EQ(Cell(model, r, 0), s.branches[k].branch);
                EXPECT_EQ(Number(model, r, 1), s.branches[k].lowestFree);
                EXPECT_EQ(Cell(model, r, 2), s.branches[k].lowestDay.toString(QStringLiteral("dd.MM.yyyy")));
                EXPECT_EQ(Number(model, r, 3), s.branches[k].pieces);
                suggestedShown += Number(model, r, 4);
                ++branchRows;
                // The bool adds 1 only for a branch that has pieces to give.
                giving += s.branches[k].pieces > 0;
            }
            // The pieces suggested across all branches, plus what must be hired elsewhere, account
            // for the whole shortfall. In the hand-built several case below, NORD's 1 plus a
            // sub-hire of 1 gives the 2 missing.
            EXPECT_DOUBLE_EQ(suggestedShown + s.subHire, p.missing);
            EXPECT_TRUE(shown.rest.contains(QStringLiteral("Fremd anzumieten: %1 Stück")
                                                .arg(QLocale(QLocale::German).toString(s.subHire))))
                << shown.rest.toStdString();
        }
    }
    // The demo shows something only when there was a short position with other branches to ask.
    EXPECT_GT(shortSeen, 0);
    EXPECT_GT(branchRows, 0);
    EXPECT_GT(giving, 0);
    EXPECT_TRUE(m_feedback.messages.empty());
}

// What the panel says for a position: nothing missing, missing without sources asked, no other branch,
// several branches with incoming purchases and production.
TEST(OrderCheckSourcesPanelTest, SaysWhatThePositionNeeds)
{
    // Covered position: the lowest free figure of 4 stays above the quantity of 2, and missing
    // keeps its default, so the panel says nothing is missing.
    CheckedPosition covered;
    covered.posNr = 1;
    covered.untPosNr = 1;
    covered.artNr = QStringLiteral("LS-1000");
    covered.from = QDate(2026, 12, 13);
    covered.to = QDate(2026, 12, 14);
    covered.days = 2;
    covered.quantity = 2;
    covered.lowestFree = 4;
    covered.worstDay = covered.from;
    // Each later case copies the dates and the article. Unasked goes short (lowest free −3, 2
    // missing) but has no sources, so the title says sources were not determined.
    CheckedPosition unasked = covered;
    unasked.lowestFree = -3;
    unasked.missing = 2;
    unasked.firstShortDay = covered.to;
    CheckedPosition alone = unasked;
    // The sources period is one day wider on each side of the 13th–14th rental. It has no
    // branches, so all 2 pieces are left to hire.
    alone.sources = PieceSources{QDate(2026, 12, 12), QDate(2026, 12, 15), {}, {}, 2, {}};
    CheckedPosition several = unasked;
    // Two branches, a suggestion of 1 from NORD, 1 piece to hire and two incoming entries. SUED
    // has no suggestion, so its last cell stays empty, and the 1.5 production quantity appears as
    // 1,5.
    several.sources = PieceSources{QDate(2026, 12, 12),
                                   QDate(2026, 12, 15),
                                   {{QStringLiteral("NORD"), 1, QDate(2026, 12, 13), 1},
                                    {QStringLiteral("SUED"), -2, QDate(2026, 12, 12), 0}},
                                   {{QStringLiteral("NORD"), 1}},
                                   1,
                                   {{IncomingKind::Purchase, 812, QDate(2026, 12, 13), 5},
                                    {IncomingKind::Production, 77, QDate(2026, 12, 14), 1.5}}};
    const struct
    {
        const char* what;
        CheckedPosition position;
        const char* title;
        QStringList rows;
        const char* rest;
    } cases[] = {
        {"covered", covered, "Der Position fehlt nichts.", {}, ""},
        {"not asked", unasked, "Bezugsquellen wurden nicht ermittelt.", {}, ""},
        {"no other branch",
         alone,
         "Woher die 2 fehlenden Stück kommen können (andere Filialen vom 12.12.2026 bis 15.12.2026):",
         {},
         "Keine andere Filiale steht zur Wahl.\nFremd anzumieten: 2 Stück"},
        {"several",
         several,
         "Woher die 2 fehlenden Stück kommen können (andere Filialen vom 12.12.2026 bis 15.12.2026):",
         {QStringLiteral("NORD | 1 | 13.12.2026 | 1 | 1"), QStringLiteral("SUED | -2 | 12.12.2026 | 0 | ")},
         "Fremd anzumieten: 1 Stück\nBestellung 812 bringt 5 Stück ab 13.12.2026\n"
         "Fertigungsauftrag 77 bringt 1,5 Stück ab 14.12.2026"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OrderCheckResult result;
        result.auftrNr = 5;
        result.positions = {c.position};
        // The dialog is built straight from the result. The expectations require the panel to
        // describe the single position without the test selecting a row.
        const OrderCheckDialog dialog(result);
        EXPECT_EQ(Text(dialog, "labQuellen"), QString::fromUtf8(c.title));
        const ShownSources shown = Shown(dialog);
        EXPECT_EQ(shown.rows, c.rows);
        EXPECT_EQ(shown.rest, QString::fromUtf8(c.rest));
    }
}

} // namespace
