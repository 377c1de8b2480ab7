#pragma once

// The dialogs of the split bill.

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

class AAPayDialogUtils {
public:
    // Into how many bills to split: the count as text, none when closed.
    static QCoro::Task<std::optional<QString>> showSplitNumDialog();
    // Which pre-settlement bills to print; resolves when the dialog closes.
    static QCoro::Task<> showAaPrintOrderDialog();
};
