/*
 * Supplies the toolkit's free helper functions: text conversion, paths and images, rounded clip
 * regions, window placement, waiting, and work on item models. The text codec and the locale are
 * file-level values that the Init functions replace; conversions called without a codec use the
 * current one. Placement runs in two stages: a helper picks the screen for a point or widget, then
 * a function in Internal computes the position from plain rectangles. The screen and path
 * functions rely on a running Qt application object.
 */
#include "Core/InitGuiModule.h"
#include "Core/InitGuiModule_p.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopWidget>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLayout>
#include <QList>
#include <QMimeData>
#include <QPixmapCache>
#include <QScreen>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QTextCodec>
#include <QUrl>
#include <QWidget>

#include <time.h>

namespace {

// Starts as the system's codec, so conversions work before InitGuiTextCodec is called. Only the
// pointer is held, so a codec set later must stay alive while it is in use.
QTextCodec* pGuiTextCodec = QTextCodec::codecForLocale();
QLocale localeGuiModule = QLocale::system();

// The screen the desktop names for a point (the primary one for a point
// outside every screen).
QScreen* ScreenAtPoint(const QPoint& point)
{
    // The desktop's screen number is used as an index into this list; the range check covers the
    // -1 it gives for a point on no screen.
    const QList<QScreen*> screens = QGuiApplication::screens();
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    const int number = QApplication::desktop()->screenNumber(point);
    QT_WARNING_POP
    if (number >= 0 && number < screens.size())
        return screens.at(number);
    return QGuiApplication::primaryScreen();
}

// The screen holding (most of) the widget; the primary one for null.
QScreen* ScreenOfWidget(const QWidget* widget)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (widget) {
        const int number = QApplication::desktop()->screenNumber(widget);
        if (number >= 0 && number < screens.size())
            return screens.at(number);
    }
    return QGuiApplication::primaryScreen();
}

// Without any screen the primary screen is null, and the placement functions then receive an empty
// rectangle.
QRect ScreenGeometry(QScreen* screen)
{
    return screen ? screen->geometry() : QRect();
}

// Clones of row i below source, the first cell carrying clones of its whole
// subtree.
QList<QStandardItem*> CloneRow(const QStandardItem* source, int i)
{
    // A cell without an item stays an empty cell in its own column instead
    // of shifting the cells after it to the left.
    QList<QStandardItem*> items;
    // One past the last column that holds an item. Cells A, none, C, none give 3, so the gap stays
    // and the trailing empty cell is cut; inserting it would widen the target for nothing.
    int used = 0;
    for (int c = 0; c < source->columnCount(); ++c) {
        const QStandardItem* item = source->child(i, c);
        items.append(item ? item->clone() : nullptr);
        if (item)
            used = c + 1;
    }
    items.erase(items.begin() + used, items.end());

    // QStandardItem::clone() leaves children out, so the subtree is rebuilt by recursion. A first
    // cell with an item makes used at least 1, which keeps items.first() valid here.
    const QStandardItem* first = source->child(i, 0);
    if (first) {
        for (int j = 0; j < first->rowCount(); ++j)
            items.first()->appendRow(CloneRow(first, j));
    }
    return items;
}

// Copies the child rows of one item below another, subtrees included. All is
// cloned before the first insert, so a target within the source (or its own
// parent) never copies rows the copy has just inserted.
void CopyChildRows(const QStandardItem* source, QStandardItem* target, unsigned int row)
{
    QList<QList<QStandardItem*>> rows;
    for (int i = 0; i < source->rowCount(); ++i)
        rows.append(CloneRow(source, i));

    for (const QList<QStandardItem*>& items : qAsConst(rows)) {
        const int count = target->rowCount();
        // The row count is read again for each insert because the target grows. With 3 rows
        // present, row 1 puts the copies at 1, 2 and so on, while row 7 appends them at 3, 4 and
        // so on, since the count never catches up with the row. Advancing the row keeps the source
        // order; 0xFFFFFFFF is not advanced, as it would wrap to 0.
        const int at = (row != 0xFFFFFFFFu && row < static_cast<unsigned int>(count)) ? static_cast<int>(row) : count;
        target->insertRow(at, items);
        if (row != 0xFFFFFFFFu)
            ++row;
    }
}

} // namespace

