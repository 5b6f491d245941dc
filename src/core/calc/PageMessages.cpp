/*
 * Keeps existing messages only in append mode, and cuts both lists to their counts when the writer
 * ends.
 */
#include "calc/PageMessages.h"

CPageMessages::CPageMessages(CZilvan& page, Mode mode)
    : m_page(page),
      m_nErrors(mode == append ? page.m_arrErrors.size() : 0),
      m_nWarnings(mode == append ? page.m_arrWarnings.size() : 0)
{
}

CPageMessages::~CPageMessages()
{
    m_page.m_arrErrors.Truncate(m_nErrors);
    m_page.m_arrWarnings.Truncate(m_nWarnings);
}
