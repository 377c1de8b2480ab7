#include "module/debug/pages/debug_page_logic.h"

#include "module/debug/debug_services.h"
#include "module/takeaway/take_away_list_logic.h"
#include "module/voice_play/voice_play_handle.h"
#include "net/apis.h"
#include "net/base_url_manager.h"
#include "net/local/local_repository.h"
#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"
#include "net/mqtt/mqtt_config.h"
#include "net/mqtt/mqtt_order_content.h"
#include "intl/messages.h"
#include "pub/entity/codes/voice_play_pay_type.h"
#include "pub/manager/shop_manager.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/navigation/controller_registry.h"
#include "utils/app_clock.h"
#include "utils/app_toast.h"
#include "utils/device_info_util.h"
#include "utils/package_info_utils.h"

#include <QPointer>
#include <QRandomGenerator>

namespace {
QCoro::Task<> exitAppTask() { co_await DebugServices::current().exitApp(); }

struct DebugEnvironment {
    const char *name;
    const char *code;
};
// The sheet's rows: the name shown and the code the switch takes.
constexpr DebugEnvironment debugEnvironments[] = {{"LOCAL", "LOCAL"}, {"DEV", "DEV"}, {"FAT", "FAT"},
                                                  {"PRO", "PRO"},     {"PRO_HK", "HK"}, {"PRE", "PRE"}};

qint64 randomPayAmount() { return qint64(QRandomGenerator::global()->bounded(10000)); }
} // namespace

DebugPageLogic::DebugPageLogic(QObject *parent) : QObject(parent) {}

void DebugPageLogic::registerType() { ControllerRegistry::registerOnce<DebugPageLogic>(); }

DebugPageLogic *DebugPageLogic::to()
{
    return qobject_cast<DebugPageLogic *>(ControllerRegistry::instance().find(QString::fromLatin1(typeName)));
}

QString DebugPageLogic::buildNumber() const { return PackageInfoUtils::buildNumber; }
QString DebugPageLogic::buildVersion() const { return PackageInfoUtils::version + QStringLiteral("_beta"); }
QString DebugPageLogic::baseUrl() const { return Apis::baseUrl(); }
QString DebugPageLogic::_getBaseUrl() const { return BaseUrlManager::instance().getBaseUrl(); }
QString DebugPageLogic::mqttServer() const { return MqttConfig::server(); }
QString DebugPageLogic::cashierId() const { return LocalRepository::instance().getCashierId(); }
QString DebugPageLogic::deviceId() const { return DeviceInfoUtil::instance().getDeviceId(); }

QVariantList DebugPageLogic::environments()
{
    QVariantList rows;
    for (const DebugEnvironment &environment : debugEnvironments) {
        const QString code = QString::fromLatin1(environment.code);
        const QString name = QString::fromLatin1(environment.name);
        const QString url = Apis::environmentBaseUrl(code);
        rows.append(QVariantMap{{QStringLiteral("name"), name},
                                {QStringLiteral("code"), code},
                                {QStringLiteral("url"), url},
                                {QStringLiteral("label"), name + QStringLiteral(": ") + url}});
    }
    return rows;
}

const QStringList &DebugPageLogic::channels()
{
    static const QStringList list{QStringLiteral("OMBRIX"), QStringLiteral("DorrelPOS"), QStringLiteral("ZelmarShopPOS"),
                                  QStringLiteral("PELKAN"), QStringLiteral("HK")};
    return list;
}

QCoro::Task<> DebugPageLogic::showSheet(QVariantList rows, QString kind)
{
    QPointer<DebugPageLogic> self(this);
    DialogRouteOptions route;
    route.sheet = true;
    route.card = false;
    const QVariantMap properties{{QStringLiteral("logic"), QVariant::fromValue<QObject *>(this)},
                                 {QStringLiteral("rows"), rows},
                                 {QStringLiteral("kind"), kind},
                                 {QStringLiteral("sheetHeight"), sheetHeight}};
    const DialogHandle handle = DialogUtils::openRoute(DialogUtils::viewUrl(QStringLiteral("DebugSelectSheet")),
                                                       properties, route);
    _sheet = handle;
    co_await handle.result();
    if (self)
        Q_EMIT self->refreshed();
}

