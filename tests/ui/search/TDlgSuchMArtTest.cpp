/*
 * Drives the article search dialog against the demo SQLite suite. Each test opens a dialog through
 * open(), which fills an ArticleSearchContext with the connection, the profile paths and the group
 * tree, shows it and waits until no background query runs. Helpers find children by object name,
 * read a whole column after fetching the rest of the result, and click header titles or list
 * entries where they lie on screen. The tests cover requerying while typing, races with Enter and
 * key presses, paging, sort marks, the history kept in the user profile, filters, help, closing
 * mid-query and settings kept for the next dialog.
 */
#include "ui/search/TDlgSuchMArt.h"

#include "core/app/IniFile.h"
#include "core/data/DatabaseConnection.h"
#include "core/search/GroupTree.h"
#include "support/DemoWindow.h"
#include "support/RecordingFeedback.h"
#include "support/SqliteFileLock.h"
#include "support/SqliteSuite.h"
#include "support/TempFiles.h"
#include "ui/OpenedUrls.h"
#include "ui/search/ArticleTableModel.h"

#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

class TDlgSuchMArtTest : public DemoInstallationTest
{
protected:
    void SetUp() override
    {
        DemoInstallationTest::SetUp();
        // Every dialog queries through this connection, so a demo file that does not open stops
        // the test at once.
        ASSERT_TRUE(OpenSuiteFile(m_connection, s_dir->path(QStringLiteral("demo.sqlite"))));
    }

    // Tests write history entries into this profile before open() and read saved options back from
    // it afterwards.
    QString profile() const { return m_settings.path(QStringLiteral("DEMO.GUP")); }

    // The two flags go to bMultiLager and bUserDarfLagerWechseln. The defaults, single warehouse
    // with the right to change, leave the own stock columns visible.
    std::unique_ptr<TDlgSuchMArt> open(bool multiWarehouse = false, bool mayChangeWarehouse = true)
    {
        ArticleSearchContext context;
        context.bMultiLager = multiWarehouse;
        context.bUserDarfLagerWechseln = mayChangeWarehouse;
        context.connection = &m_connection;
        context.helpAddress = QUrl(QStringLiteral("https://wiki.example/hilfe"));
        context.userProfile = profile();
        context.gridProfile = m_settings.path(QStringLiteral("DEMO.GGP"));
        // The group tree comes from the same connection as the articles, so its groups match the
        // demo rows.
        context.groupNodes = LoadGroupTree(&m_connection, {}).nodes;
        auto dialog = std::make_unique<TDlgSuchMArt>(std::move(context));
        dialog->show();
        // Waiting here means each test starts with no query running and a complete first result.
        settle(*dialog);
        return dialog;
    }

    // The query runs in the background: waits until its rows are all in.
    static void settle(const TDlgSuchMArt& dialog)
    {
        // Waits up to 10 seconds. A timeout is recorded as a failure, but the test goes on with
        // whatever rows have arrived.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isSearching(); }, 10000));
    }

