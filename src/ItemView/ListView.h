#ifndef OSTRAGUITOOLKIT_LISTVIEW_H
#define OSTRAGUITOOLKIT_LISTVIEW_H

#include "Core/GUIToolkitGlobal.h"

#include <QListView>
#include <QListWidget>

namespace OstraGUIToolkit {

// A list view with the toolkit's scroll bars; the combo boxes' drop-down list.
class OSTRAGUITOOLKIT_EXPORT CListView : public QListView
{
    Q_OBJECT

public:
    explicit CListView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;

signals:
    void SignalModelChanged();
};

// A list widget with the toolkit's scroll bars.
class OSTRAGUITOOLKIT_EXPORT CListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit CListWidget(QWidget* parent = nullptr);
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_LISTVIEW_H
