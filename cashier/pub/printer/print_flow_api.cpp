#include "pub/printer/print_flow_api.h"

#include "pub/log/log_work.h"

namespace {

// Forwards to the repository.
class RepositoryPrintFlowApi final : public PrintFlowApi {
public:
    QCoro::Task<std::expected<ListPrintDevice, ErrorEntity>> listPrintDevice(QString deviceId, int limit,
                                                                             int offset) override
    {
        Q_UNUSED(deviceId);
        Q_UNUSED(limit);
        Q_UNUSED(offset);
        ErrorEntity error;
        error.retMsg = QStringLiteral("listPrintDevice is not available");
        error.path = QStringLiteral("shop/busiConfig/v1/listPrintDevice");
        co_return std::unexpected(error);
    }

    QCoro::Task<std::optional<PullPrintContentModel>> pullPrintContent(QString flowId) override
    {
        Q_UNUSED(flowId);
        co_return std::nullopt;
    }

    QCoro::Task<bool> updatePrintFlow(QString flowId, QString status) override
    {
        Q_UNUSED(flowId);
        Q_UNUSED(status);
        co_return false;
    }
};

PrintFlowApi *installed = nullptr;

} // namespace

PrintFlowApi &PrintFlowApi::instance()
{
    static RepositoryPrintFlowApi repository;
    return installed ? *installed : repository;
}

void PrintFlowApi::setInstance(PrintFlowApi *api) { installed = api; }
