// The branch stock dialog, opened from the "…" button beside the stock figures.
#include "core/dispo/ArticleStock.h"
#include "ui/app/TFrmMain.h"
#include "ui/dispo/ArticleBar.h"
#include "ui/reports/TDlgMArtFilBest.h"

// Builds the dialog from the session's connection, user grid profile, folders and multi-branch
// flag, then gives it the article number and type text the article bar shows. The caller owns the
// returned dialog.
std::unique_ptr<TDlgMArtFilBest> TFrmMain::createBranchStock()
{
    BranchStockDialogSetup setup;
    setup.connection = &ADOConnection1;
    setup.gridProfile = m_session.profileFiles.strUserGridProfile;
    setup.userDir = m_session.ini.strUserDir;
    setup.cfgFile = m_session.ini.strUserFile;
    setup.reportFolder = m_session.ini.strRptPath;
    setup.bMultiLager = m_session.bMultiLager;
    auto dialog = std::make_unique<TDlgMArtFilBest>(setup, this);
    dialog->setArticle(m_articleBar->articleNumber(), m_articleBar->figures().typeText);
    return dialog;
}

void TFrmMain::showBranchStock()
{
    // The temporary unique_ptr deletes the dialog as soon as its modal run returns.
    createBranchStock()->exec();
}
