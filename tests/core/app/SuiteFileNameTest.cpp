/*
 * Checks that FindSuiteFile matches each part of a path case-insensitively against the names on
 * disk, including non-ASCII letters, and returns the path as spelled on disk. When two files
 * differ only in case, the exact spelling wins. A path with no match comes back unchanged, an
 * empty path gives an empty result, and a relative path stays relative.
 */
#include "core/app/SuiteFileName.h"

#include "support/QtPrinters.h"
#include "support/TempFiles.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

TEST(FindSuiteFile, FindsTheFileWhateverTheCaseOfItsNameAndFolders)
{
    TempFolder dir;
    ASSERT_TRUE(QDir().mkpath(dir.path(QStringLiteral("User/ANNA"))));
    dir.write(QStringLiteral("VELMAR-Nord.INI"), "");
    dir.write(QStringLiteral("User/ANNA/ANNA.GUP"), "");
    dir.write(QStringLiteral("Süd.ini"), "");
    dir.write(QStringLiteral("a.ini"), "");
    dir.write(QStringLiteral("A.INI"), "");

    struct Case
    {
        const char* asked;
        const char* found; // nullptr: the path asked, unchanged
    };
    const Case cases[] = {
        {"VELMAR-Nord.INI", "VELMAR-Nord.INI"},
        {"VELMAR-Nord.ini", "VELMAR-Nord.INI"},
        {"velmar-nord.Ini", "VELMAR-Nord.INI"},
        {"user/anna/anna.gup", "User/ANNA/ANNA.GUP"},
        {"USER/anna/", "User/ANNA/"},
        {"SÜD.INI", "Süd.ini"},
        // A file that is exactly there wins over one in another case.
        {"a.ini", "a.ini"},
        {"A.INI", "A.INI"},
        {"VELMAR-Süd.ini", nullptr},
        {"user/OTTO/OTTO.GUP", nullptr},
    };
    for (const Case& c : cases) {
        const QString asked = dir.path(QString::fromUtf8(c.asked));
        EXPECT_EQ(FindSuiteFile(asked), c.found ? dir.path(QString::fromUtf8(c.found)) : asked) << c.asked;
    }
    EXPECT_EQ(FindSuiteFile(QString()), QString());
}

TEST(FindSuiteFile, RelativePathsStayRelative)
{
    TempFolder dir;
    dir.write(QStringLiteral("VELMAR.INI"), "");
    // The current folder is saved and put back afterwards. Since the checks use EXPECT, the
    // restore always runs and later tests see the previous folder.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    EXPECT_EQ(FindSuiteFile(QStringLiteral("velmar.ini")), QStringLiteral("VELMAR.INI"));
    EXPECT_EQ(FindSuiteFile(QStringLiteral("./velmar.ini")), QStringLiteral("./VELMAR.INI"));
    QDir::setCurrent(previous);
}

} // namespace
