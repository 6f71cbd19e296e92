/*
 * Turns each /api/v1 request into the option list of a command and hands it to the calling
 * thread's worker. A command route authenticates the bearer token through Authorized (401
 * otherwise) and converts the query through Options (400 otherwise). RunCommandRequest then
 * appends defaults, flags, the command name, the route's "*" capture and "--format json", and Send
 * copies the worker's Answer into the HttpResponse. Login, logout, health and texts are answered
 * here without a command, and branch-stock reads the HTML page the command wrote. Every route
 * lambda holds the ApiContext by reference, so the context must outlive the router.
 */
#include "server/Api.h"

#include "core/commands/CheckLinesInput.h"
#include "core/data/Query.h"
#include "server/AnswerStream.h"
#include "server/LoginTokens.h"
#include "server/Operations.h"
#include "server/PageTexts.h"
#include "server/RequestLanguage.h"
#include "server/Router.h"
#include "server/Worker.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTemporaryDir>

namespace {

// Gives the free functions below a tr() under the "Api" translation context.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Api)
};

// Used as the article search's default "limit" when the request names none.
constexpr int kFirstPage = 200;

// The Content-Encoding header is set only when the worker's stream compressed the body.
// HttpServer's CompressIfAccepted sees that header and leaves such a body alone, so a body is
// never gzipped twice. Retry-After is added only for a positive delay, and setHeader replaces one
// set earlier.
void Send(HttpResponse& response, Answer&& answer)
{
    response.status = answer.status;
    response.body = std::move(answer.body);
    response.setHeader("Cache-Control", "no-store");
    if (answer.gzipped)
        response.setHeader("Content-Encoding", "gzip");
    if (answer.retryAfterSeconds > 0)
        response.setHeader("Retry-After", QByteArray::number(answer.retryAfterSeconds));
}

// Sends an ErrorAnswer body ({"error": message}) through Send, so refusals also get Cache-Control:
// no-store.
void SendError(HttpResponse& response, int status, const QString& message)
{
    Send(response, ErrorAnswer(status, message));
}

// The token of "Authorization: Bearer <token>" (the scheme in any case, as HTTP has it); empty without one.
QByteArray BearerToken(const HttpRequest& request)
{
    const QByteArray header = request.header("Authorization");
    // The trailing blank is part of the compared prefix. Because of the "<=" check, "Bearer" or
    // "Bearer " alone yields no token; "BEARER abc " yields "abc".
    const QByteArray scheme = "bearer ";
    if (header.size() <= scheme.size() || header.left(scheme.size()).toLower() != scheme)
        return {};
    return header.mid(scheme.size()).trimmed();
}

// The name of the first query parameter whose raw value holds a second "=" ("from=1.1.2026=2.1.2026"):
// a value with an "=" of its own is written %3D, anything else is a mistake that must not be half read.
std::optional<QString> ParameterWithRawEquals(const HttpRequest& request)
{
    // Works on the raw target, before decoding. QueryParameters splits only at the first "=", so
    // "from=1.1.2026=2.1.2026" would otherwise reach the command as the value "1.1.2026=2.1.2026".
    // The returned name is the decoded text before the first "=".
    const qsizetype query = request.target.indexOf('?');
    if (query < 0)
        return std::nullopt;
    for (const QByteArray& pair : request.target.mid(query + 1).split('&')) {
        if (pair.count('=') > 1)
            return QString::fromUtf8(QByteArray::fromPercentEncoding(pair.left(pair.indexOf('='))));
    }
    return std::nullopt;
}

// The bearer token's user; nothing (and the 401 sent) without a valid one.
std::optional<UserData> Authorized(const ApiContext& context, const HttpRequest& request,
                                   HttpResponse& response)
{
    // An empty token is not looked up at all and is refused like an unknown one.
    const QByteArray token = BearerToken(request);
    std::optional<UserData> user;
    if (!token.isEmpty())
        user = context.tokens->user(token);
    if (!user) {
        response.setHeader("WWW-Authenticate", "Bearer");
        SendError(response, 401, Text::tr("Anmeldung erforderlich (POST /api/v1/login)."));
        return user;
    }
    // Recorded so the access log can name who asked.
    response.user = user->strKurzname;
    return user;
}

