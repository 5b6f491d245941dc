#pragma once
// The print font of the tests: the default face, fixed pitch and Shift-JIS,
// in the height asked for.

#include "core/print/PrintFont.h"

inline CPrintFont PrintFontOfHeight(int nHeight)
{
    CPrintFont font;
    font.m_strFaceName = "ＭＳ 明朝";
    font.m_nHeight = nHeight;
    font.m_nWeight = 400;
    font.m_nCharSet = 128;
    font.m_nPitchAndFamily = 0x11;
    return font;
}
