// With /LNG=ENG no page, dialog, tool tip or message shows a German text of the program.
#include "core/app/Language.h"
#include "core/lists/DayView.h"
#include "core/lists/PurchaseOrders.h"
#include "core/lists/Transports.h"
#include "core/lists/VehicleTrips.h"
#include "print/PreviewSettings.h"
#include "support/DemoWindow.h"
#include "support/OnDialog.h"
#include "support/TempFiles.h"
#include "ui/app/GermanLocale.h"
#include "ui/app/TDlgAnmeldung.h"
#include "ui/dispo/DispoGrid.h"
#include "ui/ordercheck/LinesCheckDialog.h"
#include "ui/ordercheck/OrderCheckDialog.h"
#include "ui/ordercheck/OrderNumberDialog.h"
#include "ui/print/HtmlView.h"
#include "ui/print/TDlgGoPage.h"
#include "ui/print/TDlgSeiteEinrichten.h"
#include "ui/print/TPreviewForm.h"
#include "ui/print/TPrnStatusForm.h"
#include "ui/reports/TDlgMArtFilBest.h"
#include "ui/search/TDlgSuchMArt.h"
#include "ui/shortages/ArticleListDialog.h"
#include "ui/shortages/FreeArticlesChoice.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTranslator>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// A German text of the program as it can appear on screen: placeholders stand for anything.
struct GermanText
{
    // The text as the language file holds it, used to name the source of a match.
    QString source;
    // The same text as an anchored pattern that matches any on-screen filling of its placeholders.
    QRegularExpression pattern;
};

QRegularExpression PatternOf(const QString& source)
{
    // Escaped first, so only the markers replaced below act as pattern syntax.
    QString pattern = QRegularExpression::escape(source);
    // Each %1..%9, %L1 or %n becomes ".*", e.g. "%n Artikel" matches "12 Artikel".
    pattern.replace(QRegularExpression(QStringLiteral(R"(%L?(\d|n))")), QStringLiteral(".*"));
    // Matched in escaped form, since escape() has already put backslashes before the brackets.
    pattern.replace(QStringLiteral(R"(\[S\])"), QStringLiteral(".*"));
    pattern.replace(QStringLiteral(R"(\[LF\])"), QStringLiteral("\n"));
    // Anchored and dot-all: the whole shown text must match, including across the newline [LF]
    // stands for.
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                              QRegularExpression::DotMatchesEverythingOption);
}

// The source texts of the language file whose English differs: those may never be seen in English.
// The same in both (numbers, "OK", "Transport", formats that read alike) are left out by the file itself.
std::vector<GermanText> GermanTexts()
{
    // The path of the language file comes from the build.
    QFile file(QStringLiteral(VMDISPO_TS_FILE));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << VMDISPO_TS_FILE;
    std::vector<GermanText> texts;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        // Only start elements matter; each <source> is kept until its <translation> follows.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText(QXmlStreamReader::SkipChildElements); // skips <byte value="xd"/>
        } else if (xml.name() == QLatin1String("translation")) {
            // Pairs whose translation equals the source are dropped; an empty translation differs
            // and so is kept.
            if (xml.readElementText(QXmlStreamReader::SkipChildElements) != source)
                texts.push_back({source, PatternOf(source)});
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // Guards against a wrong or truncated file: more than 700 differing texts are expected.
    EXPECT_GT(texts.size(), 700u);
    return texts;
}

// Umlauts and ß mark a German text the language file does not know (one never wrapped for translation).
bool LooksGerman(const QString& text)
{
    // Static, so the pattern is compiled once.
    static const QRegularExpression umlaut(QStringLiteral("[äöüÄÖÜß]"));
    return text.contains(umlaut);
}

// Object names from the root down, with the class name for unnamed ones, e.g. a named window, an
// unnamed frame and a named button give "window/QFrame/button"; empty for null.
QString Where(const QObject* object)
{
    QStringList path;
    for (; object; object = object->parent())
        path.prepend(object->objectName().isEmpty() ? QString::fromLatin1(object->metaObject()->className())
                                                    : object->objectName());
    return path.join(QLatin1Char('/'));
}

