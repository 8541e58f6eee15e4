/*
 * Tests CToolIconView, a list of tool icons that can be dragged to a new place or into another
 * palette. CTestPalette replaces the blocking drag loop: startDrag leads to ExecDrag, which
 * records the payload and lets the OnDrag callback answer, often by passing the same mime data to
 * DropOn. The action that comes back decides whether the source removes its item, so a full move
 * runs inside one call. Items are inspected through their data roles: 256 holds the pixmap, 257
 * the type, 258 the flag and 259 the name.
 */
#include "ItemView/ToolIconView.h"
#include "TestSupport.h"

#include <QDataStream>
#include <QDrag>
#include <QDropEvent>
#include <QIcon>
#include <QMimeData>

#include <functional>

using namespace OstraGUIToolkit;

namespace {

const QString kMime = QStringLiteral("application/x-ostra-tool");
const QString kOtherMime = QStringLiteral("application/x-other-tool");

// A single solid colour, so that one pixel is enough to tell which picture an item holds, even
// after scaling.
QPixmap Filled(const QSize& size, const QColor& colour)
{
    QPixmap pixmap(size);
    pixmap.fill(colour);
    return pixmap;
}

// A palette whose drags end in the test: ExecDrag records the drag and asks
// OnDrag (if set) how it ended; drop handlers are reachable directly.
class CTestPalette : public CToolIconView
{
public:
    explicit CTestPalette(QWidget* parent = nullptr)
        : CToolIconView(parent)
    {
        // Both ends of a drag need the same format: it labels the outgoing payload and decides
        // which drops are accepted. Tests that need a mismatch override it afterwards.
        SetMimeData(kMime);
        resize(120, 400);
    }

    using CToolIconView::dragEnterEvent;
    using CToolIconView::dragMoveEvent;
    using CToolIconView::dropEvent;
    using CToolIconView::startDrag;

    std::function<Qt::DropAction(QDrag*)> OnDrag;
    // Counts the drags, whereas the three members below hold the data of the latest one and are
    // overwritten by the next.
    int nDrags = 0;
    QStringList lstFormats;
    QByteArray baPayload;
    QPixmap pixmapDrag;

    // Derives name and flag from the type, so tests can predict them: Fill({10, 11}) adds "tool10"
    // with the flag set and "tool11" with it cleared. A failing QVERIFY leaves this helper only,
    // and the calling test goes on.
    void Fill(const QList<int>& lstTypes)
    {
        for (int iType : lstTypes) {
            QString strName = QStringLiteral("tool%1").arg(iType);
            QVERIFY(AddToolIcon(Filled(QSize(30, 30), Qt::red), strName, iType, iType % 2 == 0));
        }
    }

    // Lists the types in row order, so one comparison covers which tools are present and where
    // they stand.
    QList<int> Types() const
    {
        QList<int> lstTypes;
        for (int i = 0; i < count(); ++i)
            lstTypes.append(item(i)->data(257).toInt());
        return lstTypes;
    }

    // The row must exist, and the palette should be shown first so that its items are laid out.
    QPoint CentreOfRow(int iRow) const { return visualItemRect(item(iRow)).center(); }

