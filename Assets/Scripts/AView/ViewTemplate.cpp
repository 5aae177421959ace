/*
 * Logs a line at start and, on a click, singles out one button by the selected control's name, so
 * one handler can serve several buttons.
 */
#include "Assets/Scripts/AView/ViewTemplate.h"

#include <string>

#include "Assets/Scripts/UUtility/Util/UControlUtil.h"
#include "engine/core/Debug.h"

namespace Assets::Scripts::AView {

void ViewTemplate::onStart() {
    engine::Debug::log("ViewTemplate Start");
}

void ViewTemplate::onClickButtonGenericByName() {
    const std::string name = UUtility::Util::UControlUtil::getSelectedControlName();
    if (name == kButtonName) {
        // The first button's work goes here.
    }
}

}  // namespace Assets::Scripts::AView
