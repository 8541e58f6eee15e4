#ifndef OSTRAGUITOOLKIT_RECORDFILTER_H
#define OSTRAGUITOOLKIT_RECORDFILTER_H

#include "Core/GUIToolkitGlobal.h"

#include <QFrame>
#include <QList>
#include <QMap>

class QCheckBox;
class QFormLayout;
class QIcon;

namespace OstraGUIToolkit {

class CCheckBox;

// The pop-up in which the user picks the record levels a multi-row time line
// paints: a box per level, a tri-state "All" box, "OK" and "Cancel". "OK"
// applies the ticked levels; "Cancel" or a press outside returns the boxes
// to the applied state.
class OSTRAGUITOOLKIT_EXPORT CTimeSliderFilterPopup : public QFrame
{
    Q_OBJECT

public:
    explicit CTimeSliderFilterPopup(QWidget* parent = nullptr);

    // A level among the applied ones is not added again.
    void AddFilter(const QIcon& icon, const QString& strName, int nLevel);
    // Leaves the "All" box as it is.
    void ClearFilter();
    bool IsEmpty() const;

signals:
    // In no particular order; receivers test membership.
    void SignalFilter(const QList<int>& lstLevels);

public slots:
    void OnClickOkBtn();
    void OnClickCancelBtn();
    void OnStateChanged(int nState);
    void OnFilterStateChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QFormLayout* m_pFormLayout;
    CCheckBox* m_pAllCheckBox;
    QMap<QCheckBox*, int> m_mapLevelBoxes;
    QList<int> m_lstAppliedLevels;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_RECORDFILTER_H
