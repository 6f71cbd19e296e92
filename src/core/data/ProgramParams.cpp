#include "core/data/ProgramParams.h"

#include "core/data/Query.h"
#include "core/data/SqlLiterals.h"

#include <QScopeGuard>

namespace {

QStringList ParamStatement(const char* selectLine, const QString& name, const QString& variant)
{
    return {QLatin1String(selectLine),
            QStringLiteral("where UPPER(PARAMNAME)='") + name.toUpper() + QLatin1Char('\''),
            QStringLiteral("and UPPER(PARAMVARIANTE)='") + variant.toUpper() + QLatin1Char('\'')};
}

} // namespace

bool ParamExists(Query& query, const QString& name, const QString& variant)
{
    const auto close = qScopeGuard([&query] { CloseQuery(&query); });
    return OpenQuerySQL(query,
                        ParamStatement("SELECT PARAMNAME,PARAMVARIANTE FROM ~TALPARAM", name, variant)) &&
           !query.eof();
}

bool ParamFlag(Query& query, const QString& name, const QString& variant, bool defaultValue)
{
    return ParamExists(query, name, variant) || defaultValue;
}

QString ParamText(Query& query, const QString& name, const QString& variant, const QString& defaultValue)
{
    const auto close = qScopeGuard([&query] { CloseQuery(&query); });
    if (!OpenQuerySQL(query, ParamStatement("SELECT PARAMNAME,PARAMVARIANTE,PARAMTEXT1 FROM ~TALPARAM", name,
                                            variant)) ||
        query.eof())
        return defaultValue;
    return FieldStr(query, QStringLiteral("PARAMTEXT1"));
}

int LookupUserId(Query& query, const QString& shortName)
{
    const auto close = qScopeGuard([&query] { CloseQuery(&query); });
    int id = 0;
    if (OpenQuerySQL(query,
                     {QStringLiteral("SELECT ID FROM ~taluser "),
                      QStringLiteral("WHERE UPPER(KURZNAME) = ") + SqlStringLiteral(shortName.toUpper())}))
        FieldIntVar(query, QStringLiteral("ID"), id, true);
    return id;
}

QString LookupUserBranch(Query& query, const QString& shortName)
{
    const auto close = qScopeGuard([&query] { CloseQuery(&query); });
    if (!OpenQuerySQL(query, {QStringLiteral("SELECT FILIALE FROM ~TALUSER where KURZNAME=") +
                              SqlStringLiteral(shortName)}))
        return {};
    return FieldStr(query, QStringLiteral("FILIALE"));
}
