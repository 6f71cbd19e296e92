#pragma once

#include "core/app/Session.h"
#include "server/Worker.h"

#include <QStringList>

class Router;

// What the operator's endpoints need.
struct OperationsContext
{
    Session base;
    int replicaLagLimit = 0; // seconds; 0: the database is no replica
    QStringList metricsFrom; // besides the loopback (see MayReadMetrics)
};

// The service's state as health and readiness say it: {"database": true} and, on a replica,
// "replicaLagSeconds" (null when the replica cannot tell). 503 when the database does not answer, or the
// replica lags past the limit or cannot tell its lag; readiness also once the service is stopping, so a
// balancer that asks sends nothing new.
Answer StateAnswer(const Session& base, int replicaLagLimit, bool readiness);

// GET /api/v1/ready and GET /metrics (Prometheus' text format, for the clients MayReadMetrics lets in).
void AddOperationRoutes(Router& router, const OperationsContext& context);