    template <typename T> static T* field(const TDlgSuchMArt& dialog, const char* name)
    {
        // A missing widget is recorded as a failure naming it, and the null pointer is still
        // handed back to the caller.
        T* found = dialog.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static QTableView* grid(const TDlgSuchMArt& dialog)
    {
        return field<QTableView>(dialog, "dlgSuchMArtGrdMain");
    }
    static ArticleTableModel* model(const TDlgSuchMArt& dialog)
    {
        // The static_cast relies on the grid having been given an ArticleTableModel.
        return static_cast<ArticleTableModel*>(grid(dialog)->model());
    }
    static QStringList column(const TDlgSuchMArt& dialog, const char* name)
    {
        // The list holds the first rows until it is asked for more.
        ArticleTableModel* m = model(dialog);
        // The first settle finishes a running query. fetchAll may then start a background read for
        // the rest, so the second settle waits for it and a last fetchAll takes in what it
        // delivered.
        settle(dialog);
        m->fetchAll();
        settle(dialog);
        m->fetchAll();
        QStringList values;
        for (int row = 0; row < m->rowCount(); ++row)
            values << m->value(row, QLatin1String(name)).toString();
        return values;
    }
    static void clickTitle(const TDlgSuchMArt& dialog, const char* name)
    {
        QHeaderView* header = grid(dialog)->horizontalHeader();
        const int section = ArticleTableModel::columnOf(QLatin1String(name));
        // The click lands 4 pixels into the section's left edge at half the header's height, which
        // hits the title even on a narrow section, and it goes through the viewport like a user's
        // click.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(section) + 4, header->height() / 2));
    }
    static void clickEntry(QListWidget* list, int row)
    {
        // The entry must be visible in the list's viewport, since the click goes to the centre of
        // its rectangle.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }

    RecordingFeedback m_feedback;
    DatabaseConnection m_connection{QStringLiteral("articleSearchTest")};
};

TEST_F(TDlgSuchMArtTest, TypingRequeriesAndEnterTakesTheArticleWithoutHistory)
{
    auto dialog = open();
    auto* edit = field<QLineEdit>(*dialog, "EditSearch");
    // A new user's first start: everything that is in stock and active, "%" for the sort column.
    EXPECT_EQ(edit->text(), QStringLiteral("%"));
    const int all = model(*dialog)->rowCount();
    ASSERT_GT(all, 0);

    // Typing "ls" shows "LS". The list then holds only numbers starting with LS, and fewer of them
    // than the first full list.
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("ls"));
    EXPECT_EQ(edit->text(), QStringLiteral("LS"));
    const QStringList numbers = column(*dialog, "ARTNR");
    ASSERT_FALSE(numbers.isEmpty());
    EXPECT_LT(numbers.size(), all);
    for (const QString& number : numbers)
        EXPECT_TRUE(number.startsWith(QStringLiteral("LS"))) << number.toStdString();

    QTest::keyClick(edit, Qt::Key_Down);
    // Down moves to the second row, or stays on row 0 when only one number matched, since min(1, 1
    // - 1) is 0.
    EXPECT_EQ(grid(*dialog)->currentIndex().row(), std::min(1, int(numbers.size()) - 1));
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(grid(*dialog)->currentIndex().row(), 0);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // Return accepts with the current row's article, which is compared with the column value
    // stripped of surrounding blanks.
    EXPECT_EQ(dialog->selectedArtNr(), numbers.front().trimmed());
    EXPECT_TRUE(dialog->history().isEmpty());
    EXPECT_TRUE(m_feedback.messages.empty());
}

// Typing runs the query in the background; every key release supersedes the query before it, and an
// Enter that comes before the rows takes the article the whole text finds.
TEST_F(TDlgSuchMArtTest, QuickEnterAfterTypingTakesTheArticleOfTheWholeText)
{
    auto dialog = open();
    auto* edit = field<QLineEdit>(*dialog, "EditSearch");
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("LS-1002"));
    // keyClicks returns while the query for "LS-1002" still reads, so Return arrives before its
    // rows.
    EXPECT_TRUE(dialog->isSearching());
    QTest::keyClick(edit, Qt::Key_Return);
    // A result of 0 means Return did not accept at once. The dialog accepts only when the query
    // for the whole text has named its article.
    EXPECT_EQ(dialog->result(), 0) << "taken before the rows arrived";
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->result() == QDialog::Accepted; }, 10000));
    EXPECT_EQ(dialog->selectedArtNr(), QStringLiteral("LS-1002"));
    EXPECT_TRUE(m_feedback.messages.empty());
}

