#include "LineEdit/Validator.h"

#include "Core/InitGuiModule.h"

#include <QTextCodec>
#include <QVector>

#include <memory>

namespace {

// Length of the whole character that starts at nIndex: a surrogate pair is
// one character and is never split.
int CharLengthAt(const QString& strText, int nIndex)
{
    if (strText.at(nIndex).isHighSurrogate() && nIndex + 1 < strText.size()
        && strText.at(nIndex + 1).isLowSurrogate())
        return 2;
    return 1;
}

// Removes the whole character before the cursor; with the cursor at the
// start, the last character goes instead, so the cursor never leaves the
// text.
void RemoveCharBeforeCursor(QString& strText, int& nPos)
{
    if (strText.isEmpty())
        return;
    int nStart = 0;
    int nEnd = 0;
    if (nPos > 0) {
        nStart = nPos - 1;
        nEnd = nPos;
        if (strText.at(nStart).isLowSurrogate() && nStart > 0
            && strText.at(nStart - 1).isHighSurrogate())
            --nStart;
        else if (strText.at(nStart).isHighSurrogate() && nEnd < strText.size()
                 && strText.at(nEnd).isLowSurrogate())
            ++nEnd;
        nPos = nStart;
    } else {
        nEnd = strText.size();
        nStart = nEnd - 1;
        if (nStart > 0 && strText.at(nStart).isLowSurrogate()
            && strText.at(nStart - 1).isHighSurrogate())
            --nStart;
    }
    strText.remove(nStart, nEnd - nStart);
}

// Shortens the text until its encoding fits nMaxBytes: characters before the
// cursor go first, nearest first, then characters from the end. The text is
// encoded once and the cut found from the byte length of each character, so
// a long paste does not encode the text again per removed character.
void TrimToByteLimit(QString& strText, int& nPos, int nMaxBytes, QTextCodec* pCodec, int nTotalBytes)
{
    struct CharUnit
    {
        int nStart;
        int nBytes;
    };
    QVector<CharUnit> units;
    units.reserve(strText.size());
    std::unique_ptr<QTextEncoder> pEncoder(pCodec->makeEncoder(QTextCodec::IgnoreHeader));
    int nSum = 0;
    int nBefore = 0; // characters that start before the cursor
    for (int i = 0; i < strText.size();) {
        const int nLength = CharLengthAt(strText, i);
        const int nBytes = pEncoder->fromUnicode(strText.constData() + i, nLength).size();
        units.append({i, nBytes});
        nSum += nBytes;
        if (i < nPos)
            ++nBefore;
        i += nLength;
    }
    const int nCount = units.size();
    auto startOf = [&](int nUnit) { return nUnit < nCount ? units.at(nUnit).nStart : strText.size(); };

    // Whatever the codec adds besides the characters (a byte-order mark).
    int nBytes = nSum + qMax(0, nTotalBytes - nSum);
    int nFirstCut = nBefore;
    while (nBytes > nMaxBytes && nFirstCut > 0)
        nBytes -= units.at(--nFirstCut).nBytes;
    int nTailCut = nCount;
    while (nBytes > nMaxBytes && nTailCut > nBefore)
        nBytes -= units.at(--nTailCut).nBytes;

    const int nCutStart = startOf(nFirstCut);
    const int nKeepStart = startOf(nBefore);
    strText = strText.left(nCutStart) + strText.mid(nKeepStart, startOf(nTailCut) - nKeepStart);
    nPos = nCutStart;

    // Codecs that keep a state between characters can still be over: finish
    // one character at a time.
    while (!strText.isEmpty() && OstraGUIToolkit::ConvertFromUnicode(strText, pCodec).size() > nMaxBytes)
        RemoveCharBeforeCursor(strText, nPos);
}

} // namespace

namespace OstraGUIToolkit {

CRegExpValidator::CRegExpValidator(int nMaxLength, QObject* parent)
    : QRegExpValidator(parent)
    , m_nMaxLength(nMaxLength)
    , m_pTextCodec(GetGuiTextCodec())
{
}

CRegExpValidator::CRegExpValidator(const QRegExp& regExp, QObject* parent)
    : QRegExpValidator(regExp, parent)
    , m_nMaxLength(-1)
    , m_pTextCodec(GetGuiTextCodec())
{
}

CRegExpValidator::CRegExpValidator(int nMaxLength, const QRegExp& regExp, QObject* parent)
    : QRegExpValidator(regExp, parent)
    , m_nMaxLength(nMaxLength)
    , m_pTextCodec(GetGuiTextCodec())
{
}

void CRegExpValidator::InitValidator()
{
    m_pTextCodec = GetGuiTextCodec();
}

void CRegExpValidator::SetTextCodec(QTextCodec* pTextCodec)
{
    m_pTextCodec = pTextCodec;
}

QValidator::State CRegExpValidator::validate(QString& strInput, int& nPos) const
{
    nPos = qBound(0, nPos, strInput.size());
    if (m_nMaxLength >= 0) {
        QTextCodec* pCodec = m_pTextCodec ? m_pTextCodec : GetGuiTextCodec();
        const int nBytes = ConvertFromUnicode(strInput, pCodec).size();
        if (nBytes > m_nMaxLength) {
            TrimToByteLimit(strInput, nPos, m_nMaxLength, pCodec, nBytes);
            return QValidator::Intermediate;
        }
    }
    if (regExp().pattern() != QLatin1String(".*")) {
        QRegExp forbidden(regExp());
        if (forbidden.indexIn(strInput, 0) != -1) {
            RemoveCharBeforeCursor(strInput, nPos);
            return QValidator::Intermediate;
        }
        return QValidator::Acceptable;
    }
    return QRegExpValidator::validate(strInput, nPos);
}

CIntValidator::CIntValidator(QObject* parent)
    : QIntValidator(parent)
{
}

CIntValidator::CIntValidator(int nBottom, int nTop, QObject* parent)
    : QIntValidator(nBottom, nTop, parent)
{
}

QValidator::State CIntValidator::validate(QString& strInput, int& /*nPos*/) const
{
    if (strInput.contains(QLatin1Char(' ')) || strInput.contains(QLatin1Char('+')))
        return QValidator::Invalid;
    if (strInput.isEmpty())
        return QValidator::Intermediate;
    if (bottom() < 0 && strInput == QLatin1String("-"))
        return QValidator::Intermediate;
    if (bottom() == 0 && strInput.size() >= 2 && strInput.startsWith(QLatin1Char('0')))
        return QValidator::Invalid;
    if (bottom() >= 1 && strInput.startsWith(QLatin1Char('0')))
        return QValidator::Invalid;

    bool bOk = false;
    const int nValue = strInput.toInt(&bOk, 10);
    if (!bOk)
        return QValidator::Invalid;
    if (nValue < 0 && bottom() >= 0)
        return QValidator::Invalid;
    return (nValue >= bottom() && nValue <= top()) ? QValidator::Acceptable : QValidator::Invalid;
}

} // namespace OstraGUIToolkit
