/*
 * Builds the operator's health and readiness answers and registers the readiness and metrics
 * routes. StateAnswer asks the calling thread's worker whether the database answers and, on a
 * replica, how far it lags. AddOperationRoutes wraps that answer and the metrics text in handlers
 * that capture the context by reference, so the context must outlive their use.
 */
#include "server/Operations.h"

#include "server/Metrics.h"
#include "server/Router.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Gives tr() the translation context "Operations" for the refusal text below.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Operations)
};

} // namespace

Answer StateAnswer(const Session& base, int replicaLagLimit, bool readiness)
{
    Worker& worker = ThisThreadsWorker(base);
    const bool answers = worker.databaseAnswers();
    // Readiness fails once the service is stopping, even with a working database; the health form
    // (readiness false) ignores stopping.
    bool ok = answers && !(readiness && Metrics::instance().stopping());
    QJsonObject state{{QStringLiteral("database"), answers}};
    if (replicaLagLimit > 0) {
        std::optional<qint64> lag;
        if (answers)
            lag = worker.replicaLagSeconds();
        // -1 marks an unknown lag, whether the database did not answer or the replica could not
        // tell. It is sent as null and fails the check, just as a lag of 45 fails against a limit
        // of 30.
        const qint64 seconds = lag.value_or(-1);
        state.insert(QStringLiteral("replicaLagSeconds"),
                     seconds >= 0 ? QJsonValue(static_cast<double>(seconds)) : QJsonValue(QJsonValue::Null));
        ok = ok && seconds >= 0 && seconds <= replicaLagLimit;
    }
    return {ok ? 200 : 503, QJsonDocument(state).toJson(QJsonDocument::Compact)};
}

void AddOperationRoutes(Router& router, const OperationsContext& context)
{
    router.get(QStringLiteral("/api/v1/ready"), [&context](const HttpRequest&, HttpResponse& response) {
        const Answer answer = StateAnswer(context.base, context.replicaLagLimit, true);
        response.status = answer.status;
        response.body = answer.body;
        response.setHeader("Cache-Control", "no-store");
    });
    router.get(QStringLiteral("/metrics"), [&context](const HttpRequest& request, HttpResponse& response) {
        if (!MayReadMetrics(request.peer, context.metricsFrom)) {
            response = ErrorResponse(
                403, Text::tr("Die Messwerte sind nur von diesem Rechner und den mit --metrics-from "
                              "genannten Adressen aus lesbar."));
            return;
        }
        response.contentType = "text/plain; version=0.0.4; charset=utf-8";
        response.setHeader("Cache-Control", "no-store");
        response.body = Metrics::instance().text();
    });
}
