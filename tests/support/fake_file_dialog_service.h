#pragma once

#include "pub/widget/dialog/file_dialog_service.h"

#include <QList>

#include <deque>

// Stands in for the cashier at a file dialog: answers each request with the next scripted path,
// or a cancel when none is scripted, and records every request.
class FakeFileDialogService final : public FileDialogService {
public:
    struct Call {
        bool save = false;
        QString title;
        QString proposedName;
        QStringList nameFilters;
    };

    // The next request is answered with `path`.
    void answerPath(const QString &path) { _answers.push_back(path); }
    // The next request is cancelled.
    void answerCancel() { _answers.push_back(std::nullopt); }

    QCoro::Task<std::optional<QString>> saveFile(QString title, QString proposedName, QStringList nameFilters) override
    {
        calls.append(Call{true, std::move(title), std::move(proposedName), std::move(nameFilters)});
        co_return next();
    }
    QCoro::Task<std::optional<QString>> openFile(QString title, QStringList nameFilters) override
    {
        calls.append(Call{false, std::move(title), QString(), std::move(nameFilters)});
        co_return next();
    }

    QList<Call> calls;

private:
    std::optional<QString> next()
    {
        if (_answers.empty())
            return std::nullopt;
        std::optional<QString> answer = _answers.front();
        _answers.pop_front();
        return answer;
    }
    std::deque<std::optional<QString>> _answers;
};
