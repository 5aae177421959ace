#pragma once

namespace engine {

// Takes Enter or the controller's A button while its node is selected.
class ISubmitHandler {
public:
    virtual void onSubmit() = 0;

protected:
    ~ISubmitHandler() = default;
};

}  // namespace engine
