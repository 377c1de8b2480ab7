/*
 * Records each permission request as a question and suspends the requesting coroutine on it.
 * answer() stores the value in the question before it resumes the waiter, which then reads it back
 * as its result. With answerAtOnce the question is still recorded, but the reply is built from
 * statuses without suspending. In both paths a permission with no status set counts as denied.
 */
#pragma once

#include "module/user_info/permission/permission_actions.h"

#include <coroutine>
#include <memory>
#include <vector>

// A platform whose permission questions stay open until the test answers them (unless answerAtOnce),
// with statuses the test sets. Installs itself for its lifetime.
class StandInPermissionPlatform final : public PermissionPlatform {
public:
    struct Question {
        QList<Permission> permissions;
        std::optional<PermissionAnswer> answer;
        std::coroutine_handle<> waiter;
    };

    StandInPermissionPlatform() { PermissionPlatform::setDefault(this); }
    ~StandInPermissionPlatform() override
    {
        // Clears the default only while it is still this object, so a platform installed later
        // stays in place.
        if (&PermissionPlatform::current() == this)
            PermissionPlatform::setDefault(nullptr);
    }

    QMap<Permission, PermissionStatus> statuses;
    bool answerAtOnce = false;
    std::vector<std::shared_ptr<Question>> questions;
    int settingsOpened = 0;

    // Answers an open question; its caller goes on before this returns.
    void answer(std::size_t index, PermissionAnswer value)
    {
        Question &question = *questions.at(index);
        question.answer = std::move(value);
        // The handle is taken out before resuming, so answering the same question twice cannot
        // resume a coroutine that has already moved on.
        if (std::coroutine_handle<> waiter = std::exchange(question.waiter, {}))
            waiter.resume();
    }

    QCoro::Task<PermissionStatus> status(Permission permission) override
    {
        co_return statuses.value(permission, PermissionStatus::denied);
    }
    QCoro::Task<PermissionAnswer> request(QList<Permission> permissions) override
    {
        // Shared between the list and this coroutine's frame, so the pointer given to Answered
        // stays valid even if the test clears questions.
        auto question = std::make_shared<Question>(Question{permissions, std::nullopt, {}});
        questions.push_back(question);
        if (answerAtOnce) {
            PermissionStatusMap map;
            for (const Permission p : permissions)
                map.insert(p, statuses.value(p, PermissionStatus::denied));
            co_return map;
        }
        co_await Answered{question.get()};
        co_return *question->answer;
    }
    QCoro::Task<bool> openAppSettings() override
    {
        ++settingsOpened;
        co_return true;
    }

private:
    struct Answered {
        Question *question;
        bool await_ready() const noexcept { return question->answer.has_value(); }
        void await_suspend(std::coroutine_handle<> handle) noexcept { question->waiter = handle; }
        void await_resume() const noexcept {}
    };
};