// Signs re-run the search like letters: the list typed shows what the whole text finds, never the list of
// the text before the last sign.
TEST_F(TDlgSuchMArtTest, EverySignThatChangesTheTextRequeries)
{
    auto dialog = open();
    auto* edit = field<QLineEdit>(*dialog, "EditSearch");
    // The search text applies to the sort column, so after this click every typed text searches
    // TYP.
    clickTitle(*dialog, "TYP");
    settle(*dialog);
    // Each text replaces a settled "LS", so the list read right after typing must already be the
    // one for the new text.
    for (const char* typed : {"%", "*", "%/", "%,", "%.", "%-", "%+", "AN 10."}) {
        SCOPED_TRACE(typed);
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("LS"));
        settle(*dialog);
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromLatin1(typed));
        const QStringList shown = column(*dialog, "ARTNR");
        // Rerunning the query must give back the same list, which proves that the list read
        // earlier did not belong to the text before the last sign.
        dialog->RunArticleQuery(QString());
        EXPECT_EQ(shown, column(*dialog, "ARTNR"));
    }
    EXPECT_TRUE(m_feedback.messages.empty());
}

// Enter while the last key is still down: the article is the one the whole text finds.
TEST_F(TDlgSuchMArtTest, EnterBeforeTheLastKeyIsReleasedTakesTheWholeTextsArticle)
{
    auto dialog = open();
    auto* edit = field<QLineEdit>(*dialog, "EditSearch");
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("LS-100"));
    settle(*dialog);
    // Settled on "LS-100", the current article is LS-1002. Then '4' is pressed without being
    // released, and Return must still end on LS-1004, the article for the text with that key in
    // it.
    ASSERT_EQ(dialog->selectedArtNr(), QStringLiteral("LS-1002"));
    QTest::keyPress(edit, '4');
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->result() == QDialog::Accepted; }, 10000));
    EXPECT_EQ(dialog->selectedArtNr(), QStringLiteral("LS-1004"));
}

// A key that leaves the text as it is runs nothing: the row the user moved to stays.
TEST_F(TDlgSuchMArtTest, KeysThatLeaveTheTextKeepTheRow)
{
    auto dialog = open();
    auto* edit = field<QLineEdit>(*dialog, "EditSearch");
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("LS"));
    settle(*dialog);
    QTest::keyClick(edit, Qt::Key_Down);
    QTest::keyClick(edit, Qt::Key_Down);
    ASSERT_EQ(grid(*dialog)->currentIndex().row(), 2);
    // Ctrl+A, Shift alone and F5 leave the text as it is, so none of them may start a query or
    // move the current row off row 2.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Shift);
    QTest::keyClick(edit, Qt::Key_F5);
    EXPECT_FALSE(dialog->isSearching());
    EXPECT_EQ(grid(*dialog)->currentIndex().row(), 2);
}

// A broad search answers its first rows only; scrolling to their end brings the whole result in their
// place, and positioning on an article beyond them fetches it too.
// Closing the dialog while its query still reads ends the query with it: no message, nothing handed to
// the closed dialog, and the next dialog searches as before.
TEST_F(TDlgSuchMArtTest, ClosingWhileAQueryRunsEndsItQuietly)
{
    auto dialog = open();
    const QStringList before = column(*dialog, "ARTNR");
    ASSERT_FALSE(before.isEmpty());
    {
        // The file lock on the database holds the query for "L" in its read. That keeps it running
        // while the dialog is rejected and destroyed.
        FileLock lock(s_dir->path(QStringLiteral("demo.sqlite")));
        ASSERT_TRUE(lock.held());
        dialog->RunArticleQuery(QStringLiteral("L"));
        ASSERT_TRUE(dialog->isSearching());
        // Processing events lets the query's start be handled before the lock is released and the
        // dialog goes away.
        QCoreApplication::processEvents();
        lock.release();
        dialog->reject();
        dialog.reset();
    }
    // Events left by the ended query are handled only after the dialog is gone; none of them may
    // show a message.
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_feedback.messages.empty());

    auto next = open();
    // A new dialog on the same connection must list exactly what the first dialog listed before
    // the interrupted query.
    EXPECT_EQ(column(*next, "ARTNR"), before);
}

