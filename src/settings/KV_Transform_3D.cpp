#include "settings/KV_Transform_3D.h"

namespace settings {

KV_Transform_3D::KV_Transform_3D() : ui::Form("KV_Transform_3D") {
    buildControls();
    setCaption(QStringLiteral("Fuel and ignition map size conversion"));
    // The size the conversion's sizing gives before the first save.
    move(0, 0, 14200, 7140);
}

} // namespace settings
