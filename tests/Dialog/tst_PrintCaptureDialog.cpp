/*
 * Tests the print capture dialog and the print manager by reading the generated QTextDocument
 * back, not by comparing rendered pictures. init() gives each test a new parent window, dialog and
 * editor pointer; cleanup() deletes the window and with it the rest. The page tests store values,
 * build the page with LoadPrint() or a colour setter, and then look the table up with PageTable(),
 * again after each rebuild. A modal dialog blocks its caller, so tests that open one register a
 * handler with OnNextModal() first, and the handler ends the dialog from within.
 */
#include "Button/PushButton.h"
#include "Dialog/PrintCaptureDialog.h"
#include "Dialog/PrintManager.h"
#include "ModalDriver.h"
#include "RecordingTranslator.h"
#include "TestSupport.h"
#include "Widget/TextEdit.h"

#include <QFile>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QToolButton>

using namespace OstraGUIToolkit;

namespace {

// Default backgrounds of the title cell and of the other shaded cells. form() compares them with
// the getters and properties, page() with the cells themselves.
const QColor kTitleColor(217, 217, 217);
const QColor kNameColor(242, 242, 242);

// One row of the expectation list in page(). An invalid background also skips the checks for
// vertical alignment and for a translated label.
struct Cell
{
    int row;
    int column;
    QString text;
    QColor background; // invalid: none
};

// The page's table, found as a cursor walking the document meets it.
QTextTable* PageTable(QTextDocument* document)
{
    // A new cursor stands at the start of the document, so the first block is tested before any
    // move. NextBlock fails on the last block, which ends the loop, and a document without a table
    // yields nullptr.
    QTextCursor cursor(document);
    do {
        if (QTextTable* table = cursor.currentTable())
            return table;
    } while (cursor.movePosition(QTextCursor::NextBlock));
    return nullptr;
}

// Selects the whole cell and returns the selection. Qt writes a paragraph break in selectedText()
// as U+2029 and an inline picture as U+FFFC, so expected texts must use these characters. In an
// empty cell both positions are equal and the result is empty.
QString CellText(const QTextTableCell& cell)
{
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

// Catches key presses that reach the watched widget, without acting on them.
class CKeyCatcher : public QObject
{
public:
    // Key codes in order of arrival; an empty list means that no key press got through.
    QList<int> m_listKeys;

    // Returning true ends delivery of the key press, so the watched widget never handles it. Other
    // events pass through untouched.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            m_listKeys.append(static_cast<QKeyEvent*>(event)->key());
            return true;
        }
        return false;
    }
};

} // namespace

