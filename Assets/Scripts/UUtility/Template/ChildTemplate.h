#pragma once

#include "Assets/Scripts/UUtility/Template/FatherTemplate.h"

namespace Assets::Scripts::UUtility::Template {

// A skeleton to start a derived component from.
class ChildTemplate : public FatherTemplate {
    ENGINE_CLONEABLE(ChildTemplate)
public:
    ChildTemplate() = default;
    ChildTemplate(const ChildTemplate& other) = default;

protected:
    void onCreate() override {}
    void onStart() override {}
    void onUpdate() override {}
};

}  // namespace Assets::Scripts::UUtility::Template
