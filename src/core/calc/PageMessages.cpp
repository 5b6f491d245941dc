#include "calc/PageMessages.h"

CPageMessages::CPageMessages(CZilvan& page, Mode mode)
    : m_page(page),
      m_nErrors(mode == append ? page.m_arrErrors.size() : 0),
      m_nWarnings(mode == append ? page.m_arrWarnings.size() : 0)
{
}

CPageMessages::~CPageMessages()
{
    m_page.m_arrErrors.resize(m_nErrors);
    m_page.m_arrWarnings.resize(m_nWarnings);
}

void CPageMessages::Put(std::vector<std::string>& list, std::size_t& nCount, std::string_view text)
{
    if (nCount < list.size()) list[nCount].assign(text);
    else list.emplace_back(text);
    ++nCount;
}
