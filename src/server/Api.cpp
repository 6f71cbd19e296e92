#include "server/Api.h"

#include "core/data/Query.h"
#include "server/LoginTokens.h"
#include "server/PageTexts.h"
#include "server/RequestLanguage.h"
#include "server/Worker.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTemporaryDir>
#include <httplib.h>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Api)
};

const char* const kJson = "application/json; charset=utf-8";
constexpr int kFirstPage = 200;

void Send(httplib::Response& response, const Answer& answer)
{
    response.status = answer.status;
    response.set_header("Cache-Control", "no-store");
    response.set_content(answer.body.constData(), static_cast<size_t>(answer.body.size()), kJson);
}

QString Text(const std::string& utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// The token of "Authorization: Bearer <token>" (the scheme in any case, as HTTP has it); empty without one.
QByteArray BearerToken(const httplib::Request& request)
{
    const QByteArray header = QByteArray::fromStdString(request.get_header_value("Authorization"));
    const QByteArray scheme = "bearer ";
    if (header.size() <= scheme.size() || header.left(scheme.size()).toLower() != scheme)
        return {};
    return header.mid(scheme.size()).trimmed();
}

// The name of the first query parameter whose raw value holds a second "=" ("from=1.1.2026=2.1.2026"):
// a value with an "=" of its own is written %3D, anything else is a mistake that must not be half read.
std::optional<QString> ParameterWithRawEquals(const httplib::Request& request)
{
    const qsizetype query = QByteArray::fromStdString(request.target).indexOf('?');
    if (query < 0)
        return std::nullopt;
    const QByteArray target = QByteArray::fromStdString(request.target).mid(query + 1);
    for (const QByteArray& pair : target.split('&')) {
        if (pair.count('=') > 1)
            return QString::fromUtf8(QByteArray::fromPercentEncoding(pair.left(pair.indexOf('='))));
    }
    return std::nullopt;
}

// The bearer token's user; nothing (and the 401 sent) without a valid one.
std::optional<UserData> Authorized(const ApiContext& context, const httplib::Request& request,
                                   httplib::Response& response)
{
    const QByteArray token = BearerToken(request);
    std::optional<UserData> user;
    if (!token.isEmpty())
        user = context.tokens->user(token);
    if (!user) {
        response.set_header("WWW-Authenticate", "Bearer");
        Send(response, ErrorAnswer(401, Text::tr("Anmeldung erforderlich (POST /api/v1/login).")));
    }
    return user;
}

// The request's query parameters as the CLI's options, each allowed name once; nothing (and the 400 sent)
// for another name or a repeated one.
std::optional<QStringList> Options(const httplib::Request& request, const QStringList& allowed,
                                   httplib::Response& response)
{
    if (const std::optional<QString> name = ParameterWithRawEquals(request)) {
        Send(response, ErrorAnswer(400, Text::tr("Der Wert des Parameters \"%1\" enthält ein \"=\" (als %3D "
                                                 "schreiben).")
                                            .arg(name->left(60))));
        return std::nullopt;
    }
    QStringList options;
    QStringList seen;
    for (const auto& [name, value] : request.params) {
        const QString key = Text(name);
        if (!allowed.contains(key) || seen.contains(key)) {
            Send(response,
                 ErrorAnswer(400, seen.contains(key)
                                      ? Text::tr("Der Parameter \"%1\" ist doppelt.").arg(key)
                                      : Text::tr("Unbekannter Parameter \"%1\".").arg(key.left(60))));
            return std::nullopt;
        }
        seen << key;
        options << QStringLiteral("--") + key << Text(value);
    }
    return options;
}

// A parameter's value when the request does not give it.
struct Default
{
    QString name;
    QString value;
};

// A command's request: the token's user, the parameters as options, the command's JSON.
void RunCommandRequest(const ApiContext& context, const httplib::Request& request,
                       httplib::Response& response, const QString& command, const QStringList& allowed,
                       const QList<Default>& defaults)
{
    const std::optional<UserData> user = Authorized(context, request, response);
    if (!user)
        return;
    std::optional<QStringList> options = Options(request, allowed, response);
    if (!options)
        return;
    for (const Default& d : defaults) {
        if (!request.has_param(d.name.toStdString()))
            *options << QStringLiteral("--") + d.name << d.value;
    }
    if (!command.isEmpty())
        options->prepend(command);
    if (request.matches.size() > 1)
        *options << QStringLiteral("--order") << Text(request.matches[1]);
    *options << QStringLiteral("--format") << QStringLiteral("json");
    Send(response, ThisThreadsWorker(context.base).run(*user, *options));
}

void AddCommand(httplib::Server& server, const ApiContext& context, const char* path, const QString& command,
                const QStringList& allowed, const QList<Default>& defaults = {})
{
    server.Get(path, [&context, command, allowed, defaults](const httplib::Request& request,
                                                            httplib::Response& response) {
        RunCommandRequest(context, request, response, command, allowed, defaults);
    });
}

// The branch stock list as the window's page shows it (HTML), written by the command into a file of its own.
void BranchStock(const ApiContext& context, const httplib::Request& request, httplib::Response& response)
{
    const std::optional<UserData> user = Authorized(context, request, response);
    if (!user)
        return;
    std::optional<QStringList> options = Options(request, {QStringLiteral("article")}, response);
    if (!options)
        return;
    const QTemporaryDir folder;
    const QString page = folder.filePath(QStringLiteral("Filialbestand.htm"));
    if (!folder.isValid()) {
        Send(response,
             ErrorAnswer(500, Text::tr("Die Anfrage konnte nicht vollständig beantwortet werden.")));
        return;
    }
    options->prepend(QStringLiteral("branch-stock"));
    *options << QStringLiteral("--html") << page;
    const Answer answer = ThisThreadsWorker(context.base).run(*user, *options);
    if (answer.status != 200) {
        Send(response, answer);
        return;
    }
    QFile file(page);
    file.open(QIODevice::ReadOnly);
    const QByteArray html = file.readAll();
    // Database values are escaped in the page; a script in it still never runs.
    response.set_header("Content-Security-Policy", "default-src 'none'; style-src 'unsafe-inline'");
    response.set_header("Cache-Control", "no-store");
    response.set_content(html.constData(), static_cast<size_t>(html.size()), "text/html; charset=utf-8");
}

// A login is JSON only: a form or plain text, which another site's page may send without asking, is not.
bool IsJson(const httplib::Request& request)
{
    const QByteArray type = QByteArray::fromStdString(request.get_header_value("Content-Type"));
    return type.split(';').first().trimmed().toLower() == "application/json";
}

void Login(const ApiContext& context, const httplib::Request& request, httplib::Response& response)
{
    if (!IsJson(request)) {
        Send(response, ErrorAnswer(415, Text::tr("Die Anmeldung wird als application/json erwartet.")));
        return;
    }
    const QJsonObject body = QJsonDocument::fromJson(QByteArray::fromStdString(request.body)).object();
    const QJsonValue user = body.value(QStringLiteral("user"));
    const QJsonValue password = body.value(QStringLiteral("password"));
    if (!user.isString() || !password.isString()) {
        Send(response,
             ErrorAnswer(400, Text::tr("Erwartet wird {\"user\": \"...\", \"password\": \"...\"}.")));
        return;
    }
    const QString address = Text(request.remote_addr);
    if (const auto wait = context.throttle->wait(user.toString(), address); wait.count() > 0) {
        response.set_header("Retry-After", std::to_string(wait.count()));
        Send(response, ErrorAnswer(429, Text::tr("Zu viele fehlgeschlagene Anmeldungen: bitte in %1 "
                                                 "Sekunden wieder versuchen.")
                                            .arg(wait.count())));
        return;
    }
    const LoginResult result =
        ThisThreadsWorker(context.base).checkLogin(user.toString(), password.toString());
    if (result.databaseError) {
        Send(response, ThisThreadsWorker(context.base).lostServer() ? ErrorAnswer(503, LostServerMessage())
                                                                    : IncompleteAnswer());
        return;
    }
    if (!result.ok) {
        context.throttle->failed(user.toString(), address);
        Send(response, ErrorAnswer(403, result.message));
        return;
    }
    context.throttle->succeeded(user.toString(), address);
    const QByteArray token = context.tokens->issue(result.user);
    Send(response, {200, QJsonDocument(QJsonObject{{QStringLiteral("token"), QString::fromLatin1(token)}})
                             .toJson(QJsonDocument::Compact)});
}

} // namespace

