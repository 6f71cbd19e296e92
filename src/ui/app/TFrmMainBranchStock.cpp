// The branch stock dialog, opened from the "…" button beside the stock figures.
#include "core/dispo/ArticleStock.h"
#include "ui/app/TFrmMain.h"
#include "ui/dispo/ArticleBar.h"
#include "ui/reports/TDlgMArtFilBest.h"

void TFrmMain::showBranchStock()
{
    BranchStockDialogSetup setup;
    setup.connection = &ADOConnection1;
    setup.gridProfile = m_session.profileFiles.strUserGridProfile;
    setup.userDir = m_session.ini.strUserDir;
    setup.cfgFile = m_session.ini.strUserFile;
    setup.reportFolder = m_session.ini.strRptPath;
    setup.bMultiLager = m_session.bMultiLager;
    TDlgMArtFilBest dialog(setup, this);
    dialog.setArticle(m_articleBar->articleNumber(), m_articleBar->figures().typeText);
    dialog.exec();
}
