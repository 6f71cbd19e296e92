#include "cli/CliDemo.h"
#include "support/PdfText.h"
#include "support/QtPrinters.h"
#include "support/SuiteIni.h"
#include "support/TempFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <functional>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

// A page of a PDF as pdftoppm draws it, in grey (the CLI tests go without Qt's image classes).
struct GreyPage
{
    int width = 0;
    int height = 0;
    QByteArray pixels; // one byte a pixel, row by row
};

GreyPage PdfPagePicture(const QString& pdf, int page, int dpi, const QString& out)
{
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), QString::number(page),
                    QStringLiteral("-l"), QString::number(page), QStringLiteral("-gray"),
                    QStringLiteral("-singlefile"), pdf, out});
    EXPECT_TRUE(pdftoppm.waitForFinished(30000));
    const QByteArray file = TempFolder::read(out + QStringLiteral(".pgm"));
    // "P5", width, height, 255, each followed by one white-space character, then the pixels
    const QList<QByteArray> head = file.left(64).simplified().split(' ');
    GreyPage picture;
    if (head.size() < 4 || head[0] != "P5")
        return picture;
    picture.width = head[1].toInt();
    picture.height = head[2].toInt();
    picture.pixels = file.right(qsizetype(picture.width) * picture.height);
    return picture;
}

// The columns from the leftmost to the rightmost dark pixel.
std::pair<int, int> InkColumns(const GreyPage& page)
{
    int left = page.width;
    int right = -1;
    for (int y = 0; y < page.height; ++y)
        for (int x = 0; x < page.width; ++x)
            if (static_cast<unsigned char>(page.pixels[qsizetype(y) * page.width + x]) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return {left, right};
}

// `vmdispo-cli branch-stock` on the demo installation (multi-warehouse).
class CliBranchStock : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_dir = new TempFolder;
        WriteCliDemoInstallation(*s_dir);
    }
    static void TearDownTestSuite() { delete s_dir; }

    using Run = CliRun;

    static Run run(const QStringList& arguments, const QString& command = QStringLiteral("branch-stock"),
                   const std::function<void(QProcess&)>& prepare = {})
    {
        QStringList all{QStringLiteral("/K=") + s_dir->path(QStringLiteral("VELMAR")),
                        QStringLiteral("/U=DEMO"), QStringLiteral("/P=DEMO")};
        if (!command.isEmpty())
            all.prepend(command);
        return RunCli(all + arguments, prepare);
    }

    static QString Typ(const QString& artNr)
    {
        QString typ;
        {
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("cliBranchStock"));
            db.setDatabaseName(s_dir->path(QStringLiteral("demo.sqlite")));
            EXPECT_TRUE(db.open());
            QSqlQuery q(db);
            EXPECT_TRUE(q.exec(QStringLiteral("select TYP from MART where ARTNR='%1'").arg(artNr)) &&
                        q.next());
            typ = q.value(0).toString();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("cliBranchStock"));
        return typ;
    }

    static TempFolder* s_dir;
};

TempFolder* CliBranchStock::s_dir = nullptr;

