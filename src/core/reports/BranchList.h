#pragma once

#include <QStringList>
#include <vector>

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

struct Session;

// The list's input for the logged-in user of a session: the same for the window, the command line and the
// service.
BranchListInput BranchListInputOf(const Session& session);

// Whether the user's list offers `branch`, compared as the database compares: one of the user's assigned
// branches, or of all active ones when none is assigned. "*" and the empty entry (all branches) are on
// every list. A failing statement has been reported and ends the action (SilentAbort).
bool BranchOffered(Query& query, const BranchListInput& input, const QString& branch);
// The statements BranchOffered sends for the branch, to be sent ahead.
std::vector<QStringList> BranchOfferedStatements(const BranchListInput& input, const QString& branch);
// "Die Filiale "<branch>" steht dem Benutzer <user> nicht zur Wahl."
QString BranchNotOfferedMessage(const QString& branch, const QString& user);
