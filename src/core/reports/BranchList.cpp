/*
 * Fills the main window's branch selector and checks whether a branch is on it. FillBranchList
 * tries the user's assigned branches first and falls back to all active branches. It then chooses
 * the selected entry and the tool tip from the input flags. BranchOffered answers the same
 * question for one branch through count queries instead of filling the list, and
 * BranchOfferedStatements returns the statements it may send. Both fill and check close the shared
 * query on return through a scope guard.
 */
#include "core/reports/BranchList.h"

#include "core/app/Session.h"
#include "core/data/Query.h"
#include "core/data/SilentAbort.h"
#include "core/data/SqlLiterals.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <algorithm>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(BranchList)
};

// The empty text and "*" both stand for all branches, so neither is checked against the database.
bool AllBranches(const QString& branch)
{
    return branch.isEmpty() || branch == QLatin1String("*");
}

QStringList UserBranchesStatement(int userId)
{
    return {QStringLiteral("SELECT FILIALE FROM ~taluserfiliale "),
            QStringLiteral("WHERE TALUSER_ID = ") + IntToSqlText(userId)};
}

QString ActiveBranchesStatement()
{
    return QStringLiteral("SELECT FILIALE FROM ~FILIALEN where FILIALE <> ") +
           SqlStringLiteral(QStringLiteral("TRANS")) + QStringLiteral(" and STATUSNR <> 1");
}

// The user's assigned branches and whether `branch` is one of them, in one row.
QStringList UserBranchCheckStatement(int userId, const QString& branch)
{
    // ASSIGNED counts the user's rows and OFFERED counts those equal to the branch. SUM over no
    // rows is SQL NULL, so BranchOffered reads OFFERED only when ASSIGNED is above 0.
    return {QStringLiteral("SELECT COUNT(*) AS ASSIGNED, SUM(CASE WHEN FILIALE = ") +
                SqlStringLiteral(branch) +
                QStringLiteral(" THEN 1 ELSE 0 END) AS OFFERED FROM ~taluserfiliale "),
            QStringLiteral("WHERE TALUSER_ID = ") + IntToSqlText(userId)};
}

QStringList ActiveBranchCheckStatement(const QString& branch)
{
    return {ActiveBranchesStatement() + QStringLiteral(" and FILIALE = ") + SqlStringLiteral(branch)};
}

bool UsesUserBranches(const BranchListInput& input)
{
    // A user id of 0 or less is unknown, so the assignment table is then skipped.
    return input.useUserBranches && input.userId >= 1;
}

void AddBranches(Query& query, QStringList& entries)
{
    for (query.first(); !query.eof(); query.next())
        entries << FieldStr(query, QStringLiteral("FILIALE"));
}

bool AddUserBranches(Query& query, int userId, QStringList& entries)
{
    // Returns false both when the open fails and when the user has no assigned rows, and either
    // case falls back to all branches.
    if (!OpenQuerySQL(query, UserBranchesStatement(userId)) || query.eof())
        return false;
    AddBranches(query, entries);
    return true;
}

void AddAllBranches(Query& query, bool addAllEntry, QStringList& entries)
{
    // AddUserBranches can leave the query open on an empty result, so it is closed before being
    // reopened.
    CloseQuery(&query);
    if (OpenQuerySQL(query, {ActiveBranchesStatement() + QStringLiteral(" order by FILIALE")}))
        AddBranches(query, entries);
    // "*" is added only on this path, never after assigned branches.
    if (addAllEntry)
        entries << QStringLiteral("*");
}

} // namespace

