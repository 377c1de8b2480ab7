#include "module/message_center/message_center_views.h"

#include "intl/messages.h"
#include "module/message_center/message_center_notifiers.h"
#include "pub/widget/refresher/j_refresher_control_help.h"
#include "utils/app_toast.h"

#include <QPointer>
#include <QVariantMap>

namespace {
void viewDetach(QCoro::Task<> task)
{
    [](QCoro::Task<> t) -> QCoro::Task<> { co_await std::move(t); }(std::move(task));
}
} // namespace

// --- the notice list -------------------------------------------------------------------------------

MessageCenterNoticeViewState::MessageCenterNoticeViewState(QObject *parent)
    : QObject(parent), _help(new JRefresherControlHelp(this))
{
    connect(&MessageCenterNoticeListNotifier::instance(), &MessageCenterNoticeListNotifier::changed, this,
            &MessageCenterNoticeViewState::changed);
}

MessageCenterNoticeViewState::~MessageCenterNoticeViewState()
{
    // No screen shows the list any more: the next panel starts from the first page.
    disconnect(&MessageCenterNoticeListNotifier::instance(), nullptr, this, nullptr);
    MessageCenterNoticeListNotifier::instance().release();
}

QVariantList MessageCenterNoticeViewState::rows() const
{
    QVariantList out;
    for (const MessageCenterRows &row : MessageCenterNoticeListNotifier::instance().state())
        out << QVariantMap{{QStringLiteral("messageId"), row.messageId.value_or(QString())},
                           {QStringLiteral("title"), row.messageTitle.value_or(QString())},
                           {QStringLiteral("time"), row.createTime.value_or(QString())},
                           {QStringLiteral("unread"), row.isUnread()}};
    return out;
}

int MessageCenterNoticeViewState::count() const { return int(MessageCenterNoticeListNotifier::instance().state().size()); }

void MessageCenterNoticeViewState::start() { viewDetach(_fetchNoticeData(true)); }
void MessageCenterNoticeViewState::refresh() { viewDetach(_fetchNoticeData(true)); }
void MessageCenterNoticeViewState::loadMore() { viewDetach(_fetchNoticeData(false)); }

void MessageCenterNoticeViewState::reachedEnd()
{
    // A page on its way already: asking again would add it twice.
    if (_help->busy())
        return;
    if (MessageCenterNoticeListTotal::instance().state() != count())
        viewDetach(_fetchNoticeData(false));
}

void MessageCenterNoticeViewState::openRow(int index) { viewDetach(_openRow(index)); }
void MessageCenterNoticeViewState::markAllRead() { viewDetach(_markAllRead()); }

QCoro::Task<> MessageCenterNoticeViewState::_fetchNoticeData(bool isRefresh)
{
    co_await MessageCenterNoticeListNotifier::instance().fetchNoticeList(isRefresh, _help);
}

QCoro::Task<> MessageCenterNoticeViewState::_openRow(int index)
{
    QPointer<MessageCenterNoticeViewState> self(this);
    const QList<MessageCenterRows> &list = MessageCenterNoticeListNotifier::instance().state();
    if (index < 0 || index >= list.size())
        co_return;
    const MessageCenterRows row = list.at(index);
    const QString id = row.messageId.value_or(QString());
    if (id.isEmpty()) {
        AppToast::showToastCenter(Messages::text(QStringLiteral("messageId is empty")));
        co_return;
    }
    const std::optional<MessageCenterNoticeDetailModel> detail =
        co_await MessageCenterNoticeDetailNotifier::instance().messageDetail(id);
    if (!self || !detail)
        co_return;
    // Not awaited: the notice is marked read while its dialog is still open.
    viewDetach(MessageCenterUtils::showMessageCenterNoticeDetailDialog(*detail));
    if (!row.isUnread())
        co_return;
    const bool read = co_await MessageCenterNoticeReadNotifier::instance().messageRead(id);
    if (!read || !self)
        co_return;
    co_await self->_fetchNoticeData(true);
    MessageCenterUnReadNoticeListTotalNotifier::instance().updateTotal();
}

QCoro::Task<> MessageCenterNoticeViewState::_markAllRead()
{
    QPointer<MessageCenterNoticeViewState> self(this);
    const bool read = co_await MessageCenterNoticeReadNotifier::instance().messageRead(std::nullopt);
    if (!read || !self)
        co_return;
    MessageCenterUnReadNoticeListTotalNotifier::instance().updateTotal(0);
    co_await self->_fetchNoticeData(true);
}

// --- the notice dialog -----------------------------------------------------------------------------

MessageCenterNoticeAlertLogic::MessageCenterNoticeAlertLogic(MessageCenterNoticeDetailModel model,
                                                             std::optional<QString> messageId, QObject *parent)
    : QObject(parent), _model(std::move(model)), _messageId(std::move(messageId))
{
}

std::optional<MessageContent> MessageCenterNoticeAlertLogic::_content() const
{
    return _model.detail ? _model.detail->messageContent : std::nullopt;
}

QString MessageCenterNoticeAlertLogic::title() const
{
    const std::optional<MessageContent> c = _content();
    return c ? c->title.value_or(QString()) : QString();
}

QString MessageCenterNoticeAlertLogic::content() const
{
    const std::optional<MessageContent> c = _content();
    return c ? c->content.value_or(QString()) : QString();
}

QString MessageCenterNoticeAlertLogic::time() const
{
    const std::optional<MessageContent> c = _content();
    return c ? c->time.value_or(QString()) : QString();
}

void MessageCenterNoticeAlertLogic::acknowledge()
{
    if (_closing)
        return;
    _closing = true;
    viewDetach(_acknowledge());
}

QCoro::Task<> MessageCenterNoticeAlertLogic::_acknowledge()
{
    // The dialog owns this object: keep what is needed before waiting.
    const DialogHandle handle = _handle;
    const QString id = _messageId.value_or(QString());
    if (!id.isEmpty()) {
        const bool read = co_await MessageCenterNoticeReadNotifier::instance().messageRead(id);
        if (read)
            MessageCenterUnReadNoticeListTotalNotifier::instance().updateTotal();
    }
    handle.close();
}

#include "moc_message_center_views.cpp"
