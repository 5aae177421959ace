#pragma once

// The interfaces a component implements to take interface events. The event system delivers each
// to every active, enabled component implementing it on the nearest node up the parent chain from
// the graphic under the pointer that has one; enter and exit go to every node between the graphic
// and the root whose hover state changed.
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/ICancelHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/ISubmitHandler.h"
