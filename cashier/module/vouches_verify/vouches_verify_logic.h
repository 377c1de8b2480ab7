#pragma once

// The verify tab of the voucher verification page: the five local-life platforms, whether the
// shop has bound each one, the entry mode of the code (scanner or keypad), and the prepare of an
// entered code that opens the confirm view.

#include "pub/entity/coupon/vouches_verify_merch_status_list.h"
#include "pub/entity/coupon/vouches_verify_prepare.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

#include <functional>
#include <optional>

// The platforms in the order of the platform list.
enum class VouchesVerifyMerchType { meituan, douyin, kuaishou, taobao, zfb };

namespace VouchesVerifyMerch {
// The platform of a row; a row outside 1 to 4 is Meituan.
VouchesVerifyMerchType fromIndex(int index);
// The platform code sent as "source" (and its group-purchase type).
QString value(VouchesVerifyMerchType type);
QString nameKey(VouchesVerifyMerchType type);
QString iconAsset(VouchesVerifyMerchType type);
QString unbindKey(VouchesVerifyMerchType type);
inline constexpr int count = 5;
} // namespace VouchesVerifyMerch

enum class VouchesVerifyType { scan, input };

class VouchesVerifyLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the route binding of /vouchesVerifyMain")
    Q_PROPERTY(int selectedMerchIndex READ selectedMerchIndex NOTIFY leftViewRefreshed)
    // Rows of the platform list: {name, icon}.
    Q_PROPERTY(QVariantList merchRows READ merchRows CONSTANT)
    Q_PROPERTY(bool scanMode READ scanMode NOTIFY rightViewRefreshed)
    Q_PROPERTY(bool selectedBound READ selectedBound NOTIFY rightViewRefreshed)
    Q_PROPERTY(QString selectedUnbindTips READ selectedUnbindTips NOTIFY rightViewRefreshed)
    // The confirm view: what the last prepare returned and the chosen number of uses.
    Q_PROPERTY(QVariantMap confirmContent READ confirmContent NOTIFY confirmViewRefreshed)
public:
    static constexpr const char *typeName = "VouchesVerifyLogic";
    static void registerType();
    static VouchesVerifyLogic *to();

    // The refresh groups the views listen to.
    static constexpr const char *leftViewGroup = "VouchesVerifyMainLeftView";
    static constexpr const char *rightViewGroup = "VouchesVerifyMainRightView";
    static constexpr const char *scanTextGroup = "VouchersVerifyScanInputText";
    static constexpr const char *inputTextGroup = "VouchersVerifyInputText";
    static constexpr const char *confirmViewGroup = "VouchesVerifyConfirmView";

    explicit VouchesVerifyLogic(QObject *parent = nullptr);
    ~VouchesVerifyLogic() override;

    int selectedMerchIndex() const { return _selectedMerchIndex; }
    VouchesVerifyType verifyType() const { return _verifyType; }
    bool scanMode() const { return _verifyType == VouchesVerifyType::scan; }
    const QList<VouchesVerifyMerchStatusSingleModel> &merchStatusList() const { return _merchStatusList; }
    const std::optional<VouchesVerifyPrepare> &vouchesVerifyPrepare() const { return _vouchesVerifyPrepare; }
    qint64 verifyCount() const { return _verifyCount; }
    QVariantList merchRows() const;
    bool selectedBound() const { return isCheckBindGroupVouches(VouchesVerifyMerch::fromIndex(_selectedMerchIndex)); }
    QString selectedUnbindTips() const { return getMerchUnbindTips(VouchesVerifyMerch::fromIndex(_selectedMerchIndex)); }

    void onInit();
    void onClose();

    // Asks the server for the binding of all five platforms; a reply with rows replaces the list.
    QCoro::Task<> queryGroupPurchaseStatus();
    // The list is asked for once, when the platform rows are first built.
    Q_INVOKABLE void platformRowsBuilt();
    bool isCheckBindGroupVouches(VouchesVerifyMerchType type) const;
    QString getMerchUnbindTips(VouchesVerifyMerchType type) const;
    void changeVouchesVerifyType(VouchesVerifyType type);
    Q_INVOKABLE void changeVerifyMode(bool scan)
    {
        changeVouchesVerifyType(scan ? VouchesVerifyType::scan : VouchesVerifyType::input);
    }
    // A tap on platform row `index`: another platform empties both code fields.
    Q_INVOKABLE void selectMerch(int index);
    // Prepares `code` with the server; true when the confirm view may open.
    QCoro::Task<bool> fetchAppVouchesVerifyPrepare(QString code);
    // Prepares `code` and, on success, opens the confirm view (the entry views' submit).
    QCoro::Task<> submitCode(QString code);

    // The confirm view's texts: title, the three prices, the use-count hint, the count with its
    // bounds and icons, and the deduction (originPrice times the count, in fen).
    QVariantMap confirmContent() const;
    Q_INVOKABLE void verifyCountItemAdd(qint64 highest);
    Q_INVOKABLE void verifyCountItemMinimize(qint64 current);
    // Writes the prepared voucher off: true used, false refused or failed, none when the reply
    // does not say (or a write-off is still pending, or a parameter is missing).
    QCoro::Task<std::optional<bool>> fetchAppVouchesVerifyConsume(QString code);
    // The confirm key: waits out the shared debounce, then writes off and answers the view.
    Q_INVOKABLE void confirmConsume(const QString &code);
    // The cancel key: both code fields empty.
    Q_INVOKABLE void cancelConfirm();

    // Rebuilds the views of the named groups.
    void refresh(const QStringList &groups);

Q_SIGNALS:
    void leftViewRefreshed();
    void rightViewRefreshed();
    void scanTextRefreshed();
    void inputTextRefreshed();
    void confirmViewRefreshed();
    // After a prepare that succeeded: the confirm view opens with this code.
    void confirmRequested(const QString &code);
    // A write-off succeeded: the confirm view closes.
    void consumeSucceeded();

private:
    int _selectedMerchIndex = 0;
    VouchesVerifyType _verifyType = VouchesVerifyType::scan;
    QList<VouchesVerifyMerchStatusSingleModel> _merchStatusList;
    std::optional<VouchesVerifyPrepare> _vouchesVerifyPrepare;
    qint64 _verifyCount = 0;
    bool _statusAsked = false;
    bool _consuming = false;
    QCoro::Task<> _confirm(QString code);
};