// The request's query parameters as the CLI's options, each allowed name once; nothing (and the 400 sent)
// for another name or a repeated one.
std::optional<QStringList> Options(const HttpRequest& request, const QStringList& allowed,
                                   HttpResponse& response)
{
    // The raw "=" check comes first, so it wins over an unknown or repeated name in the same
    // query. Names taken from the request are cut to 60 characters in the message.
    if (const std::optional<QString> name = ParameterWithRawEquals(request)) {
        SendError(response, 400,
                  Text::tr("Der Wert des Parameters \"%1\" enthält ein \"=\" (als %3D schreiben).")
                      .arg(name->left(60)));
        return std::nullopt;
    }
    QStringList options;
    QStringList seen;
    // Options keep the request's order, e.g. "?from=1.1.2026&branch=3" gives ["--from",
    // "1.1.2026", "--branch", "3"]. A parameter without "=" gives an empty value.
    for (const auto& [key, value] : request.parameters) {
        if (!allowed.contains(key) || seen.contains(key)) {
            SendError(response, 400,
                      seen.contains(key) ? Text::tr("Der Parameter \"%1\" ist doppelt.").arg(key)
                                         : Text::tr("Unbekannter Parameter \"%1\".").arg(key.left(60)));
            return std::nullopt;
        }
        seen << key;
        options << QStringLiteral("--") + key << value;
    }
    return options;
}

// Decides only whether the worker's stream gzips the command's output; the handler sets the
// matching header in Send.
AnswerStream::Encoding EncodingFor(const HttpRequest& request)
{
    return AcceptsGzip(request.header("Accept-Encoding")) ? AnswerStream::Encoding::Gzip
                                                          : AnswerStream::Encoding::Identity;
}

// A parameter's value when the request does not give it.
struct Default
{
    // Parameter name without the leading "--".
    QString name;
    QString value;
};

// A command's request: the token's user, the parameters as options, the command's JSON.
void RunCommandRequest(const ApiContext& context, const HttpRequest& request, HttpResponse& response,
                       const QString& command, const QStringList& allowed, const QList<Default>& defaults,
                       const QStringList& flags = {})
{
    // The final order is: command, request options, defaults, flags, "--order" capture, "--format
    // json". For example, "/api/v1/articles?text=abc" becomes ["search", "--text", "abc",
    // "--limit", "200", "--format", "json"].
    const std::optional<UserData> user = Authorized(context, request, response);
    if (!user)
        return;
    std::optional<QStringList> options = Options(request, allowed, response);
    if (!options)
        return;
    // Defaults are checked against the request itself, so a default applies only to a parameter
    // the client left out.
    for (const Default& d : defaults) {
        if (!request.hasParameter(d.name))
            *options << QStringLiteral("--") + d.name << d.value;
    }
    *options << flags;
    // An empty command (availability) leaves the list starting with the options themselves.
    if (!command.isEmpty())
        options->prepend(command);
    // Only the first "*" segment of the route is passed, as the order number.
    if (!request.captures.isEmpty())
        *options << QStringLiteral("--order") << request.captures.first();
    *options << QStringLiteral("--format") << QStringLiteral("json");
    Send(response, ThisThreadsWorker(context.base).run(*user, *options, EncodingFor(request)));
}

// context is captured by reference and the lists by value, so the lists live as long as the route
// does.
void AddCommand(Router& router, const ApiContext& context, const QString& path, const QString& command,
                const QStringList& allowed, const QList<Default>& defaults = {})
{
    router.get(path,
               [&context, command, allowed, defaults](const HttpRequest& request, HttpResponse& response) {
                   RunCommandRequest(context, request, response, command, allowed, defaults);
               });
}

// The branch stock list as the window's page shows it (HTML), written by the command into a file of its own.
void BranchStock(const ApiContext& context, const HttpRequest& request, HttpResponse& response)
{
    const std::optional<UserData> user = Authorized(context, request, response);
    if (!user)
        return;
    // Only "article" is taken from the client; the output path is always the temporary file's.
    std::optional<QStringList> options = Options(request, {QStringLiteral("article")}, response);
    if (!options)
        return;
    // The folder and its page are removed when this function returns, which is after readAll has
    // taken the body.
    const QTemporaryDir folder;
    const QString page = folder.filePath(QStringLiteral("Filialbestand.htm"));
    if (!folder.isValid()) {
        Send(response, IncompleteAnswer());
        return;
    }
    options->prepend(QStringLiteral("branch-stock"));
    *options << QStringLiteral("--html") << page;
    // Identity encoding, because the answer that matters is the file, not the stream. Any non-200
    // answer is passed on as it is.
    Answer answer = ThisThreadsWorker(context.base).run(*user, *options, AnswerStream::Encoding::Identity);
    if (answer.status != 200) {
        Send(response, std::move(answer));
        return;
    }
    QFile file(page);
    if (!file.open(QIODevice::ReadOnly)) {
        Send(response, IncompleteAnswer());
        return;
    }
    // Database values are escaped in the page; a script in it still never runs.
    response.setHeader("Content-Security-Policy", "default-src 'none'; style-src 'unsafe-inline'");
    response.setHeader("Cache-Control", "no-store");
    response.contentType = "text/html; charset=utf-8";
    response.body = file.readAll();
}

