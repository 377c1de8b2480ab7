/*
 * Puts the payment stage into a known state before each case and offers the steps the cases share.
 * SetUp loads the dialog stage, then scripts a successful server answer for each step of an order,
 * all built around the order id B1. The helpers write to the app-wide cart, checkout, member and
 * navigator objects, so whatever a case leaves there lasts until TearDown or resetOrder clears it.
 * Dialogs are found through the navigator's stack, while requests and toasts are read back from
 * the fake server and the toast recorder.
 */
#include "quick_meal_checkout_pay_fixture.h"

#include "pub/service/pending_payment_book.h"

void QuickMealPayStageTest::SetUp()
{
    QuickMealStageTest::SetUp();
    // The pay flags are static and outlive a case, so they are reset here as well as in TearDown.
    QuickMealCheckoutPayUtils::resetFlags();
    UserInfoManager::instance().cashierOrderWay = QStringLiteral("1");
    AppNavigator::instance().start(QStringLiteral("/login"));
    MessagesController::instance().addEngine(&stage.engine());
    // The window and the screen scale get the same width, and both are set before the load so that
    // the first layout already uses it.
    stage.setWindowSize({1920, 1080});
    ScreenScale::instance().setWindowWidth(1920);
    ASSERT_TRUE(stage.load(stageUrl())) << stage.lastErrors().join('\n').toStdString();
    AppToast::setPresenter(&toasts);
    // A calculation answered for an older request is taken without changing the cart: the
    // cases set the amounts themselves.
    server.setReply(QString::fromLatin1(orderViewPath),
                    FakeReply::envelope(QStringLiteral("00"), QString(),
                                        {{"detail", {{"seqId", -1}, {"goodsList", nlohmann::ordered_json::array()}}}}));
    server.setReply(submitPath, submitted("B1"));
    server.setReply(finishPath, FakeReply::envelope(QStringLiteral("00")));
    server.setReply(closeOrderPath, FakeReply::envelope(QStringLiteral("00")));
    server.setReply(refundPath, FakeReply::envelope(QStringLiteral("00")));
    // The plate question is answered once for the order.
    checkout().setIsSkip(true);
}

void QuickMealPayStageTest::TearDown()
{
    // Flags and commission staff live outside the fixture and would carry over to the next case;
    // the base fixture is torn down last.
    QuickMealCheckoutPayUtils::resetFlags();
    UserInfoManager::instance().commissionStaff.reset();
    QuickMealStageTest::TearDown();
}

QUrl QuickMealPayStageTest::stageUrl() const
{
    return QUrl::fromLocalFile(QStringLiteral(CASHIER_TEST_DATA_DIR "/qml/DialogStage.qml"));
}

void QuickMealPayStageTest::cartOf(qint64 total)
{
    cart().resetShoppingTrolleyGoodsInfoList({quickMealLine("noodle", "n-s", 1)});
    // The total is written directly, with no calculation behind it. The scripted calculation
    // answer carries seqId -1 and so leaves this amount standing.
    cart().setOrderRealAmt(total);
}

FakeReply QuickMealPayStageTest::submitted(const char *orderId)
{
    // Here `detail` is the bare order id, not an object as in paid().
    return FakeReply::envelope(QStringLiteral("00"), QString(), {{"detail", orderId}});
}

FakeReply QuickMealPayStageTest::paid(const char *status, qint64 amount, const char *payId, const char *payType)
{
    return FakeReply::envelope(QStringLiteral("00"), QString(),
                               {{"detail", {{"amount", amount}, {"busiOrderId", "B1"}, {"payAmount", amount},
                                            {"payId", payId}, {"payStatus", status}, {"payType", payType},
                                            {"paymentNameId", "C1"}}}});
}

PayTypeInfo QuickMealPayStageTest::method(const char *kind, const char *id, const char *name, bool autoFinish)
{
    PayTypeInfo m;
    m.paymentType = QString::fromLatin1(kind);
    m.id = QString::fromLatin1(id);
    m.paymentName = QString::fromLatin1(name);
    m.autoFinishOrder = autoFinish;
    return m;
}

PayTypeInfo QuickMealPayStageTest::builtInCash(bool autoFinish)
{
    // The built-in method is copied, so changing autoFinishOrder here does not touch the shared
    // one.
    PayTypeInfo m = CommonDataManager::instance().cashPayType();
    m.autoFinishOrder = autoFinish;
    return m;
}

