/*
 * Gives the printing engine its server calls through a replaceable object, by default one that
 * forwards to the repository.
 */
#include "pub/printer/print_flow_api.h"

#include "net/repository/print_api.h"

namespace {

// Forwards to the repository.
class RepositoryPrintFlowApi final : public PrintFlowApi {
public:
    QCoro::Task<std::expected<ListPrintDevice, ErrorEntity>> listPrintDevice(QString deviceId, int limit,
                                                                             int offset) override
    {
        // The repository takes the offset before the limit, the reverse of this interface; both
        // are int, so a mix-up would compile.
        auto result = co_await PrintApi::instance().listPrintDevice(offset, limit, deviceId);
        if (!result)
            co_return std::unexpected(result.error());
        // A successful reply without data becomes an empty ListPrintDevice, not an error.
        co_return result->has_value() ? **result : ListPrintDevice();
    }

    QCoro::Task<std::optional<PullPrintContentModel>> pullPrintContent(QString flowId) override
    {
        co_return co_await PrintApi::instance().pullPrintContent(flowId);
    }

    QCoro::Task<bool> updatePrintFlow(QString flowId, QString status) override
    {
        co_return co_await PrintApi::instance().updatePrintFlow(flowId, status);
    }
};

// Not owned; null means the repository.
PrintFlowApi *installed = nullptr;

} // namespace

PrintFlowApi &PrintFlowApi::instance()
{
    static RepositoryPrintFlowApi repository;
    // Chosen on each call, so setInstance works from the next call on.
    return installed ? *installed : repository;
}

void PrintFlowApi::setInstance(PrintFlowApi *api) { installed = api; }