TEST_F(CliBranchStock, WritesThePageOfTheShowcaseArticle)
{
    const QString file =
        s_dir->write(QStringLiteral("liste.htm"), QByteArray("<p>alt</p>\r\n").repeated(2000));
    const Run r = run({QStringLiteral("--article"), QLatin1String(kShowcaseArticle),
                       QStringLiteral("--lfdnr"), QStringLiteral("0"), QStringLiteral("--html"), file});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty());

    const QString page = QString::fromUtf8(TempFolder::read(file));
    EXPECT_TRUE(page.startsWith(
        QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n<html>\r\n")));
    EXPECT_TRUE(page.endsWith(QStringLiteral("</table>\r\n</body>\r\n</html>\r\n")));
    EXPECT_FALSE(page.contains(QStringLiteral("<p>alt</p>")));
    EXPECT_TRUE(page.contains(QStringLiteral(">LS-1000 </td>")));
    EXPECT_TRUE(page.contains(QStringLiteral(">") + Typ(QLatin1String(kShowcaseArticle)).toHtmlEscaped() +
                              QStringLiteral(" </td>")));
    EXPECT_TRUE(page.contains(
        QRegularExpression(QStringLiteral("<p>Stand: \\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d</p>"))));

    // Every branch in code order, each with its sum row.
    QStringList branches;
    static const QRegularExpression sum(QStringLiteral(">Akt\\.Best\\.([^:]*): </td>"));
    for (auto it = sum.globalMatch(page); it.hasNext();)
        branches << it.next().captured(1);
    EXPECT_EQ(branches,
              (QStringList{QStringLiteral("NORD"), QStringLiteral("OST"), QStringLiteral("SUED"),
                           QStringLiteral("TRANS"), QStringLiteral("WEST"), QStringLiteral("ZENT")}));
    // ZENT's total stock is its first storage place's: 20 disposable + 2 not (not the 4 of the extra place).
    const qsizetype zent = page.indexOf(QStringLiteral(">ZENT </td>"));
    ASSERT_GT(zent, 0);
    EXPECT_TRUE(page.mid(zent).contains(QRegularExpression(
        QStringLiteral("^>ZENT </td>(\r\n   <td [^\r]*>&nbsp; </td>){6}\r\n   <td [^\r]*>GesBest\\. "
                       "</td>\r\n   <td [^\r]*>22 </td>\r\n</tr>\r\n"))));
}

// The PDF is printed from the same page, laid out as the print preview lays it out; a file that cannot
// be written is said in one line.
TEST_F(CliBranchStock, PdfOfTheList)
{
    const QString pdf = s_dir->path(QStringLiteral("liste.pdf"));
    const QStringList arguments{QStringLiteral("--article"), QLatin1String(kShowcaseArticle),
                                QStringLiteral("--pdf"), pdf};
    const Run r = run(arguments);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(TempFolder::read(pdf).startsWith("%PDF"));
    EXPECT_GE(PdfPageCount(pdf), 1);
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        if (qEnvironmentVariable("CI") == QLatin1String("true"))
            FAIL() << "pdftotext (poppler-utils) is missing";
    } else {
        // The page, not only a file: title, the article's row and every branch's sum row.
        const QString text = PdfText(pdf);
        for (const char* expected :
             {"Filialbestandsliste", "LS-1000", "Akt.Best.NORD:", "Akt.Best.ZENT:", "GesBest.", "Stand:"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << " not in:\n"
                                                                    << text.toStdString();
    }

    const Run refused = run({QStringLiteral("--article"), QLatin1String(kShowcaseArticle),
                             QStringLiteral("--pdf"), s_dir->path(QStringLiteral("kein-ordner/liste.pdf"))});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.err.count('\n'), 1) << refused.err.toStdString();
}

// Printed, no word is broken inside (the columns were once too narrow for their longest words) and the
// table spans the page between the margins of the user's settings (1.5 cm left, 1.0 cm right).
TEST_F(CliBranchStock, PdfKeepsWordsWholeAndSpansThePage)
{
    SKIP_WITHOUT_POPPLER();
    const QString pdf = s_dir->path(QStringLiteral("ganz.pdf"));
    const Run r =
        run({QStringLiteral("--article"), QLatin1String(kShowcaseArticle), QStringLiteral("--pdf"), pdf});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();

    const QString text = PdfText(pdf);
    const QRegularExpression word(QStringLiteral("(^|\\s)%1(\\s|$)"));
    for (const char* whole :
         {"AuftrNr.", "Kunde", "VA-Name", "Dat.von", "Dat.bis", "Auftr-Menge", "Ausg", "Zurück", "GesBest.",
          "Akt.Best.TRANS:", "Produktpräsentation", "22.11.2026", "Musterhausen"})
        EXPECT_TRUE(text.contains(
            QRegularExpression(word.pattern().arg(QRegularExpression::escape(QString::fromUtf8(whole))))))
            << whole << " broken in:\n"
            << text.toStdString();

    const int dpi = 50;
    const GreyPage page = PdfPagePicture(pdf, 1, dpi, s_dir->path(QStringLiteral("ganz")));
    ASSERT_GT(page.width, 0);
    const auto [left, right] = InkColumns(page);
    const double pixelsPerCm = dpi / 2.54;
    const double slack = 0.3 * pixelsPerCm;
    EXPECT_NEAR(left, 1.5 * pixelsPerCm, slack);
    // When the columns fit without printing smaller (fonts with Arial's widths), the nested tables'
    // spacing keeps the right border about 3 mm inside the margin.
    EXPECT_LE(right, page.width - 1.0 * pixelsPerCm + slack);
    EXPECT_GE(right, page.width - 1.0 * pixelsPerCm - 0.5 * pixelsPerCm);
}

// Sixty open orders whose event names take three lines each run over several pages; a page ends only
// between two rows, never inside one, and every order is printed.
TEST_F(CliBranchStock, PdfPageEndsFallBetweenRows)
{
    SKIP_WITHOUT_POPPLER();
    const TempFolder dir;
    const QString database = WriteCliDemoInstallation(dir);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("manyOrders"));
        db.setDatabaseName(database);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        for (int order = 90001; order <= 90060; ++order) {
            const QString n = QString::number(order);
            ASSERT_TRUE(q.exec(QStringLiteral("insert into MAUFKO (AUFTRNR, ADRKURZNAME, VERANSTNAME) values "
                                              "(%1, 'Kunde %1', 'Anfang%1 Sommerfest mit Bühnenaufbau und "
                                              "Tontechnik Ende%1')")
                                   .arg(n)));
            ASSERT_TRUE(
                q.exec(QStringLiteral("insert into MAUFPO (AUFTRNR, POSNR, UNTPOSNR, ARTNR, STATUSNR, "
                                      "FILIALE, DATVON, DATBIS, AUFTRMENGE, AKTAUSGMENGE, "
                                      "BISHRUECKMENGE) values (%1, 1, 1, '%2', 1, 'WEST', "
                                      "'2026-12-01', '2026-12-03', 2, 1, 0)")
                           .arg(n, QLatin1String(kShowcaseArticle))));
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("manyOrders"));

    const QString pdf = dir.path(QStringLiteral("viele.pdf"));
    const CliRun r =
        RunCli({QStringLiteral("branch-stock"), QStringLiteral("/K=") + dir.path(QStringLiteral("VELMAR")),
                QStringLiteral("/U=DEMO"), QStringLiteral("/P=DEMO"), QStringLiteral("--article"),
                QLatin1String(kShowcaseArticle), QStringLiteral("--pdf"), pdf});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();

    const QStringList pages = PdfPageTexts(pdf);
    ASSERT_GE(pages.size(), 3);
    static const QRegularExpression start(QStringLiteral("Anfang(9\\d{4})"));
    static const QRegularExpression end(QStringLiteral("Ende(9\\d{4})"));
    const auto orders = [](const QRegularExpression& mark, const QString& page) {
        QStringList found;
        for (auto it = mark.globalMatch(page); it.hasNext();)
            found << it.next().captured(1);
        return found;
    };
    QStringList printed;
    for (int i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(orders(start, pages[i]), orders(end, pages[i])) << "page " << i + 1;
        printed += orders(start, pages[i]);
    }
    QStringList all;
    for (int order = 90001; order <= 90060; ++order)
        all << QString::number(order);
    EXPECT_EQ(printed, all);
}