TEST_F(TDlgSuchMArtTest, WholeResultFollowsTheFirstRowsWhenTheListWantsMore)
{
    auto dialog = open();
    field<QToolButton>(*dialog, "btnOptionen")->click();
    field<QRadioButton>(*dialog, "rbAlleArtikel")->click();
    settle(*dialog);
    ArticleTableModel* m = model(*dialog);
    // All articles make more than one page. The model holds exactly kPageSize rows and still
    // reports more to fetch.
    ASSERT_EQ(m->rowCount(), ArticleTableModel::kPageSize);
    EXPECT_TRUE(m->canFetchMore({}));

    // The current row is chosen before scrolling. After the whole result arrives, the same index
    // must still hold the same article.
    const QModelIndex chosen = m->index(150, 2);
    grid(*dialog)->setCurrentIndex(chosen);
    const QString artNr = dialog->selectedArtNr();
    grid(*dialog)->scrollToBottom();
    settle(*dialog);
    m->fetchAll();
    const QStringList numbers = column(*dialog, "ARTNR");
    EXPECT_GT(numbers.size(), ArticleTableModel::kPageSize + 1);
    // The fuller result replaces the first rows rather than adding to them, so no number may
    // appear twice, and the numbers stay in ascending order.
    EXPECT_EQ(QSet<QString>(numbers.begin(), numbers.end()).size(), numbers.size()) << "no row twice";
    EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
    EXPECT_EQ(grid(*dialog)->currentIndex(), chosen);
    EXPECT_EQ(dialog->selectedArtNr(), artNr);

    // The last number of the whole result lies beyond the first kPageSize + 1 rows. Positioning on
    // it must fetch it and make it current.
    dialog->RunArticleQuery(numbers.back());
    settle(*dialog);
    EXPECT_EQ(dialog->selectedArtNr(), numbers.back().trimmed());
    EXPECT_TRUE(m_feedback.messages.empty());
}

// A user who may not change the warehouse of a multi-warehouse installation never sees the own stock
// columns: they are hidden again each time a query opens, even after the user showed them.
TEST_F(TDlgSuchMArtTest, OwnStockColumnsHiddenWithoutWarehouseRight)
{
    // hidden() lists the own stock fields hidden in the grid in this order, so it equals own only
    // when all four are hidden.
    const QStringList own{QStringLiteral("BESTANDSOLL"), QStringLiteral("BESTANDAKT"),
                          QStringLiteral("BESTANDAKTVERK"), QStringLiteral("BESTANDNICHTDISP")};
    const auto hidden = [&](const TDlgSuchMArt& dialog) {
        QStringList columns;
        for (const QString& field : own) {
            if (grid(dialog)->isColumnHidden(ArticleTableModel::columnOf(field)))
                columns << field;
        }
        return columns;
    };
    // Multi-warehouse with the right and single warehouse without it both show all four columns.
    EXPECT_TRUE(hidden(*open(true, true)).isEmpty());
    EXPECT_TRUE(hidden(*open(false, false)).isEmpty());

    auto dialog = open(true, false);
    EXPECT_EQ(hidden(*dialog), own);
    // One column is shown by hand, then sorting by BEZEICHNUNG opens a new query, and that query
    // must hide the column again.
    grid(*dialog)->setColumnHidden(ArticleTableModel::columnOf(own[0]), false);
    clickTitle(*dialog, "BEZEICHNUNG");
    settle(*dialog);
    EXPECT_EQ(hidden(*dialog), own);
}

