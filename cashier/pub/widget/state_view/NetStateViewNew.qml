import QtQuick
import Cashier.Kit

// The notifier flavour of the state view (the fast-food goods screen): nothing before the first
// post, never an error face of its own posting. Retry brings the content back after its delay while
// refresh runs.
Item {
    id: root
    objectName: "netStateViewNew"
    default property alias content: contentHolder.data
    signal refresh()

    NetStateViewNotifierWatch { id: watch }
    readonly property int state_: watch.state

    function retry() {
        watch.postRepositoryLoadedState()
        root.refresh()
    }

    RepositoryLoadingView {
        objectName: "netStateNewLoading"
        anchors.fill: parent
        visible: root.state_ === 0
    }
    Item {
        id: contentHolder
        objectName: "netStateNewContent"
        anchors.fill: parent
        visible: root.state_ === 1
    }
    RepositoryErrorView {
        objectName: "netStateNewError"
        anchors.fill: parent
        visible: root.state_ === 2
        errorType: 1
        onRefresh: root.retry()
    }
    EmptyView {
        objectName: "netStateNewEmpty"
        anchors.fill: parent
        visible: root.state_ === 3
        onRefresh: root.retry()
    }
}