    // Starts a drag from the row, as the view does when the user drags it.
    void DragRow(int iRow)
    {
        // Row -1 leaves the list without a current item, which is how the case without a drag is
        // set up.
        setCurrentRow(iRow);
        startDrag(Qt::MoveAction);
    }

protected:
    Qt::DropAction ExecDrag(QDrag* pDrag) override
    {
        ++nDrags;
        // Formats, payload and pixmap are copied before OnDrag runs, because the drag object and
        // its mime data are released later while the tests still read these members.
        lstFormats = pDrag->mimeData()->formats();
        baPayload = pDrag->mimeData()->data(kMime);
        pixmapDrag = pDrag->pixmap();
        // Without a callback the drag ends as ignored, so the source keeps its item.
        const Qt::DropAction action = OnDrag ? OnDrag(pDrag) : Qt::IgnoreAction;
        // exec would have scheduled it for deletion.
        pDrag->deleteLater();
        return action;
    }
};

// Delivers a drop as the drag manager would and answers what exec returns.
Qt::DropAction DropOn(CTestPalette& target, const QMimeData* pMimeData, const QPoint& pos)
{
    QDropEvent event(pos, Qt::MoveAction, pMimeData, Qt::LeftButton, Qt::NoModifier);
    target.dropEvent(&event);
    // An event the palette did not accept counts as IgnoreAction, whatever action it carries;
    // returning its action would make the source delete a tool nobody took.
    return event.isAccepted() ? event.dropAction() : Qt::IgnoreAction;
}

void ShowPalette(QWidget& palette)
{
    palette.show();
    // Item rectangles are needed for drop positions, hence the wait. A failure here returns from
    // this helper and not from the test.
    QVERIFY(QTest::qWaitForWindowExposed(&palette));
}

struct Payload
{
    QPixmap pixmap;
    // Starts at -1, a value the test palettes do not use as a type, so a payload that was never
    // read stands out.
    qint32 iType = -1;
    QString strName;
    bool bFlag = false;
    bool bComplete = false;
};

// Takes a copy of the bytes, so the caller's recorded payload is left as it is.
Payload ReadPayload(QByteArray baPayload)
{
    Payload payload;
    QDataStream stream(&baPayload, QIODevice::ReadOnly);
    // The stream has no field markers, so order and widths must match what the palette writes:
    // pixmap, 32-bit type, name, flag.
    stream >> payload.pixmap >> payload.iType >> payload.strName >> payload.bFlag;
    // Complete means that reading succeeded and nothing is left over, so both a short payload and
    // one with extra fields are caught.
    payload.bComplete = stream.status() == QDataStream::Ok && stream.atEnd();
    return payload;
}

} // namespace

class TestToolIconView : public QObject
{
    Q_OBJECT

private slots:
    void construction()
    {
        CToolIconView palette;
        QVERIFY(qobject_cast<CListWidget*>(&palette));
        QVERIFY(palette.acceptDrops());
        QCOMPARE(palette.count(), 0);
    }

    void addToolIcon_data()
    {
        QTest::addColumn<int>("iType");
        QTest::addColumn<QSize>("pixmapSize");
        QTest::addColumn<bool>("bFlag");
        QTest::addColumn<bool>("bAdded");

        QTest::newRow("new type, square") << 7 << QSize(62, 62) << true << true;
        // The aspect ratio is not kept: 100 x 50 ends up as 62 x 62, like the tiny 4 x 4 picture,
        // which is enlarged.
        QTest::newRow("new type, 100 x 50 is scaled") << 7 << QSize(100, 50) << false << true;
        // Type 0 is an ordinary type and must not be taken for a missing one.
        QTest::newRow("new type, tiny") << 0 << QSize(4, 4) << true << true;
        QTest::newRow("type already present") << 11 << QSize(100, 50) << true << false;
    }

