/*
 * Qt Test cases for a combo box whose drop-down is a file or directory dialog and whose items are
 * the chosen paths. Tests of the dialog use the real box: they set up a handler first, then call
 * showPopup, which blocks until the handler has recorded and closed the dialog. Tests of mouse and
 * keys use a subclass that only counts the requests to open. The files and the folder that the
 * dialogs offer are made in a temporary directory before each test.
 */
#include "ComboBox/PathComboBox.h"
#include "ModalDriver.h"
#include "MouseSequence.h"
#include "RecordingTranslator.h"
#include "TestSupport.h"

#include <QFile>
#include <QLineEdit>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>

using namespace OstraGUIToolkit;

namespace {

// Counts the drop-down requests instead of opening a dialog, and gives the
// style's arrow rectangle.
class CProbePathComboBox : public CPathComboBox
{
public:
    using CPathComboBox::CPathComboBox;

    int m_iPopups = 0;

    // showPopup is virtual, so the presses and keys that the box handles end up here and no dialog
    // blocks the test.
    void showPopup() override { ++m_iPopups; }

    QRect ArrowRect() const
    {
        QStyleOptionComboBox option;
        // initStyleOption is protected, which is why this lives in a subclass. It copies the
        // present size and editable state, so both must be set before the rectangle is asked for.
        initStyleOption(&option);
        return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this);
    }
};

// What the file dialog showed when it came up.
struct DialogSeen
{
    // The -1 modes below match no real mode, so values that were not recorded cannot pass a
    // comparison.
    bool m_bSeen = false;
    int m_iFileMode = -1;
    int m_iAcceptMode = -1;
    QString m_strTitle;
    QString m_strDirectory;
    QStringList m_listNameFilters;
    bool m_bDirsOnly = false;
    QWidget* m_pParent = nullptr;
};

// Drives the next file dialog: records it, then types the names (relative to
// its directory) into its file-name field and accepts, or cancels when there
// are none. QFileDialog::selectFile() is no use here: it leaves the field
// alone once the field has focus, and an empty field makes an open dialog
// refuse accept(); the guard turns such a refusal into a failure.
std::shared_ptr<const OstraTest::ModalGuard> ChooseInNextFileDialog(DialogSeen* seen, const QStringList& names)
{
    // The lambda keeps the pointer to the record, which must therefore live until the dialog has
    // closed; the names are copied.
    return OstraTest::GuardNextModal([seen, names](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog) {
            // An unexpected dialog is rejected as well, so that the blocking call which opened it
            // can return.
            if (auto* other = qobject_cast<QDialog*>(modal))
                other->reject();
            return;
        }
        // All values are recorded before the dialog is accepted or rejected, so they show the
        // state in which it came up.
        seen->m_bSeen = true;
        seen->m_iFileMode = dialog->fileMode();
        seen->m_iAcceptMode = dialog->acceptMode();
        seen->m_strTitle = dialog->windowTitle();
        seen->m_strDirectory = dialog->directory().absolutePath();
        seen->m_listNameFilters = dialog->nameFilters();
        seen->m_bDirsOnly = dialog->testOption(QFileDialog::ShowDirsOnly);
        seen->m_pParent = dialog->parentWidget();
        if (names.isEmpty()) {
            dialog->reject();
            return;
        }
        QString typed = names.first();
        // Several names are typed as the dialog expects them, each in quotes with a space between:
        // "a.txt" "b.txt". A single name goes in as it is.
        if (names.size() > 1) {
            QStringList quoted;
            for (const QString& name : names)
                quoted.append('"' + name + '"');
            typed = quoted.join(' ');
        }
        // This is the object name of the field in Qt's own widget dialog. A native dialog has no
        // such child and ends in the branch below.
        auto* field = dialog->findChild<QLineEdit*>("fileNameEdit");
        if (!field) {
            qWarning("ChooseInNextFileDialog: the file dialog has no file-name field");
            dialog->reject();
            return;
        }
        field->setText(typed);
        // QFileDialog makes accept() protected, while it is public in QDialog. The call is
        // virtual, so the file dialog's own checks still run.
        static_cast<QDialog*>(dialog)->accept();
    });
}

// Opening for writing creates the file, or empties an existing one; the QFile closes it on return.
// False means that it could not be opened.
bool Touch(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

QStringList Items(const QComboBox& box)
{
    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items.append(box.itemText(i));
    return items;
}

} // namespace

