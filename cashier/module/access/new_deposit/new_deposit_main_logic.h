#pragma once

#include "module/access/new_deposit/store_sku_list.h"
#include "pub/entity/store/list_available_countries_entity.h"

#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QVariantList>
#include <QVariantMap>
#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

class CountryCodeNotifier;

// The form of one new deposit: the depositor, the storage period, the location, the serving staff,
// the remark and the two print switches. It lives as long as the page's controller.
struct NewDepositState {
    QString customerName;
    QString customerPhone;
    QString remark;
    bool isPrintStoreTicket = true;
    bool isPrintTagStoreTicket = false;
    std::optional<QString> expireTime;
    // -1 means permanently valid; none means no period chosen yet.
    std::optional<int> dayNum;
    std::optional<StoreInfo> storeInfo;
    std::optional<StaffInfo> staffInfo;
    std::optional<QString> isPerValidity; // AccessFormValidity
    std::optional<QString> countryDialCode;
    std::optional<int> phoneNumLength;

    // Empties the name and phone, turns the deposit receipt on and takes the dial code and phone
    // length of the country stored at login (none when nothing is stored).
    void initData();
    void onClose();
};

// The new-deposit tab's controller: the goods lines picked for the deposit (newest first, never
// merged), the line the quantity panel works on, their total, the form, its checks and the request.
// Views rebuild when it signals `updated`.
class NewDepositMainLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the controller registry")
    Q_PROPERTY(QVariantList rows READ rows NOTIFY updated)
    Q_PROPERTY(int count READ count NOTIFY updated)
    Q_PROPERTY(QString totalNum READ totalNum NOTIFY updated)
    Q_PROPERTY(int selectIndex READ selectIndex NOTIFY updated)
    Q_PROPERTY(QString customerName READ customerName WRITE setCustomerName NOTIFY updated)
    Q_PROPERTY(QString customerPhone READ customerPhone WRITE setCustomerPhone NOTIFY updated)
    Q_PROPERTY(QString remark READ remark WRITE setRemark NOTIFY updated)
    Q_PROPERTY(bool isPrintStoreTicket READ isPrintStoreTicket NOTIFY updated)
    Q_PROPERTY(bool isPrintTagStoreTicket READ isPrintTagStoreTicket NOTIFY updated)
    Q_PROPERTY(QString dayText READ dayText NOTIFY updated)
    Q_PROPERTY(QString storeName READ storeName NOTIFY updated)
    Q_PROPERTY(QString staffName READ staffName NOTIFY updated)
    Q_PROPERTY(QString dialCodeText READ dialCodeText NOTIFY updated)
    Q_PROPERTY(QVariantList countryRows READ countryRows NOTIFY countriesChanged)
    Q_PROPERTY(bool submitting READ submitting NOTIFY updated)
public:
    static constexpr const char *typeName = "NewDepositMainLogic";
    static constexpr int maxNum = 99999;
    static constexpr int nameMaxLength = 50;
    static constexpr int phoneMaxLength = 30;
    static constexpr int remarkMaxLength = 100;

    explicit NewDepositMainLogic(QObject *parent = nullptr);
    ~NewDepositMainLogic() override;

    static void registerType();
    // The registered controller, registered first when none is.
    static NewDepositMainLogic *to();
    void onInit();
    void onClose();

    // ---- the goods lines; each change recomputes the total ----
    const QList<StoreSkuList> &storeSkuList() const { return _storeSkuList; }
    void addStoreSkuList(StoreSkuList entry);
    Q_INVOKABLE void addGoodNum();
    Q_INVOKABLE void reduceGoodNum();
    Q_INVOKABLE void editGoodNum(const QString &num);
    Q_INVOKABLE void addStoreSkuListNum(int index);
    Q_INVOKABLE void reduceStoreSkuListNum(int index);
    Q_INVOKABLE void deleteStoreSku(int index);
    Q_INVOKABLE void deleteStoreSkuList();
    Q_INVOKABLE void clearStoreSkuList();
    Q_INVOKABLE void changeSelectIndex(int index);
    void goodsCount();

    // ---- the form ----
    const NewDepositState &state() const { return _state; }
    void setAccessDay(int days);
    void changeCountry(const CountryVoList &country);
    Q_INVOKABLE void changeCountryAt(int row);
    void changeSelectStoreInfo(const std::optional<StoreInfo> &store);
    void changeSelectStaffInfo(const std::optional<StaffInfo> &staff);
    Q_INVOKABLE void changerPrintStoreTicket(bool value);
    Q_INVOKABLE void changerPrintTagStoreTicket(bool value);
    Q_INVOKABLE void loadCountries();

    // ---- loads and the request ----
    QCoro::Task<> getQueryStoreList();
    // The checks before sending, in order; the first failing one toasts and answers false.
    bool isSubmit();
    // The request that confirming now would send.
    RequestCreateStoreOrderEntity buildRequest() const;
    // Sends the deposit; on success the form is emptied and the page moves to the management tab
    // behind its gate. Completes once all that is done and tells whether the server accepted it.
    QCoro::Task<bool> createStoreOrder();
    void resetData();

    // ---- the page's controls ----
    Q_INVOKABLE void confirm();
    // "access_newAdd": the picker opens behind the deposit right; the header's add opens it at once.
    Q_INVOKABLE void openPicker(bool askRight);
    // "access_selected" on the picker: true when something is picked, else it toasts.
    Q_INVOKABLE bool finishPicking();
    Q_INVOKABLE void editQuantity(int index);
    Q_INVOKABLE void openDayDialog();
    Q_INVOKABLE void openLocationDialog();
    Q_INVOKABLE void openStaffDialog();

    // ---- read by the views ----
    QVariantList rows() const;
    int count() const { return int(_storeSkuList.size()); }
    QString totalNum() const { return _totalNum; }
    int selectIndex() const { return _selectIndex; }
    QString customerName() const { return _state.customerName; }
    void setCustomerName(const QString &text);
    QString customerPhone() const { return _state.customerPhone; }
    void setCustomerPhone(const QString &text);
    QString remark() const { return _state.remark; }
    void setRemark(const QString &text);
    bool isPrintStoreTicket() const { return _state.isPrintStoreTicket; }
    bool isPrintTagStoreTicket() const { return _state.isPrintTagStoreTicket; }
    QString dayText() const;
    QString storeName() const;
    QString staffName() const;
    QString dialCodeText() const;
    QVariantList countryRows() const;
    bool submitting() const { return _submitting; }

Q_SIGNALS:
    void updated(const QString &id = QString());
    void countriesChanged();

private:
    void _plus(int index);
    void _minus(int index);
    void _keepSelection();
    QCoro::Task<> _openChoice(QString selectType);

    QList<StoreSkuList> _storeSkuList;
    int _selectIndex = 0;
    QString _totalNum = QStringLiteral("0");
    NewDepositState _state;
    std::shared_ptr<CountryCodeNotifier> _countries;
    bool _submitting = false;
    bool _closed = false;
};