    void addToolIcon()
    {
        QFETCH(int, iType);
        QFETCH(QSize, pixmapSize);
        QFETCH(bool, bFlag);
        QFETCH(bool, bAdded);

        CTestPalette palette;
        palette.Fill({10, 11, 12});
        QString strName = QStringLiteral("Pen");
        QCOMPARE(palette.AddToolIcon(Filled(pixmapSize, Qt::blue), strName, iType, bFlag), bAdded);

        // A type may occur once. The refused call leaves the existing entry alone: row 1 still has
        // its red picture and "tool11", not the blue one and "Pen".
        if (!bAdded) {
            QCOMPARE(palette.Types(), QList<int>({10, 11, 12}));
            QCOMPARE(palette.item(1)->toolTip(), QStringLiteral("tool11"));
            QCOMPARE(palette.item(1)->data(256).value<QPixmap>().toImage().pixelColor(0, 0), QColor(Qt::red));
            return;
        }
        QCOMPARE(palette.Types(), QList<int>({10, 11, 12, iType}));
        const QListWidgetItem* pItem = palette.item(3);
        // The item shows no text; its name lives in role 259 and in the tooltip.
        QCOMPARE(pItem->text(), QString());
        const QPixmap pixmapStored = pItem->data(256).value<QPixmap>();
        QCOMPARE(pixmapStored.size(), QSize(62, 62));
        QCOMPARE(pixmapStored.toImage().pixelColor(31, 31), QColor(Qt::blue));
        const QIcon icon = pItem->data(Qt::DecorationRole).value<QIcon>();
        QCOMPARE(icon.availableSizes(), QList<QSize>({QSize(62, 62)}));
        QCOMPARE(pItem->data(258).toBool(), bFlag);
        QCOMPARE(pItem->data(259).toString(), strName);
        QCOMPARE(pItem->toolTip(), strName);
        // 132 is 128 + 4, Qt::AlignVCenter with Qt::AlignHCenter, so the icon is centred both
        // ways.
        QCOMPARE(pItem->data(Qt::TextAlignmentRole).toInt(), 132);
        QCOMPARE(pItem->sizeHint(), QSize(62, 62));
        QCOMPARE(pItem->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled);

        // Dragged at the size it is shown.
        palette.DragRow(3);
        QCOMPARE(palette.pixmapDrag.size(), QSize(62, 62));
        QCOMPARE(ReadPayload(palette.baPayload).pixmap.size(), QSize(62, 62));
    }

    void editToolIcon_data()
    {
        QTest::addColumn<int>("iType");
        QTest::addColumn<int>("iEditedRow");

        QTest::newRow("present type") << 11 << 1;
        // No row holds type 99. The expected row -1 equals no loop index, so the checks below
        // require each of the three items to be unchanged and unselected.
        QTest::newRow("missing type") << 99 << -1;
    }

    void editToolIcon()
    {
        QFETCH(int, iType);
        QFETCH(int, iEditedRow);

        CTestPalette palette;
        palette.Fill({10, 11, 12});
        palette.EditToolIcon(Filled(QSize(100, 50), Qt::blue), iType, true);

        for (int iRow = 0; iRow < palette.count(); ++iRow) {
            const QListWidgetItem* pItem = palette.item(iRow);
            const bool bEdited = iRow == iEditedRow;
            // Editing also selects the edited item, and it is the only one selected.
            QCOMPARE(pItem->isSelected(), bEdited);
            // The pixmap is kept as passed, the icon shows it scaled.
            const QPixmap pixmapStored = pItem->data(256).value<QPixmap>();
            // Here editing differs from adding: AddToolIcon stores the scaled 62 x 62 picture in
            // role 256, EditToolIcon the original size.
            QCOMPARE(pixmapStored.size(), bEdited ? QSize(100, 50) : QSize(62, 62));
            const QIcon icon = pItem->data(Qt::DecorationRole).value<QIcon>();
            QCOMPARE(icon.availableSizes(), QList<QSize>({QSize(62, 62)}));
            QCOMPARE(icon.pixmap(QSize(62, 62)).toImage().pixelColor(31, 31),
                     bEdited ? QColor(Qt::blue) : QColor(Qt::red));
            const int iRowType = 10 + iRow;
            // Type 11 is odd and starts with the flag cleared, so reading true in row 1 proves
            // that the edit wrote it.
            QCOMPARE(pItem->data(258).toBool(), bEdited ? true : iRowType % 2 == 0);
            QCOMPARE(pItem->data(259).toString(), QStringLiteral("tool%1").arg(iRowType));
            QCOMPARE(pItem->toolTip(), QStringLiteral("tool%1").arg(iRowType));
            QCOMPARE(pItem->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled);
        }
        QCOMPARE(palette.Types(), QList<int>({10, 11, 12}));

        if (iEditedRow >= 0) {
            // A drag carries the unscaled pixmap and shows it scaled.
            palette.DragRow(iEditedRow);
            const Payload payload = ReadPayload(palette.baPayload);
            QCOMPARE(payload.pixmap.size(), QSize(100, 50));
            QCOMPARE(payload.bFlag, true);
            QCOMPARE(palette.pixmapDrag.size(), QSize(62, 62));
        }
    }

