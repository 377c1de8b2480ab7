#pragma once

#include "pub/entity/credit/credit_user_list_entity.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QVariantMap>

#include <optional>

// The credit customer form, in add mode or (with the customer's row) in edit mode: the name, the
// phone number with its dial code, the credit limit in whole currency units and the optional
// six-digit password. "confirm" runs the checks in order and saves through the merchant server.
class AddAccounterLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by AccountManagerDialogUtils::showAddAccountDialog")
    Q_PROPERTY(bool isEdit READ isEdit CONSTANT)
    Q_PROPERTY(QString countryDialCode READ countryDialCode NOTIFY changed)
    Q_PROPERTY(int phoneNumLength READ phoneNumLength NOTIFY changed)
    Q_PROPERTY(bool needPassword READ needPassword NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    // The texts as the form keeps them; the views write what is typed.
    Q_PROPERTY(QString name MEMBER name NOTIFY textsChanged)
    Q_PROPERTY(QString mobile MEMBER mobile NOTIFY textsChanged)
    Q_PROPERTY(QString limit MEMBER limit NOTIFY textsChanged)
    Q_PROPERTY(QString password MEMBER password NOTIFY textsChanged)
    Q_PROPERTY(QString confirmation MEMBER confirmation NOTIFY textsChanged)
public:
    static constexpr int defaultPhoneLength = 11;
    static constexpr int limitDigits = 7;
    static constexpr int passwordDigits = 6;

    explicit AddAccounterLogic(std::optional<CreditUserList> creditUser = std::nullopt, QObject *parent = nullptr);
    ~AddAccounterLogic() override;

    bool isEdit() const { return _creditUser.has_value(); }
    QString countryDialCode() const { return _countryDialCode; }
    int phoneNumLength() const { return _phoneNumLength; }
    bool needPassword() const { return _needPassword; }
    bool saving() const { return _saving; }

    // What the limit field keeps of its whole content: digits only, at most seven of them, without
    // a leading "0".
    Q_INVOKABLE static QString keptLimit(const QString &text);
    // A country of the picker, as its JSON map (add mode only): its dial code and length, the
    // number emptied.
    Q_INVOKABLE void chooseCountry(const QVariantMap &country);
    Q_INVOKABLE void setNeedPassword(bool on);
    Q_INVOKABLE void toggleNeedPassword() { setNeedPassword(!_needPassword); }
    Q_INVOKABLE void confirm();
    // The checks in order, then the save; true when saved (the form then asks to close).
    QCoro::Task<bool> confirmTask();

    QString name, mobile, limit, password, confirmation;

Q_SIGNALS:
    void changed();
    void textsChanged();
    void saved();
    void closeRequested();

private:
    std::optional<CreditUserList> _creditUser;
    // Edit mode: the stored limit in fen and the text the limit field was filled with. The field
    // holds whole units only, so a limit left as shown is saved as it was stored, not as shown.
    std::optional<qint64> _storedLimitFen;
    QString _shownLimit;
    QString _countryDialCode = QStringLiteral("86");
    int _phoneNumLength = defaultPhoneLength;
    bool _needPassword = false;
    bool _saving = false;
};
