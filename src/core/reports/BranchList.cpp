#include "core/reports/BranchList.h"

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

void AddBranches(Query& query, QStringList& entries)
{
    for (query.first(); !query.eof(); query.next())
        entries << FieldStr(query, QStringLiteral("FILIALE"));
}

bool AddUserBranches(Query& query, int userId, QStringList& entries)
{
    if (!OpenQuerySQL(query, {QStringLiteral("SELECT FILIALE FROM ~taluserfiliale "),
                              QStringLiteral("WHERE TALUSER_ID = ") + IntToSqlText(userId)}) ||
        query.eof())
        return false;
    AddBranches(query, entries);
    return true;
}

void AddAllBranches(Query& query, bool addAllEntry, QStringList& entries)
{
    CloseQuery(&query);
    if (OpenQuerySQL(query, {QStringLiteral("SELECT FILIALE FROM ~FILIALEN where FILIALE <> ") +
                             SqlStringLiteral(QStringLiteral("TRANS")) +
                             QStringLiteral(" and STATUSNR <> 1 order by FILIALE")}))
        AddBranches(query, entries);
    if (addAllEntry)
        entries << QStringLiteral("*");
}

} // namespace

BranchList FillBranchList(Query& query, const BranchListInput& input)
{
    const auto close = qScopeGuard([&query] { CloseQuery(&query); });
    BranchList list;
    try {
        const bool userBranches =
            input.useUserBranches && input.userId >= 1 && AddUserBranches(query, input.userId, list.entries);
        if (!userBranches)
            AddAllBranches(query, input.addAllBranchesEntries, list.entries);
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
        list.selected = home == list.entries.cend() ? -1 : static_cast<int>(home - list.entries.cbegin());
    } else if (!list.entries.isEmpty())
        list.selected = 0;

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
