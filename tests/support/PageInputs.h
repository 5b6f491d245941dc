#pragma once
// The inputs of a page, for comparing pages bit for bit where only their
// inputs must agree.

#include <string>
#include <type_traits>
#include <variant>

#include "core/model/Zilvan.h"
#include "core/sheet/SheetColumns.h"

// Every input of a page as the bits of its fields, and its wall
// reinforcement's four fields, for comparing pages bit for bit.
inline std::string InputBits(const CZilvan& page)
{
    std::string bits;
    for (const CSheetColumn& column : SheetColumns()) {
        // The written wall reinforcement is derived: its four fields follow.
        if (!column.IsInput() || column.eEdit == CellEdit::WallBar) continue;
        std::visit(
            [&bits](auto* p) {
                using T = std::remove_cv_t<std::remove_pointer_t<decltype(p)>>;
                if constexpr (std::is_same_v<T, int> || std::is_same_v<T, double>)
                    bits.append(reinterpret_cast<const char*>(p), sizeof *p);
                else if constexpr (!std::is_same_v<T, char>)
                    bits.append(std::string_view(*p)).append(1, '\0');
            },
            column.field(const_cast<CZilvan&>(page)));
    }
    bits.append(page.m_strWallBar1.str()).append(1, '\0').append(page.m_strWallBar2.str()).append(1, '\0');
    bits.append(std::to_string(page.m_nArrangement)).append(",").append(std::to_string(page.m_nWallBarPitch));
    return bits;
}
