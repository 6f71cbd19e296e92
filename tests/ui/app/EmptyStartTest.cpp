// The window without an article: the first thing typed is an article number, and no figure pretends to
// know a stock.
#include "DemoData.h"
#include "support/DemoWindow.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const char* const kFigures[] = {"labGesBestand",        "labAktBestand",        "labAktBestandVerk",
                                "labGesBestandKonzern", "labAktBestandKonzern", "labWerkstattMenge",
                                "labAusgMenge"};

class EmptyStartTest : public DemoWindowTest
{
protected:
    QStringList figures() const
    {
        QStringList texts;
        for (const char* name : kFigures)
            texts << field<QLabel>(name)->text();
        return texts;
    }
    void refresh(const QString& article)
    {
        field<QLineEdit>("editEinzelnerArtikelArtNr")->setText(article);
        field<QPushButton>("btnEinzelnerArtikelRefresh")->click();
    }
};

TEST_F(EmptyStartTest, TypingAtStartGoesIntoTheArticleNumber)
{
    QApplication::setActiveWindow(m_window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    auto* number = field<QLineEdit>("editEinzelnerArtikelArtNr");
    EXPECT_EQ(QApplication::focusWidget(), number);
    const QString periodStart = field<QLineEdit>("ddateDispoDatumVon")->text();
    QTest::keyClicks(QApplication::focusWidget(), QLatin1String(kShowcaseArticle));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(number->text(), QLatin1String(kShowcaseArticle));
    EXPECT_EQ(field<QLineEdit>("ddateDispoDatumVon")->text(), periodStart);
    EXPECT_FALSE(m_window->FDispo().empty());
}

// Empty, not "0": at start, after a refresh without an article and after an article the database does
// not have. An article it has fills them, and leaving it for none empties them again.
TEST_F(EmptyStartTest, FiguresStayEmptyWithoutAnArticle)
{
    struct Step
    {
        const char* name;
        const char* article; // nullptr: no refresh
        bool filled;
    };
    const Step steps[] = {
        {"at start", nullptr, false},
        {"no article", "", false},
        {"unknown article", "XX-KEINER", false},
        {"showcase", kShowcaseArticle, true},
        {"no article again", "  ", false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.article)
            refresh(QString::fromLatin1(step.article));
        const QStringList texts = figures();
        for (qsizetype i = 0; i < texts.size(); ++i) {
            if (step.filled && i >= 3 && i <= 4)
                continue; // the group-wide figures belong to installations with several warehouses
            EXPECT_EQ(texts[i].isEmpty(), !step.filled)
                << kFigures[i] << ": \"" << texts[i].toStdString() << "\"";
        }
        EXPECT_EQ(field<QLineEdit>("editEinzelnerArtikelTyp")->text().isEmpty(), !step.filled);
    }
}

} // namespace