// A type text and a customer name of megabytes (a damaged or hostile database) are printed cut to a
// few lines, so the list stays a page or two instead of hundreds; the HTML page keeps them whole.
TEST_F(CliBranchStock, HugeValuesAreCutInThePrintOnly)
{
    SKIP_WITHOUT_POPPLER();
    const TempFolder dir;
    const QString database = WriteCliDemoInstallation(dir);
    const QString typeText = QStringLiteral("Lautsprecher ").repeated(160000) + QStringLiteral("TYPENDE");
    const QString customer = QStringLiteral("Kundenname").repeated(100000) + QStringLiteral("KUNDENENDE");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("hugeValues"));
        db.setDatabaseName(database);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.prepare(QStringLiteral("update MART set TYP = ? where ARTNR = ?")));
        q.addBindValue(typeText);
        q.addBindValue(QLatin1String(kShowcaseArticle));
        ASSERT_TRUE(q.exec());
        ASSERT_TRUE(q.prepare(QStringLiteral("update MAUFKO set ADRKURZNAME = ? where AUFTRNR = (select "
                                             "max(AUFTRNR) from MAUFPO where ARTNR = ? and STATUSNR = 1)")));
        q.addBindValue(customer);
        q.addBindValue(QLatin1String(kShowcaseArticle));
        ASSERT_TRUE(q.exec());
        ASSERT_EQ(q.numRowsAffected(), 1);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("hugeValues"));
    const auto branchStock = [&](const char* option, const QString& file) {
        return RunCli({QStringLiteral("branch-stock"),
                       QStringLiteral("/K=") + dir.path(QStringLiteral("VELMAR")), QStringLiteral("/U=DEMO"),
                       QStringLiteral("/P=DEMO"), QStringLiteral("--article"),
                       QLatin1String(kShowcaseArticle), QLatin1String(option), file});
    };

    const QString pdf = dir.path(QStringLiteral("riesig.pdf"));
    const CliRun printed = branchStock("--pdf", pdf);
    ASSERT_EQ(printed.exitCode, 0) << printed.err.toStdString();
    const QStringList pages = PdfPageTexts(pdf);
    EXPECT_LE(pages.size(), 3);
    const QString text = pages.join(QLatin1Char('\n'));
    EXPECT_TRUE(text.contains(QStringLiteral("Lautsprecher Lautsprecher")));
    EXPECT_TRUE(text.contains(QStringLiteral("Kundenname"))); // a word wider than its column is broken
    EXPECT_GE(text.count(QStringLiteral("…")), 2);
    EXPECT_FALSE(text.contains(QStringLiteral("TYPENDE")));
    EXPECT_FALSE(text.contains(QStringLiteral("KUNDENENDE")));

    const QString html = dir.path(QStringLiteral("riesig.html"));
    const CliRun written = branchStock("--html", html);
    ASSERT_EQ(written.exitCode, 0) << written.err.toStdString();
    const QString page = QString::fromUtf8(TempFolder::read(html));
    EXPECT_TRUE(page.contains(typeText));
    EXPECT_TRUE(page.contains(customer));
}

