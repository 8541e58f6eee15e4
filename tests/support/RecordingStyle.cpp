/*
 * Each control drawn through this style is first copied into a plain record and then passed on to
 * Fusion, so the widget still paints as usual. The type of the style option decides which fields
 * are filled in; the others keep their neutral defaults. Records gather in one list in call order,
 * written from the const drawing method, and stay until Clear empties it, so a test that checks a
 * second repaint clears the list first.
 */
#include "RecordingStyle.h"

#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionHeader>
#include <QStyleOptionProgressBar>
#include <QStyleOptionToolBox>
#include <QStyleOptionViewItem>

namespace OstraTest {

// QProxyStyle takes ownership of the Fusion style created here.
CRecordingStyle::CRecordingStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

void CRecordingStyle::drawControl(QStyle::ControlElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const
{
    Record record{element, QRect(), QString(), true, QSize(), QStyle::State()};
    if (option) {
        record.rect = option->rect;
        record.state = option->state;
    }
    // qstyleoption_cast gives null for a null option, so such a call is still recorded, with
    // little more than its element.
    if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
        record.text = button->text;
        record.iconNull = button->icon.isNull();
        record.iconSize = button->iconSize;
    } else if (const auto* toolBox = qstyleoption_cast<const QStyleOptionToolBox*>(option)) {
        record.text = toolBox->text;
        record.iconNull = toolBox->icon.isNull();
    }
    if (const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option)) {
        record.text = item->text;
        record.features = item->features;
        record.checkState = item->checkState;
        // An invalid index gives -1 for row and column, the same as the defaults.
        record.row = item->index.row();
        record.column = item->index.column();
    }
    if (const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option)) {
        record.text = header->text;
        record.section = header->section;
    }
    if (const auto* bar = qstyleoption_cast<const QStyleOptionProgressBar*>(option)) {
        record.text = bar->text;
        record.minimum = bar->minimum;
        record.maximum = bar->maximum;
        record.progress = bar->progress;
        record.textAlignment = bar->textAlignment;
        record.textVisible = bar->textVisible;
    }
    // Recorded before drawing, because the base style may draw a control's parts through this same
    // method; a push button thus comes before its bevel and label in the list.
    m_records.append(record);
    QProxyStyle::drawControl(element, option, painter, widget);
}

QList<CRecordingStyle::Record> CRecordingStyle::Records(QStyle::ControlElement element) const
{
    QList<Record> records;
    for (const Record& record : m_records) {
        if (record.element == element)
            records.append(record);
    }
    return records;
}

} // namespace OstraTest
