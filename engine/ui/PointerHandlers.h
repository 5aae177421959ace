#pragma once

namespace engine {

struct PointerEventData;

// The interfaces a component implements to take interface events. The event system delivers each
// to every active, enabled component implementing it on the nearest node up the parent chain from
// the graphic under the pointer that has one.
class IPointerDownHandler {
public:
    virtual void onPointerDown(const PointerEventData& event) = 0;

protected:
    ~IPointerDownHandler() = default;
};

class IPointerUpHandler {
public:
    virtual void onPointerUp(const PointerEventData& event) = 0;

protected:
    ~IPointerUpHandler() = default;
};

// Down and up on the same node.
class IPointerClickHandler {
public:
    virtual void onPointerClick(const PointerEventData& event) = 0;

protected:
    ~IPointerClickHandler() = default;
};

class IBeginDragHandler {
public:
    virtual void onBeginDrag(const PointerEventData& event) = 0;

protected:
    ~IBeginDragHandler() = default;
};

class IDragHandler {
public:
    virtual void onDrag(const PointerEventData& event) = 0;

protected:
    ~IDragHandler() = default;
};

class IEndDragHandler {
public:
    virtual void onEndDrag(const PointerEventData& event) = 0;

protected:
    ~IEndDragHandler() = default;
};

// Enter or the controller's A button on the selected node.
class ISubmitHandler {
public:
    virtual void onSubmit() = 0;

protected:
    ~ISubmitHandler() = default;
};

}  // namespace engine