QCoro::Task<> DebugPageLogic::showSelectBaseUrl()
{
    QVariantList rows;
    for (const QVariant &environment : environments()) {
        const QVariantMap map = environment.toMap();
        rows.append(QVariantMap{{QStringLiteral("label"), map.value(QStringLiteral("label"))},
                                {QStringLiteral("value"), map.value(QStringLiteral("code"))}});
    }
    const QString kind = QStringLiteral("baseUrl");
    co_await showSheet(rows, kind);
}

QCoro::Task<> DebugPageLogic::showSelectChannel()
{
    QVariantList rows;
    for (const QString &channel : channels())
        rows.append(QVariantMap{{QStringLiteral("label"), channel}, {QStringLiteral("value"), channel}});
    const QString kind = QStringLiteral("channel");
    co_await showSheet(rows, kind);
}

QCoro::Task<> DebugPageLogic::changeBaseUrl(QString code)
{
    QPointer<DebugPageLogic> self(this);
    const QString url = Apis::environmentBaseUrl(code);
    if (!url.isEmpty())
        co_await BaseUrlManager::instance().setBaseUrl(url);
    if (self)
        self->closeSheet();
}

QCoro::Task<> DebugPageLogic::changeChannel(QString channel)
{
    QPointer<DebugPageLogic> self(this);
    co_await DebugServices::current().changeChannel(channel);
    if (self)
        self->closeSheet();
}

void DebugPageLogic::closeSheet()
{
    const DialogHandle sheet = _sheet;
    _sheet = {};
    sheet.close();
}

QCoro::Task<> DebugPageLogic::clearCache()
{
    DialogHandle loading;
    DialogUtils::showLoadingDialog(QStringLiteral("正在清除中..."), false, &loading);
    LocalRepository &repository = LocalRepository::instance();
    const QString empty;
    const std::vector<SpManager::Json> noEntries;
    co_await repository.saveFirstLogin(true);
    co_await repository.saveShopType(empty);
    co_await ShopManager::instance().saveShopType(empty);
    co_await SpManager::putObjectList(QString::fromLatin1(SpKeys::userList), noEntries);
    co_await SpManager::putObjectList(QString::fromLatin1(SpKeys::shopPaymentList), noEntries);
    const std::optional<QString> noCashier = empty;
    co_await repository.saveCashierId(noCashier);
    // Every key goes, the stored base URL with them: the next start is a first start on the
    // built-in production server.
    co_await SpManager::clear();
    co_await AppClock::sleep(clearReportDelayMs);
    AppToast::showToastCenter(Messages::text("tips_clean_data_success"));
    loading.close();
}

void DebugPageLogic::payVoice()
{
    static constexpr VoicePlayPayType kinds[] = {VoicePlayPayType::cash,     VoicePlayPayType::weChat,
                                                 VoicePlayPayType::alipay,   VoicePlayPayType::unionPay,
                                                 VoicePlayPayType::guaZhang, VoicePlayPayType::membershipCard,
                                                 VoicePlayPayType::ziDingYi};
    for (const VoicePlayPayType kind : kinds)
        VoicePlayHandle::startPayVoicePlay(randomPayAmount(), kind);
}

QString DebugPageLogic::randomPickupNumber()
{
    QRandomGenerator *random = QRandomGenerator::global();
    return QString::number(random->bounded(2)) + QStringLiteral("0") + QString::number(1 + random->bounded(10));
}

void DebugPageLogic::mealPickupVoice()
{
    for (int i = 0; i < 5; ++i)
        VoicePlayHandle::mealPickupVoicePlay(randomPickupNumber());
}

void DebugPageLogic::paymentCodeVoice()
{
    VoicePlayHandle::startPayVoicePlay(paymentCodeAmount, VoicePlayPayType::paymentCode);
}

QCoro::Task<> DebugPageLogic::simulateTakeaway()
{
    const QString type = QString::fromLatin1(TakeAwayListLogic::typeName);
    if (!ControllerRegistry::instance().contains(type)) {
        TakeAwayListLogic::registerType();
        ControllerRegistry::instance().put(type, QString(), ControllerRegistry::appOwner);
    }
    QPointer<TakeAwayListLogic> list = TakeAwayListLogic::to();
    if (!list)
        co_return;
    MqttOrderContent content;
    content.code = QStringLiteral("meituanAcceptOrder");
    co_await list->refreshTakeaway(content);
}

void DebugPageLogic::postBug() { AppToast::showToast(QStringLiteral("post bug")); }

void DebugPageLogic::openTestPage(const QString &view) { AppNavigator::instance().pushView(view); }

void DebugPageLogic::exitApp() { exitAppTask(); }

#include "moc_debug_page_logic.cpp"
