#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <map>
#include <mutex>

// What an operator watches: requests by route and status, how long they took, the workers busy, the
// database's errors and round trips, the live logins. Read as Prometheus' text format on /metrics.
class Metrics
{
public:
    static Metrics& instance();

    // A request answered (or refused by the connection layer: route empty) after `seconds`.
    void answered(const QString& route, int status, double seconds);
    void workerStarted() { m_busy.fetch_add(1, std::memory_order_relaxed); }
    void workerEnded() { m_busy.fetch_sub(1, std::memory_order_relaxed); }
    void databaseError() { m_databaseErrors.fetch_add(1, std::memory_order_relaxed); }
    void setWorkers(int workers) { m_workers = workers; }
    // Counts the live logins when the metrics are read.
    void setLiveLogins(std::function<qsizetype()> count);
    // The service was told to stop: it finishes what it has and takes nothing new.
    void setStopping() { m_stopping = true; }
    bool stopping() const { return m_stopping; }

    QByteArray text();

    // The histogram's upper bounds in seconds.
    static const double kBuckets[12];

private:
    std::mutex m_mutex;
    std::map<std::pair<QString, int>, quint64> m_requests;
    quint64 m_histogram[13] = {}; // per bound, and above the last
    double m_secondsSum = 0;
    quint64 m_count = 0;
    std::atomic<int> m_busy{0};
    std::atomic<quint64> m_databaseErrors{0};
    std::atomic<bool> m_stopping{false};
    int m_workers = 0;
    std::function<qsizetype()> m_liveLogins;
};

// Whether a client may read the metrics: one on this machine, or one named (address or network) by
// --metrics-from. They show how busy the service is and how many are logged in, nothing more: no
// token is asked, so a scraper needs no secret, and the balancer in front refuses the path.
bool MayReadMetrics(const QString& peer, const QStringList& allowed);
