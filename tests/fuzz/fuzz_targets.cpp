#include "fuzz_targets.h"

#include "net/local/sp_manager.h"
#include "net/mqtt/mqtt_config.h"
#include "net/mqtt/mqtt_engine.h"
#include "net/mqtt/mqtt_entity.h"
#include "net/mqtt/mqtt_link_hooks.h"
#include "net/mqtt/topic_apis.h"
#include "net/network_repository.h"
#include "net/socket/web_socket_server.h"
#include "net/socket/web_socket_server_handle.h"
#include "pub/manager/add_device_manager.h"
#include "pub/entity/base/base_result.h"
#include "pub/entity/goods/list_goods_spu.h"
#include "pub/entity/kds/kds_card_item_list.h"
#include "pub/entity/kds/mqtt_kds_content.h"
#include "pub/entity/login/login_request_entity.h"
#include "pub/entity/login/login_response_entity.h"
#include "pub/entity/order/order_view_by_id_entity.h"
#include "pub/entity/order/page_all_order_entity.h"
#include "pub/entity/order/query_pay_list_entity.h"
#include "pub/entity/print/print_content.h"
#include "pub/entity/print/print_info.h"
#include "pub/entity/print/ticket_content.h"
#include "pub/entity/shop_config/shop_payment_list.h"
#include "pub/log/log_mask.h"
#include "utils/json_guard.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QCoro/QCoroTask>

#include <type_traits>

namespace FuzzTargets {

namespace {

using Json = nlohmann::ordered_json;

QString text(std::string_view input) { return QString::fromUtf8(input.data(), qsizetype(input.size())); }

// What every reader does with a record it could read: write it back and give its log text.
template <class T>
void readBack(const Json &value)
{
    if (auto record = T::fromJson(value)) {
        (void)record->toJson().dump();
        (void)LogMask::mask(record->toLogString());
    }
}

template <class T>
void readReply(std::string_view input, const Json &reply)
{
    auto result = entity::BaseResult<T>::retFromJson(reply);
    if constexpr (!std::is_same_v<T, Json> && !std::is_same_v<T, entity::EnvelopeOnly>) {
        // The road of a large reply, read from its text, gives what the decoded reply gives or
        // leaves the reply to it.
        if (auto fromText = entity::BaseResult<T>::retFromText(input)) {
            if (!result || !result->data || fromText->retCode != result->retCode || fromText->retMsg != result->retMsg
                || fromText->data->toJson().dump() != result->data->toJson().dump())
                __builtin_trap();
        }
    }
    if (!result || !result->data)
        return;
    if constexpr (std::is_same_v<T, Json>) {
        (void)result->data->dump();
    } else if constexpr (!std::is_same_v<T, entity::EnvelopeOnly>) {
        (void)result->data->toJson().dump();
        (void)LogMask::mask(result->data->toLogString());
    }
}

// A server reply as the request pipeline reads it, into records of every reply shape.
void records(std::string_view input)
{
    const Json reply = JsonGuard::parseOrDiscarded(std::string(input));
    readReply<ListGoodsSpu>(input, reply);
    readReply<OrderViewByIdEntity>(input, reply);
    readReply<PageAllOrderEntity>(input, reply);
    readReply<QueryPayListEntity>(input, reply);
    readReply<KdsCardItemList>(input, reply);
    readReply<LoginResponseEntity>(input, reply);
    readReply<ListPrintDevice>(input, reply);
    readReply<TicketContent>(input, reply);
    readReply<QueryPrintContent>(input, reply);
    readReply<Json>(input, reply);
    readReply<entity::EnvelopeOnly>(input, reply);
}

// Print jobs and pushed messages as the router hands them on.
class FuzzHooks final : public MqttLinkHooks {
public:
    void showToastCenter(const QString &) override {}
    void checkMQTTPrinterContent(const QString &payload) override { printJobText(payload); }
    void upLoadedLog() override {}
    void fire(const MqttEntity &entity) override { (void)LogMask::mask(entity.debugText()); }

