/*
 * Registers the newest container as the parent for trail copies.
 */
#include "Assets/GameEngine/Effects/SketchLinesContainer.h"

void SketchLinesContainer::onCreate() {
    instance = this;
}
