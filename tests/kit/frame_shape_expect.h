// The pointer shape a frame-drag direction must show, written out independently of the
// kit's zone table so tests can hold the table and the mouse handling against it.
#pragma once

#include "skin/FrameZones.h"

namespace kit_test {

// The platform's standard cursor id for direction bits nDir; -1 for top with bottom or
// left with right, which are never valid.
inline int ShapeForDirection(int nDir) {
    switch (nDir) {
    case 0:
        return 32512;
    case SIZE_TOP:
    case SIZE_BOTTOM:
        return 32645;
    case SIZE_LEFT:
    case SIZE_RIGHT:
        return 32644;
    case SIZE_TOP | SIZE_LEFT:
    case SIZE_BOTTOM | SIZE_RIGHT:
        return 32642;
    case SIZE_TOP | SIZE_RIGHT:
    case SIZE_BOTTOM | SIZE_LEFT:
        return 32643;
    }
    return -1;
}

} // namespace kit_test
