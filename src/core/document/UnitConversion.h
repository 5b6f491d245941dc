#pragma once
// The two input unit systems (0 gravity: kg/cm2 and t; 1 SI: N/mm2 and kN)
// and the conversion of a project's input forces from gravity to SI numbers.
//
// Switching the input unit system changes no input in any page; the document
// does it in this order (to SI; to gravity with the roles exchanged):
//   1. if g_bSIUnit is already 1 (0), do nothing at all: no rebuild, the
//      modified flag stays as it is;
//   2. SaveTables: the changed tables are written under the names of the
//      system being left; one that cannot be written stops the switch;
//   3. the tables of the new system are read aside; when one cannot be read
//      completely, the switch stops with "ｺﾏﾝﾄﾞの実行に失敗しました。" and
//      nothing has changed; otherwise they replace the tables and
//      g_bSIUnit = 1 (0);
//   4. every page's results and messages are cleared (they were in the other
//      units) and every page is uncalculated;
//   5. BuildSheet(kWithLabels, kInputUnits), LoadPolicyText(kScreen),
//      update all views, set the modified flag.
//
// The unit conversion command runs the conversion dialog (factor kGravity
// of core/model/Globals.h, renaming on); on OK it calls ConvertUnits with
// the dialog's values, then BuildSheet(kWithLabels, kInputUnits), updates
// all views and sets the modified flag. Cancel changes nothing. g_bSIUnit
// keeps its value.

#include <cstddef>
#include <string>
#include <string_view>

class CZilvanCnt;

// Concrete names keep this many bytes of their cp932 form when renamed.
inline constexpr std::size_t kSIConcreteNameBytes = 4;

// The concrete name of the SI tables for a gravity name: its first four
// bytes, never cutting a character ("Fc210" becomes "Fc21").
std::string SIConcreteName(std::string_view name);

// Every page in order: when bRename, the concrete name is shortened as above;
// the design shear force m_dQs is multiplied by dFactor (any number). No other
// field, result or material record changes.
void ConvertUnits(CZilvanCnt& cnt, double dFactor, bool bRename);