// [Path] Report of the main INI file names the folder of the logos.
TEST_F(CliBranchStock, LogoFromTheReportFolder)
{
    QDir().mkpath(s_dir->path(QStringLiteral("Rpt")));
    s_dir->write(QStringLiteral("Rpt/LogoKopfRechts.jpg"), "jpg");
    WriteSuiteIni(*s_dir, QStringLiteral("VELMAR-Logo.INI"),
                  SqliteSuiteIni(*s_dir, QStringLiteral("demo.sqlite"),
                                 {{QStringLiteral("Path"), QStringLiteral("Report"),
                                   s_dir->path(QStringLiteral("Rpt"))}}));
    const QString file = s_dir->path(QStringLiteral("logo.htm"));
    const Run r = RunCli({QStringLiteral("branch-stock"),
                          QStringLiteral("/K=") + s_dir->path(QStringLiteral("VELMAR-Logo")),
                          QStringLiteral("/U=DEMO"), QStringLiteral("/P=DEMO"), QStringLiteral("--article"),
                          QLatin1String(kShowcaseArticle), QStringLiteral("--html"), file});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QString page = QString::fromUtf8(TempFolder::read(file));
    EXPECT_TRUE(
        page.contains(QStringLiteral("<body>\r\n<img src=\"") + s_dir->path(QStringLiteral("Rpt")) +
                      QStringLiteral("/LogoKopfRechts.jpg\"  align=\"right\" alt=\"\" border=\"0\" > \r\n"
                                     "<h3>Filialbestandsliste</h3>\r\n")));
    EXPECT_FALSE(page.contains(QStringLiteral("LogoKopfLinks")));
}

