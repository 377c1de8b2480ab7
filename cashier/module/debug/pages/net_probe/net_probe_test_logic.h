#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>

struct IcmpProbeResult;
struct TcpProbeResult;

// The state of the network probe test page: the log lines of the probes run from it. A probe
// appends its lines one by one as its steps end; clearing the log while one runs leaves its later
// lines on the empty list.
class NetProbeTestLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList lines READ lines NOTIFY linesChanged)
    Q_PROPERTY(QString shopHost READ shopHost CONSTANT)
public:
    static constexpr int probePort = 443;

    explicit NetProbeTestLogic(QObject *parent = nullptr);

    QStringList lines() const { return _lines; }

    // The maker's web shop and a host name that never resolves ("debug/probe_shop_host" and
    // "debug/probe_bad_host" of the deployment configuration).
    static QString shopHost();
    static QString badHost();

    Q_INVOKABLE void probeBaseUrl();
    Q_INVOKABLE void probeShop();
    Q_INVOKABLE void probeBadHost();
    Q_INVOKABLE void clearLog();

    // Probes the host of `url` (the whole text when it names no host) under `label`.
    QCoro::Task<> probe(QString label, QString url);

    // The host part of a URL; the whole text when it is no URL with a host.
    static QString hostOf(const QString &url);
    static QString tcpLine(const QString &host, const TcpProbeResult &tcp);
    static QString icmpLine(const IcmpProbeResult &icmp);

Q_SIGNALS:
    void linesChanged();

private:
    void append(const QString &line);

    QStringList _lines;
};
