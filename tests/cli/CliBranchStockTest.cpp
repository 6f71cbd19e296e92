#include "cli/CliDemo.h"
#include "support/QtPrinters.h"
#include "support/TempFiles.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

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

    static Run run(const QStringList& arguments, const QString& command = QStringLiteral("branch-stock"))
    {
        QStringList all{QStringLiteral("/K=") + s_dir->path(QStringLiteral("VELMAR")),
                        QStringLiteral("/U=DEMO"), QStringLiteral("/P=DEMO")};
        if (!command.isEmpty())
            all.prepend(command);
        return RunCliProgram(all + arguments);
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
    EXPECT_EQ(r.err, QString());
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

TEST_F(CliBranchStock, RefusalsInOneLine)
{
    const QString file = s_dir->path(QStringLiteral("nie.htm"));
    struct Case
    {
        QString command;
        QStringList arguments;
        QString message;
    };
    const QString article = QLatin1String(kShowcaseArticle);
    const Case cases[] = {
        {QStringLiteral("branch-stock"),
         {QStringLiteral("--article"), QStringLiteral("NIX-1"), QStringLiteral("--html"), file},
         QStringLiteral("Der Artikel \"NIX-1\" wurde nicht gefunden.")},
        {QStringLiteral("branch-stock"),
         {QStringLiteral("--article"), article},
         QStringLiteral("Bei branch-stock fehlt --html <Datei> oder --pdf <Datei>.")},
        {QStringLiteral("branch-stock"),
         {QStringLiteral("--html"), file},
         QStringLiteral("Bei branch-stock fehlt --article.")},
        {QStringLiteral("branch-stock"),
         {QStringLiteral("--article"), article, QStringLiteral("--lfdnr"), QStringLiteral("3"),
          QStringLiteral("--html"), file},
         QStringLiteral("Die Filialbestandsliste gilt für den ganzen Artikel: --lfdnr muss 0 sein.")},
        {QStringLiteral("branch-stock"),
         {QStringLiteral("--article"), article, QStringLiteral("--from"), QStringLiteral("01.12.2026"),
          QStringLiteral("--html"), file},
         QStringLiteral("Die Option --from gibt es bei branch-stock nicht.")},
        {QStringLiteral("branch-stock"),
         {QStringLiteral("--article"), article, QStringLiteral("--html"), QString()},
         QStringLiteral("Bei --html fehlt der Dateiname.")},
        {QString(),
         {QStringLiteral("--article"), article, QStringLiteral("--from"), QStringLiteral("01.12.2026"),
          QStringLiteral("--to"), QStringLiteral("02.12.2026"), QStringLiteral("--html"), file},
         QStringLiteral("Unbekannte Option \"--html\".")},
    };
    for (const Case& c : cases) {
        const Run r = run(c.arguments, c.command);
        EXPECT_EQ(r.exitCode, 1) << c.message.toStdString();
        EXPECT_EQ(r.err, c.message + QLatin1Char('\n'));
        EXPECT_TRUE(r.out.isEmpty()) << c.message.toStdString();
    }
    EXPECT_EQ(QDir(s_dir->path()).entryList({QStringLiteral("nie.*")}, QDir::Files), QStringList());
}

// The PDF is printed from the same page, laid out as the print preview lays it out; a file that cannot
// be written is said in one line.
TEST_F(CliBranchStock, PdfOfTheList)
{
    const QString pdf = s_dir->path(QStringLiteral("liste.pdf"));
    const QStringList arguments{QStringLiteral("--article"), QLatin1String(kShowcaseArticle),
                                QStringLiteral("--pdf"), pdf};
    const Run r = run(arguments);
#ifdef VMDISPO_CLI_PDF
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QByteArray content = TempFolder::read(pdf);
    EXPECT_TRUE(content.startsWith("%PDF"));
    EXPECT_GE(content.count("/Type /Page\n") + content.count("/Type /Page\r") + content.count("/Type /Page "),
              1);

    const Run refused = run({QStringLiteral("--article"), QLatin1String(kShowcaseArticle),
                             QStringLiteral("--pdf"), s_dir->path(QStringLiteral("kein-ordner/liste.pdf"))});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.err.count(QLatin1Char('\n')), 1) << refused.err.toStdString();
#else
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, QStringLiteral("Die PDF-Ausgabe ist in diesem Programm nicht verfügbar.\n"));
#endif
}

// [Path] Report of the main INI file names the folder of the logos.
TEST_F(CliBranchStock, LogoFromTheReportFolder)
{
    QDir().mkpath(s_dir->path(QStringLiteral("Rpt")));
    s_dir->write(QStringLiteral("Rpt/LogoKopfRechts.jpg"), "jpg");
    s_dir->write(QStringLiteral("VELMAR-Logo.INI"),
                 "[Path]\r\nUser=" + s_dir->path(QStringLiteral("User")).toUtf8() +
                     "\r\nReport=" + s_dir->path(QStringLiteral("Rpt")).toUtf8() +
                     "\r\n[Options]\r\nDatabaseDriverName=SQLITE\r\nDatabaseName=demo.sqlite\r\n");
    const QString file = s_dir->path(QStringLiteral("logo.htm"));
    QProcess process;
    process.start(QStringLiteral(VMDISPO_CLI_PROGRAM),
                  {QStringLiteral("branch-stock"),
                   QStringLiteral("/K=") + s_dir->path(QStringLiteral("VELMAR-Logo")),
                   QStringLiteral("/U=DEMO"), QStringLiteral("/P=DEMO"), QStringLiteral("--article"),
                   QLatin1String(kShowcaseArticle), QStringLiteral("--html"), file});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const QString page = QString::fromUtf8(TempFolder::read(file));
    EXPECT_TRUE(
        page.contains(QStringLiteral("<body>\r\n<img src=\"") + s_dir->path(QStringLiteral("Rpt")) +
                      QStringLiteral("/LogoKopfRechts.jpg\"  align=\"right\" alt=\"\" border=\"0\" > \r\n"
                                     "<h3>Filialbestandsliste</h3>\r\n")));
    EXPECT_FALSE(page.contains(QStringLiteral("LogoKopfLinks")));
}

TEST_F(CliBranchStock, FileThatCannotBeCreated)
{
    const QString file = s_dir->path(QStringLiteral("fehlt/liste.htm"));
    const Run r =
        run({QStringLiteral("--article"), QLatin1String(kShowcaseArticle), QStringLiteral("--html"), file});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Die Temporäre HTML-Datei \"") + file +
                               QStringLiteral("\" konnte nicht geöffnet werden!")))
        << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(file));
}

} // namespace
