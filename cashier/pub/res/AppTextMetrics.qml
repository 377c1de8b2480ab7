import QtQuick
import Cashier.Kit

// The measure of a text of the screens, in the theme's family; `size` as AppText's (a role or
// design units).
TextMetrics {
    property int size: AppText.Body

    font.family: Theme.fontFamily
    font.pixelSize: ScreenScale.w(size)
}
