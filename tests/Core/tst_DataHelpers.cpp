/*
 * Tests the pair store, the id-to-property mapper, the directory and file helpers, the file drag
 * filter and the point sign checks. Table-driven slots take their rows from the slot of the same
 * name ending in _data, which Qt Test runs first; the others play through one scenario. The
 * helpers in the unnamed namespace expose stored pairs, record the events that reach a widget, set
 * the umask for a scope and write fixture files. Umask and current directory belong to the whole
 * process, so the tests that change them put them back.
 */
#include "Core/DataObjectMapper.h"
#include "Core/FileHelper.h"
#include "Core/PairData.h"
#include "Core/Point.h"
#include "TestSupport.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>

#include <sys/stat.h>
#include <unistd.h>

using namespace OstraGUIToolkit;

namespace {

// Shows the stored pairs, which the public interface cannot tell apart from
// missing ones when a value is invalid.
class CPeekPairData : public CMultiPairData
{
public:
    // Keeps storage order, so one QCOMPARE checks content and order together.
    QVariantList Pairs() const
    {
        QVariantList pairs;
        // The inner list is wrapped in a QVariant on purpose: appending a bare QVariantList would
        // add its two items separately instead of one pair.
        for (const CPairData& pair : m_vecPairData)
            pairs.append(QVariant(QVariantList{pair.GetFirst(), pair.GetSecond()}));
        return pairs;
    }
};

// Builds the same two-element form that Pairs() returns, so a row can use it for inserts and for
// expected results alike.
QVariant Pair(const QVariant& first, const QVariant& second)
{
    return QVariantList{first, second};
}

// A drop target that records which drag events reached it, and may accept
// a drag itself.
class CDropTarget : public QWidget
{
public:
    // QApplication offers a drag enter only to widgets that accept drops, so without this neither
    // the filter nor the handlers would see one.
    CDropTarget() { setAcceptDrops(true); }

    // While false, an enter is recorded but not accepted here, so an accepted enter must be the
    // filter's doing.
    bool m_bAcceptDrag = false;
    // Holds the events that got past the event filters, in order. A filter that returns true ends
    // delivery before the handlers below run.
    QList<QEvent::Type> m_listReached;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override
    {
        m_listReached.append(event->type());
        if (m_bAcceptDrag)
            event->acceptProposedAction();
    }
    void dragMoveEvent(QDragMoveEvent* event) override { m_listReached.append(event->type()); }
    void dropEvent(QDropEvent* event) override { m_listReached.append(event->type()); }
};

// Sets the process umask for one scope. The destructor restores the old mask even when a failing
// QVERIFY returns from the test early.
class CUmaskGuard
{
public:
    // umask() returns the mask it replaces, so one call both sets the new mask and saves the old
    // one.
    explicit CUmaskGuard(mode_t mask) : m_previous(::umask(mask)) {}
    ~CUmaskGuard() { ::umask(m_previous); }

private:
    mode_t m_previous;
};

// Creates or truncates the file and returns false if it cannot be opened or fewer bytes are taken
// than given. The QFile closes on return, which flushes its buffer before the caller reads the
// file back.
bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// Has no data members, so the slots share nothing through the object and can run singly.
class TestDataHelpers : public QObject
{
    Q_OBJECT

private slots:
    // Rows list inserts made in order on an empty store, then the pairs that must remain. An
    // invalid value appends a key that is not there yet, but removes a key that is, whether or not
    // its stored value is valid.
    void insertPairData_data()
    {
        QTest::addColumn<QVariantList>("inserts");
        QTest::addColumn<QVariantList>("pairs");
        const QVariant none;
        QTest::newRow("new key with invalid value is appended")
            << QVariantList{Pair("a", none)} << QVariantList{Pair("a", none)};
        QTest::newRow("second invalid value removes the key")
            << QVariantList{Pair("a", none), Pair("a", none)} << QVariantList{};
        QTest::newRow("invalid value removes a set key")
            << QVariantList{Pair("a", 1), Pair("b", 2), Pair("a", none)} << QVariantList{Pair("b", 2)};
        QTest::newRow("same value changes nothing")
            << QVariantList{Pair("a", 1), Pair("a", 1)} << QVariantList{Pair("a", 1)};
        QTest::newRow("new value replaces in place")
            << QVariantList{Pair("a", 1), Pair("b", 2), Pair("a", 3)}
            << QVariantList{Pair("a", 3), Pair("b", 2)};
        QTest::newRow("keys of other types are other keys")
            << QVariantList{Pair(1, "int"), Pair("x", "text")}
            << QVariantList{Pair(1, "int"), Pair("x", "text")};
    }