// A login is JSON only: a form or plain text, which another site's page may send without asking, is not.
bool IsJson(const HttpRequest& request)
{
    // Compares only the media type before ";" and ignores case: "Application/JSON; charset=utf-8"
    // matches, while a missing header gives "" and does not.
    return request.header("Content-Type").split(';').first().trimmed().toLower() == "application/json";
}

// Lines not yet booked, as JSON in the body; the options as query parameters.
void CheckLines(const ApiContext& context, const HttpRequest& request, HttpResponse& response)
{
    // The token is checked before the content type, so an unauthenticated client gets 401 rather
    // than 415.
    const std::optional<UserData> user = Authorized(context, request, response);
    if (!user)
        return;
    if (!IsJson(request)) {
        SendError(response, 415, Text::tr("Die Zeilen werden als application/json erwartet."));
        return;
    }
    std::optional<QStringList> options = Options(
        request, {QStringLiteral("today"), QStringLiteral("show"), QStringLiteral("lead-days")}, response);
    if (!options)
        return;
    options->prepend(QStringLiteral("check-lines"));
    *options << QStringLiteral("--format") << QStringLiteral("json");
    // The callback holds this copy by reference, so it relies on run() using the callback before
    // it returns. It passes the lines as data and caps their number at kMostLinesService.
    const QByteArray body = request.body;
    Send(response, ThisThreadsWorker(context.base)
                       .run(*user, *options, EncodingFor(request), [&body](CommandArguments& arguments) {
                           arguments.linesData = body;
                           arguments.mostLines = kMostLinesService;
                       }));
}

// An order's check, and where its missing pieces can come from when asked with sources=1.
void CheckOrder(const ApiContext& context, const HttpRequest& request, HttpResponse& response)
{
    // Authorizes here so a bad token is refused before a bad "sources" value. RunCommandRequest
    // checks the token again and records the user.
    if (!Authorized(context, request, response))
        return;
    HttpRequest asked = request;
    bool sources = false;
    // Every "sources" parameter is validated and removed from the copy, since Options would reject
    // it as unknown. Repeats are allowed: "?sources=0&sources=1" turns sources on.
    for (auto it = asked.parameters.begin(); it != asked.parameters.end();) {
        if (it->first != QLatin1String("sources")) {
            ++it;
            continue;
        }
        if (it->second != QLatin1String("0") && it->second != QLatin1String("1")) {
            SendError(response, 400,
                      Text::tr("Ungültiger Wert \"%1\" bei sources= (erwartet 0 oder 1).")
                          .arg(it->second.left(60)));
            return;
        }
        sources = sources || it->second == QLatin1String("1");
        it = asked.parameters.erase(it);
    }
    RunCommandRequest(context, asked, response, QStringLiteral("order-check"),
                      {QStringLiteral("today"), QStringLiteral("show"), QStringLiteral("lead-days")}, {},
                      sources ? QStringList{QStringLiteral("--sources")} : QStringList());
}

void Login(const ApiContext& context, const HttpRequest& request, HttpResponse& response)
{
    // A body that is not a JSON object gives an empty object, so it falls into the 400 below.
    if (!IsJson(request)) {
        SendError(response, 415, Text::tr("Die Anmeldung wird als application/json erwartet."));
        return;
    }
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    const QJsonValue user = body.value(QStringLiteral("user"));
    const QJsonValue password = body.value(QStringLiteral("password"));
    if (!user.isString() || !password.isString()) {
        SendError(response, 400, Text::tr("Erwartet wird {\"user\": \"...\", \"password\": \"...\"}."));
        return;
    }
    // The throttle is consulted before the password is checked, keyed by user name and peer. A
    // throttled attempt therefore never reaches the database.
    if (const auto wait = context.throttle->wait(user.toString(), request.peer); wait.count() > 0) {
        // Set directly because SendError's answer carries no delay of its own.
        response.setHeader("Retry-After", QByteArray::number(static_cast<qint64>(wait.count())));
        SendError(
            response, 429,
            wait.count() == 1
                ? Text::tr("Zu viele fehlgeschlagene Anmeldungen: bitte in 1 Sekunde wieder versuchen.")
                : Text::tr("Zu viele fehlgeschlagene Anmeldungen: bitte in %1 Sekunden wieder versuchen.")
                      .arg(wait.count()));
        return;
    }
    Worker& worker = ThisThreadsWorker(context.base);
    const LoginResult result = worker.checkLogin(user.toString(), password.toString());
    // A database failure is not counted against the throttle; it is 503 when the worker lost its
    // server, otherwise the incomplete-answer error.
    if (result.databaseError) {
        Send(response, worker.lostServer() ? ErrorAnswer(503, LostServerMessage()) : IncompleteAnswer());
        return;
    }
    if (!result.ok) {
        // Only a refused password counts as a failure; a success below clears the throttle for
        // this user and peer.
        context.throttle->failed(user.toString(), request.peer);
        SendError(response, 403, result.message);
        return;
    }
    context.throttle->succeeded(user.toString(), request.peer);
    response.user = result.user.strKurzname;
    const QByteArray token = context.tokens->issue(result.user);
    if (token.isEmpty()) {
        // The shared login folder took no file for it: no token that no instance would accept.
        Send(response, IncompleteAnswer());
        return;
    }
    // The token is sent as Latin-1 text in {"token": "..."}.
    Send(response, {200, QJsonDocument(QJsonObject{{QStringLiteral("token"), QString::fromLatin1(token)}})
                             .toJson(QJsonDocument::Compact)});
}

} // namespace

