/*
 * Measures whether a host can be reached, by a timed TCP connection and by running the system's
 * ping command, and formats both results as one log line. The ping path starts the process, waits
 * for it through the ProcessEnd awaiter, turns its output lines into PingEvents and folds them
 * into one IcmpProbeResult. Both probes are coroutines that suspend while they wait, so they need
 * a running event loop. Failures come back inside the results.
 */
#include "net/probe/net_probe.h"

#include <QCoro/QCoroAbstractSocket>
#include <QCoro/QCoroSignal>
#include <QElapsedTimer>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace std::chrono;

// Takes the counts from the last summary and the first error seen. Without a summary both counts
// fall back to the number of replies, so two replies give 2 sent, 2 received and 0 % loss.
IcmpProbeResult IcmpProbeResult::fromPingData(const QList<PingEvent> &events)
{
    IcmpProbeResult result;
    const PingEvent *summary = nullptr;
    for (const PingEvent &e : events) {
        if (e.replyTime)
            result.rtts << *e.replyTime;
        if (e.summarySent || e.summaryReceived)
            summary = &e;
        if (e.error && !result.error)
            result.error = e.error;
    }
    const int replies = int(result.rtts.size());
    result.sent = summary && summary->summarySent ? *summary->summarySent : replies;
    result.received = summary && summary->summaryReceived ? *summary->summaryReceived : replies;
    // Guards the division; with nothing sent the loss stays unset. Three sent and two received
    // give 33.3 %. Duplicate replies can push received above sent, and the clamp then holds the
    // loss at 0.
    if (result.sent >= 1) {
        const double loss = double(result.sent - result.received) / result.sent * 100.0;
        result.lossPercent = std::clamp(loss, 0.0, 100.0);
    }
    result.skipped = false;
    return result;
}

IcmpProbeResult IcmpProbeResult::skippedBecause(const QString &reason)
{
    IcmpProbeResult result;
    result.skipped = true;
    result.skipReason = reason;
    return result;
}

QCoro::Task<TcpProbeResult> NetProbe::tcpProbe(QString host, int port, int timeoutMs)
{
    QElapsedTimer watch;
    watch.start();
    auto socket = std::make_unique<QTcpSocket>();
    // Waits for the attempt's end (connected, or back to unconnected on any error) rather than for
    // the connected signal alone, so that a refusal ends the probe at once.
    socket->connectToHost(host, quint16(port));
    // Each state change, such as the end of the name lookup, wakes the loop, and the wait is
    // renewed with the time left only. Of 3000 ms, a lookup of 400 ms leaves 2600 ms for
    // connecting.
    while (socket->state() != QAbstractSocket::ConnectedState && socket->state() != QAbstractSocket::UnconnectedState) {
        const qint64 left = timeoutMs - watch.elapsed();
        if (left <= 0)
            break;
        co_await qCoro(socket.get(), &QAbstractSocket::stateChanged, milliseconds(left));
    }
    TcpProbeResult result;
    // Taken before the disconnect, so closing the connection does not count towards the measured
    // time.
    result.elapsed = milliseconds(watch.elapsed());
    if (socket->state() == QAbstractSocket::ConnectedState) {
        result.success = true;
        socket->disconnectFromHost();
        if (socket->state() != QAbstractSocket::UnconnectedState)
            co_await qCoro(socket.get()).waitForDisconnected(milliseconds(1000));
    } else {
        // A socket still in progress ran out of time. UnknownSocketError is the value a socket has
        // before any error is recorded, so an attempt that ended without a reason is reported as a
        // time-out too.
        const bool timedOut = socket->state() != QAbstractSocket::UnconnectedState
            || socket->error() == QAbstractSocket::UnknownSocketError;
        result.error = timedOut ? QStringLiteral("Connection timed out") : socket->errorString();
        socket->abort();
    }
    co_return result;
}

