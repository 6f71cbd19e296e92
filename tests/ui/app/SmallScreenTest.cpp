// The window on small screens: from 1024×600 up every control of the bars is inside the window, whole and
// legible, in German and in English.
#include "DemoData.h"
#include "core/dispo/ArticleStock.h"
#include "support/DemoWindow.h"
#include "ui/app/FirstWindowPlacement.h"
#include "ui/app/GermanLocale.h"
#include "ui/dispo/ArticleBar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QStatusBar>
#include <gtest/gtest.h>

namespace {

struct ScreenCase
{
    const char* name;
    QSize screen;
    bool english;
};

const ScreenCase kScreens[] = {
    {"netbook", {1024, 600}, false},      {"netbookEnglish", {1024, 600}, true},
    {"smallLaptop", {1280, 720}, false},  {"laptop", {1366, 768}, false},
    {"laptopEnglish", {1366, 768}, true},
};

// The bars whose every control must be reachable: the date bar, the page buttons, the article bar with
// its figures and the status bar.
const char* const kBars[] = {"panEinzelnArtButtons", "panRegister", "panInfo", "panStatus"};

// Controls named in the complaint that went off screen or were cut.
const char* const kMustBeShown[] = {"ddateDispoDatumVon",
                                    "ddateDispoDatumBis",
                                    "btnRefresh",
                                    "cbBereich",
                                    "cboFiliale",
                                    "btnFarben",
                                    "btnClose",
                                    "btnEinzelnerArtikelRefresh",
                                    "btnEinzelnerArtikelHeute",
                                    "labGesBestandKonzern",
                                    "labAktBestandKonzern",
                                    "labAusgMenge",
                                    "panDB",
                                    "panUser",
                                    "panFiliale"};

QString Name(const QWidget* widget)
{
    const QString own = widget->objectName();
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        text = label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        text = button->text();
    return (own.isEmpty() ? QString::fromLatin1(widget->metaObject()->className()) : own) +
           QStringLiteral(" \"") + text + QStringLiteral("\"");
}

class SmallScreenTest : public DemoInstallationTest, public testing::WithParamInterface<ScreenCase>
{
protected:
    void TearDown() override
    {
        m_window.reset();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        UseGermanLocale(*qApp);
        DemoInstallationTest::TearDown();
    }

    void start(bool english)
    {
        QStringList arguments{QStringLiteral("/K=") + s_dir->path(QStringLiteral("VELMAR")),
                              QStringLiteral("/U=DEMO"), QStringLiteral("/P=DEMO")};
        if (english)
            arguments << QStringLiteral("/LNG=ENG");
        m_window = std::make_unique<TFrmMain>(
            StartupEnvironment{arguments, s_dir->path(), QStringLiteral(VMDISPO_TRANSLATIONS_DIR), Today()});
        m_window->show();
        m_window->findChild<QLineEdit*>(QStringLiteral("editEinzelnerArtikelArtNr"))
            ->setText(QLatin1String(kShowcaseArticle));
        m_window->findChild<QAbstractButton*>(QStringLiteral("btnEinzelnerArtikelRefresh"))->click();
        ASSERT_FALSE(m_window->FDispo().empty());
    }

    // The client area a desktop of `screen` leaves inside the window manager's frame.
    static QSize ClientArea(const QSize& screen)
    {
        return {screen.width() - kAssumedWindowFrame.left() - kAssumedWindowFrame.right(),
                screen.height() - kAssumedWindowFrame.top() - kAssumedWindowFrame.bottom()};
    }

    void layOut(const QSize& size)
    {
        m_window->setExactSize(size);
        // Layouts settle in posted events; twice, as a bar that wraps changes its height.
        for (int i = 0; i < 3; ++i) {
            QApplication::sendPostedEvents();
            m_window->layout()->activate();
        }
    }

    // The widget lies whole inside the window, no ancestor cuts it, and it has the room its text needs.
    void expectWholeAndLegible(const QWidget* widget) const
    {
        const QRect inWindow(widget->mapTo(m_window.get(), QPoint(0, 0)), widget->size());
        EXPECT_TRUE(m_window->rect().contains(inWindow))
            << Name(widget).toStdString() << " at " << inWindow.x() << "," << inWindow.y() << " "
            << inWindow.width() << "x" << inWindow.height();
        for (const QWidget* parent = widget->parentWidget(); parent && parent != m_window.get();
             parent = parent->parentWidget()) {
            const QRect inParent(widget->mapTo(parent, QPoint(0, 0)), widget->size());
            EXPECT_TRUE(parent->rect().contains(inParent))
                << Name(widget).toStdString() << " cut by " << Name(parent).toStdString();
        }
        const QSize needed = widget->minimumSizeHint();
        EXPECT_GE(widget->width(), needed.width()) << Name(widget).toStdString() << " cut";
        EXPECT_GE(widget->height(), needed.height()) << Name(widget).toStdString() << " cut";
        if (const auto* label = qobject_cast<const QLabel*>(widget); label && !label->wordWrap()) {
            const int textWidth =
                label->fontMetrics().horizontalAdvance(QString(label->text()).remove(QLatin1Char('&')));
            EXPECT_LE(textWidth, label->contentsRect().width()) << Name(widget).toStdString() << " cut";
        }
    }

