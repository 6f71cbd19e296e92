#include "SearchFixture.h"
#include "core/app/Session.h"
#include "core/commands/CommandArguments.h"
#include "core/commands/SearchCommand.h"

namespace {

using SearchCommandLimit = SearchDatabase;

// --limit is the database's to apply: the statement itself returns the first rows of the whole search, in
// its order, and no more (a web page's first page never reads the whole catalogue's matches).
TEST_F(SearchCommandLimit, StatementReturnsOnlyTheFirstRows)
{
    Session session;
    CommandArguments arguments;
    arguments.command = QStringLiteral("search");
    const struct
    {
        const char* text;
        const char* field;
        int limit;
    } cases[] = {{"%", "", 2}, {"%", "", 1}, {"kabel", "", 2}, {"K%", "ARTNR", 1}, {"%", "TYP", 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " " + c.field + " " + std::to_string(c.limit));
        arguments.text = QString::fromUtf8(c.text);
        arguments.field = QString::fromUtf8(c.field);
        arguments.limit = 0;
        const QStringList whole = articles(SearchCommandStatement(arguments, session));
        ASSERT_GT(whole.size(), c.limit);
        arguments.limit = c.limit;
        EXPECT_EQ(articles(SearchCommandStatement(arguments, session)), whole.mid(0, c.limit));
    }
}

} // namespace
