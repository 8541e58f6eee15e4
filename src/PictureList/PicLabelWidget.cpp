/*
 * A bar of tool buttons whose clicks are forwarded as two signals of the widget, so a host never
 * touches the buttons; SetVeskOrDetail swaps the button pair for the single button.
 */
#include "PictureList/PicLabelWidget.h"

#include "ui_PicLabelWidget.h"

#include <QCoreApplication>
#include <QPalette>

namespace OstraGUIToolkit {

CPicLabelWidget::CPicLabelWidget(QWidget* parent)
    : QWidget(parent)
    , m_pUi(new Ui_CPicLabelWidget)
{
    m_pUi->setupUi(this);
    m_pUi->m_pTbtDetail->setToolTip(QCoreApplication::translate("CPicLabelWidget", "Detail"));
    m_pUi->m_pTbtAdd->setToolTip(QCoreApplication::translate("CPicLabelWidget", "Add To Face Library"));

    // String-based connections are matched at run time, so a misspelt signal still compiles.
    connect(m_pUi->m_pTbtDetail, SIGNAL(clicked()), this, SIGNAL(SignalVeskDetailClicked()));
    connect(m_pUi->m_pTbtAdd, SIGNAL(clicked()), this, SIGNAL(SignalVeskAddFDLibClicked()));
    connect(m_pUi->m_pAddToLibTbt, SIGNAL(clicked()), this, SIGNAL(SignalVeskAddFDLibClicked()));

    // The picture shows through the bar.
    m_pUi->frame->setAutoFillBackground(true);
    QPalette palette = this->palette();
    // Alpha 153 of 255 makes the black 60% opaque, in every colour group.
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(QColor(0, 0, 0, 153)));
    m_pUi->frame->setPalette(palette);
}

CPicLabelWidget::~CPicLabelWidget()
{
    // Frees only the struct of pointers; the widgets go with their Qt parent.
    delete m_pUi;
}

void CPicLabelWidget::SetVeskOrDetail(bool bDetail)
{
    m_pUi->m_pTbtDetail->setVisible(bDetail);
    m_pUi->m_pTbtAdd->setVisible(bDetail);
    m_pUi->m_pAddToLibTbt->setVisible(!bDetail);
}

} // namespace OstraGUIToolkit
