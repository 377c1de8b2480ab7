#pragma once

// The customer window's state: what the guest sees is derived from the configuration, the page,
// the calculated cart, the selected cart line, the member and the whole-order remark. The message
// handler is their only writer; the pages only read them.

#include "pub/entity/cart/return_goods_calculate_entity.h"
#include "pub/entity/device/query_secondary_screen_config.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <optional>

class AppTimer;
class SubWindowChannel;

struct VipInfo {
    std::optional<QString> name;
    std::optional<QString> level;
    // A copy with the given values, each falling back to this one's when not given.
    VipInfo copyWith(std::optional<QString> level = std::nullopt, std::optional<QString> name = std::nullopt) const;
    bool operator==(const VipInfo &) const = default;
};

// The member attached to the order.
class VipInfoNotifier : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    static VipInfo build() { return {}; }
    const VipInfo &value() const { return _value; }
    // Exactly the two given values (absent ones stay absent).
    void updateVipInfo(std::optional<QString> level, std::optional<QString> name);
Q_SIGNALS:
    void changed();

private:
    VipInfo _value = build();
};

// The calculated cart shown on the order page, or none.
class SubGoodsNotifier : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    const std::optional<ReturnGoodsCalculateDetail> &value() const { return _value; }
    void set(std::optional<ReturnGoodsCalculateDetail> value);
Q_SIGNALS:
    void changed();

private:
    std::optional<ReturnGoodsCalculateDetail> _value;
};

// The configuration predicates, each of a text that may be absent.
bool isOrderOnlyBanner(const std::optional<QString> &orderDisplayType); // absent or "1"
bool isFullScreen(const std::optional<QString> &orderCarouselStyle);    // absent or "0"
bool isOrderImg(const std::optional<QString> &orderDisplayType);        // "3"
bool isOnlyOrder(const std::optional<QString> &orderDisplayType);       // "4"

// The banner's switching interval in milliseconds for an interval code: "2" 5 s, "3" 15 s,
// anything else (also none) 3 s.
int getInterval(const std::optional<QString> &code);
// "methodWork" ":" and the method names joined with ","; empty without methods.
QString getMethod(const std::optional<QList<MethodInfo>> &methods);

struct ShopVipInfoWidget {
    // Starts with digits, optionally after a minus sign.
    static bool isNumber(const QString &text);
    // The member bar's name: a phone number keeps its last four characters after "尾号:".
    static QString shownName(const std::optional<QString> &name);
};

class SubScreenWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the customer window's start-up")
    Q_PROPERTY(int page READ page NOTIFY pageChanged)
    Q_PROPERTY(bool hasConfig READ hasConfig NOTIFY configChanged)
    // "vyx" (the list alone, large type), "img" (the selected line's picture), "full" (images
    // behind the list) or "half" (a five-eighths banner beside the list).
    Q_PROPERTY(QString orderLayout READ orderLayout NOTIFY configChanged)
    Q_PROPERTY(QStringList showUnOrderImage READ showUnOrderImage NOTIFY configChanged)
    Q_PROPERTY(QString unOrderImageSwitchingTime READ unOrderImageSwitchingTime NOTIFY configChanged)
    Q_PROPERTY(QStringList showOrderImage READ showOrderImage NOTIFY configChanged)
    Q_PROPERTY(QString orderImageSwitchingTime READ orderImageSwitchingTime NOTIFY configChanged)
    Q_PROPERTY(int orderContentTransparency READ orderContentTransparency NOTIFY configChanged)
    Q_PROPERTY(bool orderLayerVisible READ orderLayerVisible NOTIFY layersChanged)
    Q_PROPERTY(bool payLayerVisible READ payLayerVisible NOTIFY layersChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(QString remark READ remark NOTIFY remarkChanged)
    Q_PROPERTY(QString vipName READ vipName NOTIFY vipChanged)
    Q_PROPERTY(QString vipLevel READ vipLevel NOTIFY vipChanged)
    Q_PROPERTY(bool hasGoods READ hasGoods NOTIFY goodsChanged)
    Q_PROPERTY(QVariantList goodsRows READ goodsRows NOTIFY goodsChanged)
    Q_PROPERTY(QVariantList summaryRows READ summaryRows NOTIFY goodsChanged)
    Q_PROPERTY(QString selectedImage READ selectedImage NOTIFY goodsChanged)
public:
    // How the window's locale is switched (the program's translations by default).
    using LocaleSwitch = std::function<void(const QString &languageCode, const QString &countryCode)>;

    explicit SubScreenWidgetState(QObject *parent = nullptr);
    ~SubScreenWidgetState() override;

    void setLocaleSwitch(LocaleSwitch change) { _localeSwitch = std::move(change); }
    // Installs the message handler on the window's link; dispose() removes it.
    void initState(SubWindowChannel *channel);
    void dispose();

    // One message of the main window (the sender's window id is not needed).
    void _handleMethodCallback(const QString &method, const QVariantMap &arguments);
    // Page 0, no goods, no member, line 0; the remark stays.
    void resetInfo();

    int page() const { return _page; }
    bool hasConfig() const { return _config.has_value(); }
    const std::optional<ConfigDetail> &config() const { return _config; }
    QString orderLayout() const;
    QStringList showUnOrderImage() const;
    QString unOrderImageSwitchingTime() const;
    QStringList showOrderImage() const;
    QString orderImageSwitchingTime() const;
    int orderContentTransparency() const;
    bool orderLayerVisible() const { return hasConfig() && _page == 1; }
    bool payLayerVisible() const { return hasConfig() && _page != 0 && _page != 1; }
    int selectedIndex() const { return _selectedIndex; }
    QString remark() const { return _remark; }
    const VipInfo &vipInfo() const { return _vip.value(); }
    QString vipName() const { return ShopVipInfoWidget::shownName(_vip.value().name); }
    QString vipLevel() const { return _vip.value().level.value_or(QString()); }
    const std::optional<ReturnGoodsCalculateDetail> &goods() const { return _goods.value(); }
    bool hasGoods() const;
    QVariantList goodsRows() const;
    QVariantList summaryRows() const;
    QString selectedImage() const;
    // The banner's interval (ms) for an interval code ("" for none).
    Q_INVOKABLE int bannerInterval(const QString &code) const
    {
        return getInterval(code.isEmpty() ? std::nullopt : std::optional<QString>(code));
    }

Q_SIGNALS:
    void pageChanged();
    void configChanged();
    void layersChanged();
    void selectedIndexChanged();
    void remarkChanged();
    void vipChanged();
    void goodsChanged();

private:
    void _setPage(int page);
    void _setSelected(int index);
    void _switchLocale(const QString &languageCode, const QString &countryCode);
    void _onPayPageDue();

    std::optional<ConfigDetail> _config;
    int _page = 0;
    SubGoodsNotifier _goods;
    int _selectedIndex = 0;
    VipInfoNotifier _vip;
    QString _remark;
    // Counts the writes of goods and member, so that the payment page's reset leaves those that
    // arrived after it.
    quint64 _goodsWrites = 0;
    quint64 _vipWrites = 0;
    quint64 _goodsAtPay = 0;
    quint64 _vipAtPay = 0;
    AppTimer *_payTimer = nullptr;
    LocaleSwitch _localeSwitch;
    QPointer<SubWindowChannel> _channel;
    QMetaObject::Connection _handler;
};