class TestPathComboBox : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before every test function and every data row. Files that already exist
    // are only emptied, and mkpath succeeds for a folder that is already there.
    void init()
    {
        QVERIFY(m_temp.isValid());
        m_strDir = m_temp.path();
        for (const char* name : {"a.txt", "b.txt", "c.txt"})
            QVERIFY(Touch(m_strDir + "/" + name));
        QVERIFY(QDir(m_strDir).mkpath("sub"));
    }

    void chooseByMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("dialogMode");
        QTest::addColumn<int>("acceptMode");
        QTest::addColumn<QStringList>("items"); // relative to the folder
        QTest::addColumn<bool>("toolTipIsPath");
        // "new.txt" does not exist in the folder, which is fine when saving; the other rows choose
        // something that init has made.
        QTest::newRow("save") << int(QFileDialog::AnyFile) << QStringList{"new.txt"} << int(QFileDialog::AnyFile)
                              << int(QFileDialog::AcceptSave) << QStringList{"new.txt"} << true;
        QTest::newRow("open") << int(QFileDialog::ExistingFile) << QStringList{"b.txt"} << int(QFileDialog::ExistingFile)
                              << int(QFileDialog::AcceptOpen) << QStringList{"b.txt"} << true;
        // Qt reports Directory with ShowDirsOnly as its old mode 4.
        QTest::newRow("directory") << int(QFileDialog::Directory) << QStringList{"sub"} << 4
                                   << int(QFileDialog::AcceptOpen) << QStringList{"sub/"} << true;
        // Three files become three items in the order typed. No single path describes them, so the
        // tool tip is left alone.
        QTest::newRow("several files") << int(QFileDialog::ExistingFiles) << QStringList{"a.txt", "b.txt", "c.txt"}
                                       << int(QFileDialog::ExistingFiles) << int(QFileDialog::AcceptOpen)
                                       << QStringList{"a.txt", "b.txt", "c.txt"} << false;
    }

    void chooseByMode()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, names);
        QFETCH(int, dialogMode);
        QFETCH(int, acceptMode);
        QFETCH(QStringList, items);
        QFETCH(bool, toolTipIsPath);
        CPathComboBox box(nullptr);
        box.resize(200, 30);
        box.SetFileMode(QFileDialog::FileMode(mode));
        box.SetTitle("Choose");
        box.SetFilter("Text (*.txt)");
        box.SetDirectory(m_strDir);
        // A known text beforehand shows whether the choice replaced the tool tip or left it.
        box.setToolTip("before");

        DialogSeen seen;
        // Must be set up before showPopup, which does not return until the dialog is closed.
        auto guard = ChooseInNextFileDialog(&seen, names);
        box.showPopup();
        OSTRA_VERIFY_MODAL(guard);
        QCOMPARE(seen.m_iFileMode, dialogMode);
        QCOMPARE(seen.m_iAcceptMode, acceptMode);
        QCOMPARE(seen.m_strTitle, QString("Choose"));
        QCOMPARE(seen.m_strDirectory, m_strDir);
        QCOMPARE(seen.m_pParent, &box);
        // In directory mode the check is for the directories-only option; name filters are
        // compared for the file modes only.
        if (mode == QFileDialog::Directory)
            QVERIFY(seen.m_bDirsOnly);
        else
            QCOMPARE(seen.m_listNameFilters, QStringList{"Text (*.txt)"});

        QStringList expected;
        // Builds the full paths from the table's relative ones, so "sub/" keeps its trailing slash
        // in the expected item.
        for (const QString& item : qAsConst(items))
            expected.append(m_strDir + "/" + item);
        QCOMPARE(Items(box), expected);
        QCOMPARE(box.currentIndex(), 0);
        QCOMPARE(box.currentText(), expected.first());
        QCOMPARE(box.toolTip(), toolTipIsPath ? expected.first() : QString("before"));
    }

    // The next dialog starts at the chosen path; a cancel keeps it.
    void cancelKeepsPath_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("save") << int(QFileDialog::AnyFile);
        QTest::newRow("open") << int(QFileDialog::ExistingFile);
        QTest::newRow("directory") << int(QFileDialog::Directory);
        QTest::newRow("several files") << int(QFileDialog::ExistingFiles);
    }

    void cancelKeepsPath()
    {
        QFETCH(int, mode);
        CPathComboBox box(nullptr);
        box.SetFileMode(QFileDialog::FileMode(mode));
        // The stored directory differs from the item's path on purpose, so the dialog can only
        // start in "sub" if the current item takes precedence.
        box.SetDirectory("/");
        box.addItem(m_strDir + "/sub/");
        box.setToolTip("kept");

        DialogSeen seen;
        // No names means that the dialog is cancelled.
        auto guard = ChooseInNextFileDialog(&seen, {});
        box.showPopup();
        OSTRA_VERIFY_MODAL(guard);
        // The item ends in a slash, but absolutePath reports the directory without one.
        QCOMPARE(seen.m_strDirectory, m_strDir + "/sub");
        QCOMPARE(Items(box), QStringList{m_strDir + "/sub/"});
        QCOMPARE(box.toolTip(), QString("kept"));
    }

    void directoryTitle()
    {
        OstraTest::CRecordingTranslator translator;
        translator.Install();
        CPathComboBox box(nullptr);
        // No title is set in this test, so the box must supply its own translated one for the
        // directory dialog.
        box.SetFileMode(QFileDialog::Directory);
        box.SetDirectory(m_strDir);
        DialogSeen seen;
        auto guard = ChooseInNextFileDialog(&seen, {});
        box.showPopup();
        OSTRA_VERIFY_MODAL(guard);
        QCOMPARE(seen.m_strTitle, QString("Select Directory"));
        QVERIFY(translator.Contains("OstraGUIToolkit::CPathComboBox", "Select Directory"));

        // Stored: a later open uses it even in another mode.
        box.SetFileMode(QFileDialog::ExistingFile);
        guard = ChooseInNextFileDialog(&seen, {});
        box.showPopup();
        OSTRA_VERIFY_MODAL(guard);
        QCOMPARE(seen.m_strTitle, QString("Select Directory"));
    }

    void otherModeOpensNothing()
    {
        CPathComboBox box(nullptr);
        // 4: past the four known modes.
        box.SetFileMode(QFileDialog::FileMode(4));
        box.addItem("kept");
        box.showPopup();
        // No handler is set up here, because the call must return without having opened anything.
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(Items(box), QStringList{"kept"});
    }

    void setFileModeShowsPathAsToolTip()
    {
        CPathComboBox box(nullptr);
        // The item has to be there before the mode is set, since SetFileMode takes the tool tip
        // from the path shown at that moment.
        box.addItem("/data/snapshots/");
        box.setToolTip("old");
        box.SetFileMode(QFileDialog::ExistingFiles);
        QCOMPARE(box.toolTip(), QString("/data/snapshots/"));
    }

    // Only the arrow area opens; on an editable box QComboBox itself opens
    // only on its own (narrower) arrow.
    void pressOpens_data()
    {
        QTest::addColumn<bool>("editable");
        QTest::addColumn<int>("x"); // -1: the arrow's centre
        QTest::addColumn<bool>("opens");
        QTest::newRow("text part") << false << 10 << false;
        // On a box 200 wide the arrow area begins at x 177, which is 23 pixels from the right
        // edge: 176 does nothing and 177 opens.
        QTest::newRow("just left of the arrow area") << false << 176 << false;
        QTest::newRow("arrow area left edge") << false << 177 << true;
        QTest::newRow("arrow centre") << false << -1 << true;
        QTest::newRow("editable, text part") << true << 10 << false;
        QTest::newRow("editable, arrow centre") << true << -1 << true;
        // x 199 is the last column and lies within the 23-pixel area, but an editable box leaves
        // the decision to QComboBox, for which it is beside the arrow.
        QTest::newRow("editable, right of Fusion's arrow") << true << 199 << false;
    }

    void pressOpens()
    {
        QFETCH(bool, editable);
        QFETCH(int, x);
        QFETCH(bool, opens);
        CProbePathComboBox box(nullptr);
        box.setEditable(editable);
        box.resize(200, 30);
        // Worked out only now because the arrow depends on the size and on whether the box is
        // editable. 15 is the middle of the height.
        const QPoint pos = x < 0 ? box.ArrowRect().center() : QPoint(x, 15);
        OstraTest::Mouse::Press(&box, pos);
        OstraTest::Mouse::Release(&box, pos);
        // Press and release together may ask for the drop-down only once.
        QCOMPARE(box.m_iPopups, opens ? 1 : 0);
    }

    void spaceKey_data()
    {
        QTest::addColumn<bool>("editable");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("popups");
        QTest::addColumn<QString>("text");
        // In an editable box Space neither opens the dialog nor enters a blank, so the text stays
        // empty.
        QTest::newRow("space, editable") << true << int(Qt::Key_Space) << 0 << "";
        QTest::newRow("space") << false << int(Qt::Key_Space) << 1 << "";
        QTest::newRow("letter, editable") << true << int(Qt::Key_A) << 0 << "a";
        // F4 is QComboBox's own key for the drop-down, and it reaches the same showPopup.
        QTest::newRow("F4, editable") << true << int(Qt::Key_F4) << 1 << "";
    }

    void spaceKey()
    {
        QFETCH(bool, editable);
        QFETCH(int, key);
        QFETCH(int, popups);
        QFETCH(QString, text);
        CProbePathComboBox box(nullptr);
        box.setEditable(editable);
        // The key goes to the box itself; an editable QComboBox hands typed characters on to its
        // line edit.
        QTest::keyClick(&box, Qt::Key(key));
        QCOMPARE(box.m_iPopups, popups);
        // A box that is not editable has no line edit to ask.
        if (editable)
            QCOMPARE(box.lineEdit()->text(), text);
    }

private:
    // One directory serves all tests and is removed with its files when the test object is
    // destroyed.
    QTemporaryDir m_temp;
    QString m_strDir;
};

OSTRA_TEST_MAIN(TestPathComboBox)
#include "tst_PathComboBox.moc"