    void insertPairData()
    {
        QFETCH(QVariantList, inserts);
        QFETCH(QVariantList, pairs);
        CPeekPairData data;
        // Each insert was made by Pair(), so at(0) is the key and at(1) the value.
        for (const QVariant& insert : qAsConst(inserts))
            data.InsertPairData(insert.toList().at(0), insert.toList().at(1));
        QCOMPARE(data.Pairs(), pairs);
    }

    // A missing key reads as an invalid QVariant, and removing one leaves the store as it was.
    void getAndRemovePairData()
    {
        CPeekPairData data;
        data.InsertPairData("a", 1);
        data.InsertPairData("b", QString("two"));
        QCOMPARE(data.GetPairData("b"), QVariant(QString("two")));
        QVERIFY(!data.GetPairData("missing").isValid());

        data.RemovePairData("missing");
        data.RemovePairData("a");
        QVERIFY(!data.GetPairData("a").isValid());
        QCOMPARE(data.Pairs(), QVariantList{Pair("b", QString("two"))});
    }

    void pairDataTravelsInItemData()
    {
        CMultiPairData data;
        data.InsertPairData("key", 7);
        const QVariant item = QVariant::fromValue(QList<CMultiPairData>{data});
        const QList<CMultiPairData> back = item.value<QList<CMultiPairData>>();
        // value() returns an empty list when the stored type does not match, so the size check
        // must come before first().
        QCOMPARE(back.size(), 1);
        QCOMPARE(back.first().GetPairData("key"), QVariant(7));
    }

    // A plain QObject has no nLevel property, so setting it creates a dynamic one. An invalid read
    // therefore means that the mapper has written nothing yet.
    void mapperWritesValueToAddedObject()
    {
        QObject first;
        QObject second;
        CDataObjectMapper mapper;
        mapper.AddMapping(1, "nLevel", &first);
        // No value yet: nothing written.
        QVERIFY(!first.property("nLevel").isValid());

        QVERIFY(mapper.SetMappedValue(1, 5));
        QCOMPARE(first.property("nLevel"), QVariant(5));
        QCOMPARE(mapper.GetMappedValue(1), QVariant(5));

        // An object added later gets the value at once, under the record's name.
        mapper.AddMapping(1, "other", &second);
        QCOMPARE(second.property("nLevel"), QVariant(5));
        QVERIFY(!second.property("other").isValid());
    }

    void mapperKeepsOneEntryPerObject()
    {
        QObject object;
        CDataObjectMapper mapper;
        mapper.AddMapping(1, "nLevel", &object);
        mapper.SetMappedValue(1, 5);
        // Changes the property without the mapper. If adding the object again wrote the stored
        // value, the last check would find 5 instead of 9.
        object.setProperty("nLevel", 9);
        mapper.AddMapping(1, "nLevel", &object);
        QCOMPARE(mapper.MappedStructAt(1)->m_listObjects.size(), 1);
        // A known object is not written again.
        QCOMPARE(object.property("nLevel"), QVariant(9));
    }

    // Deleting a mapped object does not shorten the list at once. The entry stays until the next
    // SetMappedValue: two entries after the delete, one after the push.
    void mapperDropsDestroyedObjects()
    {
        auto* doomed = new QObject;
        QObject survivor;
        CDataObjectMapper mapper;
        mapper.AddMapping(1, "nLevel", doomed);
        mapper.AddMapping(1, "nLevel", &survivor);
        delete doomed;
        QCOMPARE(mapper.MappedStructAt(1)->m_listObjects.size(), 2);

        QVERIFY(mapper.SetMappedValue(1, 3));
        QCOMPARE(survivor.property("nLevel"), QVariant(3));
        QCOMPARE(mapper.MappedStructAt(1)->m_listObjects.size(), 1);

        // A new record with a null object keeps the null entry until a push.
        mapper.AddMapping(2, "nLevel", nullptr);
        QCOMPARE(mapper.MappedStructAt(2)->m_listObjects.size(), 1);
        // There is no live object to write to, so this push just drops the null entry. The record
        // itself stays, with an empty list.
        mapper.SetMappedValue(2, 1);
        QVERIFY(mapper.MappedStructAt(2)->m_listObjects.isEmpty());
    }

