#include "fuzz_targets.h"

#include "net/local/sp_manager.h"
#include "net/mqtt/mqtt_config.h"
#include "net/mqtt/mqtt_engine.h"
#include "net/mqtt/mqtt_entity.h"
#include "net/mqtt/mqtt_link_hooks.h"
#include "net/mqtt/topic_apis.h"
#include "net/repository/kitchen_display_api.h"
#include "net/socket/web_socket_server.h"
#include "net/socket/web_socket_server_handle.h"
#include "pub/manager/add_device_manager.h"
#include "pub/entity/base/base_result.h"
#include "pub/entity/goods/goods_catalogue.h"
#include "pub/entity/goods/goods_spu_entity.h"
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
#include "intl/messages.h"
#include "module/peripheral/scale/electronic_scale_stream_transformer.h"
#include "module/peripheral/scale/electronic_scale_weight_result.h"
#include "module/scanner/blind_scan_manager.h"
#include "net/httpdns/http_dns_records.h"
#include "pub/printer/entity/printer_device.h"
#include "pub/printer/printer_utils.h"
#include "utils/crypt_utils.h"
#include "utils/json_guard.h"

#include <QJsonDocument>
#include <QJsonObject>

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

// The commodity page's catalogue read straight from a goods list's text gives the groups and goods
// the reply's records give, or leaves the reply to them.
void catalogueFromText(std::string_view input, const Json &reply)
{
    const std::optional<GoodsCatalogue> catalogue = GoodsCatalogue::fromSuccessReplyText(input);
    if (!catalogue)
        return;
    const auto result = entity::BaseResult<ListGoodsInfo>::retFromJson(reply);
    if (!result || !result->data)
        __builtin_trap();
    std::string fromRecords;
    if (result->data->rows)
        for (const BoothMenuGoodList &group : *result->data->rows)
            fromRecords += group.toJson().dump() + '\n';
    std::string fromCatalogue;
    for (const GoodsCatalogue::Group &group : catalogue->groups())
        fromCatalogue += catalogue->groupRecord(group, true).toJson().dump() + '\n';
    if (fromRecords != fromCatalogue)
        __builtin_trap();
}

// A server reply as the request pipeline reads it, into records of every reply shape.
void records(std::string_view input)
{
    const Json reply = JsonGuard::parseOrDiscarded(std::string(input));
    catalogueFromText(input, reply);
    readReply<ListGoodsSpu>(input, reply);
    readReply<GoodsSpuEntity>(input, reply);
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
class OfflineKdsRepository final : public KitchenDisplayApi {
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
        KitchenDisplayApi::install(&repository);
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


// A print job as a printer gets it: every text of the job carries a printer command behind it,
// and neither the ESC/POS nor the TSPL bytes may hold that command.
constexpr std::string_view escPosProbe = "\x1d(INJ";
constexpr std::string_view tsplProbe = "\"\r\nINJECT 1\r\n";

void appendToEveryText(Json &value, const std::string &tail)
{
    if (value.is_string()) {
        value = value.get<std::string>() + tail;
    } else if (value.is_structured()) {
        for (Json &item : value)
            appendToEveryText(item, tail);
    }
}

void printJobBytes(std::string_view input)
{
    // The first byte picks the paper and the printer's options, the rest is the job.
    if (input.empty())
        return;
    const unsigned char options = static_cast<unsigned char>(input.front());
    Json job = JsonGuard::parseOrDiscarded(input.substr(1));
    if (!job.is_object())
        return;
    appendToEveryText(job, std::string(escPosProbe) + std::string(tsplProbe));
    const auto content = printContentFromJson(QString::fromStdString(job.dump(-1, ' ', false, Json::error_handler_t::replace)));
    if (!content)
        return;
    static const QStringList widths{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    const QString width = widths.at(options & 3);
    const QString multiColumn = (options & 4) ? QStringLiteral("1") : QStringLiteral("0");
    const auto receipt = PrinterUtils::instance().generatorEscPosNow(*content, width, QString(), multiColumn, options & 8);
    if (receipt) {
        const QByteArray probe(escPosProbe.data(), qsizetype(escPosProbe.size()));
        for (const QByteArray &package : *receipt)
            if (package.contains(probe))
                __builtin_trap();
    }
    PrinterDevice label;
    label.printType = QStringLiteral("1");
    label.connectType = QStringLiteral("1");
    label.paperWidth = width;
    label.direction = (options & 16) ? QStringLiteral("0") : QStringLiteral("1");
    const auto tspl = PrinterUtils::instance().generatorTSPLCommandNow(*content, label);
    if (tspl) {
        // A command of its own on a line: the probe left its quotes.
        for (const QByteArray &package : *tspl)
            for (const QByteArray &line : package.split('\n'))
                if (line.trimmed().startsWith("INJECT"))
                    __builtin_trap();
    }
}

// A language table as the program reads its translations, and look-ups through it.
void translations(std::string_view input)
{
    const QByteArray bytes(input.data(), qsizetype(input.size()));
    const auto table = Messages::parseTable(bytes);
    if (!table)
        return;
    Messages messages(Messages::Tables{{QStringLiteral("zh_CN"), *table}, {QStringLiteral("en_US"), *table}});
    messages.setLocale(QStringLiteral("zh"), QStringLiteral("CN"));
    int looked = 0;
    for (auto it = table->cbegin(); it != table->cend() && looked < 64; ++it, ++looked) {
        if (messages.lookUp(it.key()) != it.value())
            __builtin_trap();
        (void)Messages::fill(it.value(), {QStringLiteral("1"), QStringLiteral("%s")});
    }
}

// The server's one-time public key (the first line, Base64 of its DER form) and a text to encrypt.
void rsaKey(std::string_view input)
{
    const size_t newline = input.find('\n');
    const std::string_view key = input.substr(0, newline);
    const std::string_view plain = newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1);
    (void)CryptUtils::base64Decode(text(key));
    const auto block = CryptUtils::rsaEncryptBase64(text(key), QByteArray(plain.data(), qsizetype(plain.size())));
    if (block && !CryptUtils::base64Decode(*block))
        __builtin_trap();
}

// The bytes of a scale in chunks (the first byte of each chunk gives its length) and the readings
// of the frames they complete.
void scaleFrame(std::string_view input)
{
    ElectronicScaleStreamTransformer filter(16);
    while (!input.empty()) {
        const size_t length = std::min<size_t>(input.size() - 1, static_cast<unsigned char>(input.front()) % 40);
        const QByteArray chunk(input.data() + 1, qsizetype(length));
        input.remove_prefix(1 + length);
        for (const QByteArray &frame : filter.apply(chunk)) {
            const ElectronicScaleWeightResult reading = ElectronicScaleWeightResult::parseFrame(frame);
            (void)reading.toJson();
            (void)reading.grams();
            if (ElectronicScaleWeightResult::parseMicro(reading.weight()) != reading.weightMicro)
                __builtin_trap();
        }
    }
    ElectronicScaleStreamTransformer::disposeAll();
}

// A code typed by a scanner.
void scanCode(std::string_view input)
{
    const QString code = text(input);
    const BlindScanType type = BlindScanRecognizer::recognize(code);
    (void)blindScanTypeText(type);
    if (isValidEan13(code) && code.size() != 13)
        __builtin_trap();
}

// What the HTTP-DNS resolver keeps of an answer: a record read back from its stored form.
void httpDnsRecord(std::string_view input)
{
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(input.data(), qsizetype(input.size())));
    if (!document.isObject())
        return;
    const auto record = DnsRecord::fromJson(document.object());
    if (!record)
        return;
    (void)record->toString();
    const auto again = DnsRecord::fromJson(record->toJson());
    if (!again || again->ips != record->ips || again->host != record->host || again->ttl != record->ttl)
        __builtin_trap();
}

// The guard itself: what it reads is what nlohmann's parser reads, and too deep is refused.
void jsonGuard(std::string_view input)
{
    const int depth = JsonGuard::nestingDepth(input);
    const Json guarded = JsonGuard::parseOrDiscarded(input);
    if (depth > JsonGuard::maxDepth) {
        if (!guarded.is_discarded())
            __builtin_trap();
        return;
    }
    const Json plain = Json::parse(input.begin(), input.end(), nullptr, false);
    if (plain.is_discarded() != guarded.is_discarded())
        __builtin_trap();
    if (!plain.is_discarded()
        && plain.dump(-1, ' ', false, Json::error_handler_t::replace)
               != guarded.dump(-1, ' ', false, Json::error_handler_t::replace))
        __builtin_trap();
}

// A log line as it is written.
void logMask(std::string_view input) { (void)LogMask::mask(text(input)); }

} // namespace

