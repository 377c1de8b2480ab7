#pragma once

#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"

#include <QString>
#include <QCoro/QCoroTask>

#include <optional>
#include <vector>

// Typed accessors for the settings keys that several parts of the program share. Reads are
// synchronous on the opened store and give the key's default when it is unset; saves wait for the
// store. Keys and their kinds are listed in sp_keys.h.
class LocalRepository {
public:
    static LocalRepository &instance();

    // --- shop binding and login ---
    QString readShopId() const;
    QCoro::Task<> saveShopId(QString shopId);
    QString readShopName() const;
    QCoro::Task<> saveShopName(QString shopName);
    QString readShopType() const;
    QCoro::Task<> saveShopType(QString shopType);
    QString readClearTableType() const;
    QCoro::Task<> saveClearTableType(QString clearTableType);
    QString getCashierId() const;
    // None is stored as empty text.
    QCoro::Task<> saveCashierId(std::optional<QString> cashierId);
    QString getDeviceId() const;
    bool readFirstLogin() const;
    QCoro::Task<> saveFirstLogin(bool firstLogin);
    // None until the number-plate order way was switched on once; the save stores true.
    std::optional<bool> readPlateNo() const;
    QCoro::Task<> savePlateNo();
    QString readUpdateTime() const;
    QCoro::Task<> saveUpdateTime(QString day);

    // --- selling screens and settings pages ---
    QString readAutoPay() const;       // "1"
    QString readSubScreenType() const; // "0"
    QString readFrontCamera() const;
    bool readProductCardShow() const;
    qint64 readProductCardLine() const; // 4
    qint64 readManuLabelLine() const;   // 1
    QString readOrderShowType() const;
    bool readTableRemainPaymentSwitch() const;
    bool readRefundPrintOrderTicketFlag() const;
    QString readRefundPrintGoodsTicketFlag() const;
    // Stored as "1" for true and "0" otherwise.
    QCoro::Task<> saveRefundPrintGoodsTicketFlag(bool print);
    bool readMobileScanOrientation() const; // true
    bool readUserAgreeInstall() const;

    // --- server, network and language ---
    QString readCountryCode() const;
    QCoro::Task<> saveCountryCode(QString code);
    QString readLanguageCode() const;
    QCoro::Task<> saveLanguageCode(QString code);
    bool readUseHTTPDNSFlag() const;
    bool readUseCertification() const; // true
    qint64 readLastBuild() const;      // -1
    // The key of a user's staff permission menu in a shop.
    static QString staffMenuKey(const QString &shopId, const QString &userId);

    // --- peripherals and voice ---
    bool readElectronicScaleSwitch() const;
    bool readElectronicScaleContinuousWeighSwitch() const;
    QString readElectronicType() const; // "daHua"
    bool readDigitalDisplaySwitch() const;
    bool readCashierPaymentVoicePlaySwitch() const; // true
    bool readOrderSourceVoicePlaySwitch() const;    // true
    bool readPaymentCodeVoicePlaySwitch() const;
    bool readWin7VoicePlaySwitch() const;

    // --- blind scan ---
    bool readBlindScanEnabled() const;        // true
    bool readBlindScanTakeoutReport() const;  // true
    bool readBlindScanPayment() const;
    QString readBlindScanPaymentMode() const; // "" counts as "confirm"
    bool readBlindScanMemberLogin() const;
    bool readBlindScanGroupVerify() const;
    bool readBlindScanProductBarcode() const; // true

    // The quick-pay methods as stored maps, none when unset; readQuickPaymentList<PayTypeInfo>()
    // turns them into records with T::fromJson.
    std::optional<std::vector<SpManager::Json>> readQuickPaymentListJson() const;
    template<class T>
    std::optional<std::vector<T>> readQuickPaymentList() const
    {
        const auto maps = readQuickPaymentListJson();
        if (!maps)
            return std::nullopt;
        std::vector<T> out;
        out.reserve(maps->size());
        for (const auto &m : *maps)
            out.push_back(T::fromJson(m));
        return out;
    }

    // Unbinding the device from its shop: removes the shop's keys one after the other.
    QCoro::Task<> cleanShopData();
    // The keys cleanShopData removes, in its order.
    static const std::vector<const char *> &shopDataKeys();

private:
    LocalRepository() = default;
    static LocalRepository *_ins;
};

LocalRepository &localRepository();