// Recognises two kinds of line and gives nothing for the rest. "3 packets transmitted, 2 received"
// becomes a summary of 3 and 2; a "bytes from" line with "time=12.3 ms" becomes a reply time of
// 12300 microseconds.
std::optional<PingEvent> NetProbe::parsePingLine(const QString &line)
{
    // Also takes the "time<1 ms" form, which is counted as the full 1 ms.
    static const QRegularExpression reply(QStringLiteral(R"(time[=<]([0-9]+(?:\.[0-9]+)?)\s*ms)"));
    static const QRegularExpression summary(
        QStringLiteral(R"(^([0-9]+) packets transmitted, ([0-9]+) (?:packets )?received)"));
    const QString text = line.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    if (auto m = summary.match(text); m.hasMatch()) {
        PingEvent e;
        e.summarySent = m.captured(1).toInt();
        e.summaryReceived = m.captured(2).toInt();
        return e;
    }
    if (text.contains(QLatin1String("bytes from"))) {
        if (auto m = reply.match(text); m.hasMatch()) {
            PingEvent e;
            e.replyTime = microseconds(qint64(std::llround(m.captured(1).toDouble() * 1000.0)));
            return e;
        }
    }
    return std::nullopt;
}

namespace {
// Waits, on direct connections, until the process has ended (or failed to start) or `ms` passed;
// true when it ended. QCoro's process waits resume through queued calls that can still arrive
// after the wait is over when a short process starts and ends at once, which crashes.
class ProcessEnd {
public:
    ProcessEnd(QProcess *process, int ms) : _state(std::make_shared<State>(process, ms)) {}

    // Skips the suspension when the process is already over, as no further signal would come to
    // resume the coroutine.
    bool await_ready() const { return _state->process->state() == QProcess::NotRunning; }
    void await_suspend(std::coroutine_handle<> awaiting)
    {
        State *s = _state.get();
        s->awaiting = awaiting;
        s->timer.setSingleShot(true);
        // The timer is the context object of these connections, so they end with the State that
        // the lambdas point to.
        s->connections << QObject::connect(s->process, &QProcess::finished, &s->timer, [s] { s->end(); })
                       << QObject::connect(s->process, &QProcess::errorOccurred, &s->timer,
                                           [s](QProcess::ProcessError e) {
                                               // A process that fails to start emits no finished
                                               // signal. Other errors are ignored here: a crash is
                                               // followed by finished, and read or write errors do
                                               // not end the process.
                                               if (e == QProcess::FailedToStart)
                                                   s->end();
                                           })
                       << QObject::connect(&s->timer, &QTimer::timeout, &s->timer, [s] { s->end(); });
        s->timer.start(s->ms);
    }
    // Reads the state at the moment of resuming, so a process that ended just after the timer
    // fired still counts as ended.
    bool await_resume() const { return _state->process->state() == QProcess::NotRunning; }

private:
    // Shared by the copies a compiler may make of the awaiter.
    struct State {
        State(QProcess *p, int m) : process(p), ms(m) {}
        ~State() { disconnectAll(); }
        void disconnectAll()
        {
            for (const QMetaObject::Connection &c : std::as_const(connections))
                QObject::disconnect(c);
            connections.clear();
            timer.stop();
        }
        void end()
        {
            // Whichever signal comes first removes the others, so the coroutine is resumed only
            // once; resuming it twice would be undefined behaviour.
            disconnectAll();
            // Resumed from the event loop, not from inside the process's own signal: the
            // coroutine may delete the process.
            QTimer::singleShot(0, [h = awaiting] { h.resume(); });
        }
        QProcess *process;
        int ms;
        QTimer timer;
        QList<QMetaObject::Connection> connections;
        std::coroutine_handle<> awaiting;
    };
    std::shared_ptr<State> _state;
};
} // namespace

