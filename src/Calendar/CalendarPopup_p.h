#ifndef OSTRAGUITOOLKIT_CALENDARPOPUP_P_H
#define OSTRAGUITOOLKIT_CALENDARPOPUP_P_H

#include <QPointer>

class QMouseEvent;
class QPoint;
class QWidget;

namespace OstraGUIToolkit {

class CHourTimeEditPopup;
class CMinuteTimeEditPopup;
class CTimeEdit;

// Whether a press at pos (field coordinates) hits the field's drop-down arrow.
bool IsOnDropDownArrow(QWidget* pField, const QPoint& pos);
// Moves the pop-up under the field (above it when there is no room) and shows it.
void ShowPopupAtField(QWidget* pField, QWidget* pPopup);
// A pop-up closed by a press over its field's arrow must not replay that
// press to the field, or the field would open it again.
void BlockReplayOverArrow(QWidget* pPopup, QMouseEvent* event);

// The pick grids of one time edit are created on first use as children of
// the owner and placed once, right above the edit. This opens the grid of the
// edit's current section, marked with its value; any other section hides both.
void OpenTimeGrid(QWidget* pOwner, QWidget* pFrame, CTimeEdit* pEdit, QPointer<CHourTimeEditPopup>& pHour,
                  QPointer<CMinuteTimeEditPopup>& pMinute);
// Minute grid first, then the hour grid.
void HideTimeGrids(const QPointer<CHourTimeEditPopup>& pHour, const QPointer<CMinuteTimeEditPopup>& pMinute);

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_CALENDARPOPUP_P_H
