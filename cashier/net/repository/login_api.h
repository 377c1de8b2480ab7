#pragma once

#include "net/repository/server_area.h"

struct KeyAndRandom;
struct LoginRequestEntity;
struct LoginResponseEntity;
struct StaffListEntity;
struct StaffPermissionAuthResultModel;

// The login, the session, the staff and the notices on the merchant server.
class LoginApi : public ServerAreaOf<LoginApi> {
public:
    virtual ~LoginApi() = default;

    virtual QCoro::Task<std::optional<KeyAndRandom>> genKeyAndRandom();
    // Encrypts the password and code of `loginRequest` in place (newLogin), logs in and keeps the
    // session. `loginRequest` must outlive the call.
    virtual QCoro::Task<std::optional<LoginResponseEntity>> login(LoginRequestEntity &loginRequest,
                                                                  bool newLogin = true);
    // Authorises one guarded operation by another staff member's credentials; stores nothing.
    // None after any failure (already shown). `loginRequest` must outlive the call.
    virtual QCoro::Task<std::optional<StaffPermissionAuthResultModel>> loginAuth(LoginRequestEntity &loginRequest);
    virtual QCoro::Task<bool> loginOut();
    virtual QCoro::Task<std::optional<StaffListEntity>> getallStaffList();
    virtual QCoro::Task<std::optional<StaffListEntity>> getStaffList();
    virtual QCoro::Task<bool> updatePwd(Text newPwd, Text oldPwd);
    // Replies: MessageCenterNoticeListModel, MessageCenterNoticeUnreadListModel,
    // MessageCenterNoticeDetailModel.
    virtual QCoro::Task<std::optional<Json>> messageList(qint64 limit, qint64 offset);
    virtual QCoro::Task<std::optional<Json>> unReadMessageToastList();
    virtual QCoro::Task<bool> messageRead(Text messageId);
    virtual QCoro::Task<std::optional<Json>> messageDetail(Text messageId);

private:
    // Step 1 of a login: a key, then both credentials encrypted into the record. False (and
    // nothing changed) when the key request failed or the encryption failed.
    QCoro::Task<bool> _encryptCredentials(LoginRequestEntity &loginRequest);
};