    static void printJobText(const QString &payload)
    {
        // As the printing engine decodes a pushed job: JSON, once more when it is a JSON text.
        QString job = payload;
        const Json outer = JsonGuard::parseOrDiscarded(payload);
        if (outer.is_string())
            job = QString::fromStdString(outer.get<std::string>());
        if (auto content = printContentFromJson(job)) {
            (void)content->toJson().dump();
            (void)LogMask::mask(content->toLogString());
        }
    }
};

class FuzzConfig final : public MqttConfigSource {
public:
    QString baseUrl() const override { return QStringLiteral("https://127.0.0.1/"); }
    bool isPro() const override { return false; }
    QString cashierId() const override { return QStringLiteral("42"); }
};

// The first line names the topic ("print", "order", "goods", "takeout", "callNumber"; anything
// else is an unknown topic); the rest is the payload.
void mqttRouter(std::string_view input)
{
    static FuzzConfig config;
    static FuzzHooks hooks;
    MqttConfig::setSource(&config);
    MqttLinkHooks::install(&hooks);
    const size_t newline = input.find('\n');
    const std::string_view name = newline == std::string_view::npos ? std::string_view() : input.substr(0, newline);
    const std::string_view payload = newline == std::string_view::npos ? input : input.substr(newline + 1);
    QString topic;
    if (name == "print")
        topic = TopicApis::printTopic();
    else if (name == "order")
        topic = TopicApis::orderTopic();
    else if (name == "goods")
        topic = TopicApis::goodsTopic();
    else if (name == "takeout")
        topic = TopicApis::takeoutTopic();
    else if (name == "callNumber")
        topic = TopicApis::callNumberTopic();
    else
        topic = text(name);
    MqttEngine::routeMessage(topic + QLatin1Char('X'), QByteArray(payload.data(), qsizetype(payload.size())));
    MqttLinkHooks::install(nullptr);
    MqttConfig::setSource(nullptr);
}

void printJob(std::string_view input) { FuzzHooks::printJobText(text(input)); }

// A kitchen-display message: the push relayed to a display and the card list of a display.
void kdsFrame(std::string_view input)
{
    // A text that is not JSON (or too deep) reaches the readers as the discarded value.
    const Json value = JsonGuard::parseOrDiscarded(std::string(input));
    readBack<MqttKdsContent>(value);
    readReply<KdsCardItemList>(input, value);
}

// The cloud side of the kitchen-display relay: every call fails at once, without a network.
class OfflineKdsRepository final : public NetworkRepository {
public:
    QCoro::Task<NetResult<KdsCardItemList>> pullKDSItemList(QStringList) override { co_return std::unexpected(offline()); }
    QCoro::Task<NetResult<PlainBaseResult>> optKdsItem(Text, Text, Json, Text) override { co_return std::unexpected(offline()); }

private:
    static ErrorEntity offline()
    {
        ErrorEntity error;
        error.retCode = QStringLiteral("-1");
        error.retMsg = QStringLiteral("offline");
        return error;
    }
};

// A frame from a kitchen display as the server decodes it, and what its controller makes of it
// (authentication of this shop's main cashier, pings, relayed requests).
void kdsServerFrame(std::string_view input)
{
    static const bool ready = [] {
        static OfflineKdsRepository repository;
        NetworkRepository::install(&repository);
        AddDeviceManager::instance().bindPrintType = QStringLiteral("1");
        (void)WebSocketServerHandle::instance();
        return true;
    }();
    (void)ready;
    WebSocketServer &server = WebSocketServer::instance();
    server.handleClientData(nullptr, text(input));
    // The controller takes what the server publishes for an authenticated display.
    const Json frame = JsonGuard::parseOrDiscarded(std::string(input));
    if (!frame.is_discarded())
        Q_EMIT server.messageStream(WebSocketMessage{QStringLiteral("KD2_u-9"), frame});
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// A settings file as the store opens it, and the records kept in it as JSON texts.
void settingsFile(std::string_view input)
{
    const QByteArray bytes(input.data(), qsizetype(input.size()));
    (void)SpManager::isValidBackup(bytes);
    const auto store = SpManager::parseStore(bytes);
    if (!store)
        return;
    const auto readStored = [](const Json &item) {
        if (!item.is_string())
            return;
        const Json decoded = JsonGuard::parseOrDiscarded(item.get<std::string>());
        if (!decoded.is_object())
            return;
        readBack<LoginRequestEntity>(decoded);
        readBack<PayTypeInfo>(decoded);
    };
    for (const auto &[key, value] : store->items()) {
        readStored(value);
        if (value.is_array())
            for (const Json &item : value)
                readStored(item);
    }
    (void)store->dump();
}

} // namespace

const std::vector<Target> &all()
{
    static const std::vector<Target> targets = {
        {"records", &records, {"\"retCode\"", "\"00\"", "\"retMsg\"", "\"rows\"", "\"detail\"", "\"data\"",
                               "\"total\"", "\"tipsDetail\"", "\"orderGoodsList\"", "\"payList\"", "\"skuList\""}},
        {"mqtt_router", &mqttRouter, {"print\n", "order\n", "goods\n", "takeout\n", "callNumber\n", "\"msgType\"",
                                      "\"1\"", "\"2\"", "\"code\"", "\"making\"", "\"systemPicked\"",
                                      "\"uploadLogFile\"", "\"JWT_KO\"", "\"pushDTOList\"", "\"spuStockList\""}},
        {"print_job", &printJob, {"\"contentList\"", "\"elementValue\"", "\"columnName\"", "\"printId\"",
                                  "\"printTime\"", "\"printNum\"", "\"pullPrintContentFlag\"", "\"deviceId\""}},
        {"kds_frame", &kdsFrame, {"\"msgType\"", "\"kdsDeviceId\"", "\"pushDTOList\"", "\"totalNum\"",
                                  "\"goodsNum\"", "\"itemId\"", "\"kdsDeviceItemVoList\""}},
        {"kds_server_frame", &kdsServerFrame, {"\"type\"", "\"auth\"", "\"ping\"", "\"request\"", "\"data\"",
                                               "\"clientId\"", "\"message\"", "\"cashierId\"", "\"shopId\"",
                                               "\"uuid\"", "\"api\"", "\"shop/busiConfig/v1/pullKDSItemList\"",
                                               "\"shop/busiConfig/v1/optKdsItem\"", "\"optKdsItemDTOList\"", "\"optType\""}},
        {"settings_file", &settingsFile, {"\"userList\"", "\"QuickPaymentList\"", "\"shopId\"", "\"loginName\"",
                                          "\"loginPwd\"", "\"rememberPsw\"", "\"payType\"", "\"{\\\"\""}},
    };
    return targets;
}

const Target *find(std::string_view name)
{
    for (const Target &t : all())
        if (name == t.name)
            return &t;
    return nullptr;
}

} // namespace FuzzTargets
