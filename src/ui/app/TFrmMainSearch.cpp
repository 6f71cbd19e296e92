// "Suchen": the article search dialog; the chosen article is shown at once with its figures.
#include "core/app/HelpLinks.h"
#include "ui/app/TFrmMain.h"
#include "ui/dispo/ArticleBar.h"
#include "ui/dispo/DateBar.h"
#include "ui/dispo/PageButtons.h"
#include "ui/search/TDlgSuchMArt.h"

#include <QComboBox>
#include <QCoreApplication>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(TFrmMain)
};

} // namespace

// Fills the search context from the session; groupTree() may first wait for the background group
// load and show its messages, so opening the dialog can pause.
std::unique_ptr<TDlgSuchMArt> TFrmMain::createArticleSearch()
{
    ArticleSearchContext context;
    context.connection = &ADOConnection1;
    context.userProfile = m_session.profileFiles.strUserProfile;
    context.gridProfile = m_session.profileFiles.strUserGridProfile;
    context.bMultiLager = m_session.bMultiLager;
    context.bUserDarfLagerWechseln = m_session.user.bUserDarfLagerWechseln;
    context.branch = m_session.sFiliale;
    context.groupNodes = groupTree();
    context.helpAddress = TalmeraWikiUrl(ReadHelpLinks(m_session.commandLine.strIniFile));
    auto dialog = std::make_unique<TDlgSuchMArt>(std::move(context), this);
    dialog->setWindowTitle(Text::tr("Artikel suchen"));
    return dialog;
}

void TFrmMain::searchArticle()
{
    if (!m_session.bDatabaseConnected)
        return;
    const std::unique_ptr<TDlgSuchMArt> dialog = createArticleSearch();
    // A cancelled dialog, or an accepted one with no article number, leaves the window as it was.
    if (dialog->exec() != QDialog::Accepted || dialog->selectedArtNr().isEmpty())
        return;
    // The article goes into the bar before its figures are shown, and the grid is computed for the
    // branch selected in the date bar.
    m_articleBar->setArticleNumber(dialog->selectedArtNr());
    ShowArticleFigures(dialog->selectedArtNr());
    RunDispo(m_dateBar->branchCombo()->currentText());
    m_pageButtons->press(ArticlePage::Dispo);
}