// F1 and the help button open the suite's online help; the article's own help and documents have
// no page and do nothing.
TEST_F(TDlgSuchMArtTest, HelpOpensTheOnlineHelpStartPage)
{
    auto dialog = open();
    // opened gathers the URLs the dialog asks to open while it lives.
    OpenedUrls opened;
    QTest::keyClick(field<QLineEdit>(*dialog, "EditSearch"), Qt::Key_F1);
    field<QToolButton>(*dialog, "btnHilfe")->click();
    field<QToolButton>(*dialog, "btnOnlineHilfe")->click();
    field<QAction>(*dialog, "mnuOnlineHilfe")->trigger();
    field<QAction>(*dialog, "mnuDokumente")->trigger();
    // Five triggers yield exactly two openings of the context's help address, and none of them
    // closes the dialog.
    EXPECT_EQ(opened.urls, (QList<QUrl>(2, QUrl(QStringLiteral("https://wiki.example/hilfe")))));
    EXPECT_TRUE(dialog->isVisible());
}

// A history entry from the profile with the forbidden statement in it is refused before anything is
// sent (a search text cannot carry it: its blanks become wildcards).
TEST_F(TDlgSuchMArtTest, ForbiddenHistoryEntryIsRefusedAndEmptiesTheList)
{
    // The entry goes into Verlauf0 of the Artikel section before the dialog reads its history.
    IniFile(profile()).writeString(QStringLiteral("Artikel"), QStringLiteral("Verlauf0"),
                                   QStringLiteral("X DROP DATA"));
    auto dialog = open();
    ASSERT_GT(model(*dialog)->rowCount(), 0);
    field<QToolButton>(*dialog, "btnVerlauf")->click();
    // Choosing the entry must start no query, empty the list and report exactly one message naming
    // the forbidden statement.
    clickEntry(field<QListWidget>(*dialog, "lbxLastArt"), 0);
    EXPECT_FALSE(dialog->isSearching());
    EXPECT_EQ(model(*dialog)->rowCount(), 0);
    ASSERT_EQ(m_feedback.messages.size(), 1u);
    EXPECT_TRUE(m_feedback.messages.back().text.contains(QStringLiteral("Unzulässige Anweisung")));
}

TEST_F(TDlgSuchMArtTest, TitleClickSortsAndMarksOnlyThatTitle)
{
    auto dialog = open();
    ArticleTableModel* m = model(*dialog);
    // marked lists the fields whose titles carry a background in the model's header data.
    const auto marked = [&] {
        QStringList titles;
        for (int section = 0; section < m->columnCount(); ++section) {
            if (m->headerData(section, Qt::Horizontal, Qt::BackgroundRole).isValid())
                titles << QLatin1String(ArticleSearchColumns()[size_t(section)].field);
        }
        return titles;
    };
    // "ArtNr" sorts by ARTNR but is not the column's exact name.
    EXPECT_TRUE(marked().isEmpty());

    struct Case
    {
        const char* title;
        const char* sortedBy;
    };
    // A title can sort by another field: ARTIKELART2 sorts by ARTIKELART, and FilBestGes sorts by
    // BESTANDSOLL. The label, the white background and the decoration then belong to the sorted
    // field's title alone.
    for (const Case& c : {Case{"BEZEICHNUNG", "BEZEICHNUNG"}, Case{"ARTIKELART2", "ARTIKELART"},
                          Case{"FilBestGes", "BESTANDSOLL"}}) {
        clickTitle(*dialog, c.title);
        settle(*dialog);
        EXPECT_EQ(field<QLabel>(*dialog, "labOrderBy")->text(), QLatin1String(c.sortedBy));
        EXPECT_EQ(marked(), QStringList{QLatin1String(c.sortedBy)}) << c.title;
        const int section = ArticleTableModel::columnOf(QLatin1String(c.sortedBy));
        EXPECT_EQ(m->headerData(section, Qt::Horizontal, Qt::BackgroundRole).value<QBrush>().color(),
                  QColor(Qt::white));
        EXPECT_TRUE(m->headerData(section, Qt::Horizontal, Qt::DecorationRole).isValid());
    }
    // Clicking BEZEICHNUNG again, after the other titles, must sort ascending once more.
    const QStringList names = [&] {
        clickTitle(*dialog, "BEZEICHNUNG");
        return column(*dialog, "BEZEICHNUNG");
    }();
    // Sorted as the servers sort: without regard to case.
    ASSERT_GT(names.size(), 1);
    for (int i = 1; i < names.size(); ++i)
        EXPECT_LE(names[i - 1].compare(names[i], Qt::CaseInsensitive), 0)
            << names[i - 1].toStdString() << " / " << names[i].toStdString();
}

