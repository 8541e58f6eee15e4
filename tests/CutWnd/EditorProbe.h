#ifndef OSTRA_TEST_EDITORPROBE_H
#define OSTRA_TEST_EDITORPROBE_H

#include "CutWnd/ConfigurableLayoutWidget.h"

#include "LayoutFixtures.h"

#include <QDomDocument>
#include <QString>
#include <QStringList>

namespace EditorProbe {

// The "Element"s of the first "ElementConfig" of a file as
// "row,column,rowSpan,columnSpan", checking that ids follow the list and
// every cell is a "QWidget".
inline QStringList WrittenCells(const QString& strPath, int iIndex = 0)
{
    QDomDocument document;
    if (!document.setContent(LayoutFixtures::ReadFile(strPath)))
        return {"unparsable"};
    QDomElement config = document.documentElement().firstChildElement("ElementConfig");
    for (int i = 0; i < iIndex; ++i)
        config = config.nextSiblingElement("ElementConfig");
    QStringList cells;
    int id = 0;
    for (QDomElement e = config.firstChildElement("ElementItems").firstChildElement(); !e.isNull();
         e = e.nextSiblingElement(), ++id) {
        if (e.tagName() != "Element" || e.attribute("type") != "QWidget" || e.attribute("id").toInt() != id)
            return {"bad element " + QString::number(id)};
        cells << QString("%1,%2,%3,%4")
                     .arg(e.attribute("row"), e.attribute("column"), e.attribute("rowSpan"),
                          e.attribute("columnSpan"));
    }
    return cells;
}

// The editor's cells, read through the file side: written into a probe file.
// Leaves the editor on that file, with its saved cells renewed.
inline QStringList Cells(OstraGUIToolkit::CConfigurableLayoutWidget& editor, const QString& strProbePath)
{
    if (!LayoutFixtures::WriteFile(strProbePath, "<Root/>\n") || !editor.Init(strProbePath)
        || !editor.SaveConfig("X", static_cast<OstraGUIToolkit::struSplitTypeData::SplitType>(201)))
        return {"probe failed"};
    return WrittenCells(strProbePath);
}

// The centre of unit cell (r, c) of a 676 x 450 editor.
inline QPoint Centre(int iRows, int iColumns, int r, int c)
{
    const int w = (676 - 2) / iColumns;
    const int h = (450 - 2) / iRows;
    return QPoint(w * c + w / 2, h * r + h / 2);
}

// "row,column,rowSpan,columnSpan" of every unit cell of a grid, row-major.
inline QStringList Units(int iRows, int iColumns)
{
    QStringList cells;
    for (int r = 0; r < iRows; ++r)
        for (int c = 0; c < iColumns; ++c)
            cells << QString("%1,%2,1,1").arg(r).arg(c);
    return cells;
}

} // namespace EditorProbe

#endif // OSTRA_TEST_EDITORPROBE_H