// Runs ping and collects what it printed. In the worst case the call takes boundMs plus two
// further waits of 1000 ms, one after terminate and one after kill.
QCoro::Task<IcmpProbeResult> NetProbe::icmpProbe(QString host, int boundMs)
{
    if (host.isEmpty()) {
        IcmpProbeResult empty = IcmpProbeResult::skippedBecause(QStringLiteral("empty host"));
        co_return empty;
    }
    // Three echo requests, 2 s each, TTL 255, IPv4 only.
    auto process = std::make_unique<QProcess>();
    process->setProgram(QStringLiteral("ping"));
    process->setArguments({QStringLiteral("-4"), QStringLiteral("-c"), QStringLiteral("3"), QStringLiteral("-W"),
                           QStringLiteral("2"), QStringLiteral("-t"), QStringLiteral("255"), host});
    // Keeps error text out of the output that parsePingLine() reads.
    process->setProcessChannelMode(QProcess::SeparateChannels);
    process->start();
    // The whole collection is bounded: past the bound the ping is stopped and what came is used.
    ProcessEnd ended(process.get(), boundMs);
    bool finished = co_await ended;
    // Checked before the output is read: ping could not be launched, so only the error text is
    // reported.
    if (process->error() == QProcess::FailedToStart) {
        IcmpProbeResult failed;
        failed.error = process->errorString();
        co_return failed;
    }
    // Asks the process to stop first and kills it only if it is still running a second later.
    // Lines printed before that stay readable below.
    if (!finished) {
        process->terminate();
        ProcessEnd terminated(process.get(), 1000);
        finished = co_await terminated;
        if (!finished) {
            process->kill();
            ProcessEnd killed(process.get(), 1000);
            co_await killed;
        }
    }
    QList<PingEvent> events;
    const QStringList out = QString::fromLocal8Bit(process->readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString &line : out)
        if (auto e = parsePingLine(line))
            events << *e;
    const QString err = QString::fromLocal8Bit(process->readAllStandardError()).trimmed();
    if (!err.isEmpty()) {
        PingEvent e;
        // Only the first line of the error output is kept. The event goes in after the replies and
        // leaves the counts as they are.
        e.error = err.section(QLatin1Char('\n'), 0, 0).trimmed();
        events << e;
    }
    co_return IcmpProbeResult::fromPingData(events);
}

// Adds the probed host in brackets only when it differs from the target's text. The Chinese labels
// read success or failure for TCP, and skipped, sent/received/lost or abnormal for ICMP.
QString NetProbe::formatProbeLog(const QString &host, const IcmpProbeResult &icmp, int port, const QString &target,
                                 const TcpProbeResult &tcp)
{
    QString targetPart = target;
    if (host != target)
        targetPart += QLatin1Char('(') + host + QLatin1Char(')');
    const QString tcpPart = tcp.success
        ? QStringLiteral("TCP%1=成功 %2ms").arg(port).arg(qint64(tcp.elapsed.count()))
        : QStringLiteral("TCP%1=失败(%2)").arg(port).arg(tcp.error.value_or(QStringLiteral("unknown")));
    QString icmpPart;
    if (icmp.skipped) {
        icmpPart = QStringLiteral("ICMP=跳过(%1)").arg(icmp.skipReason.value_or(QStringLiteral("skipped")));
    } else if (icmp.sent > 0) {
        // Rounded to a whole percent, so 33.3 is logged as 33; a question mark stands for an unset
        // loss.
        const QString loss = icmp.lossPercent ? QString::number(qint64(std::llround(*icmp.lossPercent)))
                                              : QStringLiteral("?");
        // The last percent sign is literal text after the third placeholder: 3 sent and 2 received
        // end in 33%.
        icmpPart = QStringLiteral("ICMP=发送%1/接收%2/丢失%3%").arg(icmp.sent).arg(icmp.received).arg(loss);
    } else {
        // Nothing was sent or counted, so the ping's error text is shown, or "no data" when there
        // is none.
        icmpPart = QStringLiteral("ICMP=异常(%1)").arg(icmp.error.value_or(QStringLiteral("no data")));
    }
    return QStringLiteral("MQTT可达性探测 target=") + targetPart + QLatin1Char(' ') + tcpPart + QStringLiteral(" | ")
        + icmpPart;
}
