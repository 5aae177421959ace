#pragma once

namespace engine {

// Takes Escape or the controller's B button while its node is selected.
class ICancelHandler {
public:
    virtual void onCancel() = 0;

protected:
    ~ICancelHandler() = default;
};

}  // namespace engine
