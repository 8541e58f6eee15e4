/*
 * Checks the label classes by sending them mouse events and reading back text, style sheet, signal
 * counts, cursor or painted pixels. A colour dialog blocks inside the press that opens it, so the
 * tests set up a handler for the dialog before the press and look at the results afterwards.
 * Drawing is judged by grabbing the label into an image and testing single points for pure red.
 * The cases share no widget; each test function builds its own.
 */
#include "Label/Label.h"
#include "ModalDriver.h"
#include "MouseSequence.h"
#include "TestSupport.h"

#include <QColorDialog>
#include <QTimer>

using namespace OstraGUIToolkit;

namespace {

const char* const kPenPath = ":/Pellor/Tree/Images/Public/Control/Tree/EditPen.png";

// Builds the style sheet a label should have: the first three numbers are the background, the last
// three the frame. The text is compared character by character, so the uneven spaces after the
// colons matter.
QString Swatch(int r, int g, int b, int fr, int fg, int fb)
{
    return QString("background-color:rgb(%1,%2,%3);border-width:1px;border-style: solid;"
                   "border-color: rgb(%4,%5,%6);")
        .arg(r).arg(g).arg(b).arg(fr).arg(fg).arg(fb);
}

// The match is exact: a pixel blended with the background does not count as red. Test points
// therefore lie on the middle of a stroke, away from its ends.
bool IsRed(const QImage& image, const QPoint& point)
{
    return image.pixel(point) == qRgb(255, 0, 0);
}

// A dialog with a parent is still a top-level window and so appears in this list. Hidden dialogs
// are left out, because a dialog may be kept after it was closed.
QList<QColorDialog*> OpenColorDialogs()
{
    QList<QColorDialog*> dialogs;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QColorDialog*>(widget)) {
            if (dialog->isVisible())
                dialogs.append(dialog);
        }
    }
    return dialogs;
}

enum MouseAction { LeftPress, RightPress, MiddlePress, DoubleClick, Enter, Leave };

} // namespace

// Test columns hold their values in a QVariant, which needs this declaration. It stands outside
// the unnamed namespace because the macro specialises a Qt template.
Q_DECLARE_METATYPE(MouseAction)

class TestLabel : public QObject
{
    Q_OBJECT

private slots:
    // The label keeps its text and its punctuation apart and shows them joined. Either may be set
    // first, and GetText returns the text without the punctuation.
    void textAndPunctuation()
    {
        CLabel label(nullptr);
        label.SetPunctuation(":");
        QCOMPARE(label.text(), QString(":"));
        QCOMPARE(label.GetText(), QString());

        label.SetText("Name");
        QCOMPARE(label.text(), QString("Name:"));
        QCOMPARE(label.GetText(), QString("Name"));
        QCOMPARE(label.GetPunctuation(), QString(":"));

        // The new mark replaces the old one: "Name:" becomes "Name*", not "Name:*".
        label.SetPunctuation("*");
        QCOMPARE(label.text(), QString("Name*"));
    }

    // Text given to the constructor must count as the stored text part. Otherwise the punctuation
    // set later would show as ":" alone instead of "Channel:".
    void constructorText()
    {
        CLabel label("Channel", nullptr);
        QCOMPARE(label.text(), QString("Channel"));
        QCOMPARE(label.GetText(), QString("Channel"));
        label.SetPunctuation(":");
        QCOMPARE(label.text(), QString("Channel:"));
    }

    // Forms and the Designer plug-in set the parts by property name.
    void partsAsProperties()
    {
        CLabel label(nullptr);
        // setProperty returns true only for a property the class declares. For an unknown name it
        // would add a dynamic property and return false, and the label would not change.
        QVERIFY(label.setProperty("strText", QString("Address")));
        QVERIFY(label.setProperty("strPunctuation", QString(":")));
        QCOMPARE(label.text(), QString("Address:"));
        QCOMPARE(label.property("strText").toString(), QString("Address"));
        QCOMPARE(label.property("strPunctuation").toString(), QString(":"));
        const QMetaObject* meta = label.metaObject();
        // An unknown name gives index -1 and an invalid property, which is not writable, so this
        // line also catches a renamed property.
        QVERIFY(meta->property(meta->indexOfProperty("strText")).isWritable());
        QVERIFY(meta->property(meta->indexOfProperty("strPunctuation")).isWritable());
    }

