#pragma once

#include "pub/printer/print_flow_api.h"
#include "utils/app_clock.h"

#include <QList>
#include <QString>

#include <deque>

// Records the printing engine's server calls and answers them from scripted replies. Installed for
// its lifetime.
class FakePrintFlowApi final : public PrintFlowApi {
public:
    struct Report {
        QString flowId;
        QString status;
        qint64 atMs = 0; // on the program's clock
    };

    FakePrintFlowApi() { PrintFlowApi::setInstance(this); }
    ~FakePrintFlowApi() override { PrintFlowApi::setInstance(nullptr); }

    QList<Report> reports;
    QStringList pulls;
    std::deque<std::optional<PullPrintContentModel>> pullReplies; // empty: the pull fails
    std::deque<std::expected<ListPrintDevice, ErrorEntity>> listReplies; // empty: an error
    int listCalls = 0;
    QString lastListDeviceId;

    QStringList statusesOf(const QString &flowId) const
    {
        QStringList out;
        for (const auto &r : reports)
            if (r.flowId == flowId)
                out.append(r.status);
        return out;
    }

    QCoro::Task<std::expected<ListPrintDevice, ErrorEntity>> listPrintDevice(QString deviceId, int, int) override
    {
        ++listCalls;
        lastListDeviceId = deviceId;
        if (listReplies.empty()) {
            ErrorEntity e;
            e.retMsg = QStringLiteral("no reply");
            co_return std::unexpected(e);
        }
        auto r = listReplies.front();
        listReplies.pop_front();
        co_return r;
    }

    QCoro::Task<std::optional<PullPrintContentModel>> pullPrintContent(QString flowId) override
    {
        pulls.append(flowId);
        if (pullReplies.empty())
            co_return std::nullopt;
        auto r = pullReplies.front();
        pullReplies.pop_front();
        co_return r;
    }

    QCoro::Task<bool> updatePrintFlow(QString flowId, QString status) override
    {
        reports.append({flowId, status, AppClock::monotonicMs()});
        co_return true;
    }
};
