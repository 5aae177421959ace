/*
 * Registers the container on creation, so that ShopHandler can find and move it.
 */
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/ShopGUI/ShopItemContainer.h"

void ShopItemContainer::onCreate() {
    instance = this;
}