    void mouseSignals_data()
    {
        QTest::addColumn<MouseAction>("action");
        QTest::addColumn<QList<int>>("counts"); // clicked, double clicked, enter, leave
        QTest::newRow("left press") << LeftPress << QList<int>{1, 0, 0, 0};
        QTest::newRow("right press") << RightPress << QList<int>{1, 0, 0, 0};
        QTest::newRow("middle press") << MiddlePress << QList<int>{1, 0, 0, 0};
        // The press that begins the gesture counts as the one click. The double-click event adds
        // to its own signal and not to the clicks.
        QTest::newRow("double click") << DoubleClick << QList<int>{1, 1, 0, 0};
        QTest::newRow("enter") << Enter << QList<int>{0, 0, 1, 0};
        QTest::newRow("leave") << Leave << QList<int>{0, 0, 0, 1};
    }

    // Clicks are reported on the press: the press rows send no release and still expect one
    // signal. The four counters are compared together, so a signal that should not have come fails
    // the row as well.
    void mouseSignals()
    {
        QFETCH(MouseAction, action);
        QFETCH(QList<int>, counts);
        CLabel label("text", nullptr);
        label.resize(80, 30);
        QSignalSpy clicked(&label, SIGNAL(SignalMouseClicked()));
        QSignalSpy doubleClicked(&label, SIGNAL(SignalDoubleClicked()));
        QSignalSpy entered(&label, SIGNAL(SignalMouseEnter()));
        QSignalSpy left(&label, SIGNAL(SignalMouseLeave()));
        const QPoint pos(10, 10);
        switch (action) {
        case LeftPress: OstraTest::Mouse::Press(&label, pos, Qt::LeftButton); break;
        case RightPress: OstraTest::Mouse::Press(&label, pos, Qt::RightButton); break;
        case MiddlePress: OstraTest::Mouse::Press(&label, pos, Qt::MiddleButton); break;
        case DoubleClick: OstraTest::Mouse::DoubleClick(&label, pos); break;
        case Enter: OstraTest::Mouse::Enter(&label, pos); break;
        case Leave: OstraTest::Mouse::Leave(&label); break;
        }
        QCOMPARE((QList<int>{clicked.count(), doubleClicked.count(), entered.count(), left.count()}), counts);
    }

