/*
 * Fetches notices from the server, keeps the last results in process-wide notifiers and opens the
 * notice dialogs. Each fetch awaits LoginApi, turns the reply into a record through noticeRecord,
 * stores it and, for the lists, emits changed(). The list fetch passes its total on to the total
 * notifier, and the unread fetch sets the unread count. No code here calls messageRead or lowers
 * the count by one: both are left to callers.
 */
#include "module/message_center/message_center_notifiers.h"

#include "module/message_center/message_center_views.h"
#include "net/repository/login_api.h"
#include "pub/log/log_work.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/refresher/j_refresher_control_help.h"
#include "pub/widget/refresher/page_total.h"

#include <QPointer>

namespace {
// Folds two failures into nullopt: no reply, which passes silently here, and a reply that does not
// parse, which is logged with the request's name. Callers cannot tell them apart.
template <class Record> std::optional<Record> noticeRecord(const std::optional<entity::Json> &reply, const char *what)
{
    if (!reply)
        return std::nullopt;
    auto read = Record::fromJson(*reply);
    if (!read) {
        LogWork::writeLog(QStringLiteral("消息中心返回无法解析: ") + QString::fromLatin1(what), LogErrorType::logic);
        return std::nullopt;
    }
    return std::move(*read);
}

// Lets a task run without the caller waiting for it. The task is a parameter of the inner
// coroutine and not a lambda capture, so it lives in the coroutine frame until it finishes; a
// capture would die with the temporary lambda.
void noticeDetach(QCoro::Task<> task)
{
    [](QCoro::Task<> t) -> QCoro::Task<> { co_await std::move(t); }(std::move(task));
}
} // namespace

// --- the panel's list ------------------------------------------------------------------------------

MessageCenterNoticeListNotifier &MessageCenterNoticeListNotifier::instance()
{
    // Allocated once and never deleted, so references and connections to it stay valid until the
    // process ends.
    static auto *notifier = new MessageCenterNoticeListNotifier();
    return *notifier;
}

QCoro::Task<> MessageCenterNoticeListNotifier::fetchNoticeList(bool isRefresh, JRefresherControlHelp *help)
{
    // The helper can be destroyed while this coroutine is suspended, so it is tested again after
    // each await before it is used.
    QPointer<JRefresherControlHelp> guard(help);
    if (!help)
        co_return;
    co_await help->requestData(isRefresh);
    if (!guard)
        co_return;
    // Size and offset are read only after requestData has completed, because the helper holds the
    // paging position for this request.
    const qint64 size = guard->pageSize();
    const qint64 offset = guard->offset();
    const std::optional<entity::Json> reply = co_await LoginApi::instance().messageList(size, offset);
    const std::optional<MessageCenterNoticeListModel> page = noticeRecord<MessageCenterNoticeListModel>(reply, "messageList");
    // A reply without rows counts as a failed load and leaves the shown list as it was; an empty
    // rows array is a success.
    if (!page || !page->rows) {
        if (guard)
            guard->requestDataFail();
        co_return;
    }
    // With 20 rows shown, a next page of 20 makes 40, while a refresh leaves just the 20 received.
    if (isRefresh)
        _state = *page->rows;
    else
        _state.append(*page->rows);
    Q_EMIT changed();
    const qint64 total = page->total.value_or(0);
    // The rows are already stored by now, so a vanished helper only misses its own notification.
    if (guard)
        guard->requestDataSuccess(isRefresh, PageTotal::of(total));
    MessageCenterNoticeListTotal::instance().setState(total);
}

void MessageCenterNoticeListNotifier::release()
{
    _state.clear();
    Q_EMIT changed();
}

MessageCenterNoticeListTotal &MessageCenterNoticeListTotal::instance()
{
    static auto *total = new MessageCenterNoticeListTotal();
    return *total;
}

void MessageCenterNoticeListTotal::setState(qint64 total)
{
    if (_state == total)
        return;
    _state = total;
    Q_EMIT changed();
}

// --- unread ----------------------------------------------------------------------------------------

MessageCenterUnReadNoticeListTotalNotifier &MessageCenterUnReadNoticeListTotalNotifier::instance()
{
    static auto *total = new MessageCenterUnReadNoticeListTotalNotifier();
    return *total;
}