QString PlainText(const QString& text)
{
    // Rich text is reduced to plain text, so tags neither hide nor fake a match.
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

// Every text a user can read on the widget and its children: captions, tool and status tips, tab and
// header captions, menu entries, fixed list entries and the lines of text views.
class ShownTexts
{
public:
    void addWidget(const QWidget* top)
    {
        add(top, top->windowTitle());
        QList<QWidget*> widgets = top->findChildren<QWidget*>();
        // The top widget is put first so its own tips and actions are read with its descendants';
        // findChildren's list holds non-const pointers, hence the cast.
        widgets.prepend(const_cast<QWidget*>(top));
        for (const QWidget* w : widgets)
            addOwnTexts(w);
    }
    void add(const QObject* where, const QString& text)
    {
        // Blank texts are dropped; a text counts as data when its widget is one of kDataWidgets,
        // and a null location (messages, code texts) is never data.
        if (!text.trimmed().isEmpty())
            m_texts.push_back({Where(where), text, where && kDataWidgets.contains(where->objectName())});
    }
    void addData(const QObject* where, const QString& text)
    {
        // Cell values always count as data.
        if (!text.trimmed().isEmpty())
            m_texts.push_back({Where(where), text, true});
    }
    void addLines(const QObject* where, const QString& text)
    {
        // Each line is checked on its own, so multi-line texts meet single-line sources.
        for (const QString& line : text.split(QLatin1Char('\n')))
            add(where, line);
    }

    // "where: text" for each text that is German.
    QStringList german(const std::vector<GermanText>& sources) const
    {
        QStringList found;
        for (const auto& [where, text, isData] : m_texts) {
            const QString shown = where + QStringLiteral(": \"") + text + QStringLiteral("\"");
            // Data equal to a stored value that is also a program text is allowed.
            if (isData && kStoredAsGerman.contains(text))
                continue;
            const auto source = std::find_if(sources.begin(), sources.end(), [&text](const GermanText& g) {
                return g.pattern.match(text).hasMatch();
            });
            // The first source whose pattern matches is named. Without a match, only the program's
            // own texts with an umlaut or ß are reported; data with umlauts is allowed.
            if (source != sources.end())
                found << shown + QStringLiteral(" (source \"") + source->source + QStringLiteral("\")");
            else if (!isData && LooksGerman(text))
                found << shown + QStringLiteral(" (not in the language file)");
        }
        // A text read on several pages is reported once.
        found.removeDuplicates();
        return found;
    }
    size_t size() const { return m_texts.size(); }

private:
    void addOwnTexts(const QWidget* w)
    {
        // Independent ifs: a widget of several of these kinds contributes the texts of each.
        add(w, w->toolTip());
        add(w, w->statusTip());
        if (const auto* label = qobject_cast<const QLabel*>(w))
            addLines(w, PlainText(label->text()));
        if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            addLines(w, button->text());
        if (const auto* box = qobject_cast<const QGroupBox*>(w))
            add(w, box->title());
        if (const auto* edit = qobject_cast<const QLineEdit*>(w))
            add(w, edit->placeholderText());
        if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(w))
            add(w, spin->text());
        if (const auto* tabs = qobject_cast<const QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i) {
                add(w, tabs->tabText(i));
                add(w, tabs->tabToolTip(i));
            }
        }
        if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
            for (int i = 0; i < combo->count(); ++i)
                add(w, combo->itemText(i));
        }
        if (const auto* list = qobject_cast<const QListWidget*>(w)) {
            for (int i = 0; i < list->count(); ++i)
                add(w, list->item(i)->text());
        }
        if (const auto* view = qobject_cast<const QAbstractItemView*>(w);
            view && view->model() && !qobject_cast<const QHeaderView*>(w)) {
            const QAbstractItemModel* model = view->model();
            for (int c = 0; c < model->columnCount(); ++c) {
                for (int role : {Qt::DisplayRole, Qt::ToolTipRole})
                    addLines(w, model->headerData(c, Qt::Horizontal, role).toString());
                // Cells hold the database's values, and texts the program makes of its codes.
                for (int r = 0; r < std::min(model->rowCount(), 60); ++r)
                    addData(w, model->index(r, c).data().toString());
            }
        }
        if (const auto* text = qobject_cast<const QPlainTextEdit*>(w))
            addLines(w, text->toPlainText());
        if (const auto* text = qobject_cast<const QTextEdit*>(w))
            addLines(w, text->toPlainText());
        for (const QAction* action : w->actions()) {
            add(w, action->text());
            // A tool tip equal to the action text without its '&' is the one Qt derives from the
            // text, so it is not counted twice.
            add(w, action->toolTip() == QString(action->text()).remove(QLatin1Char('&')) ? QString()
                                                                                         : action->toolTip());
            add(w, action->statusTip());
        }
    }

    struct Shown
    {
        QString where;
        QString text;
        bool isData; // stored values: only the program's own texts count there
    };
    // Values of the demo database that happen to be German texts of the program too (the suite's status
    // names): shown as stored, in any language.
    inline static const QStringList kStoredAsGerman{QStringLiteral("Aktiv")};
    // Widgets that show the database's values (names, remarks, article groups) among the program's texts.
    inline static const QStringList kDataWidgets{QStringLiteral("HTMLViewer"), QStringLiteral("cboGruppe")};
    std::vector<Shown> m_texts;
};

