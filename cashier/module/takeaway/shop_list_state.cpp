#include "module/takeaway/shop_list_state.h"

#include "intl/messages.h"
#include "net/repository/takeaway_store_api.h"
#include "pub/entity/store/jd_shop_list.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "utils/app_toast.h"
#include "utils/key_board_utils.h"

#include <QPointer>

namespace {

QVariantMap shopListStoreMap(const JdShopList &store)
{
    QVariantMap map;
    if (store.thirdShopId)
        map.insert(QStringLiteral("thirdShopId"), *store.thirdShopId);
    if (store.thirdShopName)
        map.insert(QStringLiteral("thirdShopName"), *store.thirdShopName);
    if (store.shopName)
        map.insert(QStringLiteral("shopName"), *store.shopName);
    return map;
}

} // namespace

ShopListState::ShopListState(QObject *parent)
    : QObject(parent)
{
    _filter.setSingleShot(true);
    _filter.setInterval(filterDelayMs);
    connect(&_filter, &AppTimer::timeout, this, &ShopListState::applyFilter);
}

// No filter runs once the dialog has gone.
ShopListState::~ShopListState() { _filter.stop(); }

void ShopListState::setShopList(const QVariantList &stores)
{
    _given = stores;
    Q_EMIT shopListChanged();
    show(_given);
}

QString ShopListState::hint() const
{
    return _given.isEmpty() ? Messages::text("hc_please_inp_u_suo") : QStringLiteral("请输入门店名称搜索");
}

void ShopListState::show(QVariantList stores)
{
    _shown = std::move(stores);
    _highlighted = 0;
    if (!_shown.isEmpty()) {
        _selected = _shown.first().toMap();
        _hasSelection = true;
    } else if (!_given.isEmpty()) {
        // A filter that matches nothing leaves nothing chosen.
        _selected.clear();
        _hasSelection = false;
    }
    Q_EMIT shownChanged();
}

void ShopListState::textEdited(const QString &text)
{
    if (!_given.isEmpty())
        setSearchValue(text);
}

void ShopListState::setSearchValue(const QString &value)
{
    if (value == _searchValue)
        return;
    _searchValue = value;
    _filter.start();
}

void ShopListState::applyFilter()
{
    Q_EMIT filterApplied();
    if (_searchValue.trimmed().isEmpty())
        show(_given);
    else
        resetShopList(_searchValue);
}

void ShopListState::resetShopList(const QString &value)
{
    QVariantList matching;
    for (const QVariant &store : std::as_const(_given)) {
        const QVariant name = store.toMap().value(QStringLiteral("thirdShopName"));
        if (name.isValid() && name.toString().contains(value, Qt::CaseSensitive))
            matching << store;
    }
    show(std::move(matching));
}

QCoro::Task<> ShopListState::runSearch(QString text)
{
    KeyBoardUtils::closeKeyBoard();
    const QString value = text.trimmed();
    if (!_given.isEmpty()) {
        setSearchValue(value);
        co_return;
    }
    if (value.isEmpty())
        co_return;
    const QPointer<ShopListState> self(this);
    NetResult<JdShopInfo> reply = co_await TakeawayStoreApi::instance().queryJDShopById(value);
    if (!self || !reply || !reply->has_value())
        co_return;
    QVariantList found;
    for (const JdShopList &store : (*reply)->rows.value_or(QList<JdShopList>()))
        found << shopListStoreMap(store);
    // A reply without stores empties the list and keeps what was chosen before.
    _shown = found;
    _highlighted = 0;
    if (!found.isEmpty()) {
        _selected = found.first().toMap();
        _hasSelection = true;
    }
    Q_EMIT shownChanged();
}

QCoro::Task<> ShopListState::chooseRow(int row)
{
    if (row < 0 || row >= _shown.size())
        co_return;
    const QVariantMap store = _shown.at(row).toMap();
    if (!store.value(QStringLiteral("shopName")).toString().isEmpty()) {
        const QPointer<ShopListState> self(this);
        const QString question = Messages::text("hc_dang_forwa__text");
        DialogAction confirm = [](const DialogHandle &handle) { handle.close(true); };
        DialogUtils::AlertOptions options;
        const std::optional<QVariant> answer = co_await DialogUtils::showAlertDialog(question, confirm, options);
        if (!self || !answer || !answer->toBool())
            co_return;
        // The list may have changed while the question was open.
        if (row >= _shown.size() || _shown.at(row).toMap() != store)
            co_return;
    }
    _highlighted = row;
    _selected = store;
    _hasSelection = true;
    Q_EMIT shownChanged();
}

bool ShopListState::mayConfirm() const
{
    if (!_hasSelection)
        AppToast::showToast(Messages::text("hc_please_sel__dian"));
    return _hasSelection;
}

#include "moc_shop_list_state.cpp"