void MessageCenterUnReadNoticeListTotalNotifier::updateTotal(std::optional<qint64> total)
{
    // Without a total, 3 becomes 2 and 0 stays 0; with a total of 5, the count becomes 5 whatever
    // it was.
    const qint64 next = total ? *total : (_state >= 1 ? _state - 1 : _state);
    if (next == _state)
        return;
    _state = next;
    Q_EMIT changed();
}

MessageCenterUnReadNoticeListNotifier &MessageCenterUnReadNoticeListNotifier::instance()
{
    static auto *notifier = new MessageCenterUnReadNoticeListNotifier();
    return *notifier;
}

QCoro::Task<> MessageCenterUnReadNoticeListNotifier::fetchUnReadNoticeList(bool showUnReadAlert)
{
    const std::optional<entity::Json> reply = co_await LoginApi::instance().unReadMessageToastList();
    const std::optional<MessageCenterNoticeUnreadListModel> unread =
        noticeRecord<MessageCenterNoticeUnreadListModel>(reply, "messageToastList");
    const std::optional<MessageCenterUnreadDetail> detail = unread ? unread->detail : std::nullopt;
    // A failed fetch or a missing list empties the state, so notices from an earlier fetch do not
    // linger.
    _state = detail && detail->toastMessageList ? *detail->toastMessageList : QList<ToastMessageList>();
    Q_EMIT changed();
    if (showUnReadAlert) {
        for (const ToastMessageList &notice : std::as_const(_state)) {
            MessageCenterNoticeDetailModel model;
            // Wraps the content in the shape of a detail reply, so the same dialog serves both;
            // retCode and retMsg stay unset.
            model.detail = MessageCenterDetail{notice.messageContent};
            noticeDetach(MessageCenterUtils::showMessageCenterNoticeDetailDialog(std::move(model), notice.messageId));
        }
    }
    // A value is passed even on failure, since leaving it out would lower the count by one instead
    // of setting it.
    MessageCenterUnReadNoticeListTotalNotifier::instance().updateTotal(detail ? detail->unReadNum.value_or(0) : 0);
}

// --- detail and read -------------------------------------------------------------------------------

MessageCenterNoticeDetailNotifier &MessageCenterNoticeDetailNotifier::instance()
{
    static auto *notifier = new MessageCenterNoticeDetailNotifier();
    return *notifier;
}

QCoro::Task<std::optional<MessageCenterNoticeDetailModel>> MessageCenterNoticeDetailNotifier::messageDetail(QString messageId)
{
    const std::optional<entity::Json> reply = co_await LoginApi::instance().messageDetail(messageId);
    // A failed request replaces the previous detail with nullopt.
    _state = noticeRecord<MessageCenterNoticeDetailModel>(reply, "messageDetail");
    // A copy: the notifier keeps its state for the views that read it.
    co_return std::optional<MessageCenterNoticeDetailModel>(_state);
}

MessageCenterNoticeReadNotifier &MessageCenterNoticeReadNotifier::instance()
{
    static auto *notifier = new MessageCenterNoticeReadNotifier();
    return *notifier;
}

QCoro::Task<bool> MessageCenterNoticeReadNotifier::messageRead(std::optional<QString> messageId)
{
    _state = co_await LoginApi::instance().messageRead(std::move(messageId));
    co_return _state;
}

// --- the dialog ------------------------------------------------------------------------------------

QCoro::Task<> MessageCenterUtils::showMessageCenterNoticeDetailDialog(MessageCenterNoticeDetailModel model,
                                                                      std::optional<QString> messageId)
{
    auto *logic = new MessageCenterNoticeAlertLogic(std::move(model), std::move(messageId));
    // The logic has no parent and is handed to QML, whose engine might otherwise take ownership
    // and garbage-collect it while C++ still uses it.
    QQmlEngine::setObjectOwnership(logic, QQmlEngine::CppOwnership);
    DialogRouteOptions route;
    route.barrierDismissible = false;
    route.name = QStringLiteral("MessageCenterNoticeAlertView");
    const DialogHandle handle =
        DialogUtils::openRoute(DialogUtils::viewUrl(QStringLiteral("MessageCenterNoticeAlertView")),
                               {{QStringLiteral("logic"), QVariant::fromValue<QObject *>(logic)}}, route);
    // The handle exists only once the route is open, and the route needs the logic as a property,
    // so the logic gets its handle afterwards.
    logic->setHandle(handle);
    DialogUtils::releaseWith(handle, logic);
    co_await handle.result();
}

#include "moc_message_center_notifiers.cpp"
