#pragma once

// The interfaces a component implements to take interface events. The event system delivers each
// to every active, enabled component implementing it on the nearest node up the parent chain from
// the graphic under the pointer that has one.
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/ISubmitHandler.h"
