#ifndef OSTRAGUITOOLKIT_TIMEEDIT_H
#define OSTRAGUITOOLKIT_TIMEEDIT_H

#include "Core/GUIToolkitGlobal.h"

#include <QFrame>
#include <QTimeEdit>

class QTableWidgetItem;
class Ui_HourTimeEditPopupClass;
class Ui_MinuteTimeEditPopupClass;

namespace OstraGUIToolkit {

// A "hh:mm:ss" time field that reports clicks on its text and can set the
// section under the cursor from a picked value.
class OSTRAGUITOOLKIT_EXPORT CTimeEdit : public QTimeEdit
{
    Q_OBJECT

public:
    explicit CTimeEdit(QWidget* parent = nullptr);
    explicit CTimeEdit(const QTime& time, QWidget* parent = nullptr);

    bool eventFilter(QObject* watched, QEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

signals:
    void SignalClicked();

public slots:
    // Sets the hour, minute or second, whichever section the cursor is in.
    void OnChangeTime(int iTime);

private:
    void Init();
};

// A 6 x 4 grid of the hours 0..23; a pressed cell hides the grid and is
// reported.
class OSTRAGUITOOLKIT_EXPORT CHourTimeEditPopup : public QFrame
{
    Q_OBJECT

public:
    explicit CHourTimeEditPopup(QWidget* parent = nullptr);
    ~CHourTimeEditPopup() override;

    void SetCurrentText(const QString& text);

signals:
    void SignalTimeChanged(int iTime);

public slots:
    void OnItemPressed(QTableWidgetItem* pItem);

private:
    Ui_HourTimeEditPopupClass* m_pUi = nullptr;
};

// A 6 x 2 grid of the minutes 0..55 in steps of 5.
class OSTRAGUITOOLKIT_EXPORT CMinuteTimeEditPopup : public QFrame
{
    Q_OBJECT

public:
    explicit CMinuteTimeEditPopup(QWidget* parent = nullptr);
    ~CMinuteTimeEditPopup() override;

    void SetCurrentText(const QString& text);

signals:
    void SignalTimeChanged(int iTime);

public slots:
    void OnItemPressed(QTableWidgetItem* pItem);

private:
    Ui_MinuteTimeEditPopupClass* m_pUi = nullptr;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_TIMEEDIT_H
