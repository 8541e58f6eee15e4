#ifndef OSTRAGUITOOLKIT_CONFIGURABLELAYOUTWIDGET_H
#define OSTRAGUITOOLKIT_CONFIGURABLELAYOUTWIDGET_H

#include "Core/GUIToolkitGlobal.h"
#include "CutWnd/SplitTypeData.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QVector>
#include <QWidget>

#include <functional>

class QRubberBand;

namespace OstraGUIToolkit {

class CLayoutElementConfig;
class LayoutElementMgr;

// One cell of an edited custom layout: its pixel rectangle and the block of
// unit cells it covers.
struct RectData
{
    QRect rect;
    bool bMerged;
    int iRow;
    int iColumn;
    int iRowSpan;
    int iColumnSpan;
};

OSTRAGUITOOLKIT_EXPORT bool operator==(const RectData& a, const RectData& b);
OSTRAGUITOOLKIT_EXPORT bool operator!=(const RectData& a, const RectData& b);

// Row-major order of the cells' first unit cells.
OSTRAGUITOOLKIT_EXPORT bool SortByRowColumn(const RectData& a, const RectData& b);

// A custom layout as listed to the editor dialog.
struct LayoutConfigStruct
{
    QString strName;
    struSplitTypeData::SplitType eType;
};

// The surface on which the user shapes a configurable custom layout (types
// 201-205): a self-painted grid of unit cells, across which a drag selects a
// block that the owner merges or splits. It also reads, writes and removes
// the custom layouts of a layout file.
class OSTRAGUITOOLKIT_EXPORT CConfigurableLayoutWidget : public QWidget
{
    Q_OBJECT

public:
    enum OpeartionType : int
    {
        OpeartionType_Merge = 0,
        OpeartionType_UnMerge = 1
    };

    explicit CConfigurableLayoutWidget(QWidget* parent = nullptr);
    ~CConfigurableLayoutWidget() override;

    // A fresh grid of unit cells; the cell size is taken from the current
    // widget size, so resize first.
    void SetRowColParam(int iRow, int iCol);
    // Works on the unit cells under the last press and current points.
    void ExecOpeartion(OpeartionType eType);
    void ProcessDrawLogic();
    // The unit cell under a point, also inside a merged cell.
    RectData OrgRectContainPoint(const QPoint& point);
    QRect ConfigedRectContainPoint(const QPoint& point);

    bool Init(const QString& strPath);
    // Reads the layouts 201-205 of the file; false when it does not open.
    bool LoadConfig();
    // Re-reads the file and shows one layout; a type it lacks keeps the cells.
    void LoadLayoutElementConfig(struSplitTypeData::SplitType eType);
    // Appends; entries already in the vector stay.
    void GetCustomLayoutConfigs(QVector<LayoutConfigStruct>& vecConfigs);
    struSplitTypeData::SplitType GetNewCustomLayoutType();
    // A fresh grid for a new layout of the next free type; 0 when none is free.
    int AddLayoutElementConfig(int iRow, int iCol);
    // These three return true only when the file was written; a failed
    // write changes neither the file nor the editor.
    bool Save(const QString& strName);
    bool SaveConfig(const QString& strName, struSplitTypeData::SplitType eType);
    bool RemoveLayoutElementConfig(struSplitTypeData::SplitType eType);
    // Sorts both cell lists in place.
    bool IsChanged();

signals:
    void SignalRowColChanged(int iRow, int iCol);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRect UnitRect(int iRow, int iColumn) const;
    QRect SpanRect(int iRow, int iColumn, int iRowSpan, int iColumnSpan) const;
    void AppendUnitCells(const RectData& merged, QVector<RectData>& vecCells) const;
    // Replaces the merged cells whose rectangle is hit by their unit cells,
    // appended at the end.
    void SplitMergedCells(QVector<RectData>& vecCells, const std::function<bool(const QRect&)>& hit) const;
    void SetGridSize(int iRows, int iColumns);

    OpeartionType m_eOperation = OpeartionType_Merge;
    int m_iRows = 0;
    int m_iColumns = 0;
    int m_iCellWidth = 0;
    int m_iCellHeight = 0;
    QVector<RectData> m_vecRects;
    QVector<RectData> m_vecSavedRects;
    QPoint m_ptPress;
    QPoint m_ptCurrent;
    bool m_bDragging = false;
    QRect m_rectSelection;
    QRubberBand* m_pRubberBand = nullptr;
    LayoutElementMgr* m_pLayoutMgr = nullptr;
    CLayoutElementConfig* m_pCurrentConfig = nullptr;
    QString m_strLayoutPath;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_CONFIGURABLELAYOUTWIDGET_H
