#ifndef OSTRA_TEST_PICTUREGROUPFIXTURE_H
#define OSTRA_TEST_PICTUREGROUPFIXTURE_H

#include "PictureList/PicLabelList.h"
#include "PictureList/PictureGroup.h"
#include "PictureList/TitleBar.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLayout>
#include <QtTest>

#include <algorithm>

// A shown grouped list with titles 24 high and pictures 100 x 80 (cells
// 102 x 82) and gap 8, whose group box is the given size (the pager below
// it is 32 high).
struct GroupFixture
{
    OstraGUIToolkit::CPictureGroup group;

    explicit GroupFixture(const QSize& box = QSize(600, 400))
    {
        group.Init(24, 100, 80, 8);
        group.show();
        if (!QTest::qWaitForWindowExposed(&group))
            qWarning("the grouped list was not exposed");
        Resize(box);
    }

    void Resize(const QSize& box)
    {
        group.resize(box.width(), box.height() + 32);
        Settle();
    }

    // Runs the queued page display and the deferred deletions.
    static void Settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static QList<QString> Paths(int count)
    {
        QList<QString> paths;
        for (int i = 0; i < count; ++i)
            paths << QStringLiteral("/pictures/%1.png").arg(i);
        return paths;
    }

    QFrame* Box() { return group.findChild<QFrame*>(QStringLiteral("m_pGroupBox")); }

    // The title bars and lists on the page, top to bottom.
    template <typename T>
    QList<T*> Shown()
    {
        QList<T*> shown;
        for (T* widget : Box()->findChildren<T*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!widget->isHidden())
                shown << widget;
        }
        std::sort(shown.begin(), shown.end(), [](T* a, T* b) { return a->y() < b->y(); });
        return shown;
    }
    QList<OstraGUIToolkit::CTitleBar*> Bars() { return Shown<OstraGUIToolkit::CTitleBar>(); }
    QList<OstraGUIToolkit::CPicLabelList*> Lists() { return Shown<OstraGUIToolkit::CPicLabelList>(); }

    static QList<OstraGUIToolkit::CPicBaseLabel*> Cells(OstraGUIToolkit::CPicLabelList* list)
    {
        QList<OstraGUIToolkit::CPicBaseLabel*> cells;
        list->GetPicLabels(&cells);
        return cells;
    }

    // Lays the shown lists out, so that their cells can be clicked.
    void LayOut()
    {
        Settle();
        for (OstraGUIToolkit::CPicLabelList* list : Lists()) {
            if (list->layout())
                list->layout()->activate();
        }
        QCoreApplication::processEvents();
    }
};

#endif // OSTRA_TEST_PICTUREGROUPFIXTURE_H
