/*
 * Passes each material record's members to the archive, name first, then integers, then doubles.
 * The order of the calls is the order of the fields, so moving or adding one changes the layout.
 */
#include "core/model/Materials.h"

#include "core/platform/Archive.h"

IMPLEMENT_SERIAL(CConcreteRaw, 0)
IMPLEMENT_SERIAL(CBarRaw, 0)
IMPLEMENT_SERIAL(CBar, 0)

void CConcreteRaw::Serialize(CArchive& ar)
{
    ar.StringField(m_strName);
    ar.WordField(m_nKind);
    ar.WordField(m_nDirect);
    for (double* p : {&m_dFc, &m_dCompL, &m_dCompS, &m_dShearL, &m_dShearS, &m_dBondDefTopL, &m_dBondDefTopS,
                      &m_dBondDefL, &m_dBondDefS, &m_dBondRndTopL, &m_dBondRndTopS, &m_dBondRndL, &m_dBondRndS})
        ar.DoubleField(*p);
}

void CBarRaw::Serialize(CArchive& ar)
{
    ar.StringField(m_strName);
    ar.WordField(m_nKind);
    // The 29 mm long-term tension comes last, after the shear stresses, not beside m_dTensL.
    for (double* p : {&m_dTensL, &m_dTensS, &m_dShearL, &m_dShearS, &m_dTens29L}) ar.DoubleField(*p);
}

void CBar::Serialize(CArchive& ar)
{
    ar.StringField(m_strName);
    ar.WordField(m_nKind);
    ar.WordField(m_nOuterDia);
    for (double* p : {&m_dDia, &m_dArea, &m_dPerimeter}) ar.DoubleField(*p);
}
