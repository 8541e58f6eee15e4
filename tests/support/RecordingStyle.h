#ifndef OSTRA_TEST_RECORDINGSTYLE_H
#define OSTRA_TEST_RECORDINGSTYLE_H

#include <QList>
#include <QProxyStyle>
#include <QRect>
#include <QString>
#include <QStyleOptionViewItem>

namespace OstraTest {

// A Fusion proxy that records every drawControl call, so a test can check
// what a widget asked the style to draw without comparing pixels. Set it on
// the widget with setStyle; the widget does not own it, so keep it alive
// longer than the widget.
class CRecordingStyle : public QProxyStyle
{
public:
    struct Record
    {
        QStyle::ControlElement element;
        QRect rect;
        QString text;      // of button, tool-box, item-view and header options, else empty
        bool iconNull;     // of button and tool-box options, else true
        QSize iconSize;    // of button options, else invalid
        QStyle::State state;
        // Of item-view options; row and column of the option's index.
        QStyleOptionViewItem::ViewItemFeatures features = QStyleOptionViewItem::None;
        Qt::CheckState checkState = Qt::Unchecked;
        int row = -1;
        int column = -1;
        // Of header options, else -1.
        int section = -1;
        // Of progress-bar options (text goes into `text`).
        int minimum = 0;
        int maximum = 0;
        int progress = 0;
        Qt::Alignment textAlignment = {};
        bool textVisible = false;

        // Marked the way segment buttons mark a lit segment.
        bool IsLit() const
        {
            return (state & (QStyle::State_MouseOver | QStyle::State_HasFocus))
                   == (QStyle::State_MouseOver | QStyle::State_HasFocus);
        }
    };

    CRecordingStyle();

    void drawControl(QStyle::ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

    QList<Record> Records() const { return m_records; }
    // Only the calls of one element, such as CE_PushButton.
    QList<Record> Records(QStyle::ControlElement element) const;
    void Clear() { m_records.clear(); }

private:
    mutable QList<Record> m_records;
};

} // namespace OstraTest

#endif // OSTRA_TEST_RECORDINGSTYLE_H
