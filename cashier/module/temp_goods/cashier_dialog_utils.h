#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

// The entries of the goods browser's small dialogs: the typed price or quantity and the temporary
// goods. Both are modal and not closed by a tap outside.
class CashierDialogUtils {
public:
    // `type` "1" price mode, else quantity mode; `value` is kept but the input starts empty. The
    // typed text exactly as typed, none when the close button closed it.
    static QCoro::Task<std::optional<QString>> showCustomNumDialog(QString type, QString value, QString title);
    // Completes when the dialog closes.
    static QCoro::Task<> showAddTempProductDialog(QString groupId, QString groupName, QString groupType,
                                                  std::optional<bool> isFromQuickMeal = std::nullopt);
};
