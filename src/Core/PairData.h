#ifndef OSTRAGUITOOLKIT_PAIRDATA_H
#define OSTRAGUITOOLKIT_PAIRDATA_H

#include "Core/GUIToolkitGlobal.h"

#include <QList>
#include <QMetaType>
#include <QVariant>
#include <QVector>

namespace OstraGUIToolkit {

// One key-value pair of variants; both are invalid by default.
class OSTRAGUITOOLKIT_EXPORT CPairData
{
public:
    CPairData();
    CPairData(const QVariant& first, const QVariant& second);

    void SetFirst(const QVariant& first);
    QVariant GetFirst() const;
    void SetSecond(const QVariant& second);
    QVariant GetSecond() const;

private:
    QVariant m_varFirst;
    QVariant m_varSecond;
};

// Pairs in insertion order, looked up by key. Keys stay unique as long as
// they are only added through InsertPairData. Actions inherit it to carry
// data, and lists of it travel as item data.
class OSTRAGUITOOLKIT_EXPORT CMultiPairData
{
public:
    CMultiPairData();

    // A new key is appended even with an invalid value; an invalid value for
    // a known key removes that key.
    void InsertPairData(const QVariant& first, const QVariant& second);
    void RemovePairData(const QVariant& first);
    QVariant GetPairData(const QVariant& first) const;

protected:
    // Open to derived classes, such as the toolkit's actions.
    QVector<CPairData> m_vecPairData;

private:
    int IndexOf(const QVariant& first) const;
};

} // namespace OstraGUIToolkit

// QList<CMultiPairData> is known to QVariant through its element type.
Q_DECLARE_METATYPE(OstraGUIToolkit::CPairData)
Q_DECLARE_METATYPE(OstraGUIToolkit::CMultiPairData)

#endif // OSTRAGUITOOLKIT_PAIRDATA_H
