#pragma once

// The message centre's state: the paged notice list of the panel, the unread notices fetched last
// (shown as pop-ups after login), the unread count of the title-bar badge, the last fetched detail
// and the result of the last read marking. All on the UI thread.

#include "module/message_center/message_center_models.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <optional>

class JRefresherControlHelp;

class MessageCenterNoticeListNotifier : public QObject {
    Q_OBJECT
public:
    static constexpr int pageSize = 20;
    // messageCenterNoticeListProvider.
    static MessageCenterNoticeListNotifier &instance();

    const QList<MessageCenterRows> &state() const { return _state; }
    // Loads the first page (refresh) or the page after the rows shown; the helper keeps the position.
    QCoro::Task<> fetchNoticeList(bool isRefresh, JRefresherControlHelp *help);
    // The panel left: the list starts empty again the next time.
    void release();

Q_SIGNALS:
    void changed();

private:
    MessageCenterNoticeListNotifier() = default;
    QList<MessageCenterRows> _state;
};

// messageCenterNoticeListTotalProvider: the server's "total" of the notice list.
class MessageCenterNoticeListTotal : public QObject {
    Q_OBJECT
public:
    static MessageCenterNoticeListTotal &instance();
    qint64 state() const { return _state; }
    void setState(qint64 total);

Q_SIGNALS:
    void changed();

private:
    MessageCenterNoticeListTotal() = default;
    qint64 _state = 0;
};

// messageCenterUnReadNoticeListTotalProvider: the badge's count.
class MessageCenterUnReadNoticeListTotalNotifier : public QObject {
    Q_OBJECT
public:
    static MessageCenterUnReadNoticeListTotalNotifier &instance();
    qint64 state() const { return _state; }
    // With a total: the count becomes it. Without: one less, never below 0.
    void updateTotal(std::optional<qint64> total = std::nullopt);

Q_SIGNALS:
    void changed();

private:
    MessageCenterUnReadNoticeListTotalNotifier() = default;
    qint64 _state = 0;
};

// messageCenterUnReadNoticeListProvider.
class MessageCenterUnReadNoticeListNotifier : public QObject {
    Q_OBJECT
public:
    static MessageCenterUnReadNoticeListNotifier &instance();
    const QList<ToastMessageList> &state() const { return _state; }
    // Loads the unread notices and sets the count to the server's "unReadNum" (0 on failure). With
    // `showUnReadAlert` every notice opens its dialog at once, in order: they stack, the last on top.
    QCoro::Task<> fetchUnReadNoticeList(bool showUnReadAlert = true);

Q_SIGNALS:
    void changed();

private:
    MessageCenterUnReadNoticeListNotifier() = default;
    QList<ToastMessageList> _state;
};

// messageCenterNoticeDetailProvider.
class MessageCenterNoticeDetailNotifier : public QObject {
    Q_OBJECT
public:
    static MessageCenterNoticeDetailNotifier &instance();
    const std::optional<MessageCenterNoticeDetailModel> &state() const { return _state; }
    QCoro::Task<std::optional<MessageCenterNoticeDetailModel>> messageDetail(QString messageId);

private:
    MessageCenterNoticeDetailNotifier() = default;
    std::optional<MessageCenterNoticeDetailModel> _state;
};

// messageCenterNoticeReadProvider.
class MessageCenterNoticeReadNotifier : public QObject {
    Q_OBJECT
public:
    static MessageCenterNoticeReadNotifier &instance();
    bool state() const { return _state; }
    // One notice, or every notice without an id.
    QCoro::Task<bool> messageRead(std::optional<QString> messageId = std::nullopt);

private:
    MessageCenterNoticeReadNotifier() = default;
    bool _state = false;
};

namespace MessageCenterUtils {
// Opens the notice dialog (a tap outside does not close it) and completes when it closes. With a
// message id, acknowledging the dialog marks that notice read.
QCoro::Task<> showMessageCenterNoticeDetailDialog(MessageCenterNoticeDetailModel model,
                                                  std::optional<QString> messageId = std::nullopt);
} // namespace MessageCenterUtils