PayRowsInfo QuickMealPayStageTest::paidRow(const char *payId, const char *payType, qint64 amount)
{
    PayRowsInfo row;
    row.amount = amount;
    row.payId = QString::fromLatin1(payId);
    row.busiOrderId = QStringLiteral("B1");
    row.payType = QString::fromLatin1(payType);
    row.status = QStringLiteral("2");
    return row;
}

void QuickMealPayStageTest::openOrder(qint64 total, qint64 paidAmount, const char *payType)
{
    cartOf(total);
    checkout().setBusiOrderId(QStringLiteral("B1"));
    // Waiting for the coroutine means the row is in the pay list when openOrder returns.
    if (paidAmount > 0)
        QCoro::waitFor(QuickMealCheckoutPayUtils::addPayList(paidRow("P0", payType, paidAmount), false));
}

void QuickMealPayStageTest::attachMember(const char *memberId, qint64 balance, const char *isSetPwd)
{
    MemberInfo info;
    info.memberId = QString::fromLatin1(memberId);
    info.tel = QStringLiteral("13800000001");
    info.countryDialCode = QStringLiteral("86");
    info.balanceSum = balance;
    info.isSetPwd = QString::fromLatin1(isSetPwd);
    DetailMemberEntity entity;
    entity.data = info;
    DetailInquiryEntity inquiry;
    inquiry.entity = entity;
    MemberInformationLogic::to()->setDetailMemberEntity(inquiry, false);
}

AppNavigator &QuickMealPayStageTest::nav() { return AppNavigator::instance(); }

QString QuickMealPayStageTest::topView()
{
    // An empty result means a page is on top. A dialog is named by its dialogTitle argument, or
    // else by its file name up to the first dot: DiscountConflictDialog.qml gives
    // DiscountConflictDialog.
    const NavEntry &top = nav().stack().last();
    if (!top.dialog)
        return QString();
    const QString title = top.arguments.value(QStringLiteral("dialogTitle")).toString();
    return title.isEmpty() ? top.source.fileName().section(u'.', 0, 0) : title;
}

bool QuickMealPayStageTest::untilTopView(const QString &view)
{
    return until([&] {
        stage.processEvents();
        return topView() == view;
    });
}

void QuickMealPayStageTest::pump()
{
    // Ten rounds of 5 ms give timers and deferred QML work about 50 ms of real time to run.
    for (int i = 0; i < 10; ++i) {
        QTest::qWait(5);
        stage.processEvents();
    }
}

void QuickMealPayStageTest::closeDialogs()
{
    // The first entry is never popped, and the loop stops at the first page that is not a dialog.
    while (nav().stack().size() > 1 && nav().stack().last().dialog)
        nav().pop();
    pump();
}

void QuickMealPayStageTest::resetOrder()
{
    closeDialogs();
    QCoro::waitFor(QuickMealOperationPanelUtils::clearShoppingTrolley(true));
    checkout().setBusiOrderId(std::nullopt);
    // The next order reuses the id: no payment of the one before is left unresolved on it.
    QCoro::waitFor(PendingPaymentBook::forgetOrder(QStringLiteral("B1")));
    checkout().setIsSkip(true);
    QuickMealCheckoutPayUtils::resetFlags();
    // Requests and toasts are cleared last, so those caused by the clearing steps above are
    // dropped too.
    server.clearRequests();
    toasts.toasts.clear();
}

QList<nlohmann::ordered_json> QuickMealPayStageTest::bodies(const QString &path) const
{
    QList<nlohmann::ordered_json> out;
    // A body that is not valid JSON makes parse throw, which fails the case.
    for (const CapturedRequest &r : server.requestsTo(path))
        out << nlohmann::ordered_json::parse(r.body.toStdString());
    return out;
}

QList<int> QuickMealPayStageTest::markedStaffTiles(int count)
{
    stage.processEvents();
    QList<int> out;
    for (int i = 0; i < count; ++i) {
        QQuickItem *tile = stage.find(QStringLiteral("quickMealPersonSelectTile%1").arg(i));
        // A 1 px border does not count as marked and a 2 px one does. Tiles that are not found are
        // skipped, so the result holds indexes, not a count.
        if (tile && tile->property("border").value<QObject *>()->property("width").toReal() > 1.5)
            out << i;
    }
    return out;
}

QStringList QuickMealPayStageTest::toastTexts() const
{
    QStringList out;
    for (const auto &t : toasts.toasts)
        out << t.message;
    return out;
}
