/*
 * Takes the records' view model from the controller registry under an owner number of its own and
 * releases that owner on destruction, so the number must not change in between.
 */
#include "module/earnest_money/detail/earnest_money_detail_main_state.h"

#include "module/earnest_money/detail/earnest_money_detail_view_model.h"
#include "pub/widget/navigation/controller_registry.h"
#include "utils/key_board_utils.h"

namespace {

// Each records tab holds the records' state under an owner of its own.
int nextRecordsOwner()
{
    static int owner = -2000;
    // The first owner is -2001, the next -2002; released numbers are not handed out again.
    return --owner;
}

} // namespace

EarnestMoneyDetailMainState::EarnestMoneyDetailMainState(QObject *parent)
    : QObject(parent)
    , _owner(nextRecordsOwner())
{
    const QString type = QString::fromLatin1(EarnestMoneyDetailViewModel::typeName);
    ControllerRegistry &registry = ControllerRegistry::instance();
    registry.put(type, QString(), _owner);
    // put has to come before find; a failed cast leaves null, and refresh then does nothing.
    _viewModel = qobject_cast<EarnestMoneyDetailViewModel *>(registry.find(type));
}

EarnestMoneyDetailMainState::~EarnestMoneyDetailMainState() { ControllerRegistry::instance().releaseOwner(_owner); }

void EarnestMoneyDetailMainState::refresh()
{
    if (_viewModel)
        _viewModel->fetchEarnestMoneyDetailList(true);
}

void EarnestMoneyDetailMainState::closeKeyBoard() { KeyBoardUtils::closeKeyBoard(); }

#include "moc_earnest_money_detail_main_state.cpp"
