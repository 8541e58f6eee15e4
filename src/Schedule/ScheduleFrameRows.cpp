/*
 * Creates the rows of a schedule frame and runs the operations that span them: selection, copying,
 * loading, reading and clearing. A row is one index into the parallel vectors of Rows, which
 * BuildRow extends together, so a button found at i leads to the scene at i. The scenes hold the
 * bars and the selected and modified flags; the functions here keep no state. Bars are taken from
 * a scene in stacking order, so copies and saved templates keep the order of insertion.
 */
#include "Schedule/ScheduleFrameRows_p.h"

#include "Schedule/GraphicsView.h"
#include "Schedule/ScheduleDayScene.h"
#include "Schedule/ScheduleTimeItem.h"

#include <QFont>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyle>
#include <QVBoxLayout>

namespace OstraGUIToolkit::ScheduleRows {

namespace {

// The object name serves as the style sheet selector for the selected look, so it changes together
// with the underline.
void MarkButton(QWidget* frame, QPushButton* button, bool bSelected)
{
    QFont font;
    font.setUnderline(bSelected);
    button->setObjectName(bSelected ? QStringLiteral("SelectedDayBtn") : QStringLiteral("DayBtn"));
    button->setFont(font);
    // A style sheet applies the new name only after a re-polish.
    frame->style()->polish(button);
}

// Gives null for an item that is no ScheduleTimeItem, as qobject_cast accepts the null from
// toGraphicsObject(); callers skip such items.
ScheduleTimeItem* Bar(QGraphicsItem* item)
{
    return qobject_cast<ScheduleTimeItem*>(item->toGraphicsObject());
}

} // namespace

QFormLayout* CreateFormLayout(QFrame* frame)
{
    auto* pLayout = new QFormLayout(frame);
    pLayout->setHorizontalSpacing(0);
    pLayout->setVerticalSpacing(9);
    pLayout->setContentsMargins(8, 15, 50, 15);
    return pLayout;
}

// Appends one entry to each vector, so the new row's index is the old vector length; formRow only
// places it in the layout.
void BuildRow(QFrame* frame, QFormLayout* layout, int formRow, const QString& text, const Rows& rows)
{
    auto* pButton = new QPushButton(frame);
    pButton->setObjectName(QStringLiteral("DayBtn"));
    rows.buttons.append(pButton);
    pButton->setText(text);
    QObject::connect(pButton, SIGNAL(clicked()), frame, SLOT(OnBtnClickedDay()));
    pButton->setFixedSize(50, 34);

    auto* pLabelCell = new QVBoxLayout;
    pLabelCell->addItem(new QSpacerItem(10, 13, QSizePolicy::Minimum, QSizePolicy::Fixed));
    pLabelCell->addWidget(pButton);
    layout->setLayout(formRow, QFormLayout::LabelRole, pLabelCell);

    auto* pContainer = new QWidget(frame);
    // The grid margins fill this size exactly around the line: 9 + 576 + 50 = 635 across and 26 +
    // 14 + 4 = 44 down. Changing one number means changing the others.
    pContainer->setFixedSize(635, 44);
    pContainer->setObjectName(QStringLiteral("pScheduleOuter"));
    layout->setWidget(formRow, QFormLayout::FieldRole, pContainer);
    auto* pGrid = new QGridLayout(pContainer);
    rows.containers.append(pContainer);

    // At 576 pixels for 24 hours, an hour takes 24 pixels and one pixel stands for 2.5 minutes.
    auto* pScene = new ScheduleDayScene(0, 0, 576, 14, pContainer);
    rows.scenes.append(pScene);
    auto* pView = new CGraphicsView(pScene);
    rows.views.append(pView);
    pView->setFixedSize(576, 14);
    pGrid->setContentsMargins(9, 26, 50, 4);
    // This also makes the container the view's parent, which PopupPos relies on to find the row.
    pGrid->addWidget(pView);

    // The frame is known here only as a QFrame, so its slots are looked up by name at run time: a
    // renamed slot still compiles but no longer connects. The int in the next signature picks the
    // overload that carries the volume.
    QObject::connect(pScene, SIGNAL(SignalScenceSelect(bool)), frame, SLOT(OnSceneSelectChaned(bool)));
    QObject::connect(pScene, SIGNAL(SignalTimeItemChange(QTime,QTime,QPoint,int)), frame,
                     SLOT(OnTimeItemChange(QTime,QTime,QPoint,int)));
    QObject::connect(frame, SIGNAL(SignalDeleteSelectItem()), pScene, SLOT(DeleteSelectItem()));
    QObject::connect(pScene, SIGNAL(SignalTimeItemDeleteSelect()), frame, SLOT(OnTimeItemDeleteSelect()));
    QObject::connect(frame, SIGNAL(SignalTypeChange(ScheduleData::ScheduleItemType)), pScene,
                     SLOT(OnTypeChange(ScheduleData::ScheduleItemType)));
}

// Runs through all rows even after a match, because a later one may still be selected. A null
// scene matches none, so every selected row is deselected and the result is -1.
int SelectScene(QWidget* frame, const Rows& rows, const ScheduleDayScene* scene)
{
    int selected = -1;
    for (int i = 0; i < rows.scenes.count(); ++i) {
        ScheduleDayScene* pScene = rows.scenes.at(i);
        if (pScene == scene) {
            pScene->SetSelected(true);
            selected = i;
            MarkButton(frame, rows.buttons.at(i), true);
        } else if (pScene->IsSelected()) {
            pScene->SetSelected(false);
            MarkButton(frame, rows.buttons.at(i), false);
        }
    }
    return selected;
}

// Writes *pHasItems only for the clicked row, so the caller must initialise it. A sender that is
// no day button deselects every row.
int ClickDay(QWidget* frame, const Rows& rows, const QObject* button, bool* pHasItems)
{
    int clicked = -1;
    for (int i = 0; i < rows.buttons.count(); ++i) {
        ScheduleDayScene* pScene = rows.scenes.at(i);
        const bool bClicked = rows.buttons.at(i) == button;
        if (bClicked) {
            clicked = i;
            const QList<QGraphicsItem*> items = pScene->items(Qt::DescendingOrder);
            for (QGraphicsItem* pItem : items)
                pItem->setSelected(true);
            *pHasItems = !items.isEmpty();
        }
        pScene->SetSelected(bClicked);
        MarkButton(frame, rows.buttons.at(i), bClicked);
    }
    return clicked;
}

// Only x follows the mouse; y comes from the row, so the pop-up sits at the same height wherever
// the bar was pressed. With the container's top at 15 and dy 38, y is 53. A scene without a view
// gives y = dy.
QPoint PopupPos(QWidget* frame, const ScheduleDayScene* scene, const QPoint& ptMouse, int dy)
{
    const int x = frame->mapFromGlobal(ptMouse).x() - 68;
    const QList<QGraphicsView*> views = scene->views();
    QWidget* pContainer = views.isEmpty() ? nullptr : views.first()->parentWidget();
    const int y = pContainer ? pContainer->mapTo(frame, QPoint(0, 0)).y() : 0;
    return QPoint(x, y + dy);
}

// Mixes two counts: iForm is an index from 0, iTo an id from 1, so iForm 0 and iTo 3 replace the
// bars of row 2 with those of row 0. Copying a row onto itself is refused, since clearing the
// target would delete the source bars before they are read.
void Copy(const Rows& rows, int iForm, int iTo)
{
    // Ids count from 1; ids below 1 name no row.
    if (iForm < 0 || iForm >= rows.scenes.count() || iTo == iForm + 1 || iTo < 1)
        return;
    const QList<QGraphicsItem*> items = rows.scenes.at(iForm)->items(Qt::AscendingOrder);
    // Id 8 without a holiday row ends here, before anything is cleared.
    if (rows.scenes.count() < iTo)
        return;
    ScheduleDayScene* pTarget = rows.scenes.at(iTo - 1);
    pTarget->clear();
    for (QGraphicsItem* pItem : items) {
        ScheduleTimeItem* pBar = Bar(pItem);
        if (!pBar)
            continue;
        QTime start;
        QTime stop;
        pBar->GetGeometry(start, stop);
        // A copy never takes the volume.
        pTarget->AddTimeItem(start, stop, pBar->GetItemType(), 0);
    }
    pTarget->SetModify(true);
}

// Replaces the bars of each row and resets its modified flag, so HasModify then reports only later
// changes.
void Load(const Rows& rows, QMap<int, std::vector<ScheduleData>>& loaded, int iMaxItemNum, bool bEditEnabled)
{
    for (int i = 0; i < rows.scenes.count(); ++i) {
        ScheduleDayScene* pScene = rows.scenes.at(i);
        pScene->SetModify(false);
        pScene->clear();
        pScene->SetEnableEdit(bEditEnabled);
        // A missing day becomes an empty one in the frame's copy.
        const std::vector<ScheduleData>& periods = loaded[i];
        // Unsigned: a negative maximum limits nothing.
        const size_t count = qMin(periods.size(), static_cast<size_t>(static_cast<unsigned>(iMaxItemNum)));
        for (size_t j = 0; j < count; ++j) {
            const ScheduleData& data = periods.at(j);
            // Skipped periods still use up a place: with a maximum of 8 and ten periods, one of
            // the first eight being empty, at most seven bars are added.
            if (data.start == data.stop)
                continue;
            pScene->AddTimeItem(data.start, data.stop, data.type, data.volume);
        }
    }
}

// Each row gets a key, even without bars, so seven rows give keys 0 to 6.
QMap<int, std::vector<ScheduleData>> Read(const Rows& rows)
{
    QMap<int, std::vector<ScheduleData>> result;
    for (int i = 0; i < rows.scenes.count(); ++i) {
        std::vector<ScheduleData> periods;
        // Stacking order, which is the order the bars were added in.
        const QList<QGraphicsItem*> items = rows.scenes.at(i)->items(Qt::AscendingOrder);
        for (QGraphicsItem* pItem : items) {
            ScheduleTimeItem* pBar = Bar(pItem);
            if (!pBar)
                continue;
            // The null times and the zero volume are placeholders that the two getters below fill
            // in.
            ScheduleData data{QTime(), QTime(), pBar->GetItemType(), 0};
            pBar->GetGeometryVolumn(data.volume);
            pBar->GetGeometry(data.start, data.stop);
            periods.push_back(data);
        }
        result.insert(i, periods);
    }
    return result;
}

// Marks rows as modified even if they were already empty, so a cleared plan counts as a change to
// save.
void Clear(const Rows& rows)
{
    for (ScheduleDayScene* pScene : rows.scenes) {
        pScene->SetModify(true);
        pScene->clear();
    }
}

bool HasModify(const Rows& rows)
{
    for (const ScheduleDayScene* pScene : rows.scenes) {
        if (pScene->HasModify())
            return true;
    }
    return false;
}

// SelectScene and ClickDay select at most one row, so the first one found is the current line.
// Null when none is selected.
ScheduleDayScene* FirstSelected(const Rows& rows)
{
    for (ScheduleDayScene* pScene : rows.scenes) {
        if (pScene->IsSelected())
            return pScene;
    }
    return nullptr;
}

// The positions compare directly because containers, buttons and pop-up are children of the frame.
// The first row that the press misses decides: with two rows, a press in the second container
// misses the first row and gives true. A press inside the pop-up gives false, as does a frame
// without rows.
bool PressHidesPopup(const Rows& rows, const QWidget* popup, const QPoint& pos)
{
    for (int i = 0; i < rows.scenes.count(); ++i) {
        if (!rows.containers.at(i)->geometry().contains(pos) && !rows.buttons.at(i)->geometry().contains(pos)
            && !popup->geometry().contains(pos))
            return true;
    }
    return false;
}

} // namespace OstraGUIToolkit::ScheduleRows
