#pragma once

#include <QStringList>

class Query;

struct BranchListInput
{
    int userId = 0;                      // i_TALUSER_ID; 0 or less: unknown
    QString homeBranch;                  // shown in panFiliale in multi-warehouse installations
    bool multiWarehouse = false;         // bMultiLager
    bool userMayChangeWarehouse = false; // bUserDarfLagerWechseln
    bool alwaysOfferChoice = false;
    bool useUserBranches = true;
    bool addAllBranchesEntries = true;
};

struct BranchList
{
    QStringList entries; // branch codes, "*" for all branches, "" for none
    int selected = -1;   // -1: no selection
    bool enabled = true;
    QString toolTip;
};

// The branches of the main window's selector: the user's assigned branches, or all active ones with "*"
// ("TRANS" and branches with STATUSNR 1 are never offered), then an empty entry. The query is left
// closed; a database error ends the filling with what was found so far.
BranchList FillBranchList(Query& query, const BranchListInput& input);