    std::unique_ptr<TFrmMain> m_window;
};

TEST_P(SmallScreenTest, EveryControlOfTheBarsIsWholeAndLegible)
{
    const ScreenCase& screen = GetParam();
    start(screen.english);
    if (HasFatalFailure())
        return;
    const QSize client = ClientArea(screen.screen);
    EXPECT_LE(m_window->minimumSizeHint().width(), client.width());
    EXPECT_LE(m_window->minimumSizeHint().height(), client.height());
    EXPECT_LE(m_window->minimumWidth(), client.width());
    layOut(client);
    ASSERT_EQ(m_window->size(), client);

    for (const char* name : kMustBeShown) {
        const auto* widget = m_window->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(widget, nullptr) << name;
        EXPECT_TRUE(widget->isVisible()) << name;
    }
    int checked = 0;
    for (const char* bar : kBars) {
        const auto* panel = m_window->findChild<QWidget*>(QString::fromLatin1(bar));
        ASSERT_NE(panel, nullptr) << bar;
        expectWholeAndLegible(panel);
        for (const QWidget* widget : panel->findChildren<QWidget*>()) {
            // Controls a language or module hides, the status bar's own grip and the inner parts of
            // fields (a date field's calendar button) are not there to read.
            if (!widget->isVisible() || widget->isWindow() || widget->width() <= 1 ||
                QByteArray(widget->metaObject()->className()) == "QSizeGrip" ||
                qobject_cast<const QLineEdit*>(widget->parentWidget()) ||
                qobject_cast<const QComboBox*>(widget->parentWidget()))
                continue;
            expectWholeAndLegible(widget);
            ++checked;
        }
    }
    EXPECT_GT(checked, 30);
}

// The type field keeps its width whatever the article: the buttons after it stay where they are, a long
// type shows its start (its end in the tool tip).
TEST_P(SmallScreenTest, ButtonsStayPutWhateverTheType)
{
    start(GetParam().english);
    if (HasFatalFailure())
        return;
    layOut(ClientArea(GetParam().screen));
    auto* bar = m_window->findChild<ArticleBar*>();
    auto* type = m_window->findChild<QLineEdit*>(QStringLiteral("editEinzelnerArtikelTyp"));
    const auto* today = m_window->findChild<QWidget*>(QStringLiteral("btnEinzelnerArtikelHeute"));
    const auto* refresh = m_window->findChild<QWidget*>(QStringLiteral("btnEinzelnerArtikelRefresh"));
    const QPoint todayAt = today->mapTo(m_window.get(), QPoint(0, 0));
    const QPoint refreshAt = refresh->mapTo(m_window.get(), QPoint(0, 0));
    const QString types[] = {
        QString(), QStringLiteral("Rigger"),
        QStringLiteral("Traverse 3-Punkt 290 Ecke 90° mit Verbindern, Bolzen und Sicherungen, "
                       "Hochmark-Topteil")};
    int figures = 1;
    for (const QString& text : types) {
        // The figures of another article are as wide or wider.
        ArticleFigures shown = bar->figures();
        shown.typeText = text;
        shown.gesBestand = shown.aktBestand = shown.werkstattMenge = QString::number(figures *= 1000);
        bar->showFigures(shown);
        layOut(ClientArea(GetParam().screen));
        EXPECT_EQ(today->mapTo(m_window.get(), QPoint(0, 0)), todayAt) << text.toStdString();
        EXPECT_EQ(refresh->mapTo(m_window.get(), QPoint(0, 0)), refreshAt) << text.toStdString();
        EXPECT_EQ(type->text(), text);
        EXPECT_EQ(type->toolTip(), text);
        EXPECT_EQ(type->cursorPosition(), 0) << "the start is shown";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, SmallScreenTest, testing::ValuesIn(kScreens),
                         [](const testing::TestParamInfo<ScreenCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
