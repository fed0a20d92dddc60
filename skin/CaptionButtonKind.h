// The name of each caption button in dumps, by its command id.
#pragma once

#include "skin/CaptionBarStyle.h"
#include "winapi.h"

inline LPCTSTR CaptionButtonKind(UINT nID) {
    static const LPCTSTR s_Kinds[] = {"close", "maximize", "minimize", "pin", "topmost"};
    if (nID < ID_CAPTION_CLOSE || nID > ID_CAPTION_TOPMOST) return NULL;
    return s_Kinds[nID - ID_CAPTION_CLOSE];
}
