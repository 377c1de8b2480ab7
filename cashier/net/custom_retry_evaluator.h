#pragma once

#include "net/net_request.h"

#include <QSet>
#include <QStringList>

// The paths whose failures may be retried, compared for exact equality with the request's path.
const QStringList &retryApiUrls();

// Decides whether a failed request is tried again.
class CustomRetryEvaluator {
public:
    CustomRetryEvaluator();

    bool evaluate(const NetFailure &failure, int attempt) const;
    bool isRetryable(int statusCode) const { return _retryableStatuses.contains(statusCode); }

private:
    QSet<int> _retryableStatuses;
};
