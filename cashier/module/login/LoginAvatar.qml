import QtQuick
import Cashier.Kit
import Cashier.Login

// The avatar of a remembered user: the program's default avatar picture.
AppIcon {
    name: "assets/images/img_avatar_new.png"
}