void AddApiRoutes(Router& router, const ApiContext& context)
{
    // Needs no token: the route is registered directly, not through AddCommand.
    router.get(QStringLiteral("/api/v1/health"), [&context](const HttpRequest&, HttpResponse& response) {
        Send(response, StateAnswer(context.base, context.replicaLagLimit, false));
    });
    // The page's texts, before any login: the login form needs them.
    router.get(QStringLiteral("/api/v1/texts"), [](const HttpRequest&, HttpResponse& response) {
        // The language was set for this worker thread from Accept-Language before the handler ran.
        Send(response,
             {200, QJsonDocument(PageTexts(ThisThreadAnswersInEnglish())).toJson(QJsonDocument::Compact)});
    });
    router.post(QStringLiteral("/api/v1/login"),
                [&context](const HttpRequest& request, HttpResponse& response) {
                    Login(context, request, response);
                });
    // Only the token says who leaves: no body is needed, and none is read.
    router.post(QStringLiteral("/api/v1/logout"),
                [&context](const HttpRequest& request, HttpResponse& response) {
                    if (!Authorized(context, request, response))
                        return;
                    // Revokes exactly the token Authorized just accepted; the answer is an empty
                    // JSON object.
                    context.tokens->revoke(BearerToken(request));
                    Send(response, {200, "{}"});
                });
    // Shared by shortages and free; free also takes "min".
    const QStringList period{QStringLiteral("from"),  QStringLiteral("to"),    QStringLiteral("branch"),
                             QStringLiteral("group"), QStringLiteral("today"), QStringLiteral("show")};
    // Availability runs with an empty command name, so its list starts with the options.
    AddCommand(router, context, QStringLiteral("/api/v1/availability"), {},
               {QStringLiteral("article"), QStringLiteral("from"), QStringLiteral("to"),
                QStringLiteral("branch"), QStringLiteral("lfdnr"), QStringLiteral("today"),
                QStringLiteral("show")});
    // The first page, as the search dialog shows it.
    AddCommand(
        router, context, QStringLiteral("/api/v1/articles"), QStringLiteral("search"),
        {QStringLiteral("text"), QStringLiteral("field"), QStringLiteral("group"), QStringLiteral("limit")},
        {{QStringLiteral("limit"), QString::number(kFirstPage)}});
    // Shortages takes only the shared period parameters and no defaults.
    AddCommand(router, context, QStringLiteral("/api/v1/shortages"), QStringLiteral("shortages"), period);
    AddCommand(router, context, QStringLiteral("/api/v1/free"), QStringLiteral("free"),
               period + QStringList{QStringLiteral("min")});
    // Registered apart from AddCommand, because the answer is HTML read from a file, not the
    // command's JSON.
    router.get(QStringLiteral("/api/v1/branch-stock"),
               [&context](const HttpRequest& request, HttpResponse& response) {
                   BranchStock(context, request, response);
               });
    // Any order number reaches the command, which refuses a bad one in its own words.
    router.get(QStringLiteral("/api/v1/orders/*/check"),
               [&context](const HttpRequest& request, HttpResponse& response) {
                   CheckOrder(context, request, response);
               });
    // POST, because the lines come in the JSON body.
    router.post(QStringLiteral("/api/v1/check"),
                [&context](const HttpRequest& request, HttpResponse& response) {
                    CheckLines(context, request, response);
                });
}
