#pragma once

// The controllers of the message-centre panel's notice list and of the notice dialog.

#include "module/message_center/message_center_models.h"
#include "pub/widget/dialog/dialog_handle.h"
#include "pub/widget/refresher/j_refresher_control_help.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

#include <optional>


// The notice list: its own paging helper (page 1, offset 0, total 0, 20 a page), the rows of the
// list notifier and the taps. The list notifier is released when this state goes.
class MessageCenterNoticeViewState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Maps of "messageId", "title", "time" and "unread", in the server's order.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(JRefresherControlHelp *refresher READ refresher CONSTANT)
public:
    explicit MessageCenterNoticeViewState(QObject *parent = nullptr);
    ~MessageCenterNoticeViewState() override;

    QVariantList rows() const;
    int count() const;
    JRefresherControlHelp *refresher() const { return _help; }

    // After the first frame: the first page.
    Q_INVOKABLE void start();
    // The list reached its end: the next page, unless every notice is shown or a load runs.
    Q_INVOKABLE void reachedEnd();
    // Pull to refresh, and the load-more gesture (the list starts them only while no load runs).
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void loadMore();
    Q_INVOKABLE void openRow(int index);
    Q_INVOKABLE void markAllRead();

    QCoro::Task<> _fetchNoticeData(bool isRefresh = false);
    QCoro::Task<> _openRow(int index);
    QCoro::Task<> _markAllRead();

Q_SIGNALS:
    void changed();

private:
    JRefresherControlHelp *_help;
};

// The notice dialog's content: the notice and, for the unread pop-ups, its message id.
class MessageCenterNoticeAlertLogic : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString content READ content CONSTANT)
    Q_PROPERTY(QString time READ time CONSTANT)
public:
    MessageCenterNoticeAlertLogic(MessageCenterNoticeDetailModel model, std::optional<QString> messageId,
                                  QObject *parent = nullptr);

    QString title() const;
    QString content() const;
    QString time() const;
    void setHandle(const DialogHandle &handle) { _handle = handle; }

    // The close icon and the button: marks the pop-up's notice read (the count drops by one when
    // that succeeds), then closes the dialog either way.
    Q_INVOKABLE void acknowledge();

private:
    QCoro::Task<> _acknowledge();
    std::optional<MessageContent> _content() const;

    MessageCenterNoticeDetailModel _model;
    std::optional<QString> _messageId;
    DialogHandle _handle;
    bool _closing = false;
};
