#pragma once
// The material records a project carries in its file. At save: the record
// of every name its pages use, as the calculation finds it. At open: the
// records the file brought, against the tables, which stay as they are: a
// name the tables lack is served by the project's record for this project
// only; a name whose table record differs keeps the table's, and the user
// is told which values differ.

#include <string>
#include <vector>

#include "core/model/MaterialLists.h"

class CZilvanCnt;

// Every record that a name of the pages stands for (the table's, else the
// carried one), once per name, in the order of first use; copies.
void CollectUsedMaterials(const CZilvanCnt& cnt, CMaterialLists& used);

// What the records a project file brought came to.
struct CCarriedOutcome {
    std::vector<std::string> m_arrTaken;      // "コンクリート材質 Fc24N": served from the project
    std::vector<std::string> m_arrRefused;    // "コンクリート材質 Fc24N: <the editor's refusal>"
    std::vector<std::string> m_arrDiffering;  // "Fc24: 短期 せん断 1.095 → 1.11": the table's values serve

    // The lines for the message window: the names taken and those refused.
    // None when there are neither.
    bool HasNotice() const { return !m_arrTaken.empty() || !m_arrRefused.empty(); }
    std::vector<std::string> NoticeLines() const;
    // The text of the one box about the differing records; empty when none differ.
    std::string DifferenceMessage() const;
};

// The records the file brought (in the unit system bSIUnit, in force now)
// become the container's carried records where its tables lack the name,
// unless the editor would refuse them; the records brought are taken out
// of brought. The tables never change.
CCarriedOutcome TakeCarriedMaterials(CMaterialLists& brought, int bSIUnit, CZilvanCnt& cnt);
