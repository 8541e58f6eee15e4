#ifndef OSTRAGUITOOLKIT_SEGMENTBUTTON_H
#define OSTRAGUITOOLKIT_SEGMENTBUTTON_H

#include "Button/PushButton.h"

#include <QList>
#include <QStringList>

class QStyleOptionButton;

namespace OstraGUIToolkit {

// A row of rank segments ("Low", "Middle", "High"); ranks 1 to the current
// one are drawn lit. The host reads the rank after a click.
class OSTRAGUITOOLKIT_EXPORT CRankButton : public CPushButton
{
    Q_OBJECT

public:
    explicit CRankButton(QWidget* parent = nullptr);

    void SetRankCount(int count);
    void SetCurrentRank(int rank);
    int GetCurrentRank() const;
    void SetRankTextList(const QStringList& texts);

    // Hides QPushButton's non-virtual version.
    virtual void initStyleOption(QStyleOptionButton* option) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QList<QRect> SegmentRects() const;

    int m_nRankCount = 3;
    int m_nCurrentRank = 1;
    QStringList m_listRankText;
};

// A row of text segments with a current one, sized to its texts.
class OSTRAGUITOOLKIT_EXPORT CSelfDrawnButton : public CPushButton
{
    Q_OBJECT

public:
    // A fixed underlying type: other values are valid and mark nothing.
    enum DrawType : int
    {
        DrawCurrentOnly = 0,
        DrawUpToCurrent = 1
    };
    Q_ENUM(DrawType)

    CSelfDrawnButton(int buttonCount, QWidget* parent = nullptr, DrawType type = DrawCurrentOnly);
    explicit CSelfDrawnButton(QWidget* parent = nullptr);

    void SetTextList(const QStringList& texts);
    void SetCurIndex(int index);
    void SetCurShowCount(int count);
    void SetButtonCount(int count);
    void SetDrawType(DrawType type);
    QString GetButtonText(int index) const;
    QString GetCurSelText() const;

    void initStyleOption(QStyleOptionButton* option) const;

signals:
    void SignalCurChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QList<QRect> SegmentRects() const;
    void FixWidth(int count);

    DrawType m_eDrawType = DrawCurrentOnly;
    int m_nCurIndex = 0;
    int m_nButtonCount = 1;
    QStringList m_listText;
    QList<int> m_listWidth;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_SEGMENTBUTTON_H