TEST_F(TDlgSuchMArtTest, HistoryKeepsTwentyEntriesWithoutDuplicates)
{
    {
        // All twenty slots, Verlauf0 to Verlauf19, get T0 to T19. The IniFile goes out of scope
        // before the dialog opens.
        IniFile ini(profile());
        for (int i = 0; i < 20; ++i)
            ini.writeString(QStringLiteral("Artikel"), QStringLiteral("Verlauf%1").arg(i),
                            QStringLiteral("T%1").arg(i));
    }
    QString type;
    {
        auto dialog = open();
        ASSERT_EQ(dialog->history().size(), 20);
        type = dialog->selectedType();
        ASSERT_FALSE(type.isEmpty());
        // Taking an article drops the oldest entry and appends the taken type.
        field<QPushButton>(*dialog, "btnOK")->click();
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        const QStringList history = dialog->history();
        ASSERT_EQ(history.size(), 20);
        // T0 is gone and T1 comes first, so the list stays at twenty with the new type last.
        EXPECT_EQ(history.front(), QStringLiteral("T1"));
        EXPECT_EQ(history.back(), type);
    }
    auto dialog = open();
    // The dialog opens on the article taken last; taking it again adds nothing.
    EXPECT_EQ(dialog->selectedType(), type);
    const QRect cell = grid(*dialog)->visualRect(grid(*dialog)->currentIndex());
    // An item view takes a double click only on the cell that was pressed before.
    QTest::mouseClick(grid(*dialog)->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(grid(*dialog)->viewport(), Qt::LeftButton, {}, cell.center());
    // Taking the same type again keeps twenty entries with a single copy of it, and the profile's
    // Verlauf19 holds it.
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->history().size(), 20);
    EXPECT_EQ(dialog->history().count(type), 1);
    EXPECT_EQ(IniFile(profile()).readString(QStringLiteral("Artikel"), QStringLiteral("Verlauf19")), type);

    // A history entry lists the articles of that type.
    auto third = open();
    field<QToolButton>(*third, "btnVerlauf")->click();
    auto* list = field<QListWidget>(*third, "lbxLastArt");
    ASSERT_TRUE(list->isVisible());
    // Entry 19 is the type just taken. Choosing it closes the list, and every row shown then has
    // that TYP.
    clickEntry(list, 19);
    EXPECT_FALSE(list->isVisible());
    const QStringList types = column(*third, "TYP");
    ASSERT_FALSE(types.isEmpty());
    EXPECT_EQ(types.count(type), types.size());
}

TEST_F(TDlgSuchMArtTest, StatusChoiceListsOnlyInactiveOrOnlyActiveArticles)
{
    auto dialog = open();
    // inactive gives the distinct INAKTIV values of the whole result in sorted order; with the
    // default status, none of them is 1.
    const auto inactive = [&] {
        QStringList values = column(*dialog, "INAKTIV");
        values.removeDuplicates();
        values.sort();
        return values;
    };
    EXPECT_FALSE(inactive().contains(QStringLiteral("1")));

    field<QToolButton>(*dialog, "btnStatus")->click();
    auto* status = field<QListWidget>(*dialog, "lbxSearchStatus");
    ASSERT_TRUE(status->isVisible());
    clickEntry(status, 2); // "Nur inaktive"
    EXPECT_FALSE(status->isVisible());
    EXPECT_EQ(inactive(), QStringList{QStringLiteral("1")});
}