class EnglishTextsTest : public DemoInstallationTest
{
protected:
    void SetUp() override
    {
        DemoInstallationTest::SetUp();
        m_german = GermanTexts();
    }
    void TearDown() override
    {
        // The window is destroyed while the English translator is still installed; only then is
        // the translator removed.
        m_window.reset();
        QCoreApplication::removeTranslator(&m_translator);
        // The other tests of this process see the program's German again.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        UseGermanLocale(*qApp);
        DemoInstallationTest::TearDown();
    }

    void startWindow()
    {
        // /LNG=ENG makes the window switch language itself; the translations folder and today's
        // date are handed in.
        m_window = std::make_unique<TFrmMain>(StartupEnvironment{
            {QStringLiteral("/K=") + s_dir->path(QStringLiteral("VELMAR")), QStringLiteral("/U=DEMO"),
             QStringLiteral("/P=DEMO"), QStringLiteral("/LNG=ENG")},
            s_dir->path(),
            QStringLiteral(VMDISPO_TRANSLATIONS_DIR),
            Today()});
        m_window->show();
        // The showcase article is loaded so the pages have data to show.
        child<QLineEdit>("editEinzelnerArtikelArtNr")->setText(QLatin1String(kShowcaseArticle));
        child<QPushButton>("btnEinzelnerArtikelRefresh")->click();
        ASSERT_FALSE(m_window->FDispo().empty());
    }
    // English as the window installs it, for the dialogs made on their own.
    void useEnglish()
    {
        ASSERT_TRUE(
            SwitchLanguage(m_translator, QStringLiteral("ENG"), QStringLiteral(VMDISPO_TRANSLATIONS_DIR)));
        UseEnglishLocale(*qApp);
    }
    template <typename T> T* child(const char* name) const
    {
        T* found = m_window->findChild<T*>(QString::fromLatin1(name));
        // A missing child is reported by its name.
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void expectEnglish(const char* what)
    {
        for (const RecordingFeedback::Message& message : m_feedback.messages)
            m_shown.addLines(nullptr, message.text);
        // Guards against passing with nothing collected.
        EXPECT_GT(m_shown.size(), 0u);
        const QStringList german = m_shown.german(m_german);
        EXPECT_TRUE(german.isEmpty()) << what << ":\n" << german.join(QLatin1Char('\n')).toStdString();
    }

    std::vector<GermanText> m_german;
    RecordingFeedback m_feedback;
    QTranslator m_translator;
    std::unique_ptr<TFrmMain> m_window;
    ShownTexts m_shown;
};

TEST_F(EnglishTextsTest, EveryPageOfTheWindowReadsEnglish)
{
    startWindow();
    for (const char* page : {"Dispo", "Aufträge", "Grafik", "Bestellungen", "Transporte", "Fertigung",
                             "Fahrzeuge", "Tagesanzeiger"}) {
        // Each page is made current and the whole window read while it shows.
        EXPECT_TRUE(m_window->showPageByCaption(QString::fromUtf8(page))) << page;
        m_shown.addWidget(m_window.get());
    }
    child<QPushButton>("btnOptionen")->click();
    // Options and colours are opened so their controls are read too.
    child<QPushButton>("btnFarben")->click();
    m_shown.addWidget(m_window.get());
    // A message too: an article the database does not have.
    child<QLineEdit>("editEinzelnerArtikelArtNr")->setText(QStringLiteral("XX-KEINER"));
    child<QPushButton>("btnEinzelnerArtikelRefresh")->click();
    m_shown.addWidget(m_window.get());
    expectEnglish("window");
}

// What the window says before an article is shown, the grid's tool tips and the box for a date that is
// none.
TEST_F(EnglishTextsTest, StartHintToolTipsAndMessagesReadEnglish)
{
    m_window = std::make_unique<TFrmMain>(
        StartupEnvironment{{QStringLiteral("/K=") + s_dir->path(QStringLiteral("VELMAR")),
                            QStringLiteral("/U=DEMO"), QStringLiteral("/P=DEMO"), QStringLiteral("/LNG=ENG")},
                           s_dir->path(),
                           QStringLiteral(VMDISPO_TRANSLATIONS_DIR),
                           Today()});
    m_window->show();
    auto* grid = child<DispoGrid>("grfDispo");
    // The empty-grid hint is read before any article is loaded.
    m_shown.add(grid, grid->emptyText());
    child<QLineEdit>("editEinzelnerArtikelArtNr")->setText(QLatin1String(kShowcaseArticle));
    child<QPushButton>("btnEinzelnerArtikelRefresh")->click();
    ASSERT_FALSE(m_window->FDispo().empty());
    // Tool tips at the centres of the first 16 rows of up to 31 columns.
    for (int column = 0; column < std::min(grid->columnCount(), 31); ++column) {
        for (int row = 0; row < 16; ++row)
            m_shown.add(grid, grid->toolTipAt(grid->cellRect(row, column).center()));
    }
    // 31 February is no date, so the refresh draws the date message.
    child<QLineEdit>("ddateDispoDatumVon")->setText(QStringLiteral("31.02.2027"));
    child<QPushButton>("btnEinzelnerArtikelRefresh")->click();
    ASSERT_FALSE(m_feedback.messages.empty());
    expectEnglish("start hint, tool tips and the date message");
}

TEST_F(EnglishTextsTest, DialogsOfTheWindowReadEnglish)
{
    startWindow();
    const auto search = m_window->createArticleSearch();
    search->show();
    m_shown.addWidget(search.get());
    search->close();
    const auto check = m_window->createOrderCheck(10173);
    ASSERT_NE(check, nullptr);
    m_shown.addWidget(check.get());
    // "Check a request" with a refused line, and the answer of lines.
    const auto lines = m_window->createLinesCheck();
    ASSERT_NE(lines, nullptr);
    lines->findChild<QPlainTextEdit*>(QStringLiteral("memZeilen"))
        ->setPlainText(QStringLiteral("XX-NIX\t1.1.2027\t2.1.2027\t1\tZENT"));
    // The unknown article leaves no result, and the refusal stays on screen to be read.
    EXPECT_FALSE(lines->checkNow());
    m_shown.addWidget(lines.get());
    lines->findChild<QPlainTextEdit*>(QStringLiteral("memZeilen"))
        ->setPlainText(QStringLiteral("LS-1000\t%1\t%2\t90\tZENT")
                           .arg(Today().toString(QStringLiteral("dd.MM.yyyy")),
                                Today().addDays(3).toString(QStringLiteral("dd.MM.yyyy"))));
    // A line for LS-1000 from today to three days later gives a result, whose answer dialog is
    // read.
    const std::optional<OrderCheckResult> answered = lines->checkNow();
    ASSERT_TRUE(answered.has_value());
    OrderCheckDialog linesAnswer(*answered);
    m_shown.addWidget(&linesAnswer);

    // The modal ones as the menus and buttons open them, each looked at and closed.
    const OnDialog<QDialog> onDialog([this](QDialog* dialog) {
        // Every modal dialog is read and closed; for the branch-stock dialog its list page is also
        // read after a refresh, and the free-articles prompt is accepted so its scan goes on to
        // its list.
        m_shown.addWidget(dialog);
        if (auto* branchStock = qobject_cast<TDlgMArtFilBest*>(dialog)) {
            // The list page shows the branch stock list as HTML.
            branchStock->findChild<QTabWidget*>()->setCurrentIndex(1);
            for (QPushButton* button : branchStock->findChildren<QPushButton*>()) {
                // The button is found by its English caption, so this also relies on the
                // translation.
                if (button->text().startsWith(QLatin1String("Refresh")))
                    button->click();
            }
            m_shown.addWidget(dialog);
        }
        if (qobject_cast<FreeArticlesChoice*>(dialog))
            dialog->accept();
        else
            dialog->reject();
    });
    child<QAbstractButton>("btnShowFilBestand")->click();
    child<QAction>("menAuftragPruefen")->trigger();
    child<QAction>("menFehlmengen")->trigger();
    // Waits for the dialogs of the button and the two menu entries.
    QTRY_VERIFY_WITH_TIMEOUT(onDialog.shown >= 3, 60000);
    child<QAction>("menFreieArtikel")->trigger();
    // The free-articles prompt and the list it leads to make two more.
    QTRY_VERIFY_WITH_TIMEOUT(onDialog.shown >= 5, 60000);
    expectEnglish("dialogs");
}

TEST_F(EnglishTextsTest, PrintPreviewLoginAndTheirDialogsReadEnglish)
{
    useEnglish();
    TempFolder dir;
    QFile page(dir.path(QStringLiteral("page.htm")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    // A one-paragraph page gives the preview something to show.
    page.write("<html><body><p>1</p></body></html>");
    page.close();
    HtmlView viewer;
    QString error;
    ASSERT_TRUE(viewer.loadFile(page.fileName(), error)) << error.toStdString();
    // Starts true, so the assert shows that CreateIt cleared it.
    bool cancelled = true;
    const auto preview =
        TPreviewForm::CreateIt(nullptr, cancelled, &viewer, dir.path(QStringLiteral("DEMO.CFG")));
    ASSERT_FALSE(cancelled);
    m_shown.addWidget(preview.get());
    // Each dialog is a temporary, read and destroyed in the same statement.
    m_shown.addWidget(std::make_unique<TDlgSeiteEinrichten>(PreviewSettings{}).get());
    m_shown.addWidget(std::make_unique<TDlgGoPage>(3, 1).get());
    m_shown.addWidget(std::make_unique<TPrnStatusForm>().get());
    m_shown.addWidget(
        std::make_unique<TDlgAnmeldung>(QStringLiteral("1.0"), QStringLiteral("DEMO"), QStringLiteral("DEMO"),
                                        [](const QString&, const QString&) { return LoginResult{}; })
            .get());
    // The texts the lists make of the database's codes.
    for (int code = 0; code <= 6; ++code) {
        // Codes 0 to 6 for each of the four code-text functions.
        for (const QString& text : {TransportArtText(code), PurchaseKindText(code), TripRecordKindText(code),
                                    WorkshopProcessingText(code)})
            m_shown.add(nullptr, text);
    }
    expectEnglish("preview, login and the lists' code texts");
}

} // namespace

namespace {

// Counted things read right in both languages: one article, several articles; one piece, several pieces.
TEST(EnglishPlurals, CountsAgreeWithTheirNouns)
{
    struct Case
    {
        const char* context;
        const char* source;
        int n;
        const char* german;
        const char* english;
    };
    const Case cases[] = {
        {"TFrmMain", "Im Zeitraum %1 knapp: %n Artikel", 1, "Im Zeitraum %1 knapp: 1 Artikel",
         "Short in the period %1: 1 article"},
        {"TFrmMain", "Im Zeitraum %1 knapp: %n Artikel", 12, "Im Zeitraum %1 knapp: 12 Artikel",
         "Short in the period %1: 12 articles"},
        {"TFrmMain", "Im Zeitraum %1 an jedem Tag %2 frei: %n Artikel", 1,
         "Im Zeitraum %1 an jedem Tag %2 frei: 1 Artikel",
         "Free on every day of the period %1 %2: 1 article"},
        {"TFrmMain", "mit mindestens %n Stück", 1, "mit mindestens 1 Stück", "with at least 1 piece"},
        {"TFrmMain", "mit mindestens %n Stück", 3, "mit mindestens 3 Stück", "with at least 3 pieces"},
        {"FreeArticlesChoice", "Stück", 1, "Stück", "piece"},
        {"FreeArticlesChoice", "Stück", 2, "Stück", "pieces"},
        {"PeakToolTip", "%1 Stück", 1, "%1 Stück", "%1 piece"},
        {"PeakToolTip", "%1 Stück", 2, "%1 Stück", "%1 pieces"},
        {"GridResolution", "%1 Artikel pro Block", 1, "%1 Artikel pro Block", "%1 article per block"},
        {"GridResolution", "%1 Artikel pro Block", 2, "%1 Artikel pro Block", "%1 articles per block"},
    };
    // Index 1 is the disambiguation comment the FreeArticlesChoice entries are looked up with; the
    // others use none.
    const char* comment[] = {nullptr, "nach der Mindestzahl"};
    for (const bool english : {false, true}) {
        // Lives for one pass only; in the German pass none is installed, so Qt still fills in %n
        // and leaves %1, e.g. n=12 gives "Im Zeitraum %1 knapp: 12 Artikel".
        QTranslator translator;
        if (english) {
            ASSERT_TRUE(
                SwitchLanguage(translator, QStringLiteral("ENG"), QStringLiteral(VMDISPO_TRANSLATIONS_DIR)));
        }
        for (const Case& c : cases) {
            // Selects the comment per context, since a lookup without it would not find those
            // entries.
            const bool withComment = qstrcmp(c.context, "FreeArticlesChoice") == 0;
            const QString shown =
                QCoreApplication::translate(c.context, c.source, comment[withComment ? 1 : 0], c.n);
            EXPECT_EQ(shown, QString::fromUtf8(english ? c.english : c.german)) << c.source << " " << c.n;
        }
    }
}

} // namespace
