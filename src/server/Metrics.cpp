/*
 * Collects the service's counters in one process-wide instance and renders them as Prometheus text
 * on demand. answered adds to a per route-and-status count and a duration histogram under the
 * mutex. The busy-worker and database-error counts are atomics updated without it, and text reads
 * everything together. MayReadMetrics decides from the peer's address who may fetch that text.
 */
#include "server/Metrics.h"

#include "core/data/Query.h"

#include <QHostAddress>

const double Metrics::kBuckets[12] = {0.005, 0.01, 0.025, 0.05, 0.1, 0.25, 0.5, 1, 2.5, 5, 10, 30};

Metrics& Metrics::instance()
{
    static Metrics metrics;
    return metrics;
}

void Metrics::answered(const QString& route, int status, double seconds)
{
    const std::lock_guard lock(m_mutex);
    // An empty route, the connection layer's refusal, is counted under "other". The key pairs
    // route and status, so each combination gets its own counter line.
    ++m_requests[{route.isEmpty() ? QStringLiteral("other") : route, status}];
    // The bucket is the first bound not below the duration, so a bound is inclusive. 0.07 s passes
    // 0.005 through 0.05 and stops at index 4 (0.1), while 0.1 s itself also lands there. Anything
    // over 30 s reaches index 12, the overflow slot m_histogram has beyond the twelve bounds.
    size_t bucket = 0;
    while (bucket < std::size(kBuckets) && seconds > kBuckets[bucket])
        ++bucket;
    ++m_histogram[bucket];
    m_secondsSum += seconds;
    ++m_count;
}

void Metrics::setLiveLogins(std::function<qsizetype()> count)
{
    const std::lock_guard lock(m_mutex);
    m_liveLogins = std::move(count);
}

QByteArray Metrics::text()
{
    QByteArray out;
    const auto line = [&out](const QByteArray& text) { out += text + '\n'; };
    // The whole text is built under the mutex, so counts, histogram and sum form one snapshot
    // against concurrent answered calls.
    const std::lock_guard lock(m_mutex);
    line("# HELP vmdispo_requests_total Requests answered, by route and status.");
    line("# TYPE vmdispo_requests_total counter");
    for (const auto& [key, count] : m_requests) {
        // Routes are the service's own patterns; nothing a client typed becomes a label.
        line("vmdispo_requests_total{route=\"" + key.first.toUtf8() + "\",status=\"" +
             QByteArray::number(key.second) + "\"} " + QByteArray::number(count));
    }
    line("# HELP vmdispo_request_duration_seconds Time from a request's arrival until its answer was sent.");
    line("# TYPE vmdispo_request_duration_seconds histogram");
    // Prometheus buckets are cumulative, so each le line adds all lower slots. With 3 requests at
    // 0.004 s and 2 at 0.02 s, the lines read 3 for le=0.005, 3 for le=0.01 and 5 for le=0.025.
    quint64 cumulative = 0;
    for (size_t i = 0; i < std::size(kBuckets); ++i) {
        cumulative += m_histogram[i];
        line("vmdispo_request_duration_seconds_bucket{le=\"" + QByteArray::number(kBuckets[i]) + "\"} " +
             QByteArray::number(cumulative));
    }
    // The +Inf bucket is the total count, which includes the overflow slot the loop above never
    // adds.
    line("vmdispo_request_duration_seconds_bucket{le=\"+Inf\"} " + QByteArray::number(m_count));
    line("vmdispo_request_duration_seconds_sum " + QByteArray::number(m_secondsSum, 'f', 6));
    line("vmdispo_request_duration_seconds_count " + QByteArray::number(m_count));
    line("# HELP vmdispo_workers_busy Workers answering a request now.");
    line("# TYPE vmdispo_workers_busy gauge");
    line("vmdispo_workers_busy " + QByteArray::number(m_busy.load()));
    line("# HELP vmdispo_workers Workers of the service.");
    line("# TYPE vmdispo_workers gauge");
    line("vmdispo_workers " + QByteArray::number(m_workers));
    line("# HELP vmdispo_database_errors_total Failed statements and lost connections the service logged.");
    line("# TYPE vmdispo_database_errors_total counter");
    line("vmdispo_database_errors_total " + QByteArray::number(m_databaseErrors.load()));
    line("# HELP vmdispo_database_round_trips_total Statements and batches sent to the database.");
    line("# TYPE vmdispo_database_round_trips_total counter");
    line("vmdispo_database_round_trips_total " + QByteArray::number(RoundTripsSent()));
    line("# HELP vmdispo_logins_live Logins not yet ended (with a shared login folder: of all instances).");
    line("# TYPE vmdispo_logins_live gauge");
    // This shows zero until setLiveLogins has given a counter; the counter runs while this mutex
    // is held.
    line("vmdispo_logins_live " + QByteArray::number(m_liveLogins ? m_liveLogins() : 0));
    return out;
}

bool MayReadMetrics(const QString& peer, const QStringList& allowed)
{
    // A peer that does not parse as an address is refused before any list entry is tried.
    const QHostAddress address(peer);
    if (address.isNull())
        return false;
    if (address.isLoopback())
        return true;
    for (const QString& entry : allowed) {
        if (entry.contains(QLatin1Char('/'))) {
            const auto network = QHostAddress::parseSubnet(entry);
            if (address.isInSubnet(network))
                return true;
        } else if (address.isEqual(QHostAddress(entry), QHostAddress::TolerantConversion)) {
            return true;
        }
    }
    return false;
}
