import QtQuick
import Cashier.Kit
import Cashier.Debug

// The HTTP client test page: the queued computation and the card-terminal dialogs.
DebugTestPage {
    id: page
    objectName: "apiClientTest"
    title: "HTTP Client Test"

    property ApiClientTestLogic logic: ApiClientTestLogic {}

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: ScreenScale.w(12)
        DebugTextButton { objectName: "apiRetry"; color: Theme.positive; text: "请求重试"; onTapped: page.logic.retryRequest() }
        DebugTextButton { objectName: "apiEmsLoading"; color: Theme.accent; text: "emspayloading"; onTapped: page.logic.showEmsLoading() }
        DebugTextButton { objectName: "apiEmsFail"; color: Theme.accent; text: "emspayfail"; onTapped: page.logic.showEmsFail() }
        DebugTextButton { objectName: "apiEmsSuccess"; color: Theme.accent; text: "emspaysuccess"; onTapped: page.logic.showEmsSuccess() }
        DebugTextButton { objectName: "apiEmsQuery"; color: Theme.accent; text: "query"; onTapped: page.logic.showEmsQuery() }
        DebugTextButton { objectName: "apiEmsPassword"; color: Theme.accent; text: "inputPsw"; onTapped: page.logic.showEmsPassword() }
    }
}
