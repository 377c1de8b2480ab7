#pragma once

#include <QObject>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

// A token shared by requests: cancelling it fails every request still running with it. A running
// request watches it through a Watch, which costs no signal connection of its own: one token
// serves every request of a session, and a connection made and removed for each of them takes a
// lock of the token's connection list twice per request.
class CancelToken : public QObject {
    Q_OBJECT
public:
    // Calls `onCancel` once if the token is cancelled while the watch lives (on the token's thread).
    class Watch {
    public:
        Watch(CancelToken &token, std::function<void()> onCancel)
            : _token(&token)
            , _onCancel(std::move(onCancel))
        {
            token._watches.push_back(this);
        }
        ~Watch()
        {
            if (_token)
                std::erase(_token->_watches, this);
        }
        Watch(const Watch &) = delete;
        Watch &operator=(const Watch &) = delete;

    private:
        friend class CancelToken;
        CancelToken *_token;
        std::function<void()> _onCancel;
    };

    ~CancelToken() override
    {
        for (Watch *watch : _watches)
            watch->_token = nullptr;
    }

    bool isCancelled() const { return _cancelled; }
    void cancel()
    {
        if (_cancelled)
            return;
        _cancelled = true;
        // Each watch leaves the list before it is called, in the order the watches were made: what
        // one of them sets off may end another's request, whose watch then simply goes.
        while (!_watches.empty()) {
            Watch *watch = _watches.front();
            _watches.erase(_watches.begin());
            watch->_token = nullptr;
            watch->_onCancel();
        }
        Q_EMIT cancelled();
    }

Q_SIGNALS:
    void cancelled();

private:
    bool _cancelled = false;
    std::vector<Watch *> _watches;
};

using CancelTokenPtr = std::shared_ptr<CancelToken>;

inline CancelTokenPtr makeCancelToken() { return std::make_shared<CancelToken>(); }