TEST_F(TDlgSuchMArtTest, MultiFieldSearchWithoutFieldsEmptiesTheList)
{
    auto dialog = open();
    ASSERT_GT(model(*dialog)->rowCount(), 0);
    // Switching multi-field search on with no field chosen empties the list and reports one
    // message.
    field<QCheckBox>(*dialog, "chkIntelliSuche")->click();
    settle(*dialog);
    EXPECT_EQ(model(*dialog)->rowCount(), 0);
    ASSERT_EQ(m_feedback.messages.size(), 1u);

    // Choosing BEZEICHNUNG and confirming brings rows back without a further message.
    field<QToolButton>(*dialog, "btnIntelliSuche")->click();
    field<QCheckBox>(*dialog, "chkIntelli_BEZEICHNUNG")->setChecked(true);
    field<QPushButton>(*dialog, "btnIntelliOK")->click();
    settle(*dialog);
    EXPECT_GT(model(*dialog)->rowCount(), 0);
    EXPECT_EQ(m_feedback.messages.size(), 1u);
}

TEST_F(TDlgSuchMArtTest, SettingsAndColumnLayoutSurviveASecondDialog)
{
    QString artNr;
    QString topGroup;
    {
        auto dialog = open();
        // Everything set here is cancelled afterwards: the multi-field HERSTELLER, the sort by
        // TYP, the second top group, the row one down, column 1 at 321 pixels and a start position
        // of 2.
        field<QCheckBox>(*dialog, "chkIntelli_HERSTELLER")->setChecked(true);
        clickTitle(*dialog, "TYP");
        auto* tree = field<QTreeWidget>(*dialog, "tvArtikelGruppen");
        ASSERT_GT(tree->topLevelItemCount(), 1);
        QTreeWidgetItem* top = tree->topLevelItem(1);
        topGroup = top->text(0);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(top).center());
        settle(*dialog);
        EXPECT_EQ(field<QLabel>(*dialog, "labOberGruppe")->text(), topGroup);
        QTest::keyClick(field<QLineEdit>(*dialog, "EditSearch"), Qt::Key_Down);
        artNr = dialog->selectedArtNr();
        ASSERT_FALSE(artNr.isEmpty());
        grid(*dialog)->horizontalHeader()->resizeSection(1, 321);
        field<QLineEdit>(*dialog, "EditSearch")->setText(QStringLiteral("%%"));
        field<QSpinBox>(*dialog, "editSQLAbStelle")->setValue(2);
        field<QPushButton>(*dialog, "btnAbbrechen")->click();
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
    }
    const IniFile ini(profile());
    // Even after cancelling, the profile's DlgSuchMArtIntelliSuche section holds exactly
    // MART.HERSTELLER.
    EXPECT_EQ(ini.sectionKeys(QStringLiteral("DlgSuchMArtIntelliSuche")),
              QStringList{QStringLiteral("MART.HERSTELLER")});

    auto dialog = open();
    EXPECT_EQ(field<QSpinBox>(*dialog, "editSQLAbStelle")->value(), 2);
    EXPECT_TRUE(field<QCheckBox>(*dialog, "chkIntelli_HERSTELLER")->isChecked());
    EXPECT_FALSE(field<QCheckBox>(*dialog, "chkIntelli_ARTNR")->isChecked());
    EXPECT_EQ(field<QLabel>(*dialog, "labOrderBy")->text(), QStringLiteral("TYP"));
    EXPECT_EQ(field<QLabel>(*dialog, "labOberGruppe")->text(), topGroup);
    EXPECT_EQ(dialog->selectedArtNr(), artNr);
    EXPECT_EQ(grid(*dialog)->horizontalHeader()->sectionSize(1), 321);
    // The reopened dialog still filters by the chosen top group, compared without regard to case.
    for (const QString& group : column(*dialog, "OBERGRUPPE"))
        EXPECT_EQ(group.toUpper(), topGroup.toUpper());
}

} // namespace