void AddApiRoutes(httplib::Server& server, const ApiContext& context)
{
    server.Get("/api/v1/health", [&context](const httplib::Request&, httplib::Response& response) {
        const bool answers = ThisThreadsWorker(context.base).databaseAnswers();
        Send(response, {answers ? 200 : 503, QJsonDocument(QJsonObject{{QStringLiteral("database"), answers}})
                                                 .toJson(QJsonDocument::Compact)});
    });
    // The page's texts, before any login: the login form needs them.
    server.Get("/api/v1/texts", [](const httplib::Request&, httplib::Response& response) {
        Send(response,
             {200, QJsonDocument(PageTexts(ThisThreadAnswersInEnglish())).toJson(QJsonDocument::Compact)});
    });
    server.Post("/api/v1/login", [&context](const httplib::Request& request, httplib::Response& response) {
        Login(context, request, response);
    });
    server.Post("/api/v1/logout", [&context](const httplib::Request& request, httplib::Response& response) {
        if (!Authorized(context, request, response))
            return;
        context.tokens->revoke(BearerToken(request));
        Send(response, {200, "{}"});
    });
    const QStringList period{QStringLiteral("from"),  QStringLiteral("to"),    QStringLiteral("branch"),
                             QStringLiteral("group"), QStringLiteral("today"), QStringLiteral("show")};
    AddCommand(server, context, "/api/v1/availability", {},
               {QStringLiteral("article"), QStringLiteral("from"), QStringLiteral("to"),
                QStringLiteral("branch"), QStringLiteral("lfdnr"), QStringLiteral("today"),
                QStringLiteral("show")});
    // The first page, as the search dialog shows it.
    AddCommand(
        server, context, "/api/v1/articles", QStringLiteral("search"),
        {QStringLiteral("text"), QStringLiteral("field"), QStringLiteral("group"), QStringLiteral("limit")},
        {{QStringLiteral("limit"), QString::number(kFirstPage)}});
    AddCommand(server, context, "/api/v1/shortages", QStringLiteral("shortages"), period);
    AddCommand(server, context, "/api/v1/free", QStringLiteral("free"),
               period + QStringList{QStringLiteral("min")});
    server.Get("/api/v1/branch-stock",
               [&context](const httplib::Request& request, httplib::Response& response) {
                   BranchStock(context, request, response);
               });
    AddCommand(server, context, R"(/api/v1/orders/(\d{1,9})/check)", QStringLiteral("order-check"),
               {QStringLiteral("today"), QStringLiteral("show")});
}