    void getAllAddedToolType_data()
    {
        QTest::addColumn<QList<int>>("lstTypes");

        QTest::newRow("empty palette") << QList<int>();
        QTest::newRow("three tools") << QList<int>({12, 5, 9});
    }

    void getAllAddedToolType()
    {
        QFETCH(QList<int>, lstTypes);

        CTestPalette palette;
        palette.Fill(lstTypes);
        // Filled beforehand with other values and unequal lengths, to show that the call replaces
        // the contents and does not append. For an empty palette both must come back empty.
        QVector<int> vecTypes = {1, 2, 3, 4};
        QVector<bool> vecFlags = {true, true};
        palette.GetAllAddedToolType(vecTypes, vecFlags);

        QCOMPARE(vecTypes, lstTypes.toVector());
        QVector<bool> vecExpectedFlags;
        for (int iType : lstTypes)
            vecExpectedFlags.append(iType % 2 == 0);
        QCOMPARE(vecFlags, vecExpectedFlags);
    }

    void dragPayload_data()
    {
        QTest::addColumn<int>("iCurrentRow");
        QTest::addColumn<int>("iType");

        QTest::newRow("first row") << 0 << 10;
        QTest::newRow("last row") << 2 << 12;
        QTest::newRow("no current item") << -1 << -1;
    }

    void dragPayload()
    {
        QFETCH(int, iCurrentRow);
        QFETCH(int, iType);

        CTestPalette palette;
        palette.Fill({10, 11, 12});
        palette.DragRow(iCurrentRow);

        // Without a current item startDrag returns before ExecDrag, so no drag is counted and the
        // list is untouched.
        if (iCurrentRow < 0) {
            QCOMPARE(palette.nDrags, 0);
            QCOMPARE(palette.count(), 3);
            return;
        }
        QCOMPARE(palette.nDrags, 1);
        // The payload is offered under the palette's own format alone, with no text or item-list
        // format beside it.
        QCOMPARE(palette.lstFormats, QStringList({kMime}));
        const Payload payload = ReadPayload(palette.baPayload);
        QVERIFY(payload.bComplete);
        QCOMPARE(payload.iType, iType);
        QCOMPARE(payload.strName, QStringLiteral("tool%1").arg(iType));
        QCOMPARE(payload.bFlag, iType % 2 == 0);
        QCOMPARE(payload.pixmap.size(), QSize(62, 62));
        QCOMPARE(payload.pixmap.toImage().pixelColor(10, 10), QColor(Qt::red));

        // Big-endian, Qt 5.15's default stream version.
        QDataStream stream(&palette.baPayload, QIODevice::ReadOnly);
        // ReadPayload sets neither version nor byte order, so it decodes with these defaults. If
        // they changed, its result could change as well.
        QCOMPARE(stream.version(), int(QDataStream::Qt_5_15));
        QCOMPARE(stream.byteOrder(), QDataStream::BigEndian);
    }

    // The drag takes the current item, not the selected ones.
    void dragTakesCurrentItem()
    {
        CTestPalette palette;
        palette.Fill({10, 11, 12});
        // Makes row 2 current and then selects row 0 instead, so the two differ. startDrag is
        // called directly because DragRow would set the current row again.
        palette.setCurrentRow(2);
        palette.clearSelection();
        palette.item(0)->setSelected(true);
        palette.startDrag(Qt::MoveAction);
        QCOMPARE(ReadPayload(palette.baPayload).iType, 12);
    }

    void dragResult_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<QList<int>>("lstTypesAfter");