// A device, a pipe, a folder or a link to one of them is never replaced by the list, nor written into.
// The device is a private node of the full disk's numbers: the machine's own must never be a target.
TEST_F(CliBranchStock, TargetsThatAreNoRegularFileAreRefused)
{
    struct Target
    {
        QString path;
        mode_t type; // what the target must still be afterwards
    };
    const QString fifo = s_dir->path(QStringLiteral("rohr.htm"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString link = s_dir->path(QStringLiteral("verweis.htm"));
    ASSERT_TRUE(QFile::link(fifo, link));
    const QString folder = s_dir->path(QStringLiteral("ordner.htm"));
    ASSERT_TRUE(QDir().mkpath(folder));
    std::vector<Target> targets{{folder, S_IFDIR}, {fifo, S_IFIFO}, {link, S_IFLNK}};
    const QString device = s_dir->path(QStringLiteral("voll.htm"));
    if (::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 7)) == 0)
        targets.push_back({device, S_IFCHR}); // only root may make one

    for (const QString& option : {QStringLiteral("--html"), QStringLiteral("--pdf")}) {
        for (const Target& target : targets) {
            SCOPED_TRACE((option + QLatin1Char(' ') + target.path).toStdString());
            const Run r =
                run({QStringLiteral("--article"), QLatin1String(kShowcaseArticle), option, target.path});
            EXPECT_EQ(r.exitCode, 1);
            EXPECT_EQ(r.errText(),
                      QStringLiteral("Die Datei \"") + target.path +
                          QStringLiteral("\" ist keine gewöhnliche Datei und wird nicht überschrieben.\n"));
            struct stat st = {};
            ASSERT_EQ(::lstat(QFile::encodeName(target.path).constData(), &st), 0);
            EXPECT_EQ(st.st_mode & S_IFMT, target.type);
        }
    }
    EXPECT_TRUE(QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    EXPECT_EQ(
        QDir(s_dir->path())
            .entryList({QStringLiteral(".*.pdf"), QStringLiteral("*.htm.*")}, QDir::Files | QDir::Hidden),
        QStringList());
}

// A write broken off (here by a limit on the file size, as a full disk would) exits 1 in one line and
// leaves the last good file as it was.
TEST_F(CliBranchStock, AFailedWriteKeepsTheOldFile)
{
    // The limits lie below the list's size (about 20 kB of HTML, 45 kB of PDF) and, for the PDF, above
    // the page it is printed from.
    const std::pair<QString, rlim_t> cases[] = {
        {QStringLiteral("--html"), 4096},
        {QStringLiteral("--pdf"), 32768},
    };
    for (const auto& [option, size] : cases) {
        SCOPED_TRACE(option.toStdString());
        const QString file = s_dir->path(QStringLiteral("alt") + option.mid(1, 2));
        s_dir->write(QFileInfo(file).fileName(), "die alte Liste");
        const Run r = run({QStringLiteral("--article"), QLatin1String(kShowcaseArticle), option, file},
                          QStringLiteral("branch-stock"), [limit = rlimit{size, size}](QProcess& p) {
                              p.setChildProcessModifier([limit] {
                                  ::signal(SIGXFSZ, SIG_IGN);
                                  ::setrlimit(RLIMIT_FSIZE, &limit);
                              });
                          });
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
        EXPECT_EQ(TempFolder::read(file), QByteArray("die alte Liste"));
    }
    EXPECT_EQ(
        QDir(s_dir->path())
            .entryList({QStringLiteral(".*.pdf"), QStringLiteral("alt.*.*")}, QDir::Files | QDir::Hidden),
        QStringList());
}

// Root writing the list through a link planted in its way replaces the content of the file the link
// names, never its owner; a name whose bytes are no valid text is refused, not written under another.
TEST_F(CliBranchStock, TheListIsWrittenUnderItsOwnNameAndOwner)
{
    if (::geteuid() == 0) {
        const QString file = s_dir->write(QStringLiteral("fremd.htm"), "die Liste eines anderen");
        constexpr uid_t kNobody = 65534;
        ASSERT_EQ(::chown(QFile::encodeName(file).constData(), kNobody, kNobody), 0);
        const QString link = s_dir->path(QStringLiteral("gelegt.htm"));
        ASSERT_TRUE(QFile::link(file, link));
        const Run r = run(
            {QStringLiteral("--article"), QLatin1String(kShowcaseArticle), QStringLiteral("--html"), link});
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        struct stat st = {};
        ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &st), 0);
        EXPECT_EQ(st.st_uid, kNobody);
        EXPECT_TRUE(TempFolder::read(file).contains("LS-1000"));
    }
    QProcess shell;
    shell.setWorkingDirectory(s_dir->path());
    shell.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"),
                 QStringLiteral("exec \"$0\" branch-stock \"$1\" /U=DEMO /P=DEMO --article LS-1000 --html "
                                "\"$(printf 'verloren\\377.htm')\""),
                 QStringLiteral(VMDISPO_CLI_PROGRAM),
                 QStringLiteral("/K=") + s_dir->path(QStringLiteral("VELMAR"))});
    ASSERT_TRUE(shell.waitForFinished(kCliRunSeconds * 1000));
    EXPECT_EQ(shell.exitCode(), 1);
    EXPECT_EQ(shell.readAllStandardError(),
              "Das Argument Nr. 8 ist kein gültiger UTF-8-Text und wird nicht angenommen.\n");
    EXPECT_EQ(QDir(s_dir->path()).entryList({QStringLiteral("verloren*")}, QDir::Files), QStringList());
}

