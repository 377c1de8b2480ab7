#include "module/more/store_operation_setup_logic.h"

#include "module/more/more_tasks.h"
#include "intl/messages.h"
#include "module/login/login_logic.h"
#include "module/config/fast_food_state_port.h"
#include "module/member/member_benefits_logic.h"
#include "module/member/member_information_logic.h"
#include "module/more/back_office.h"
#include "module/product_search/search_state_notifier.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "net/local/local_repository.h"
#include "net/repository/shop_config_api.h"
#include "pub/constants/app_edition.h"
#include "pub/constants/business_model.h"
#include "pub/constants/shop_type.h"
#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/page_controller_lookup.h"
#include "utils/app_clock.h"
#include "utils/app_toast.h"

namespace {
using more_tasks::detach;

QCoro::Task<bool> gate(StaffPermissionType type)
{
    const QString title = Messages::text(StaffPermissionTypes::titleKey(type));
    co_return co_await StaffPermissionHelper::staffPermissionQuery(title, type);
}
} // namespace

const QList<StoreOperationTypes::Info> &StoreOperationTypes::all()
{
    static const QList<Info> table{
        {StoreOperationType::dinner, QString(ShopType::payAfter), QString(ShopBusinessType::dinner),
         "set_store_operation_dinner_title", "set_store_operation_dinner_desc", QStringLiteral("/table"),
         ShopBusinessModeType::dinner},
        {StoreOperationType::snack, QString(ShopType::payFirst), QString(ShopBusinessType::snack),
         "set_store_operation_snack_title", "set_store_operation_snack_desc", QStringLiteral("/home"),
         ShopBusinessModeType::fastFood},
        {StoreOperationType::mixed, QString(ShopType::mixed), QString(ShopBusinessType::mixed),
         "set_store_operation_mixed_title", "set_store_operation_mixed_desc", QStringLiteral("/table"),
         ShopBusinessModeType::dinner},
    };
    return table;
}

const StoreOperationTypes::Info &StoreOperationTypes::info(StoreOperationType type)
{
    for (const Info &i : all())
        if (i.type == type)
            return i;
    return all().first();
}

void StoreOperationSetupLogic::registerType()
{
    ControllerRegistry::registerOnce<StoreOperationSetupLogic, ControllerRegistry::Start::withOnInit>();
}

StoreOperationSetupLogic *StoreOperationSetupLogic::to() { return findPageController<StoreOperationSetupLogic>(); }

StoreOperationSetupLogic::StoreOperationSetupLogic(QObject *parent)
    : QObject(parent)
{
}

QVariantList StoreOperationSetupLogic::cards() const
{
    QVariantList out;
    for (const auto &i : StoreOperationTypes::all())
        out << QVariantMap{{QStringLiteral("type"), int(i.type)}, {QStringLiteral("titleKey"), QString::fromLatin1(i.titleKey)},
                           {QStringLiteral("descKey"), QString::fromLatin1(i.descKey)}};
    return out;
}

bool StoreOperationSetupLogic::showBackOfficeLink() const { return !AppEdition::isPelkan; }

void StoreOperationSetupLogic::onInit()
{
    const ShopManager &shop = shopManager();
    if (shop.isAdvancePayShop())
        _choice = StoreOperationType::snack;
    else if (shop.isAfterPayShop())
        _choice = StoreOperationType::dinner;
    else if (shop.isMixedPayShop())
        _choice = StoreOperationType::mixed;
    Q_EMIT updated();
}

void StoreOperationSetupLogic::changeOperationType(int type)
{
    if (type < int(StoreOperationType::snack) || type > int(StoreOperationType::mixed))
        return;
    _choice = StoreOperationType(type);
    SearchStateNotifier::searchStateProvider().clear();
    Q_EMIT updated();
}

void StoreOperationSetupLogic::save() { detach(saveTask()); }

QCoro::Task<bool> StoreOperationSetupLogic::shopOrderConfig()
{
    const StoreOperationTypes::Info chosen = StoreOperationTypes::info(_choice);
    if (LocalRepository::instance().readShopType() == chosen.value) {
        AppToast::showToastCenter(Messages::text("set_store_operation_type_not_change_tips"));
        co_return false;
    }
    entity::Json request = entity::Json::object();
    request["businessModel"] = chosen.value.toStdString();
    request["businessType"] = chosen.businessType.toStdString();
    const auto reply = co_await ShopConfigApi::instance().shopOrderConfig(std::move(request));
    if (!reply) {
        AppToast::showToastCenter(reply.error().retMsg);
        co_return false;
    }
    if (!reply->has_value())
        co_return false;
    AppToast::showToastCenter((*reply)->retMsg.value_or(QString()));
    co_return true;
}

QCoro::Task<> StoreOperationSetupLogic::saveTask()
{
    QPointer<StoreOperationSetupLogic> self(this);
    if (!co_await gate(StaffPermissionType::settingBusinessWayUpdate) || !self)
        co_return;
    const StoreOperationTypes::Info chosen = StoreOperationTypes::info(_choice);
    if (!co_await shopOrderConfig())
        co_return;

    // Clear what the mode being left holds; the shop type read here is still the old one.
    ShopManager &shop = shopManager();
    if (shop.isAdvancePayShop()) {
        ControllerRegistry &registry = ControllerRegistry::instance();
        if (registry.contains(QString::fromLatin1(MemberInformationLogic::typeName)))
            MemberInformationLogic::to()->setDetailMemberEntity(std::nullopt, false);
        if (registry.contains(QString::fromLatin1(MemberBenefitsLogic::typeName)))
            MemberBenefitsLogic::to()->changeSelectCouponEntity(std::nullopt);
    } else if (shop.isMixedPayShop()) {
        detach(fast_food_state::clearCart());
    }

    co_await LocalRepository::instance().saveShopType(chosen.value);
    detach(shop.saveShopType(chosen.value));
    shop._shopBusinessModeType = (shop.isAfterPayShop() || shop.isMixedPayShop()) ? ShopBusinessModeType::dinner
                                                                                  : ShopBusinessModeType::fastFood;
    shop.isSwitchBusinessMode = false;
    const QString route = chosen.homeRoute;
    AppClock::singleShot(homeDelayMs, &AppNavigator::instance(), [route] { LoginUtils::switchToHomePage(route); });
}

void StoreOperationSetupLogic::openBackOffice(QQuickItem *page)
{
    detach([](QPointer<QQuickItem> context) -> QCoro::Task<> {
        if (!co_await gate(StaffPermissionType::webMng))
            co_return;
        co_await BackOffice::openBackOffice(context);
    }(QPointer<QQuickItem>(page)));
}

namespace {
// Owners of the section's controllers: below every route's id, one a page.
int nextSectionOwner()
{
    static int next = -1000;
    return --next;
}
} // namespace

StoreOperationSetupScope::StoreOperationSetupScope(QObject *parent)
    : QObject(parent)
    , _owner(nextSectionOwner())
{
    StoreOperationSetupLogic::registerType();
    ControllerRegistry &registry = ControllerRegistry::instance();
    const QString type = QString::fromLatin1(StoreOperationSetupLogic::typeName);
    registry.put(type, QString(), _owner);
    _logic = registry.find(type);
}

StoreOperationSetupScope::~StoreOperationSetupScope() { ControllerRegistry::instance().releaseOwner(_owner); }

#include "moc_store_operation_setup_logic.cpp"