namespace OstraGUIToolkit {

void InitGuiTextCodec(QTextCodec* codec)
{
    if (!codec) {
        // Conversions and byte limits need a codec: keep the current one.
        qWarning("InitGuiTextCodec: Cannot set a null codec, keeping %s",
                 pGuiTextCodec ? pGuiTextCodec->name().constData() : "none");
        return;
    }
    pGuiTextCodec = codec;
}

void InitGuiLocale(const QLocale& locale)
{
    localeGuiModule = locale;
}

QTextCodec* GetGuiTextCodec()
{
    return pGuiTextCodec;
}

QLocale GetGuiLocale()
{
    return localeGuiModule;
}

// The bytes must end with a NUL, because no length is passed to the codec.
QString ConvertToUnicode(const char* bytes, QTextCodec* codec)
{
    if (!codec)
        codec = pGuiTextCodec;
    return codec->toUnicode(bytes);
}

QByteArray ConvertFromUnicode(const QString& text, QTextCodec* codec)
{
    if (!codec)
        codec = pGuiTextCodec;
    return codec->fromUnicode(text);
}

// The text is taken by value, so the caller's string stays as it was. A negative length counts as
// 0 and turns the call into an insertion: "abc" at position 1 with length -2 and "X" gives "aXbc".
QString ReplaceString(QString text, int position, int length, const QString& after)
{
    // QString::replace() reads outside the text for a negative length.
    return text.replace(position, qMax(0, length), after);
}

QString GetTargetPath()
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

QString GetTargetPathFile(const QString& fileName)
{
    // An absolute path is returned as given; only a relative one is placed below the application
    // directory.
    if (!QFileInfo(fileName).isRelative())
        return fileName;
    return GetTargetPath() + fileName;
}

// The ".." stays in the result: an application in /opt/app/bin gets "/opt/app/bin/../Resources/".
QString GetResources()
{
    return GetTargetPath() + QStringLiteral("../Resources/");
}

QString ParsePathName(QString path)
{
    return path.replace(QStringLiteral("//"), QStringLiteral("/"));
}

QPixmap QStringCovertPixmap(const QString& path)
{
    QPixmap pixmap;
    // The path alone is the key, so a file rewritten on disk keeps showing its earlier picture
    // until the cache drops the entry.
    if (QPixmapCache::find(path, &pixmap))
        return pixmap;
    pixmap = QPixmap::fromImage(QImage(path), Qt::OrderedDither | Qt::OrderedAlphaDither);
    if (!pixmap.isNull())
        QPixmapCache::insert(path, pixmap);
    return pixmap;
}

QStringList GetDragFiles(const QMimeData* mimeData)
{
    QStringList files;
    if (!mimeData) {
        qWarning("GetDragFiles: Cannot read a null mime data");
        return files;
    }
    const QList<QUrl> urls = mimeData->urls();
    for (const QUrl& url : urls) {
        // Gives an empty string for a URL that is not a local file, such as a dragged web link,
        // which is then left out.
        const QString file = url.toLocalFile();
        if (!file.isEmpty())
            files.append(file);
    }
    return files;
}

namespace {

// Separate bits, so that a set of corners can be combined with | in one int.
enum Corner { TopLeft = 1, TopRight = 2, BottomLeft = 4, BottomRight = 8 };

// Two crossing rectangles plus a circle of diameter 2r in each rounded corner.
QRegion RoundedRegion(const QRect& rect, int r, const QRect& first, const QRect& second, int corners)
{
    QRegion region = QRegion(first) | QRegion(second);
    // QRect::right() is the last column inside the rectangle, hence the + 1 below. For columns 0
    // to 99 and a diameter of 20 the right-hand circles start at 99 - 20 + 1 = 80 and end exactly
    // at 99.
    const int d = 2 * r;
    if (corners & TopLeft)
        region |= QRegion(QRect(rect.left(), rect.top(), d, d), QRegion::Ellipse);
    if (corners & TopRight)
        region |= QRegion(QRect(rect.right() - d + 1, rect.top(), d, d), QRegion::Ellipse);
    if (corners & BottomLeft)
        region |= QRegion(QRect(rect.left(), rect.bottom() - d + 1, d, d), QRegion::Ellipse);
    if (corners & BottomRight)
        region |= QRegion(QRect(rect.right() - d + 1, rect.bottom() - d + 1, d, d), QRegion::Ellipse);
    return region;
}

QRect Edges(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// A radius from 0 to the rectangle's longer side: beyond it the edges
// overflow and the corner ellipses grow without bound.
int CornerRadius(const char* function, const QRect& rect, int radius)
{
    // A rectangle with negative sides gives 0 here, which keeps the lower bound of qBound() from
    // exceeding the upper one. For a 40 x 20 rectangle, radius 50 becomes 40 and radius -3 becomes
    // 0.
    const int longest = qMax(0, qMax(rect.width(), rect.height()));
    if (radius >= 0 && radius <= longest)
        return radius;
    qWarning("%s: Corner radius %d out of range, using %d", function, radius, qBound(0, radius, longest));
    return qBound(0, radius, longest);
}

} // namespace

QRegion RoundedRect(const QRect& rect, int radius)
{
    radius = CornerRadius("RoundedRect", rect, radius);
    const int l = rect.left(), t = rect.top(), r = rect.right(), b = rect.bottom();
    // The first rectangle has full height but stops short of the left and right edges, the second
    // has full width but stops short of the top and bottom. For 100 x 50 at the origin and radius
    // 10 they span columns 10 to 89 and rows 10 to 39, which leaves four 10 x 10 corner squares
    // for the circles.
    return RoundedRegion(rect, radius, Edges(l + radius, t, r - radius, b), Edges(l, t + radius, r, b - radius),
                         TopLeft | TopRight | BottomLeft | BottomRight);
}

QRegion RoundedLeftRect(const QRect& rect, int radius)
{
    radius = CornerRadius("RoundedLeftRect", rect, radius);
    const int l = rect.left(), t = rect.top(), r = rect.right(), b = rect.bottom();
    // The first rectangle runs to the right edge at full height, so both right corners stay
    // square.
    return RoundedRegion(rect, radius, Edges(l + radius, t, r, b), Edges(l, t + radius, r, b - radius),
                         TopLeft | BottomLeft);
}

QRegion RoundedRightRect(const QRect& rect, int radius)
{
    radius = CornerRadius("RoundedRightRect", rect, radius);
    const int l = rect.left(), t = rect.top(), r = rect.right(), b = rect.bottom();
    // Mirror image of RoundedLeftRect: the full-height rectangle starts at the left edge, so the
    // left corners stay square.
    return RoundedRegion(rect, radius, Edges(l, t, r - radius, b), Edges(l, t + radius, r, b - radius),
                         TopRight | BottomRight);
}

QRegion RoundedTopRect(const QRect& rect, int radius)
{
    radius = CornerRadius("RoundedTopRect", rect, radius);
    const int l = rect.left(), t = rect.top(), r = rect.right(), b = rect.bottom();
    // Here the first rectangle is the full-width one and reaches down to the bottom edge, which
    // keeps the lower corners square.
    return RoundedRegion(rect, radius, Edges(l, t + radius, r, b), Edges(l + radius, t, r - radius, b),
                         TopLeft | TopRight);
}

// Looks at the row only: indexes of one row in different columns, or under different parents,
// compare as equal.
bool SortIndexByRow(const QModelIndex& first, const QModelIndex& second)
{
    return first.row() < second.row();
}

bool SortRectByX(const QRect* first, const QRect* second)
{
    return first->left() < second->left();
}

bool SortRectByY(const QRect* first, const QRect* second)
{
    return first->top() < second->top();
}

namespace Internal {

// The right and bottom edges are the last pixels inside, so on a 1920 x 1080 area at the origin
// the point (2000, 500) becomes (1919, 500).
QPoint ClampPointToRect(const QPoint& point, const QRect& area)
{
    return QPoint(qBound(area.left(), point.x(), area.right()), qBound(area.top(), point.y(), area.bottom()));
}

QRect FitRectToScreen(const QPoint& start, const QSize& size, const QRect& screen)
{
    int x = start.x();
    int y = start.y();
    // On a screen whose right edge is 1919, a 300 wide rectangle starting at 1800 would reach
    // 2100, so it moves to 1919 - 300 = 1619. The vertical direction works the same way.
    if (x + size.width() > screen.right())
        x = screen.right() - size.width();
    if (y + size.height() > screen.bottom())
        y = screen.bottom() - size.height();
    return QRect(QPoint(x, y), size);
}

QRect PlaceBesideAnchor(const QRect& anchor, const QSize& popup, const QRect& screen)
{
    // Below, the pop-up starts on the anchor's own last pixel row. With an anchor from row 1000 to
    // 1029, a pop-up 200 high and a screen ending at 1079, 1029 + 200 is too far down, so the
    // pop-up goes to 1000 - 200 = 800, ending just above the anchor.
    int y = anchor.bottom();
    if (anchor.bottom() + popup.height() > screen.bottom()) {
        y = anchor.top() - popup.height();
        // No room above either: below after all.
        if (y < screen.top())
            y = anchor.bottom();
    }
    // The left limit is applied first and the right limit second, so the right one decides when
    // both come into play.
    int x = qMax(anchor.left(), screen.left());
    if (x + popup.width() > screen.right())
        x = screen.right() - popup.width();
    return QRect(QPoint(x, y), popup);
}

QPoint ScreenCenterPosition(const QSize& widget, const QRect& screen)
{
    // Adding the screen's own corner is what makes this work on a second monitor: a 400 x 300
    // widget on a 1280 x 1024 screen at (1920, 0) goes to (1920 + 440, 362).
    return screen.topLeft()
           + QPoint((screen.width() - widget.width()) / 2, (screen.height() - widget.height()) / 2);
}

int LocalOffsetFromUtc(const QDateTime& instant)
{
    // Converted first, because a UTC time reports an offset of 0. The result includes daylight
    // saving time when it applies at that instant.
    return instant.toLocalTime().offsetFromUtc();
}

} // namespace Internal

QPoint GetAvailablePoint(QPoint point)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    // This early return also guarantees a screen for the clamping at the end.
    if (screens.isEmpty())
        return point;
    for (QScreen* screen : screens) {
        if (screen->availableGeometry().contains(point))
            return point;
    }
    // Reached for a point outside every screen, or under a panel that the available geometry
    // leaves out. With a 40 pixel panel at the bottom of a 1920 x 1080 screen, (500, 1060) becomes
    // (500, 1039).
    return Internal::ClampPointToRect(point, ScreenAtPoint(point)->availableGeometry());
}

QRect GetAvailableGeometry(const QRect& rect, const QWidget* widget)
{
    // Two different areas are at work: the start point is kept out of panels and docks on
    // whichever screen it belongs to, while the size is fitted to the full geometry of the
    // widget's screen.
    const QPoint start = GetAvailablePoint(rect.topLeft());
    return Internal::FitRectToScreen(start, rect.size(), ScreenGeometry(ScreenOfWidget(widget)));
}

QRect GetBorderAvailableGeometry(const QRect& anchor, const QWidget* popup)
{
    if (!popup) {
        qWarning("GetBorderAvailableGeometry: Cannot place a null pop-up");
        // The default QSize is invalid, so callers can recognise this result with isValid().
        return QRect(anchor.bottomLeft(), QSize());
    }
    // Pending layout changes are applied first, since they may still alter the size read below.
    if (QLayout* layout = popup->layout())
        layout->activate();
    // The anchor's centre picks the screen, so an anchor lying across two monitors goes with the
    // one that holds its middle.
    const QPoint centre((anchor.left() + anchor.right()) / 2, (anchor.top() + anchor.bottom()) / 2);
    return Internal::PlaceBesideAnchor(anchor, popup->size(), ScreenGeometry(ScreenAtPoint(centre)));
}

void MoveToScreenCenter(QWidget* widget)
{
    if (!widget) {
        qWarning("MoveToScreenCenter: Cannot move a null widget");
        return;
    }
    // Uses the widget's present size, so any resizing has to come before this call.
    widget->move(Internal::ScreenCenterPosition(widget->size(), ScreenGeometry(ScreenOfWidget(widget))));
}

bool IsAvailableDesktop()
{
    // The two conditions are tracked separately and may be met by different screens. As right()
    // and bottom() are inclusive, 1023 and 767 are the last pixels of a 1024 x 768 screen at the
    // origin.
    bool wideEnough = false;
    bool highEnough = false;
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (QScreen* screen : screens) {
        const QRect geometry = screen->geometry();
        wideEnough = wideEnough || geometry.right() >= 1023;
        highEnough = highEnough || geometry.bottom() >= 767;
    }
    return wideEnough && highEnough;
}

bool IsContainD3DDLL()
{
    return true;
}

QWidget* GetIndependentWindow(QWidget* widget, const char* className)
{
    if (!widget)
        return nullptr;
    // The widget itself qualifies only when a class name is given. qt_metacast() also succeeds for
    // base classes, so windows derived from the named class are passed over as well.
    if (className && (widget->windowFlags() & Qt::Window) && !widget->qt_metacast(className))
        return widget;
    for (QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        if (!(parent->windowFlags() & Qt::Window))
            continue;
        if (!className || !parent->qt_metacast(className))
            return parent;
    }
    return nullptr;
}

QWidget* GetParentWindow(QObject* object)
{
    // Parents that are not widgets are stepped over, and isWidgetType() is what makes the
    // static_cast valid. The result may be an ordinary child widget, not necessarily a window.
    for (QObject* current = object; current; current = current->parent()) {
        if (!current->isWidgetType())
            continue;
        QWidget* widget = static_cast<QWidget*>(current);
        // Both bits: Popup, Tool, ToolTip and SplashScreen, not Dialog.
        if ((widget->windowFlags() & Qt::Popup) == Qt::Popup)
            continue;
        return widget;
    }
    return nullptr;
}

int SystemTimeZoneToSecond()
{
    return Internal::LocalOffsetFromUtc(QDateTime::currentDateTimeUtc());
}

void qWait(int ms)
{
    QElapsedTimer timer;
    timer.start();
    do {
        // Returns as soon as no events are pending, possibly long before ms has passed. The 10 ms
        // pause after it keeps the loop from using a full processor core, and also means that a
        // wait may overrun slightly.
        QCoreApplication::processEvents(QEventLoop::AllEvents, ms);
        const struct timespec pause = {0, 10 * 1000 * 1000};
        nanosleep(&pause, nullptr);
    } while (timer.elapsed() < ms);
}

void qSleep(int ms)
{
    // The nanosecond field must stay below one second, hence the split: 2500 ms becomes 2 s and
    // 500000000 ns.
    const struct timespec pause = {ms / 1000, (ms % 1000) * 1000L * 1000L};
    nanosleep(&pause, nullptr);
}

void CheckGUIThread(QObject* object)
{
    Q_UNUSED(object);
}

QString GetEventName(QEvent::Type type)
{
    switch (type) {
    case QEvent::None: return QStringLiteral("None");
    case QEvent::Timer: return QStringLiteral("Timer");
    case QEvent::MouseButtonPress: return QStringLiteral("MouseButtonPress");
    case QEvent::MouseButtonRelease: return QStringLiteral("MouseButtonRelease");
    case QEvent::MouseButtonDblClick: return QStringLiteral("MouseButtonDblClick");
    case QEvent::MouseMove: return QStringLiteral("MouseMove");
    case QEvent::KeyPress: return QStringLiteral("KeyPress");
    case QEvent::KeyRelease: return QStringLiteral("KeyRelease");
    case QEvent::FocusIn: return QStringLiteral("FocusIn");
    case QEvent::FocusOut: return QStringLiteral("FocusOut");
    case QEvent::Enter: return QStringLiteral("Enter");
    case QEvent::Leave: return QStringLiteral("Leave");
    case QEvent::Paint: return QStringLiteral("Paint");
    case QEvent::Move: return QStringLiteral("Move");
    case QEvent::Resize: return QStringLiteral("Resize");
    case QEvent::Show: return QStringLiteral("Show");
    case QEvent::Hide: return QStringLiteral("Hide");
    case QEvent::Close: return QStringLiteral("Close");
    case QEvent::WindowActivate: return QStringLiteral("WindowActivate");
    case QEvent::WindowDeactivate: return QStringLiteral("WindowDeactivate");
    case QEvent::HideToParent: return QStringLiteral("HideToParent");
    case QEvent::Wheel: return QStringLiteral("Wheel");
    case QEvent::DragEnter: return QStringLiteral("DragEnter");
    case QEvent::DragMove: return QStringLiteral("DragMove");
    case QEvent::DragLeave: return QStringLiteral("DragLeave");
    case QEvent::Drop: return QStringLiteral("Drop");
    case QEvent::DragResponse: return QStringLiteral("DragResponse");
    case QEvent::ChildAdded: return QStringLiteral("ChildAdded");
    case QEvent::ChildPolished: return QStringLiteral("ChildPolished");
    case QEvent::UpdateRequest: return QStringLiteral("UpdateRequest");
    case QEvent::HoverEnter: return QStringLiteral("HoverEnter");
    case QEvent::HoverLeave: return QStringLiteral("HoverLeave");
    case QEvent::HoverMove: return QStringLiteral("HoverMove");
    // Types not listed appear as their number; the toolkit's own events, of type QEvent::User,
    // give "1000".
    default: return QString::number(static_cast<int>(type));
    }
}

int GetCheckCount(QAbstractItemModel* model, const QModelIndex& parent, int role, const QVariant& value)
{
    if (!model) {
        qWarning("GetCheckCount: Cannot count in a null model");
        return 0;
    }
    if (parent.isValid() && parent.model() != model) {
        qWarning("GetCheckCount: The parent index belongs to another model");
        return 0;
    }
    int count = 0;
    const int rows = model->rowCount(parent);
    for (int row = 0; row < rows; ++row) {
        // Only the first column is examined, both for the check state and for the children.
        const QModelIndex index = model->index(row, 0, parent);
        // Partly checked counts as checked; an unchecked row hides its subtree.
        if (!index.data(Qt::CheckStateRole).toBool())
            continue;
        // Whether a checked row matches affects only its own count; its children are visited
        // either way. A checked row with one checked and one unchecked child gives 2 with the
        // default arguments.
        if (role == -1) {
            if (!value.isValid())
                ++count;
        } else {
            const QVariant data = index.data(role);
            // Without the validity test, a row that has no data in the role would match an invalid
            // value.
            if (data.isValid() && data == value)
                ++count;
        }
        if (model->hasChildren(index))
            count += GetCheckCount(model, index, role, value);
    }
    return count;
}

void CopyModelData(QStandardItemModel* source, const QModelIndex& sourceParent, QStandardItemModel* target,
                   const QModelIndex& targetParent, unsigned int row)
{
    if (!source || !target) {
        qWarning("CopyModelData: Cannot copy from or to a null model");
        return;
    }
    // An index is only meaningful in the model that made it. An invalid one is accepted and stands
    // for the top level, reached below through invisibleRootItem().
    if ((sourceParent.isValid() && sourceParent.model() != source)
        || (targetParent.isValid() && targetParent.model() != target)) {
        qWarning("CopyModelData: A parent index belongs to another model");
        return;
    }
    const QStandardItem* sourceItem = sourceParent.isValid() ? source->itemFromIndex(sourceParent)
                                                             : source->invisibleRootItem();
    if (!sourceItem || sourceItem->rowCount() == 0)
        return;
    QStandardItem* targetItem = targetParent.isValid() ? target->itemFromIndex(targetParent)
                                                       : target->invisibleRootItem();
    // Source and target may be the same model, because the rows are cloned before the first
    // insert.
    CopyChildRows(sourceItem, targetItem, row);
}

bool IsCustomSplitType(struSplitTypeData::SplitType type)
{
    // Covers two enum ranges and one single value. A type added to the enum is recognised here
    // only if its number lies between the First and Last markers of a range.
    return IsConfigurableCustomSplitType(type)
           || (type >= struSplitTypeData::SplitType_CustomFirst && type <= struSplitTypeData::SplitType_CustomLast)
           || type == struSplitTypeData::SplitType_Direct;
}

bool IsConfigurableCustomSplitType(struSplitTypeData::SplitType type)
{
    return type >= struSplitTypeData::SplitType_ConfigurableCustomFirst
           && type <= struSplitTypeData::SplitType_ConfigurableCustomLast;
}

} // namespace OstraGUIToolkit