    void mapperIgnoresUnknownIds()
    {
        QObject object;
        CDataObjectMapper mapper;
        mapper.AddMapping(1, "nLevel", &object);
        QVERIFY(!mapper.SetMappedValue(2, 5));
        QVERIFY(!mapper.GetMappedValue(2).isValid());
        // Comes after the set and get calls, so it also shows that neither of them created a
        // record for id 2.
        QVERIFY(!mapper.MappedStructAt(2));
        QVERIFY(!object.property("nLevel").isValid());
        // Both removals of the unknown id must leave id 1 alone, even though the second names an
        // object mapped there.
        mapper.RemoveMapping(2);
        mapper.RemoveMapping(2, &object);
        QCOMPARE(mapper.MappedStructAt(1)->m_listObjects.size(), 1);
    }

    // Goes from narrow to wide removals: one object under one id, one object under all ids, all
    // objects, one record, all records. A record outlives its objects and goes only when it is
    // removed itself.
    void mapperRemovals()
    {
        QObject a;
        QObject b;
        CDataObjectMapper mapper;
        mapper.AddMapping(1, "x", &a);
        mapper.AddMapping(1, "x", &b);
        mapper.AddMapping(2, "y", &a);
        mapper.SetMappedValue(1, 10);
        mapper.SetMappedValue(2, 20);

        mapper.RemoveMapping(1, &b);
        QCOMPARE(mapper.MappedStructAt(1)->m_listObjects.size(), 1);
        mapper.RemoveMapping(&a);
        QVERIFY(mapper.MappedStructAt(1)->m_listObjects.isEmpty());
        QVERIFY(mapper.MappedStructAt(2)->m_listObjects.isEmpty());

        mapper.AddMapping(1, "x", &b);
        QCOMPARE(b.property("x"), QVariant(10));
        // Empties the object lists but keeps the records, so id 2 still has its value 20 and its
        // property name.
        mapper.ClearAllMappingObjects();
        QVERIFY(mapper.MappedStructAt(1)->m_listObjects.isEmpty());
        QCOMPARE(mapper.GetMappedValue(2), QVariant(20));
        QCOMPARE(mapper.MappedStructAt(2)->m_byteArrPropertyName, QByteArray("y"));

        mapper.RemoveMapping(1);
        QVERIFY(!mapper.MappedStructAt(1));
        QVERIFY(mapper.MappedStructAt(2));
        mapper.ClearAllMapping();
        QVERIFY(!mapper.MappedStructAt(2));
    }

    // Group and others get no write access: they could otherwise place or
    // replace files in the toolkit's directories.
    void mkDirKeepsUmask_data()
    {
        QTest::addColumn<bool>("wholePath");
        QTest::newRow("MkDir") << false;
        QTest::newRow("MkPath") << true;
    }

    void mkDirKeepsUmask()
    {
        QFETCH(bool, wholePath);
        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        const QString path = temp.path() + "/made";
        {
            // Mask 022 takes write access from group and others, so a requested mode of 0777 ends
            // up as 0755. Setting it here makes the result independent of the umask the test was
            // started with.
            CUmaskGuard umask(022);
            QVERIFY(wholePath ? CDir::MkPath(path + "/inner") : CDir::MkDir(path));
        }
        // MkPath creates two levels in this test, and both must obey the mask, not just the last
        // one.
        QStringList made{path};
        if (wholePath)
            made.append(path + "/inner");
        for (const QString& dir : qAsConst(made)) {
            const QFileInfo info(dir);
            QVERIFY2(info.isDir(), qPrintable(dir));
            QVERIFY(info.permissions() & QFileDevice::WriteOwner);
            QVERIFY(!(info.permissions() & (QFileDevice::WriteGroup | QFileDevice::WriteOther)));
        }
    }

    // A directory that is already there counts as a failure for MkDir, not as work already done.
    void mkDirFailsForExisting()
    {
        QTemporaryDir temp;
        QVERIFY(!CDir::MkDir(temp.path()));
    }

    // The rows spell the same target, existing/b/c, in different ways. Its first part is there
    // beforehand, so only b and c have to be made.
    void mkPathCreatesMissingTail_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<bool>("fromCurrentDir");
        QTest::newRow("absolute") << "existing/b/c" << false;
        QTest::newRow("trailing separator") << "existing/b/c/" << false;
        QTest::newRow("relative to current dir") << "existing/b/c" << true;
    }

