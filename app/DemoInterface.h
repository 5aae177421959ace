#pragma once

namespace engine {
class SceneNode;
}

// The interface of the engine's demo over its road: the joystick (lower left) drives the given car,
// three buttons (lower right) open the question panel, the message panel and a toast; at start the
// question panel and a toast are shown.
void buildDemoInterface(engine::SceneNode* driven);
