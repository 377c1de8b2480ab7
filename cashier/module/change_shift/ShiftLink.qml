import QtQuick
import Cashier.Kit

// A blue link of the shift history's last column.
AppText {
    id: link
    signal tapped()
    size: AppText.Caption
    color: Theme.accent
    TapHandler { onTapped: link.tapped() }
}
