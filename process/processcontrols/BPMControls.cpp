#include "process/processcontrols/BPMControls.h"

TBPMLabel::TBPMLabel(QWidget* AParent) : QLabel(AParent) {}
TBPMTextEdit::TBPMTextEdit(QWidget* AParent) : TextEdit(AParent), BPMEditableBinding(static_cast<DataEditor&>(*this)) {}
TBPMMemo::TBPMMemo(QWidget* AParent) : Memo(AParent), BPMEditableBinding(static_cast<DataEditor&>(*this)) {}
TBPMCalcEdit::TBPMCalcEdit(QWidget* AParent) : CalcEdit(AParent), BPMEditableBinding(static_cast<DataEditor&>(*this)) {}
TBPMDateEdit::TBPMDateEdit(QWidget* AParent) : DateEdit(AParent), BPMEditableBinding(static_cast<DataEditor&>(*this)) {}
TBPMCheckBox::TBPMCheckBox(QWidget* AParent) : CheckBox(QString(), AParent), BPMEditableBinding(static_cast<DataEditor&>(*this)) {}
TBPMButton::TBPMButton(QWidget* AParent) : QPushButton(AParent) {}
