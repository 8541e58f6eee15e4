/*
 * Builds layout configuration files as text, reads files back, turns a loaded configuration into
 * one comparable string, and supplies a base class with the widgets a layout manager test needs.
 * Config makes one configuration, Grid calls it for regular grids, and Document wraps one or more
 * of them into a complete file body for WriteFile. A test class calls MakeFixture before Windows,
 * and DropFixture at the end.
 */
#ifndef OSTRA_TEST_LAYOUTFIXTURES_H
#define OSTRA_TEST_LAYOUTFIXTURES_H

#include "CutWnd/LayoutElementConfig.h"
#include "CutWnd/WidgetLayoutMgr.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

// Small helpers shared by the layout tests: fixture files and a readable
// dump of a configuration.
namespace LayoutFixtures {

// Returns false if the file cannot be opened or fewer bytes are accepted than given. QFile does
// not create missing folders.
inline bool WriteFile(const QString& strPath, const QByteArray& bytes)
{
    QFile file(strPath);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened gives the same empty array as an empty file.
inline QByteArray ReadFile(const QString& strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One "ElementConfig"; cells as "type id row column rowSpan columnSpan", a
// type "W" or "S" standing for "QWidget" or "QSpacerItem".
inline QByteArray Config(int iType, const QString& strName, int iWndCount, const QString& strRows,
                         const QString& strColumns, const QStringList& cells)
{
    // The name and stretches are inserted without XML escaping, so they must already be valid as
    // element text.
    QString xml = QString("<ElementConfig><Name>%1</Name><Type>%2</Type><WndSize>%3</WndSize>"
                          "<RowStretch>%4</RowStretch><ColumnStretch>%5</ColumnStretch><ElementItems>")
                      .arg(strName)
                      .arg(iType)
                      .arg(iWndCount)
                      .arg(strRows, strColumns);
    for (const QString& cell : cells) {
        // A cell needs all six fields, as they are indexed unchecked. "W 3 1 0 1 2" becomes a
        // QWidget with id 3 at row 1, column 0, one row high and two columns wide.
        const QStringList f = cell.split(' ');
        // Other type names pass through unchanged, which allows files with unknown types.
        const QString type = f[0] == "W" ? "QWidget" : f[0] == "S" ? "QSpacerItem" : f[0];
        xml += QString("<Element row=\"%1\" column=\"%2\" type=\"%3\" id=\"%4\" columnSpan=\"%5\" "
                       "rowSpan=\"%6\"/>")
                   .arg(f[2], f[3], type, f[1], f[5], f[4]);
    }
    xml += "</ElementItems></ElementConfig>";
    return xml.toUtf8();
}

inline QByteArray Document(const QByteArray& body)
{
    return "<Root>" + body + "</Root>\n";
}

// A square grid of single window cells, row-major, all stretches 1.
inline QByteArray Grid(int iType, int iRows, int iColumns, int iWndCount = -1)
{
    // Ids count along the rows: in a grid of 2 rows and 3 columns, row 1, column 2 gets 1 * 3 + 2
    // = 5. A negative iWndCount stands for rows times columns; other values, 0 included, are
    // written as given.
    QStringList cells;
    QStringList rows;
    QStringList columns;
    for (int r = 0; r < iRows; ++r)
        rows << "1";
    for (int c = 0; c < iColumns; ++c)
        columns << "1";
    for (int r = 0; r < iRows; ++r)
        for (int c = 0; c < iColumns; ++c)
            cells << QString("W %1 %2 %3 1 1").arg(r * iColumns + c).arg(r).arg(c);
    return Config(iType, QString::number(iType), iWndCount < 0 ? iRows * iColumns : iWndCount,
                  rows.join(','), columns.join(','), cells);
}

// Gives "name|type|count|rowStretch|columnStretch|cells", with the cells joined by ";" and their
// fields in the order Config takes them. A null configuration gives "none", so a failed lookup can
// be compared too.
inline QString Dump(const OstraGUIToolkit::CLayoutElementConfig* pConfig)
{
    if (!pConfig)
        return "none";
    QStringList cells;
    for (const OstraGUIToolkit::struLayoutElementData& d : pConfig->m_vecElementItems)
        cells << QString("%1 %2 %3 %4 %5 %6").arg(d.type).arg(d.id).arg(d.row).arg(d.column).arg(d.rowSpan).arg(d.columnSpan);
    return QString("%1|%2|%3|%4|%5|%6")
        .arg(pConfig->m_strName)
        .arg(int(pConfig->m_eSplitType))
        .arg(pConfig->m_iWndCount)
        .arg(pConfig->m_strRowStretch, pConfig->m_strColumnStretch, cells.join(';'));
}

// A container, host windows and a layout manager, made fresh for each test.
class ManagerTestBase : public QObject
{
protected:
    std::unique_ptr<QWidget> m_pContainer;
    // A QPointer becomes null when its window is destroyed elsewhere, for instance together with
    // the container.
    QList<QPointer<QWidget>> m_windows;
    std::unique_ptr<OstraGUIToolkit::CWidgetLayoutMgr> m_pMgr;

    void MakeFixture()
    {
        m_pContainer = std::make_unique<QWidget>();
        m_pMgr = std::make_unique<OstraGUIToolkit::CWidgetLayoutMgr>();
    }

    void DropFixture()
    {
        // The manager goes first, while the container and windows still exist. Deleting the
        // container nulls the pointers to its children, so qDeleteAll frees just the windows left
        // over and none twice.
        m_pMgr.reset();
        m_pContainer.reset(); // takes the windows laid out with it
        qDeleteAll(m_windows);
        m_windows.clear();
    }

    // New windows; those from iParented on have no parent.
    QList<QWidget*> Windows(int iCount, int iParented)
    {
        QList<QWidget*> list;
        for (int i = 0; i < iCount; ++i) {
            // Windows(3, 2) gives two children of the container and one window without a parent.
            auto* pWindow = new QWidget(i < iParented ? m_pContainer.get() : nullptr);
            // Repeated calls keep appending, so the index used by W runs on across them.
            m_windows.append(pWindow);
            list.append(pWindow);
        }
        return list;
    }

    // Null for an index out of range and for a window already destroyed.
    QWidget* W(int i) const { return m_windows.value(i); }
};

} // namespace LayoutFixtures

#endif // OSTRA_TEST_LAYOUTFIXTURES_H