    void mkPathCreatesMissingTail()
    {
        QFETCH(QString, relative);
        QFETCH(bool, fromCurrentDir);
        QTemporaryDir temp;
        QVERIFY(QDir(temp.path()).mkdir("existing"));
        WriteFile(temp.path() + "/existing/keep.txt", "kept");
        const QString previous = QDir::currentPath();
        if (fromCurrentDir)
            QVERIFY(QDir::setCurrent(temp.path()));

        const bool made = CDir::MkPath(fromCurrentDir ? relative : temp.path() + "/" + relative);
        // Goes back before the checks, because a failing QVERIFY returns at once and would leave
        // later tests in a directory that temp is about to delete.
        QDir::setCurrent(previous);
        QVERIFY(made);
        QVERIFY(QFileInfo(temp.path() + "/existing/b/c").isDir());
        QVERIFY(QFile::exists(temp.path() + "/existing/keep.txt"));
    }

    // Stops at the first failure and keeps what it already made.
    void mkPathFailsBelowAFile()
    {
        QTemporaryDir temp;
        QVERIFY(WriteFile(temp.path() + "/file", "x"));
        // The walk makes "made" first, steps back through "..", and then fails at "file", which is
        // no directory. A path cleaned up beforehand would never have created "made", and the next
        // check would fail.
        QVERIFY(!CDir::MkPath(temp.path() + "/made/../file/a/b"));
        QVERIFY(QFileInfo(temp.path() + "/made").isDir());
        QVERIFY(!QFile::exists(temp.path() + "/file/a"));
    }

    void mkPathFailsUnderReadOnlyParent()
    {
        if (::geteuid() == 0)
            QSKIP("root ignores directory modes");
        QTemporaryDir temp;
        const QString readOnly = temp.path() + "/ro";
        QVERIFY(QDir().mkdir(readOnly));
        // Read and search rights stay, so the directory can still be entered. The missing write
        // bit alone is what stops "a" from being created.
        QVERIFY(QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ExeOwner
                | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther));

