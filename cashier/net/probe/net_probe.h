#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <chrono>
#include <optional>

// Outcome of one TCP connection attempt.
struct TcpProbeResult {
    bool success = false;
    std::chrono::milliseconds elapsed{0}; // from the start of the attempt to its end
    std::optional<QString> error;          // text of the failure
};

// One event reported by the system's ping: a reply with its time, a summary, or an error.
struct PingEvent {
    std::optional<std::chrono::microseconds> replyTime;
    std::optional<int> summarySent;
    std::optional<int> summaryReceived;
    std::optional<QString> error;
};

// Outcome of a run of ICMP echo requests.
struct IcmpProbeResult {
    int sent = 0;
    int received = 0;
    std::optional<double> lossPercent; // none when nothing was sent
    QList<std::chrono::microseconds> rtts;
    bool skipped = false;
    std::optional<QString> skipReason;
    std::optional<QString> error;

    static IcmpProbeResult fromPingData(const QList<PingEvent> &events);
    // A probe that was not run, with its reason.
    static IcmpProbeResult skippedBecause(const QString &reason);
};

// Diagnostics of a remote host: can a TCP connection be opened, do ICMP echo requests come back.
// Both probes turn every failure into a result; the caller decides what to log.
class NetProbe {
public:
    static constexpr int tcpTimeoutMs = 5000;
    static constexpr int icmpBoundMs = 8000;

    static QCoro::Task<TcpProbeResult> tcpProbe(QString host, int port, int timeoutMs = tcpTimeoutMs);
    static QCoro::Task<IcmpProbeResult> icmpProbe(QString host, int boundMs = icmpBoundMs);
    static QString formatProbeLog(const QString &host, const IcmpProbeResult &icmp, int port,
                                  const QString &target, const TcpProbeResult &tcp);

    // Reads one line of the system ping's output into an event (none for lines that carry nothing).
    static std::optional<PingEvent> parsePingLine(const QString &line);
};
