#pragma once

// The pay-first bill as the payment cases meet it: an opened order with its paid rows, a member on
// the sale, the dialog on top by its name, and the bill's own calculation answered after a skipped
// plate code.

#include "advance_bill_fixture.h"

#include "module/member/member_information_logic.h"

class AdvanceBillPayTest : public AdvanceBillTest {
protected:
    // A submitted order of `total` with one paid cash row of `paidAmount` (none for 0).
    void openOrder(qint64 total, qint64 paidAmount)
    {
        bill().orderRealAmt = total;
        bill().busiOrderIdValue = QStringLiteral("B1");
        if (paidAmount > 0)
            QCoro::waitFor(bill().addPayList(paidRow("P0", "1", paidAmount), false));
    }
    // A paid row of order B1.
    static PayRowsInfo paidRow(const char *payId, const char *payType, qint64 amount)
    {
        PayRowsInfo row;
        row.amount = amount;
        row.payId = QString::fromLatin1(payId);
        row.busiOrderId = QStringLiteral("B1");
        row.payType = QString::fromLatin1(payType);
        row.status = QStringLiteral("2");
        return row;
    }
    void attachMember(const char *memberId, qint64 balance)
    {
        MemberInfo info;
        info.memberId = QString::fromLatin1(memberId);
        info.tel = QStringLiteral("13800000001");
        info.countryDialCode = QStringLiteral("86");
        info.balanceSum = balance;
        DetailMemberEntity entity;
        entity.data = info;
        DetailInquiryEntity inquiry;
        inquiry.entity = entity;
        MemberInformationLogic::to()->setDetailMemberEntity(inquiry, false);
    }
    // The dialog on top, by the name of its view (a view not in the program shows its name).
    QString shownDialog()
    {
        stage.processEvents();
        const NavEntry &top = nav().stack().last();
        if (!top.dialog)
            return QString();
        const QString title = top.arguments.value(QStringLiteral("dialogTitle")).toString();
        return title.isEmpty() ? top.source.fileName().section(u'.', 0, 0) : title;
    }
    // After twoGoodsPriced(3100): no plate code asked, and the bill's own calculation answered.
    void skipPlateCodeAndPriceAgain()
    {
        bill().setSkip();
        priceNext(3100, nlohmann::ordered_json::array({serverLine("rice", "r-1", 1, 1900),
                                                       serverLine("noodle", "n-s", 1, 1200)}));
    }
    QList<nlohmann::ordered_json> bodies(const QString &path) const
    {
        QList<nlohmann::ordered_json> out;
        for (const CapturedRequest &r : server.requestsTo(path))
            out << nlohmann::ordered_json::parse(r.body.toStdString());
        return out;
    }
};
