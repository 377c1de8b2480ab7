#pragma once

// What the member dialogs of the till use of the app-wide member look-up controller
// ("MemberInquiryDialogLogic"): the search text, the last list of matches with its selection, the
// search and the member query. The look-up controller implements this class.

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class MemberInquiryPort : public QObject {
    Q_OBJECT
public:
    // One match of a search.
    struct Match {
        QString memberId;
        std::optional<QString> name;
        std::optional<QString> tel;
        std::optional<QString> countryDialCode;
    };
    struct SearchArgs {
        bool autoFinishOrder = false;
        bool fromExistingOrder = false;
        std::optional<bool> isFromQuickMeal;
        std::optional<bool> orderFastFoodPay;
        bool showDialog = true;
        // Closes the look-up dialog that started the search.
        std::function<void()> closeLookup;
    };

    using QObject::QObject;

    virtual std::optional<QString> searchText() const = 0;
    virtual void setMemberId(std::optional<QString> text) = 0;
    virtual void setTableId(std::optional<QString> tableId) = 0;
    virtual QList<Match> matches() const = 0;
    virtual int selectedIndex() const = 0;
    virtual void changeSelect(int index) = 0;
    // Checks the text, searches and leads on (the member, the selection or the not-found alert).
    virtual QCoro::Task<bool> listSimpleMember(SearchArgs args) = 0;
    // Queries the selected match and attaches it to the sale.
    virtual QCoro::Task<> queryMember(bool autoFinishOrder, std::optional<bool> isFromQuickMeal) = 0;

    // The registered look-up controller (registered for the app when missing).
    static MemberInquiryPort &current();

Q_SIGNALS:
    // The search text changed.
    void memberIdChanged();
    // The matches or the selection changed.
    void changed();
};

// What the selling pages do with a code that blind scanning handed back to them.
namespace BlindScanHandler {
// A member code: looked up without the look-up dialog; a single match is attached to the sale, two
// or more open the list, and nothing is shown when the member does not exist.
void handleMemberLogin(const QString &code);
} // namespace BlindScanHandler
