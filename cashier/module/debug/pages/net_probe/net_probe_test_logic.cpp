#include "module/debug/pages/net_probe/net_probe_test_logic.h"

#include "net/apis.h"
#include "net/probe/net_probe.h"
#include "utils/deployment_config.h"

#include <QPointer>
#include <QUrl>

#include <cmath>

NetProbeTestLogic::NetProbeTestLogic(QObject *parent) : QObject(parent) {}

QString NetProbeTestLogic::shopHost()
{
    return DeploymentConfig::instance().value(QStringLiteral("debug/probe_shop_host"), QStringLiteral("www.example.com"));
}

QString NetProbeTestLogic::badHost()
{
    // The .invalid domain never resolves.
    return DeploymentConfig::instance().value(QStringLiteral("debug/probe_bad_host"), QStringLiteral("nohost.invalid"));
}

void NetProbeTestLogic::probeBaseUrl() { probe(QStringLiteral("BaseUrl"), Apis::baseUrl()); }

void NetProbeTestLogic::probeShop()
{
    const QString host = shopHost();
    probe(host, QStringLiteral("https://") + host);
}

void NetProbeTestLogic::probeBadHost() { probe(QStringLiteral("错误地址"), QStringLiteral("https://") + badHost()); }

void NetProbeTestLogic::clearLog()
{
    _lines.clear();
    Q_EMIT linesChanged();
}

void NetProbeTestLogic::append(const QString &line)
{
    _lines.append(line);
    Q_EMIT linesChanged();
}

QString NetProbeTestLogic::hostOf(const QString &url)
{
    const QUrl parsed(url, QUrl::StrictMode);
    if (parsed.isValid() && !parsed.host().isEmpty())
        return parsed.host();
    return url;
}

QString NetProbeTestLogic::tcpLine(const QString &host, const TcpProbeResult &tcp)
{
    const QString head = QStringLiteral("TCP ") + host + QLatin1Char(':') + QString::number(probePort) + QStringLiteral(" => ");
    if (tcp.success)
        return head + QStringLiteral("成功 ") + QString::number(qint64(tcp.elapsed.count())) + QStringLiteral("ms");
    return head + QStringLiteral("失败(") + tcp.error.value_or(QStringLiteral("unknown")) + QLatin1Char(')');
}

QString NetProbeTestLogic::icmpLine(const IcmpProbeResult &icmp)
{
    if (icmp.skipped)
        return QStringLiteral("ICMP => 跳过(") + icmp.skipReason.value_or(QStringLiteral("skipped")) + QLatin1Char(')');
    if (icmp.sent > 0) {
        const QString loss = icmp.lossPercent ? QString::number(qint64(std::llround(*icmp.lossPercent))) : QStringLiteral("?");
        return QStringLiteral("ICMP => 发送%1/接收%2/丢失%3%").arg(icmp.sent).arg(icmp.received).arg(loss);
    }
    return QStringLiteral("ICMP => 异常(") + icmp.error.value_or(QStringLiteral("no data")) + QLatin1Char(')');
}

QCoro::Task<> NetProbeTestLogic::probe(QString label, QString url)
{
    QPointer<NetProbeTestLogic> self(this);
    append(QStringLiteral("---- ") + label + QStringLiteral(" ----"));
    const QString host = hostOf(url);
    const TcpProbeResult tcp = co_await NetProbe::tcpProbe(host, probePort);
    if (!self)
        co_return;
    append(tcpLine(host, tcp));
    const IcmpProbeResult icmp = co_await NetProbe::icmpProbe(host);
    if (!self)
        co_return;
    append(icmpLine(icmp));
    const QString target = host + QLatin1Char(':') + QString::number(probePort);
    append(NetProbe::formatProbeLog(host, icmp, probePort, target, tcp));
}

#include "moc_net_probe_test_logic.cpp"
