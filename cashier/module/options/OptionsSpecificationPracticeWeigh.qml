import QtQuick
import Cashier.Options

// The weighed-goods body between two empty margins (40 : 348 : 40). The option dialog gives it
// its session; the checkout's modify-weight dialog also sets its tag and the modify flag.
Item {
    id: weigh
    objectName: "optionsSpecificationPracticeWeigh"
    property QtObject session: null
    property string dialogTag: "OptionsSpecificationPracticeMain"
    property bool isAccountModify: false
    property bool isContinuousWeigh: session ? session.isContinuousWeigh : false

    OptionsWeightSpecificationPracticeBody {
        x: parent.width * 40 / 428
        width: parent.width * 348 / 428
        height: parent.height
        session: weigh.session
        dialogTag: weigh.dialogTag
        isAccountModify: weigh.isAccountModify
        isContinuousWeigh: weigh.isAccountModify ? false : weigh.isContinuousWeigh
    }
}
