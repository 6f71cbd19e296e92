/*
 * Tests how ReadInstallationOptions turns DispoDialog rows in TALPARAM into the options an
 * installation puts in force. Each case writes its own suite database into a temporary folder,
 * opens it and reads the options through a query. It then checks the central flag and the option
 * set. After each read the query must be closed again, and the global database type is reset to
 * dbtNone so the next case starts unset.
 */
#include "core/app/CentralOptions.h"

#include "core/data/DatabaseConnection.h"
#include "core/data/DatabaseType.h"
#include "core/data/Query.h"
#include "support/RecordingFeedback.h"
#include "support/SqliteSuite.h"
#include "support/SuiteFixture.h"
#include "support/TempFiles.h"

#include <gtest/gtest.h>

namespace {

using enum DispoOption;

// Every front end starts from what the installation puts in force; the literal option sets below are
// what an administrator reads off the program parameters.
TEST(CentralOptions, InstallationOptionsFollowTheProgramParameters)
{
    struct Case
    {
        const char* name;
        // Each entry becomes one TALPARAM row with PARAMNAME 'DispoDialog' and that PARAMVARIANTE.
        QStringList rows; // DispoDialog variants present
        bool central;
        std::vector<DispoOption> on;
    };
    // The options expected when no PerParam row is present.
    const std::vector<DispoOption> builtIn{Angebote,    Auftr,      Intern, Aktiv, MietVerkauf, Transporte,
                                           SummenBestellungen, WerkstattInAuftragstabelle,
                                           WerkstattOhneVorAuftr};
    // The third case writes "summenfert" in lower case and still expects SummenFertigung on, so
    // variant names are matched regardless of case.
    const Case cases[] = {
        {"no parameters: built-in defaults", {}, false, builtIn},
        {"rows without PerParam are not in force", {QStringLiteral("SummenFert")}, false, builtIn},
        {"PerParam switches on what its rows name",
         {QStringLiteral("PerParam"), QStringLiteral("summenfert"), QStringLiteral("LinieNiDispon")},
         true,
         {Angebote, Auftr, Intern, Aktiv, MietVerkauf, Transporte, SummenBestellungen, SummenFertigung,
          LinieNichtDisponierbare, WerkstattInAuftragstabelle, WerkstattOhneVorAuftr}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        // Clears any DispoDialog rows the database already holds, so only the case's rows exist.
        // Comparing with upper() catches the name in any case.
        QStringList statements{QStringLiteral("delete from TALPARAM where upper(PARAMNAME) = 'DISPODIALOG'")};
        for (const QString& variant : c.rows)
            statements << QStringLiteral("insert into TALPARAM (PARAMNAME, PARAMVARIANTE) values "
                                         "('DispoDialog', '%1')")
                              .arg(variant);
        WriteSuiteDatabase(dir.path(QStringLiteral("suite.sqlite")), statements);
        DatabaseConnection connection(QStringLiteral("centralOptions"));
        ASSERT_TRUE(OpenSuiteFile(connection, dir.path(QStringLiteral("suite.sqlite"))));
        Query query(&connection, QStringLiteral("qry1"));

        // Passes the built-in set as the current options; without a PerParam row, read.options
        // must come back equal to it.
        const InstallationOptions read = ReadInstallationOptions(query, BuiltInDispoOptions());
        EXPECT_EQ(read.central, c.central);
        DispoOptions expected;
        for (DispoOption o : c.on)
            expected.set(o, true);
        EXPECT_EQ(read.options, expected);
        // Reading must leave the query closed for the next user of the connection.
        EXPECT_FALSE(query.isOpen());
        // Resets the global database type that opening the suite file set, so later tests do not
        // inherit it.
        SetDatabaseTypeAndPrefix(dbtNone, QString());
    }
}

// A closed-orders choice made in the window survives central options, which never set it.
TEST(CentralOptions, OptionWithoutCentralKeyKeepsItsValue)
{
    TempFolder dir;
    WriteSuiteDatabase(dir.path(QStringLiteral("suite.sqlite")),
                       {QStringLiteral("insert into TALPARAM (PARAMNAME, PARAMVARIANTE) values "
                                       "('DispoDialog', 'PerParam')")});
    DatabaseConnection connection(QStringLiteral("centralOptions"));
    ASSERT_TRUE(OpenSuiteFile(connection, dir.path(QStringLiteral("suite.sqlite"))));
    Query query(&connection, QStringLiteral("qry1"));
    DispoOptions current;
    // Abgeschl has no central key, so the value ticked here must pass through unchanged.
    current.set(Abgeschl, true);
    const InstallationOptions read = ReadInstallationOptions(query, current);
    EXPECT_TRUE(read.central);
    EXPECT_TRUE(read.options.isOn(Abgeschl));
    EXPECT_TRUE(read.options.isOn(Auftr));
    // PerParam with no SummenFert row leaves SummenFertigung at its central default, which is off.
    EXPECT_FALSE(read.options.isOn(SummenFertigung));
    SetDatabaseTypeAndPrefix(dbtNone, QString());
}

} // namespace