class TestPrintCaptureDialog : public QObject
{
    Q_OBJECT

private slots:
    // When a check fails here, Qt Test skips the test function and goes on to the next one. The
    // tests can therefore use m_pEdit without testing it for null.
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_pWindow = new QWidget;
        m_pDialog = new CPrintCaptureDialog(m_pWindow);
        m_pEdit = m_pDialog->findChild<CTextEdit*>("m_pTextEdit");
        QVERIFY(m_pEdit);
    }

    // The window owns the dialog, so one delete removes both and the QPointers turn null. m_pEdit
    // is a plain pointer and must not be used again until init() has set it.
    void cleanup()
    {
        delete m_pWindow.data();
    }

    void form()
    {
        // The translator has to be in place before a dialog is constructed, since it can only
        // record texts looked up after that. This is why the test builds a second dialog instead
        // of using the one from init().
        OstraTest::CRecordingTranslator translator;
        translator.Install();
        CPrintCaptureDialog dialog(m_pWindow);
        QCOMPARE(dialog.GetTitle(), QString("Print Capture"));
        QCOMPARE(dialog.GetConfirmBtn()->text(), QString("Print"));
        QVERIFY(!dialog.GetCloseBtn()->isHidden());
        QCOMPARE(dialog.size(), QSize(650, 580));
        // Equal minimum and maximum sizes mean that the user can't resize the dialog.
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        QCOMPARE(dialog.GetTitleBackgroundColor(), kTitleColor);
        QCOMPARE(dialog.GetNameBackgroundColor(), kNameColor);
        // The same colours are read as Qt properties too, because style sheets reach them by these
        // names through qproperty-.
        QCOMPARE(dialog.property("m_colorBackgroundTitle").value<QColor>(), kTitleColor);
        QCOMPARE(dialog.property("m_colorBackgroundName").value<QColor>(), kNameColor);
        const QString context = "OstraGUIToolkit::CPrintCaptureDialog";
        QVERIFY(translator.Contains(context, "Print Capture"));
        QVERIFY(translator.Contains(context, "Print"));
        QVERIFY(translator.Contains("PrintClassUi", "Form"));

        auto* edit = dialog.findChild<CTextEdit*>("m_pTextEdit");
        QCOMPARE(edit->frameShape(), QFrame::NoFrame);
        QCOMPARE(edit->lineWidth(), 0);
        // Built by LoadPrint or a colour, not by the constructor.
        QVERIFY(edit->document()->isEmpty());
    }

    // The setters only store their values; the page takes them over when it is built. "Door" is
    // stored before LoadPrint() and "Gate" after it, so the title cell still reads "Door Capture".
    void storingLeavesPageAlone()
    {
        m_pDialog->SetName("Door");
        m_pDialog->SetTime("2026-12-27 10:00:00");
        m_pDialog->SetPixmapPath(m_dir.filePath("a.png"));
        QVERIFY(m_pEdit->document()->isEmpty());

        m_pDialog->LoadPrint();
        m_pDialog->SetName("Gate");
        m_pDialog->SetTime("later");
        QTextTable* table = PageTable(m_pEdit->document());
        QVERIFY(table);
        QCOMPARE(CellText(table->cellAt(0, 0)), QString("Door Capture"));
        QCOMPARE(CellText(table->cellAt(1, 1)), QString("2026-12-27 10:00:00"));
    }

    // A missing picture still gives the whole page.
    void page_data()
    {
        QTest::addColumn<bool>("pictureExists");
        QTest::newRow("picture") << true;
        QTest::newRow("missing picture") << false;
    }

    void page()
    {
        QFETCH(bool, pictureExists);
        // Both paths lie in the temporary directory, but only the first has a file behind it. All
        // later checks are the same for both rows.
        const QString picture = pictureExists ? MakeImage() : m_dir.filePath("missing.png");
        OstraTest::CRecordingTranslator translator;
        translator.Install();
        m_pDialog->SetName("Door");
        m_pDialog->SetTime("2026-12-27 10:00:00");
        m_pDialog->SetPixmapPath(picture);
        m_pDialog->LoadPrint();

        QTextTable* table = PageTable(m_pEdit->document());
        QVERIFY(table);
        QCOMPARE(table->rows(), 5);
        QCOMPARE(table->columns(), 2);
        // The title cell spans both columns, so the expectations below list no separate cell (0,
        // 1).
        QCOMPARE(table->cellAt(0, 0).columnSpan(), 2);
        const QTextTableFormat format = table->format();
        QCOMPARE(format.border(), 1.0);
        QCOMPARE(format.cellSpacing(), 0.0);
        QCOMPARE(format.cellPadding(), 3.0);
        QCOMPARE(format.alignment(), Qt::AlignHCenter);
        const QVector<QTextLength> widths = format.columnWidthConstraints();
        QCOMPARE(widths.size(), 2);
        // The label column keeps its width of 100 and the value column takes what is left.
        QCOMPARE(widths.at(0), QTextLength(QTextLength::FixedLength, 100));
        QCOMPARE(widths.at(1).type(), QTextLength::VariableLength);

        const QString context = "OstraGUIToolkit::CPrintCaptureDialog";
        // Nine cells: the merged title and four rows of label and value. The description value
        // starts empty and, like the picture cell, has no background. The picture counts as one
        // character of text.
        const QList<Cell> cells = {
            {0, 0, "Door Capture", kTitleColor},
            {1, 0, "Capture Time", kNameColor},
            {1, 1, "2026-12-27 10:00:00", kNameColor},
            {2, 0, "Camera Name", kNameColor},
            {2, 1, "Door", kNameColor},
            {3, 0, "Description Information", kNameColor},
            {3, 1, "", QColor()},
            {4, 0, "Image Preview", kNameColor},
            {4, 1, QString(QChar::ObjectReplacementCharacter), QColor()},
        };
        for (const Cell& expected : cells) {
            const QTextTableCell cell = table->cellAt(expected.row, expected.column);
            // Names the cell in the failure message, since every pass of the loop fails on the
            // same source line.
            const QString where = QString("cell (%1, %2)").arg(expected.row).arg(expected.column);
            QVERIFY2(CellText(cell) == expected.text, qPrintable(where + ": " + CellText(cell)));
            const QBrush background = cell.format().background();
            if (expected.background.isValid()) {
                QVERIFY2(background.style() == Qt::SolidPattern, qPrintable(where));
                QVERIFY2(background.color() == expected.background, qPrintable(where));
                QVERIFY2(cell.format().verticalAlignment() == QTextCharFormat::AlignMiddle, qPrintable(where));
                // Labels in column 0 must have gone through the translator. The title is joined
                // from the stored name and the word "Capture", so for row 0 only that word is
                // looked up, not "Door Capture".
                if (expected.column == 0)
                    QVERIFY2(translator.Contains(context, expected.row == 0 ? "Capture" : expected.text),
                             qPrintable(where));
            } else {
                QVERIFY2(background.style() == Qt::NoBrush, qPrintable(where));
            }
        }

        // The format of the character just before the cursor: the picture.
        QTextCursor cursor = table->cellAt(4, 1).firstCursorPosition();
        cursor.movePosition(QTextCursor::NextCharacter);
        const QTextCharFormat imageFormat = cursor.charFormat();
        QVERIFY(imageFormat.isImageFormat());
        const QTextImageFormat image = imageFormat.toImageFormat();
        // The format holds the path itself, so it can be checked even when the file doesn't exist.
        QCOMPARE(image.name(), picture);
        // The size is fixed by the page and not taken from the file: the test picture is 50 x 36
        // and is still laid out at 500 x 360.
        QCOMPARE(image.width(), 500.0);
        QCOMPARE(image.height(), 360.0);
        QCOMPARE(image.verticalAlignment(), QTextCharFormat::AlignMiddle);
    }

    // LoadPrint() isn't called here, so the first colour setter must build the page alone, with
    // the name stored before it.
    void coloursRebuild()
    {
        m_pDialog->SetName("Door");
        m_pDialog->SetTitleBackgroundColor(Qt::red);
        QTextTable* table = PageTable(m_pEdit->document());
        QVERIFY(table);
        QCOMPARE(table->cellAt(0, 0).format().background().color(), QColor(Qt::red));
        QCOMPARE(CellText(table->cellAt(0, 0)), QString("Door Capture"));
        m_pDialog->SetNameBackgroundColor(Qt::blue);
        // The page has been built again, so the table is looked up anew before its cells are read.
        // The red title set earlier must survive this second build.
        table = PageTable(m_pEdit->document());
        QCOMPARE(table->cellAt(2, 1).format().background().color(), QColor(Qt::blue));
        QCOMPARE(table->cellAt(0, 0).format().background().color(), QColor(Qt::red));
    }

    // Only the description cell takes typing.
    void readOnly_data()
    {
        // The words in this column are keys for PlaceCursor(); "end" is handled by its final else
        // branch.
        QTest::addColumn<QString>("place");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("description cell") << "description" << false;
        QTest::newRow("time cell") << "time" << true;
        QTest::newRow("description into picture") << "selection" << true;
        QTest::newRow("after the table") << "end" << true;
    }

    void readOnly()
    {
        QFETCH(QString, place);
        QFETCH(bool, readOnly);
        m_pDialog->LoadPrint();
        QTextTable* table = PageTable(m_pEdit->document());
        QVERIFY(table);
        // Start from the other state, so the change is the target's.
        PlaceCursor(table, readOnly ? "description" : "time");
        // For the "time" row the editor must be editable at this point, for "description"
        // read-only. Without this check a cursor move that changes nothing could pass.
        QCOMPARE(m_pEdit->isReadOnly(), !readOnly);
        PlaceCursor(table, place);
        QCOMPARE(m_pEdit->isReadOnly(), readOnly);
    }

    void typingInDescription()
    {
        m_pDialog->LoadPrint();
        QTextTable* table = PageTable(m_pEdit->document());
        PlaceCursor(table, "description");
        CKeyCatcher catcher;
        // The filter sits on the dialog, not on the editor, so it sees just the keys that the
        // editor ignored and Qt passed up to the parent. It also swallows them, which keeps Return
        // from opening a print dialog that nobody would close.
        m_pDialog->installEventFilter(&catcher);
        QTest::keyClicks(m_pEdit, "seen");
        QTest::keyClick(m_pEdit, Qt::Key_Return);
        QTest::keyClicks(m_pEdit, "twice");
        // Return typed in the editable cell starts a second paragraph, hence the separator between
        // the two words.
        QCOMPARE(CellText(table->cellAt(3, 1)), QString("seen") + QChar(QChar::ParagraphSeparator) + "twice");
        QVERIFY(catcher.m_listKeys.isEmpty());

        // Read-only, the editor lets Return through to the dialog.
        PlaceCursor(table, "time");
        QTest::keyClick(m_pEdit, Qt::Key_Return);
        QCOMPARE(catcher.m_listKeys, QList<int>() << Qt::Key_Return);
        // SetTime() was not called, so the cell was empty from the start and must stay so after
        // Return.
        QCOMPARE(CellText(table->cellAt(1, 1)), QString());
    }

    void styleSheetClearsDescription()
    {
        m_pDialog->SetName("Door");
        m_pDialog->LoadPrint();
        // Qt applies qproperty- values when it polishes a widget. On a dialog already shown,
        // setStyleSheet() does that at once, so the colour can be checked right after the call.
        ShowDialog();
        QTextTable* table = PageTable(m_pEdit->document());
        PlaceCursor(table, "description");
        QTest::keyClicks(m_pEdit, "typed");
        QCOMPARE(CellText(table->cellAt(3, 1)), QString("typed"));

        // Style sheet selectors write the namespace separator "::" as "--".
        m_pDialog->setStyleSheet(
            "OstraGUIToolkit--CPrintCaptureDialog { qproperty-m_colorBackgroundTitle: rgb(10, 20, 30); }");
        QCOMPARE(m_pDialog->GetTitleBackgroundColor(), QColor(10, 20, 30));
        table = PageTable(m_pEdit->document());
        QVERIFY(table);
        // The new colour builds the page again with an empty description, so typed text is lost,
        // while the stored name returns in the title.
        QCOMPARE(CellText(table->cellAt(3, 1)), QString());
        QCOMPARE(table->cellAt(0, 0).format().background().color(), QColor(10, 20, 30));
        QCOMPARE(CellText(table->cellAt(0, 0)), QString("Door Capture"));
    }

    // Print and Return run the print dialog; the capture dialog stays open.
    void printKeepsDialogOpen_data()
    {
        QTest::addColumn<bool>("byReturn");
        QTest::newRow("Print button") << false;
        QTest::newRow("Return") << true;
    }

    void printKeepsDialogOpen()
    {
        QFETCH(bool, byReturn);
        m_pDialog->LoadPrint();
        ShowDialog();
        // QDialog emits finished() on accept as well as on reject, so a count of 0 rules out both
        // ways of closing.
        QSignalSpy finished(m_pDialog, SIGNAL(finished(int)));
        bool printDialog = false;
        QWidget* printParent = nullptr;
        // Must be registered before the key or click below, because that call doesn't return until
        // the print dialog has ended.
        auto seen = OstraTest::OnNextModal([&](QWidget* modal) {
            printDialog = qobject_cast<QPrintDialog*>(modal) != nullptr;
            printParent = modal->parentWidget();
            // Any QDialog is rejected, even one of the wrong kind, so a mistake shows up as a
            // failed check and not as a hanging test.
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
        });
        if (byReturn)
            QTest::keyClick(m_pDialog, Qt::Key_Return);
        else
            QTest::mouseClick(m_pDialog->GetConfirmBtn(), Qt::LeftButton);
        QVERIFY(*seen);
        QVERIFY(printDialog);
        // The print dialog belongs to the editor and not to the capture dialog, so it can't
        // outlive the editor.
        QCOMPARE(printParent, static_cast<QWidget*>(m_pEdit));
        QVERIFY(m_pDialog->isVisible());
        QCOMPARE(finished.count(), 0);
    }

    void cancelRejects()
    {
        ShowDialog();
        QSignalSpy rejected(m_pDialog, SIGNAL(rejected()));
        QTest::mouseClick(m_pDialog->GetCancelBtn(), Qt::LeftButton);
        QCOMPARE(rejected.count(), 1);
        QVERIFY(m_pDialog->isHidden());
    }

    // Prints straight to a file, without a print dialog. It proves that the page can be rendered
    // and that the output begins like a PDF, but nothing about the layout.
    void pdfSmoke()
    {
        m_pDialog->SetName("Door");
        m_pDialog->SetTime("2026-12-27 10:00:00");
        m_pDialog->SetPixmapPath(MakeImage());
        m_pDialog->LoadPrint();
        const QString output = m_dir.filePath("page.pdf");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(output);
        m_pEdit->document()->print(&printer);
        QFile file(output);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.size() > 0);
        QCOMPARE(file.read(4), QByteArray("%PDF"));
    }

    // The edit's window goes while the print dialog runs.
    void editDeletedDuringPrint()
    {
        CPrintManager manager;
        QPointer<QWidget> holder = new QWidget;
        QPointer<QTextEdit> edit = new QTextEdit("text", holder);
        bool printDialog = false;
        auto seen = OstraTest::OnNextModal([&](QWidget* modal) {
            printDialog = qobject_cast<QPrintDialog*>(modal) != nullptr;
            // Deletes the editor with its window while Print() is still running. The handler
            // rejects nothing, so Print() has to return because of the deletion alone, and no
            // modal widget may be left behind.
            delete holder.data();
        });
        manager.Print(edit);
        QVERIFY(*seen);
        QVERIFY(printDialog);
        QVERIFY(holder.isNull());
        QVERIFY(edit.isNull());
        QVERIFY(!QApplication::activeModalWidget());
    }

    void previewAfterEditDeleted()
    {
        CPrintManager manager;
        QPointer<QTextEdit> edit = new QTextEdit("text");
        int pages = 0;
        bool previewDialog = false;
        auto seen = OstraTest::OnNextModal([&](QWidget* modal) {
            previewDialog = qobject_cast<QPrintPreviewDialog*>(modal) != nullptr;
            auto* preview = modal->findChild<QPrintPreviewWidget*>();
            if (preview) {
                // Counted while the edit still exists, so it shows that the first preview had
                // content.
                pages = preview->pageCount();
                delete edit.data();
                // updatePreview() makes the preview widget request its pages again, now that the
                // edit is gone. This second request must not touch the deleted object.
                preview->updatePreview();
            }
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
        });
        manager.PrintPreview(edit);
        QVERIFY(*seen);
        QVERIFY(previewDialog);
        QVERIFY(pages >= 1);
        QVERIFY(edit.isNull());
    }