const std::vector<Target> &all()
{
    static const std::vector<Target> targets = {
        {"records", &records, {"\"retCode\"", "\"00\"", "\"retMsg\"", "\"rows\"", "\"detail\"", "\"data\"",
                               "\"total\"", "\"tipsDetail\"", "\"orderGoodsList\"", "\"payList\"", "\"skuList\"",
                               "\"groupId\"", "\"goodsLists\"", "\"spuId\"", "\"spuName\"", "\"priceRange\""}},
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
        {"print_job_bytes", &printJobBytes, {"\"contentList\"", "\"elementValue\"", "\"elementType\"",
                                             "\"columnName\"", "\"fontSize\"", "\"align\"", "\"printId\"",
                                             "\"printNum\"", "\"barcode\"", "\"qrcode\"", "\"{A\""}},
        {"translations", &translations, {"\"%s\"", "\"key\"", "\"\\n\"", "%s"}},
        {"rsa_key", &rsaKey, {"MIIBIjANBgkqhkiG9w0BAQEFAAOCAQ8AMIIBCgKCAQEA", "MFwwDQYJKoZIhvcNAQEBBQADSwAwSAJB", "\n",
                              "==", "IDAQAB"}},
        {"scale_frame", &scaleFrame, {"\x01\x02", "\x03\x04", "\n\r ", "0\n\r", "S", "U", "kg", "g", "+", "-",
                                      "."}},
        {"scan_code", &scanCode, {"69", "13", "25", "62", "30", "M", "ELE", "ele", "douyin", "ksurl"}},
        {"http_dns", &httpDnsRecord, {"\"host\"", "\"ips\"", "\"ttl\"", "\"expireTime\"", "\"source\"",
                                      "\"priority\"", "\"isIpv6\"", "\"createTime\"", "\"2026-12-17T04:50:00.000\"",
                                      "\"127.0.0.1\"", "\"::1\""}},
        {"json_guard", &jsonGuard, {"\"\\u", "1e400", "-0", "\"\\\"\""}},
        {"log_mask", &logMask, {"付款码 ", "\"authCode\":\"", "\"voucherNo\"", "\"qrCode\"", "\"code\"",
                                "\"barCode\"", "\"tel\":\"", "13812345678", "2887654321098765", "token=", "columnName"}},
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