        // The source deletes its item when the drag reports a move, and for no other result in
        // this table.
        QTest::newRow("move deletes the source item") << int(Qt::MoveAction) << QList<int>({10, 12});
        QTest::newRow("ignore keeps it") << int(Qt::IgnoreAction) << QList<int>({10, 11, 12});
        QTest::newRow("copy keeps it") << int(Qt::CopyAction) << QList<int>({10, 11, 12});
    }

    void dragResult()
    {
        QFETCH(int, action);
        QFETCH(QList<int>, lstTypesAfter);

        CTestPalette palette;
        palette.Fill({10, 11, 12});
        // No drop takes place; the returned action alone drives what the source does with row 1.
        palette.OnDrag = [action](QDrag*) { return Qt::DropAction(action); };
        palette.DragRow(1);
        QCOMPARE(palette.Types(), lstTypesAfter);
    }

    // An item the host removed during the drag loop is not deleted twice.
    void itemRemovedDuringDrag()
    {
        CTestPalette palette;
        palette.Fill({10, 11, 12});
        palette.OnDrag = [&palette](QDrag*) {
            // takeItem hands the item to the caller, hence the delete. The callback still reports
            // a move, and by then row 1 holds type 12, which has to survive.
            delete palette.takeItem(1);
            return Qt::MoveAction;
        };
        palette.DragRow(1);
        QCOMPARE(palette.Types(), QList<int>({10, 12}));
    }

    void reorder_data()
    {
        QTest::addColumn<int>("iFrom");
        QTest::addColumn<int>("iOnto");
        QTest::addColumn<QList<int>>("lstTypesAfter");

        // The drop inserts before the source is removed. Below the dragged row it goes after the
        // target: 10, 11, 12, 13, 11, 14, and deleting the old row 1 leaves 10, 12, 13, 11, 14.
        QTest::newRow("row 1 onto row 3") << 1 << 3 << QList<int>({10, 12, 13, 11, 14});
        // Above the dragged row the tool takes the target's own place: 11, 10, 11, 12, 13, 14
        // before the old entry goes.
        QTest::newRow("row 1 onto row 0") << 1 << 0 << QList<int>({11, 10, 12, 13, 14});
        QTest::newRow("row 3 onto row 1") << 3 << 1 << QList<int>({10, 13, 11, 12, 14});
        QTest::newRow("row 0 onto the last row") << 0 << 4 << QList<int>({11, 12, 13, 14, 10});
        // Inserted at row 2 and then removed from row 3, so the order stays the same, yet the drop
        // still counts and is signalled.
        QTest::newRow("row 2 onto itself") << 2 << 2 << QList<int>({10, 11, 12, 13, 14});
    }

    void reorder()
    {
        QFETCH(int, iFrom);
        QFETCH(int, iOnto);
        QFETCH(QList<int>, lstTypesAfter);

        CTestPalette palette;
        palette.Fill({10, 11, 12, 13, 14});
        ShowPalette(palette);
        QSignalSpy spyAdd(&palette, &CToolIconView::SignalAddToolIcon);
        palette.OnDrag = [&palette, iOnto](QDrag* pDrag) {
            // The position is worked out during the drag, while the dragged item is still in the
            // list and the rows have their old numbers.
            return DropOn(palette, pDrag->mimeData(), palette.CentreOfRow(iOnto));
        };
        palette.DragRow(iFrom);

        QCOMPARE(palette.Types(), lstTypesAfter);
        // One signal for each drop, carrying the type of the dropped tool; row numbers and types
        // differ by 10 here.
        QCOMPARE(OstraTest::SpyArguments<int>(spyAdd), QList<int>({10 + iFrom}));
    }

    void moveToAnotherPalette()
    {
        QWidget window;
        auto* pSource = new CTestPalette(&window);
        auto* pTarget = new CTestPalette(&window);
        pTarget->move(150, 0);
        pSource->Fill({10, 11});
        pTarget->Fill({20, 21, 22});
        // Comes after Fill, so the three tools already there stay draggable and just the dropped
        // one is affected.
        pTarget->SetDragEnable(false);
        window.resize(300, 400);
        ShowPalette(window);
        QSignalSpy spyAdd(pTarget, &CToolIconView::SignalAddToolIcon);
        QSignalSpy spySourceAdd(pSource, &CToolIconView::SignalAddToolIcon);
        // Gives the source an unscaled 100 x 50 picture, so the 62 x 62 size found in the target
        // shows that dropping scales it.
        pSource->EditToolIcon(Filled(QSize(100, 50), Qt::green), 11, true);
        pSource->OnDrag = [pTarget](QDrag* pDrag) {
            return DropOn(*pTarget, pDrag->mimeData(), pTarget->CentreOfRow(1));
        };
        pSource->DragRow(1);

        // The accepted move makes the source delete its entry, so the tool exists in one palette
        // afterwards.
        QCOMPARE(pSource->Types(), QList<int>({10}));
        // Nothing was dragged from the target, so the tool lands on its row.
        QCOMPARE(pTarget->Types(), QList<int>({20, 11, 21, 22}));
        QCOMPARE(OstraTest::SpyArguments<int>(spyAdd), QList<int>({11}));
        // The signal comes from the palette that receives a tool; the one that loses it stays
        // silent.
        QCOMPARE(spySourceAdd.count(), 0);
        const QListWidgetItem* pItem = pTarget->item(1);
        QCOMPARE(pItem->data(256).value<QPixmap>().size(), QSize(62, 62));
        QCOMPARE(pItem->data(256).value<QPixmap>().toImage().pixelColor(31, 31), QColor(Qt::green));
        QCOMPARE(pItem->data(Qt::DecorationRole).value<QIcon>().availableSizes(), QList<QSize>({QSize(62, 62)}));
        QCOMPARE(pItem->data(258).toBool(), true);
        QCOMPARE(pItem->data(259).toString(), QStringLiteral("tool11"));
        QCOMPARE(pItem->toolTip(), QStringLiteral("tool11"));
        QCOMPARE(pItem->sizeHint(), QSize(62, 62));
        // The target's own setting decides whether it can be dragged on.
        QCOMPARE(pItem->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    }

    void enterAndMove_data()
    {
        QTest::addColumn<QString>("strFormat");
        QTest::addColumn<bool>("bAccepted");

        QTest::newRow("the palette's type") << kMime << true;
        QTest::newRow("another type") << kOtherMime << false;
        QTest::newRow("plain text") << QStringLiteral("text/plain") << false;
    }

    void enterAndMove()
    {
        QFETCH(QString, strFormat);
        QFETCH(bool, bAccepted);

        CTestPalette palette;
        palette.Fill({10});
        QMimeData mimeData;
        // The content is not a valid payload, which shows that entering and moving are judged by
        // the format name and not by the data.
        mimeData.setData(strFormat, QByteArray("x"));

        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, &mimeData, Qt::LeftButton,
                              Qt::NoModifier);
        palette.dragEnterEvent(&enter);
        QCOMPARE(enter.isAccepted(), bAccepted);

        QDragMoveEvent move(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, &mimeData, Qt::LeftButton,
                            Qt::NoModifier);
        // Starts from a copy action, so the comparison below can tell that an accepted move event
        // is switched to MoveAction and a refused one is left alone.
        move.setDropAction(Qt::CopyAction);
        palette.dragMoveEvent(&move);
        QCOMPARE(move.isAccepted(), bAccepted);
        QCOMPARE(move.dropAction(), bAccepted ? Qt::MoveAction : Qt::CopyAction);
    }

    void dropRefused_data()
    {
        QTest::addColumn<QString>("strTargetMime");
        QTest::addColumn<bool>("bOnEmptySpace");

        QTest::newRow("another type") << kOtherMime << false;
        QTest::newRow("empty space") << kMime << true;
    }

    void dropRefused()
    {
        QFETCH(QString, strTargetMime);
        QFETCH(bool, bOnEmptySpace);

        QWidget window;
        auto* pSource = new CTestPalette(&window);
        auto* pTarget = new CTestPalette(&window);
        pTarget->move(150, 0);
        // The source keeps labelling its payload with kMime, so a target set to the other format
        // has nothing it recognises.
        pTarget->SetMimeData(strTargetMime);
        pSource->Fill({10, 11});
        pTarget->Fill({20});
        window.resize(300, 400);
        ShowPalette(window);
        QSignalSpy spyAdd(pTarget, &CToolIconView::SignalAddToolIcon);
        const QPoint ptDrop = bOnEmptySpace ? QPoint(30, 300) : pTarget->CentreOfRow(0);
        // Guards the setup: the drop point must really miss the items in the empty space case and
        // hit one in the other.
        QVERIFY(!pTarget->itemAt(ptDrop) == bOnEmptySpace);
        pSource->OnDrag = [pTarget, ptDrop](QDrag* pDrag) { return DropOn(*pTarget, pDrag->mimeData(), ptDrop); };
        pSource->DragRow(1);

        // A refused drop reaches the source as IgnoreAction, so neither list changes and no signal
        // is sent.
        QCOMPARE(pSource->Types(), QList<int>({10, 11}));
        QCOMPARE(pTarget->Types(), QList<int>({20}));
        QCOMPARE(spyAdd.count(), 0);
    }

    void dragEnableAffectsLaterItems()
    {
        CTestPalette palette;
        palette.Fill({10});
        palette.SetDragEnable(false);
        palette.Fill({11});
        // The setting is applied when an item is added. Switching it off or on later does not
        // alter items already in the list, so 10 stays draggable and 11 stays fixed.
        QVERIFY(palette.item(0)->flags().testFlag(Qt::ItemIsDragEnabled));
        QCOMPARE(palette.item(1)->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        palette.SetDragEnable(true);
        palette.Fill({12});
        QVERIFY(!palette.item(1)->flags().testFlag(Qt::ItemIsDragEnabled));
        QVERIFY(palette.item(2)->flags().testFlag(Qt::ItemIsDragEnabled));
    }

    // The row of the latest drag started here stays after that drag ended,
    // so a later drop from elsewhere below it lands one row further on.
    void draggedRowIsKept()
    {
        QWidget window;
        auto* pPalette = new CTestPalette(&window);
        auto* pOther = new CTestPalette(&window);
        pOther->move(150, 0);
        pPalette->Fill({10, 11, 12, 13, 14});
        pOther->Fill({30});
        window.resize(300, 400);
        ShowPalette(window);
        pPalette->DragRow(1); // ends without a drop

        // Row 1 is still remembered, and target row 3 lies below it, so the tool goes in at row 4,
        // between 13 and 14. Without the earlier drag it would have landed on row 3.
        pOther->OnDrag = [pPalette](QDrag* pDrag) {
            return DropOn(*pPalette, pDrag->mimeData(), pPalette->CentreOfRow(3));
        };
        pOther->DragRow(0);
        QCOMPARE(pPalette->Types(), QList<int>({10, 11, 12, 13, 30, 14}));
        QCOMPARE(pOther->count(), 0);
    }

    // A short payload is read as far as it goes, without a status check.
    void truncatedPayload()
    {
        CTestPalette palette;
        palette.Fill({10, 11});
        ShowPalette(palette);
        QSignalSpy spyAdd(&palette, &CToolIconView::SignalAddToolIcon);
        QMimeData mimeData;
        // Two bytes are too few for the 32-bit type, and QDataStream sets an integer to 0 when the
        // data runs out. The new item therefore has type 0, a null pixmap and an empty name.
        mimeData.setData(kMime, QByteArray("\x00\x01", 2));

        // Scaling the null pixmap makes Qt print this warning, which must be announced before the
        // drop.
        QTest::ignoreMessage(QtWarningMsg, "QPixmap::scaled: Pixmap is a null pixmap");
        // The drop is still accepted as a move and inserts at row 1, since no drag was started in
        // this palette.
        QCOMPARE(DropOn(palette, &mimeData, palette.CentreOfRow(1)), Qt::MoveAction);
        QCOMPARE(palette.Types(), QList<int>({10, 0, 11}));
        QVERIFY(palette.item(1)->data(256).value<QPixmap>().isNull());
        QCOMPARE(palette.item(1)->data(259).toString(), QString());
        QCOMPARE(OstraTest::SpyArguments<int>(spyAdd), QList<int>({0}));
    }

    void setIconSize()
    {
        CToolIconView palette;
        palette.SetIconSize(QSize(40, 30));
        QCOMPARE(palette.iconSize(), QSize(40, 30));
    }
};

OSTRA_TEST_MAIN(TestToolIconView)
#include "tst_ToolIconView.moc"