private:
    // Writes a 50 x 36 picture, the page's 500 x 360 divided by ten. A failed write only logs a
    // warning, and the path is returned either way.
    QString MakeImage()
    {
        QImage image(50, 36, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        const QString path = m_dir.filePath("picture.png");
        if (!image.save(path))
            qWarning("could not write %s", qPrintable(path));
        return path;
    }

    // QVERIFY leaves only this helper: after a failure the calling test goes on, already marked as
    // failed.
    void ShowDialog()
    {
        m_pDialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_pDialog));
    }

    void PlaceCursor(QTextTable* table, const QString& place)
    {
        QTextCursor cursor;
        if (place == "description") {
            cursor = table->cellAt(3, 1).firstCursorPosition();
        } else if (place == "time") {
            cursor = table->cellAt(1, 1).firstCursorPosition();
        } else if (place == "selection") {
            cursor = table->cellAt(3, 1).firstCursorPosition();
            // The selection starts in the editable cell but ends in the picture cell, so checking
            // just one end of it would give the wrong answer.
            cursor.setPosition(table->cellAt(4, 1).lastCursorPosition().position(), QTextCursor::KeepAnchor);
        } else {
            // Qt keeps a block behind a table, so the end of the document lies outside it.
            cursor = QTextCursor(m_pEdit->document());
            cursor.movePosition(QTextCursor::End);
        }
        m_pEdit->setTextCursor(cursor);
    }

    // Lives as long as the test object, so all test functions share it and a later picture.png
    // overwrites an earlier one.
    QTemporaryDir m_dir;
    QPointer<QWidget> m_pWindow;
    QPointer<CPrintCaptureDialog> m_pDialog;
    CTextEdit* m_pEdit = nullptr;
};

// The .moc file is included below because a Q_OBJECT class is declared in this source file.
OSTRA_TEST_MAIN(TestPrintCaptureDialog)
#include "tst_PrintCaptureDialog.moc"
