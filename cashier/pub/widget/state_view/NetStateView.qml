import QtQuick
import Cashier.Kit

// The face of a page's server list, chosen by the page's NetStateViewLogic (given, or found by the
// tag the page registered it under): the loading skeleton, the content, an error face or an empty
// face. Retry shows the skeleton at once, then runs refresh.
Item {
    id: root
    objectName: "netStateView"
    property string tag: ""
    property QtObject logic: tag !== "" ? Controllers.find("NetStateViewLogic", tag) : null
    default property alias content: contentHolder.data
    signal refresh()

    // 0 loading, 1 loaded, 2 error, 3 empty.
    readonly property int state_: logic ? logic.state : 0

    function retry() {
        if (root.logic)
            root.logic.postRepositoryLoadingState()
        root.refresh()
    }

    RepositoryLoadingView {
        objectName: "netStateLoading"
        anchors.fill: parent
        visible: root.state_ === 0
    }
    Item {
        id: contentHolder
        objectName: "netStateContent"
        anchors.fill: parent
        visible: root.state_ === 1
    }
    RepositoryErrorView {
        objectName: "netStateError"
        anchors.fill: parent
        visible: root.state_ === 2
        errorType: root.logic ? root.logic.errorType : 1
        message: root.logic ? root.logic.errorMessage : ""
        onRefresh: root.retry()
    }
    EmptyView {
        objectName: "netStateEmpty"
        anchors.fill: parent
        visible: root.state_ === 3
        onRefresh: root.retry()
    }
}