        const bool made = CDir::MkPath(readOnly + "/a/b");
        // Write access returns before the checks, so temp can still remove the directory if
        // something was made inside and a check returns early.
        QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(!made);
        QVERIFY(!QFile::exists(readOnly + "/a"));
    }

    void readAll_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << QByteArray("line one\nline two") << "line one\nline two";
        QTest::newRow("empty") << QByteArray() << "";
        // The explicit length keeps the bytes after the NUL, where a plain C string would end: 6 +
        // 1 + 5 = 12 here, and 1 + 5 = 6 in the next row.
        QTest::newRow("stops at NUL") << QByteArray("before\0after", 12) << "before";
        QTest::newRow("NUL first") << QByteArray("\0after", 6) << "";
        // Latin-1: UTF-8 bytes come back one character each.
        QTest::newRow("UTF-8 read as Latin-1") << QByteArray("\xc3\xa9") << QString(QChar(0xC3)) + QChar(0xA9);
    }

    void readAll()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QTemporaryDir temp;
        const QString path = temp.path() + "/file.txt";
        QVERIFY(WriteFile(path, bytes));
        const QString read = CFile::ReadAll(path);
        QCOMPARE(read, text);
    }

    void readAllOfMissingFile()
    {
        QTemporaryDir temp;
        const QString path = temp.path() + "/missing.txt";
        // Must be set up before the call that logs. Qt Test fails the test if the message never
        // comes, so this also checks that the error is reported. The path is escaped because its
        // dots would otherwise match any character.
        QTest::ignoreMessage(QtDebugMsg,
            QRegularExpression("^Unable to open " + QRegularExpression::escape(path) + ": .+$"));
        // QString treats null and empty as equal, so this accepts either.
        QCOMPARE(CFile::ReadAll(path), QString());
    }

    void readAllOfList_data()
    {
        QTest::addColumn<bool>("trailingSlash");
        QTest::newRow("directory without slash") << false;
        QTest::newRow("directory with slash") << true;
    }

    void readAllOfList()
    {
        QFETCH(bool, trailingSlash);
        QTemporaryDir temp;
        QVERIFY(WriteFile(temp.path() + "/one.txt", "1-"));
        QVERIFY(WriteFile(temp.path() + "/two.txt", "2"));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Unable to open .*/gone\\.txt: "));
        const QString directory = trailingSlash ? temp.path() + "/" : temp.path();
        // The text follows the order of the list, not of names or creation: "2" from two.txt,
        // nothing for gone.txt, then "1-" from one.txt. A missing file does not end the reading.
        QCOMPARE(CFile::ReadAll(QStringList{"two.txt", "gone.txt", "one.txt"}, directory), QString("21-"));
    }

    // The files column holds the paths expected from the urls, in the same order. An empty one
    // also means that the filter must refuse the drag enter.
    void dragFilter_data()
    {
        QTest::addColumn<QList<QUrl>>("urls");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("local files")
            << QList<QUrl>{QUrl::fromLocalFile("/tmp/a.png"), QUrl::fromLocalFile("/tmp/b c.png")}
            << QStringList{"/tmp/a.png", "/tmp/b c.png"};
        QTest::newRow("only local files count")
            << QList<QUrl>{QUrl("http://example.invalid/x.png"), QUrl::fromLocalFile("/tmp/a.png")}
            << QStringList{"/tmp/a.png"};
        QTest::newRow("no local file") << QList<QUrl>{QUrl("http://example.invalid/x.png")} << QStringList{};
        QTest::newRow("no urls") << QList<QUrl>{} << QStringList{};
    }

    void dragFilter()
    {
        QFETCH(QList<QUrl>, urls);
        QFETCH(QStringList, files);
        CDropTarget target;
        CFileDragFilter filter(&target);
        target.installEventFilter(&filter);
        // The signature is looked up at run time. If it no longer matches the signal, the code
        // still compiles, but the spy records nothing and the count below fails.
        QSignalSpy spy(&filter, SIGNAL(SignalDragFileList(QStringList)));
        QMimeData mimeData;
        mimeData.setUrls(urls);

        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mimeData, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&target, &enter);
        QCOMPARE(enter.isAccepted(), !files.isEmpty());
        // A refused drag goes on to the widget.
        QCOMPARE(target.m_listReached, files.isEmpty() ? QList<QEvent::Type>{QEvent::DragEnter}
                                                       : QList<QEvent::Type>{});

        // The widget takes the drag itself; moves are not the filter's.
        target.m_bAcceptDrag = true;
        target.m_listReached.clear();
        // QApplication sends moves and drops to the widget whose drag enter was last accepted. The
        // rows without local files need the widget's own acceptance here, or the move and drop
        // below would not be delivered.
        QDragEnterEvent accepted(QPoint(5, 5), Qt::CopyAction, &mimeData, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&target, &accepted);
        QVERIFY(accepted.isAccepted());
        QDragMoveEvent move(QPoint(6, 6), Qt::CopyAction, &mimeData, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&target, &move);
        QVERIFY(target.m_listReached.contains(QEvent::DragMove));

        // Even without local files a drop is consumed and reported.
        QDropEvent drop(QPointF(6, 6), Qt::CopyAction, &mimeData, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&target, &drop);
        QVERIFY(drop.isAccepted());
        QVERIFY(!target.m_listReached.contains(QEvent::Drop));
        // The spy has watched since the first enter, so a count of one means that the drop emits
        // the signal and the enters and the move do not.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toStringList(), files);
    }

    // Plus needs both coordinates above zero and minus needs both below. So (1, 2) is plus and
    // (-1, -2) is minus, while (0, 5) and (3, -3) are neither.
    void pointSigns_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("plus");
        QTest::addColumn<bool>("minus");
        QTest::newRow("origin") << QPoint(0, 0) << false << false;
        QTest::newRow("both positive") << QPoint(1, 2) << true << false;
        QTest::newRow("x zero, y positive") << QPoint(0, 5) << false << false;
        QTest::newRow("both negative") << QPoint(-1, -2) << false << true;
        QTest::newRow("x zero, y negative") << QPoint(0, -5) << false << false;
        QTest::newRow("mixed signs") << QPoint(3, -3) << false << false;
    }

    void pointSigns()
    {
        QFETCH(QPoint, point);
        QFETCH(bool, plus);
        QFETCH(bool, minus);
        const CPoint built(point.x(), point.y());
        QCOMPARE(built.IsPlusPoint(), plus);
        QCOMPARE(built.IsMinusPoint(), minus);
        // Starts with neither sign, so the assignment from a QPoint has to change the answer:
        // after taking (1, 2), IsPlusPoint() must turn true.
        CPoint assigned;
        QVERIFY(!assigned.IsPlusPoint() && !assigned.IsMinusPoint());
        assigned = point;
        QCOMPARE(QPoint(assigned.x(), assigned.y()), point);
        QCOMPARE(assigned.IsPlusPoint(), plus);
    }
};

// The moc include that follows is needed because a Q_OBJECT class is declared in this source file;
// without it the class's meta-object would be undefined.
OSTRA_TEST_MAIN(TestDataHelpers)
#include "tst_DataHelpers.moc"
