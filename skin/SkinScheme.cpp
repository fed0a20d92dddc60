#include "skin/SkinScheme.h"

static const SKINSCHEME s_Schemes[SKIN_SCHEME_COUNT] = {
    // face              light                shadow              darkShadow
    {RGB(175, 79, 79), RGB(208, 127, 127), RGB(143, 39, 32), RGB(127, 24, 16)},   // red
    {RGB(95, 152, 112), RGB(143, 199, 160), RGB(48, 112, 64), RGB(31, 80, 32)},   // green
    {RGB(64, 167, 159), RGB(127, 207, 207), RGB(16, 127, 112), RGB(0, 104, 95)},  // teal
    {RGB(143, 127, 96), RGB(176, 168, 143), RGB(96, 80, 47), RGB(64, 47, 15)},    // khaki
    {RGB(131, 151, 151), RGB(183, 195, 195), RGB(91, 115, 115), RGB(63, 83, 83)}, // slate
    {RGB(139, 139, 191), RGB(183, 183, 223), RGB(99, 99, 155), RGB(63, 67, 119)}, // blue
};

const SKINSCHEME& SkinGetScheme(int nScheme) {
    return s_Schemes[SkinReduceScheme(nScheme)];
}
