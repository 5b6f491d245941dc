// The message lines built from the pages' errors and warnings.

#include "calc/MessageText.h"

int AppendPageMessages(const CZilvan& page, std::vector<std::string>& lines)
{
    if (page.m_arrErrors.empty() && page.m_arrWarnings.empty()) return 0;
    lines.push_back("[" + page.m_strMark + "]");
    for (const std::string& strError : page.m_arrErrors) lines.push_back("  E:" + strError);
    for (const std::string& strWarning : page.m_arrWarnings) lines.push_back("  W:" + strWarning);
    return 1;
}

void BuildMessageText(const CPageList& pages, std::vector<std::string>& lines)
{
    lines.clear();
    for (const CZilvan& page : pages) AppendPageMessages(page, lines);
}