// The report folder is the user's text: it goes into the page as a value, never as markup.
TEST_F(CliBranchStock, ReportFolderIsEscapedInThePage)
{
    const QString folder = s_dir->path(QStringLiteral("R\"><script>alert(1)</script>"));
    QDir().mkpath(folder);
    s_dir->write(QStringLiteral("R\"><script>alert(1)</script>/LogoKopfLinks.jpg"), "jpg");
    WriteSuiteIni(*s_dir, QStringLiteral("VELMAR-Script.INI"),
                  SqliteSuiteIni(*s_dir, QStringLiteral("demo.sqlite"),
                                 {{QStringLiteral("Path"), QStringLiteral("Report"), folder}}));
    const QString file = s_dir->path(QStringLiteral("script.htm"));
    const Run r = RunCli({QStringLiteral("branch-stock"),
                          QStringLiteral("/K=") + s_dir->path(QStringLiteral("VELMAR-Script")),
                          QStringLiteral("/U=DEMO"), QStringLiteral("/P=DEMO"), QStringLiteral("--article"),
                          QLatin1String(kShowcaseArticle), QStringLiteral("--html"), file});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QString page = QString::fromUtf8(TempFolder::read(file));
    EXPECT_TRUE(page.contains(
        QStringLiteral("<img src=\"") +
        s_dir->path(QStringLiteral(
            "R&quot;&gt;&lt;script&gt;alert(1)&lt;/script&gt;/LogoKopfLinks.jpg\"  align=\"left\""))))
        << page.left(2000).toStdString();
    EXPECT_FALSE(page.contains(QStringLiteral("<script>")));
}

// The command line is for machines without a desktop: it links no widget library, and it prints its PDF
// with no display at all, whatever display the environment names.
TEST_F(CliBranchStock, PdfWithoutDisplayOrWidgetLibrary)
{
    QProcess ldd;
    ldd.start(QStringLiteral("ldd"), {QStringLiteral(VMDISPO_CLI_PROGRAM)});
    ASSERT_TRUE(ldd.waitForFinished(30000));
    const QString libraries = QString::fromUtf8(ldd.readAllStandardOutput());
    ASSERT_TRUE(libraries.contains(QStringLiteral("libQt6Core"))) << libraries.toStdString();
    for (const char* widgets : {"libQt6Widgets", "libQt6PrintSupport"})
        EXPECT_FALSE(libraries.contains(QLatin1String(widgets))) << libraries.toStdString();

    const struct
    {
        const char* platform; // QT_QPA_PLATFORM as the environment has it
    } cases[] = {{nullptr}, {"xcb"}, {"wayland"}};
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.platform ? c.platform : "(unset)");
        const QString pdf = s_dir->path(QStringLiteral("ohne-anzeige%1.pdf").arg(index++));
        const Run r =
            run({QStringLiteral("--article"), QLatin1String(kShowcaseArticle), QStringLiteral("--pdf"), pdf},
                QStringLiteral("branch-stock"), [&c](QProcess& process) {
                    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
                    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
                        environment.remove(QLatin1String(name));
                    if (c.platform)
                        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QLatin1String(c.platform));
                    process.setProcessEnvironment(environment);
                });
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
        EXPECT_TRUE(TempFolder::read(pdf).startsWith("%PDF"));
    }
}

} // namespace
