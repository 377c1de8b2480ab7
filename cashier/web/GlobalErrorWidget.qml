import QtQuick

// Shown in place of a view whose build failed; holds the error details.
LostRouteView {
    objectName: "globalErrorWidget"
}