BranchList FillBranchList(Query& query, const BranchListInput& input)
{
    // The guard closes the query on every exit, including a SilentAbort.
    const auto close = qScopeGuard([&query] { CloseQuery(&query); });
    BranchList list;
    try {
        const bool userBranches =
            UsesUserBranches(input) && AddUserBranches(query, input.userId, list.entries);
        if (!userBranches)
            AddAllBranches(query, input.addAllBranchesEntries, list.entries);
        // The empty entry is added on both paths: all branches end as A, B, "*", "", and assigned
        // branches as A, B, "".
        if (input.addAllBranchesEntries)
            list.entries << QString();
    } catch (const SilentAbort&) {
        // Reported by the query layer; the selector keeps what was found.
    }

    if (input.multiWarehouse && !input.homeBranch.isEmpty()) {
        // The suite's databases compare branch codes without regard to case.
        const auto home = std::find_if(list.entries.cbegin(), list.entries.cend(), [&](const QString& entry) {
            return entry.compare(input.homeBranch, Qt::CaseInsensitive) == 0;
        });
        // In a multi-warehouse installation the selection is the home branch's index, or -1 when
        // it is not listed. Otherwise the first entry is selected, or nothing when the list is
        // empty.
        list.selected = home == list.entries.cend() ? -1 : static_cast<int>(home - list.entries.cbegin());
    } else if (!list.entries.isEmpty())
        list.selected = 0;

    // The selector stays enabled when the choice is always offered, or when a multi-warehouse user
    // may change warehouse; otherwise it is disabled with the short tip.
    if (input.alwaysOfferChoice || (input.multiWarehouse && input.userMayChangeWarehouse)) {
        list.toolTip =
            Text::tr("Anzeige bezieht sich auf Lager/Filiale. Klicken, um anderes Lager auszuwählen. "
                     "* = Alle!");
    } else {
        list.enabled = false;
        list.toolTip = Text::tr("Anzeige bezieht sich auf Lager/Filiale");
    }
    return list;
}

BranchListInput BranchListInputOf(const Session& session)
{
    // Only the session fields are copied. alwaysOfferChoice, useUserBranches and
    // addAllBranchesEntries keep their defaults (false, true, true).
    BranchListInput input;
    input.userId = session.i_TALUSER_ID;
    input.homeBranch = session.sFiliale;
    input.multiWarehouse = session.bMultiLager;
    input.userMayChangeWarehouse = session.user.bUserDarfLagerWechseln;
    return input;
}

std::vector<QStringList> BranchOfferedStatements(const BranchListInput& input, const QString& branch)
{
    if (AllBranches(branch))
        return {};
    std::vector<QStringList> statements;
    // Same order as BranchOffered: the user check only when assigned branches are used, then the
    // active check, which BranchOffered skips when the user check already decided.
    if (UsesUserBranches(input))
        statements.push_back(UserBranchCheckStatement(input.userId, branch));
    statements.push_back(ActiveBranchCheckStatement(branch));
    return statements;
}

bool BranchOffered(Query& query, const BranchListInput& input, const QString& branch)
{
    if (AllBranches(branch))
        return true;
    const auto close = qScopeGuard([&query] { CloseQuery(&query); });
    if (UsesUserBranches(input)) {
        if (!OpenQuerySQL(query, UserBranchCheckStatement(input.userId, branch)))
            throw SilentAbort(AbortKind::LostServer); // said so already
        // COUNT(*) always yields one row, so no eof check is needed. When the user has assigned
        // branches, OFFERED alone decides, without checking that the branch is active; with none
        // assigned, the check falls through to the active branches.
        if (FieldInt(query, QStringLiteral("ASSIGNED")) > 0)
            return FieldInt(query, QStringLiteral("OFFERED")) > 0;
    }
    if (!OpenQuerySQL(query, ActiveBranchCheckStatement(branch)))
        throw SilentAbort(AbortKind::LostServer);
    // Any row means the branch is neither "TRANS" nor of status 1.
    return !query.eof();
}

QString BranchNotOfferedMessage(const QString& branch, const QString& user)
{
    return Text::tr("Die Filiale \"%1\" steht dem Benutzer %2 nicht zur Wahl.").arg(branch, user);
}