    // The frame is 255 minus the background, channel by channel: 10, 20, 30 gives 245, 235, 225.
    // In the last row the alpha of 10 does not appear in the result.
    void swatchStyleSheet_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("styleSheet");
        QTest::newRow("framed in the complement") << QColor(10, 20, 30) << Swatch(10, 20, 30, 245, 235, 225);
        QTest::newRow("black") << QColor(0, 0, 0) << Swatch(0, 0, 0, 255, 255, 255);
        QTest::newRow("alpha ignored") << QColor(200, 100, 0, 10) << Swatch(200, 100, 0, 55, 155, 255);
    }

    void swatchStyleSheet()
    {
        QFETCH(QColor, color);
        QFETCH(QString, styleSheet);
        CLabel label(nullptr);
        label.SetColor(color);
        QCOMPARE(label.styleSheet(), styleSheet);
    }

    // The colour label keeps its own colour apart from CLabel's.
    void colorLabelKeepsItsOwnColor()
    {
        CColorLabel swatch(nullptr);
        QCOMPARE(swatch.alignment(), Qt::AlignCenter);
        // A new colour label is white, so its frame is black.
        QCOMPARE(swatch.styleSheet(), Swatch(255, 255, 255, 0, 0, 0));
        // -1 is no valid channel value, so a GetColor that left its arguments untouched would be
        // seen.
        int r = -1, g = -1, b = -1;
        swatch.GetColor(r, g, b);
        QCOMPARE((QList<int>{r, g, b}), (QList<int>{255, 255, 255}));

        // Through the CLabel pointer the colour goes to the base class's setter. The swatch is
        // repainted, but GetColor still answers white, so the two can differ after such a call.
        CLabel* asLabel = &swatch;
        asLabel->SetColor(QColor(10, 20, 30));
        QCOMPARE(swatch.styleSheet(), Swatch(10, 20, 30, 245, 235, 225));
        swatch.GetColor(r, g, b);
        QCOMPARE((QList<int>{r, g, b}), (QList<int>{255, 255, 255}));

        // The setter with three numbers updates both the style sheet and the colour GetColor
        // returns.
        swatch.SetColor(1, 2, 3);
        QCOMPARE(swatch.styleSheet(), Swatch(1, 2, 3, 254, 253, 252));
        swatch.GetColor(r, g, b);
        QCOMPARE((QList<int>{r, g, b}), (QList<int>{1, 2, 3}));
    }

    void colorDialog_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QList<int>>("color");
        QTest::newRow("accepted") << int(Qt::LeftButton) << true << QList<int>{40, 50, 60};
        // The handler picks 40, 50, 60 in this row too, but the rejected dialog must leave the
        // label at 7, 8, 9.
        QTest::newRow("cancelled") << int(Qt::LeftButton) << false << QList<int>{7, 8, 9};
        // Any button counts as a click.
        QTest::newRow("right press") << int(Qt::RightButton) << true << QList<int>{40, 50, 60};
    }

    void colorDialog()
    {
        QFETCH(int, button);
        QFETCH(bool, accept);
        QFETCH(QList<int>, color);
        QWidget parent;
        auto* swatch = new CColorLabel(&parent);
        swatch->SetColor(7, 8, 9);
        QColor offered;
        QWidget* dialogParent = nullptr;
        // Runs while the press further down is still blocked in the dialog. It may capture locals
        // by reference because they outlive that press.
        auto done = OstraTest::GuardNextModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QColorDialog*>(modal);
            // A modal window of another kind is rejected at once, since the blocked press would
            // not return otherwise. The colour offered then stays invalid and the comparison below
            // fails.
            if (!dialog) {
                qobject_cast<QDialog*>(modal)->reject();
                return;
            }
            offered = dialog->currentColor();
            dialogParent = dialog->parentWidget();
            dialog->setCurrentColor(QColor(40, 50, 60));
            if (accept)
                dialog->accept();
            else
                dialog->reject();
        });
        OstraTest::Mouse::Press(swatch, QPoint(5, 5), Qt::MouseButton(button));
        OSTRA_VERIFY_MODAL(done);
        // The dialog opens on the label's present colour, fully opaque.
        QCOMPARE(offered, QColor(7, 8, 9, 255));
        // The dialog belongs to the label's parent and not to the label, so it does not pick up
        // the label's own style sheet.
        QCOMPARE(dialogParent, &parent);
        int r = -1, g = -1, b = -1;
        swatch->GetColor(r, g, b);
        QCOMPARE((QList<int>{r, g, b}), color);
        QCOMPARE(swatch->styleSheet(), Swatch(color[0], color[1], color[2], 255 - color[0], 255 - color[1], 255 - color[2]));

        // One dialog serves every click and goes with the label.
        QPointer<QColorDialog> first = parent.findChild<QColorDialog*>();
        QVERIFY(first);
        // A second press needs its own handler, again set up before the press. The dialog count
        // under the parent must still be one afterwards.
        auto rejected = OstraTest::RejectNextModal();
        OstraTest::Mouse::Press(swatch, QPoint(5, 5));
        QVERIFY(*rejected);
        QCOMPARE(parent.findChildren<QColorDialog*>().size(), 1);
        // The dialog is not a child of the label, so Qt's parent rule does not delete it here. The
        // label has to do so itself, and the QPointer shows that it did.
        delete swatch;
        QVERIFY(!first);
    }

    void disabledSwatchOpensNothing()
    {
        CColorLabel swatch(nullptr);
        swatch.setEnabled(false);
        // Should a dialog open anyway, close it so the test cannot hang.
        bool opened = false;
        // The timer can fire only while an event loop runs. Without a dialog the press returns at
        // once and the checks below run before the second is over.
        QTimer::singleShot(1000, [&opened]() {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                opened = true;
                dialog->reject();
            }
        });
        OstraTest::Mouse::Press(&swatch, QPoint(5, 5));
        QVERIFY(!opened);
        QVERIFY(OpenColorDialogs().isEmpty());
        QVERIFY(!swatch.findChild<QColorDialog*>());
        int r = -1, g = -1, b = -1;
        swatch.GetColor(r, g, b);
        QCOMPARE((QList<int>{r, g, b}), (QList<int>{255, 255, 255}));
    }

    // A finished stroke survives repaints until OnPreviewChanged is called; the stroke still being
    // drawn survives that call as well. The slot is invoked by name, so it must stay known to the
    // meta-object system.
    void strokesStayUntilPreviewChanges()
    {
        CEditableLabel label(nullptr);
        label.resize(100, 60);
        // Lies on the first stroke, which runs from x 10 to x 80 at y 10. The check before the
        // drag shows that the point is not red to begin with.
        const QPoint onLine(40, 10);
        QVERIFY(!IsRed(label.grab().toImage(), onLine));

        OstraTest::Mouse::Drag(&label, QPoint(10, 10), QPoint(80, 10), 1);
        QVERIFY(IsRed(label.grab().toImage(), onLine));
        QVERIFY(IsRed(label.grab().toImage(), onLine)); // across repaints

        // A second stroke is being drawn when the preview changes: it stays.
        OstraTest::Mouse::Press(&label, QPoint(10, 40));
        OstraTest::Mouse::Move(&label, QPoint(80, 40), Qt::LeftButton);
        QVERIFY(QMetaObject::invokeMethod(&label, "OnPreviewChanged"));
        QImage image = label.grab().toImage();
        // The finished stroke at y 10 is gone, while the open one at y 40 is kept.
        QVERIFY(!IsRed(image, onLine));
        QVERIFY(IsRed(image, QPoint(40, 40)));

        // The release turns the open stroke into a finished one, so the next preview change
        // removes it.
        OstraTest::Mouse::Release(&label, QPoint(80, 40));
        QVERIFY(IsRed(label.grab().toImage(), QPoint(40, 40)));
        QVERIFY(QMetaObject::invokeMethod(&label, "OnPreviewChanged"));
        QVERIFY(!IsRed(label.grab().toImage(), QPoint(40, 40)));
    }

    void onlyTheLeftButtonDraws()
    {
        CEditableLabel label(nullptr);
        label.resize(100, 60);
        OstraTest::Mouse::Drag(&label, QPoint(10, 10), QPoint(80, 10), 1, Qt::RightButton);
        QVERIFY(!IsRed(label.grab().toImage(), QPoint(40, 10)));

        // A release of another button still closes the stroke: later moves
        // draw nothing.
        OstraTest::Mouse::Press(&label, QPoint(10, 30));
        OstraTest::Mouse::Move(&label, QPoint(50, 30), Qt::LeftButton);
        OstraTest::Mouse::Release(&label, QPoint(50, 30), Qt::RightButton);
        // Were the stroke still open, this move would draw a line from (50,30) to (50,50), and the
        // point (50,40) checked below would be red.
        OstraTest::Mouse::Move(&label, QPoint(50, 50), Qt::LeftButton);
        const QImage image = label.grab().toImage();
        QVERIFY(IsRed(image, QPoint(30, 30)));
        QVERIFY(!IsRed(image, QPoint(50, 40)));
    }

    // The cursor is changed when the mouse enters and goes back to the arrow when it leaves.
    void penCursor()
    {
        CEditableLabel label(nullptr);
        label.resize(100, 60);
        OstraTest::Mouse::Enter(&label, QPoint(5, 5));
        QCOMPARE(label.cursor().shape(), Qt::BitmapCursor);
        const QPixmap pen = label.cursor().pixmap();
        QVERIFY(OstraTest::IsPlaceholder(pen, kPenPath));
        // The hot spot is measured from the bottom of the picture. The two checks together fix its
        // height at 24 pixels, since 24 - 4 = 20; another picture height would move the tip.
        QCOMPARE(label.cursor().hotSpot(), QPoint(7, pen.height() - 4));
        QCOMPARE(label.cursor().hotSpot(), QPoint(7, 20));

        OstraTest::Mouse::Leave(&label);
        QCOMPARE(label.cursor().shape(), Qt::ArrowCursor);
    }
};

OSTRA_TEST_MAIN(TestLabel)
#include "tst_Label.moc"
