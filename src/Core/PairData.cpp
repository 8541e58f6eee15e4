/*
 * Implements a pair of variants and a small map that keeps its pairs in a vector. Insertion,
 * removal and lookup find their pair through the same linear search, so the cost grows with the
 * number of pairs.
 */
#include "Core/PairData.h"

namespace OstraGUIToolkit {

CPairData::CPairData() = default;

CPairData::CPairData(const QVariant& first, const QVariant& second)
    : m_varFirst(first)
    , m_varSecond(second)
{
}

void CPairData::SetFirst(const QVariant& first)
{
    m_varFirst = first;
}

QVariant CPairData::GetFirst() const
{
    return m_varFirst;
}

void CPairData::SetSecond(const QVariant& second)
{
    m_varSecond = second;
}

QVariant CPairData::GetSecond() const
{
    return m_varSecond;
}

CMultiPairData::CMultiPairData() = default;

int CMultiPairData::IndexOf(const QVariant& first) const
{
    // Keys are compared by QVariant's own equality, which may convert between types. The first
    // match wins.
    for (int i = 0; i < m_vecPairData.size(); ++i) {
        if (m_vecPairData.at(i).GetFirst() == first)
            return i;
    }
    return -1;
}

void CMultiPairData::InsertPairData(const QVariant& first, const QVariant& second)
{
    const int index = IndexOf(first);
    if (index < 0) {
        m_vecPairData.append(CPairData(first, second));
        return;
    }
    if (!second.isValid()) {
        m_vecPairData.remove(index);
        return;
    }
    // The value is replaced in place, so a known key keeps its position.
    CPairData& pair = m_vecPairData[index];
    if (pair.GetSecond() != second)
        pair.SetSecond(second);
}

void CMultiPairData::RemovePairData(const QVariant& first)
{
    const int index = IndexOf(first);
    if (index >= 0)
        m_vecPairData.remove(index);
}

QVariant CMultiPairData::GetPairData(const QVariant& first) const
{
    const int index = IndexOf(first);
    // An invalid result means either an unknown key or a key stored with an invalid value.
    return index < 0 ? QVariant() : m_vecPairData.at(index).GetSecond();
}

} // namespace OstraGUIToolkit
