// The message lines built from the pages' errors and warnings.

#include "core/calc/MessageText.h"

int AppendPageMessages(const CZilvan& page, CMessageLines& lines) { return lines.AppendPage(page) ? 1 : 0; }

void BuildMessageText(const CPageList& pages, CMessageLines& lines)
{
    CMessageLines built;
    for (const CZilvan& page : pages) built.AppendPage(page);
    lines = std::move(built);
}
