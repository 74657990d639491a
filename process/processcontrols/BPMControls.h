#pragma once
// The seven process controls the run-time form designer places on a process's forms.
// Each is its platform control and nothing more; the five editors answer IBPMEditable,
// whose properties are views of their data binding (the variable's name is the bound
// field) and of their read-only setting. They publish DataSource and ReadOnly for the
// designer's object inspector.
#include "process/processcontrols/BPMInterfaceUnt.h"

#include "platform/data/DataSource.h"
#include "platform/widgets/Editors.h"

#include <QLabel>
#include <QPushButton>

// IBPMEditable over an editor's data binding and read-only setting: no state of its own.
class BPMEditableBinding : public IBPMEditable {
public:
    TDataSource* getDataSource() const override { return FEditor.DataSource(); }
    void setDataSource(TDataSource* ADataSource) override { FEditor.setDataBinding(ADataSource, FEditor.DataField()); }
    bool getReadOnly() const override { return FEditor.editorReadOnly(); }
    void setReadOnly(bool AReadOnly) override { FEditor.setEditorReadOnly(AReadOnly); }
    QString getNombreVar() const override { return FEditor.DataField(); }
    void setNombreVar(const QString& ANombreVar) override { FEditor.setDataBinding(FEditor.DataSource(), ANombreVar); }

protected:
    explicit BPMEditableBinding(DataEditor& AEditor) : FEditor(AEditor) {}

private:
    DataEditor& FEditor;
};

class TBPMLabel : public QLabel {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBPMLabel(QWidget* AParent = nullptr);
};

class TBPMTextEdit : public TextEdit, public BPMEditableBinding {
    Q_OBJECT
    Q_INTERFACES(IBPMEditable)
    Q_PROPERTY(TDataSource* DataSource READ getDataSource WRITE setDataSource)
    Q_PROPERTY(bool ReadOnly READ getReadOnly WRITE setReadOnly)
public:
    using BPMEditableBinding::getDataSource;
    using BPMEditableBinding::setDataSource;
    using BPMEditableBinding::setReadOnly;
    Q_INVOKABLE explicit TBPMTextEdit(QWidget* AParent = nullptr);
};

class TBPMMemo : public Memo, public BPMEditableBinding {
    Q_OBJECT
    Q_INTERFACES(IBPMEditable)
    Q_PROPERTY(TDataSource* DataSource READ getDataSource WRITE setDataSource)
    Q_PROPERTY(bool ReadOnly READ getReadOnly WRITE setReadOnly)
public:
    using BPMEditableBinding::getDataSource;
    using BPMEditableBinding::setDataSource;
    using BPMEditableBinding::setReadOnly;
    Q_INVOKABLE explicit TBPMMemo(QWidget* AParent = nullptr);
};

class TBPMCalcEdit : public CalcEdit, public BPMEditableBinding {
    Q_OBJECT
    Q_INTERFACES(IBPMEditable)
    Q_PROPERTY(TDataSource* DataSource READ getDataSource WRITE setDataSource)
    Q_PROPERTY(bool ReadOnly READ getReadOnly WRITE setReadOnly)
public:
    using BPMEditableBinding::getDataSource;
    using BPMEditableBinding::setDataSource;
    using BPMEditableBinding::setReadOnly;
    Q_INVOKABLE explicit TBPMCalcEdit(QWidget* AParent = nullptr);
};

class TBPMDateEdit : public DateEdit, public BPMEditableBinding {
    Q_OBJECT
    Q_INTERFACES(IBPMEditable)
    Q_PROPERTY(TDataSource* DataSource READ getDataSource WRITE setDataSource)
    Q_PROPERTY(bool ReadOnly READ getReadOnly WRITE setReadOnly)
public:
    using BPMEditableBinding::getDataSource;
    using BPMEditableBinding::setDataSource;
    using BPMEditableBinding::setReadOnly;
    Q_INVOKABLE explicit TBPMDateEdit(QWidget* AParent = nullptr);
};

class TBPMCheckBox : public CheckBox, public BPMEditableBinding {
    Q_OBJECT
    Q_INTERFACES(IBPMEditable)
    Q_PROPERTY(TDataSource* DataSource READ getDataSource WRITE setDataSource)
    Q_PROPERTY(bool ReadOnly READ getReadOnly WRITE setReadOnly)
public:
    using BPMEditableBinding::getDataSource;
    using BPMEditableBinding::setDataSource;
    using BPMEditableBinding::setReadOnly;
    Q_INVOKABLE explicit TBPMCheckBox(QWidget* AParent = nullptr);
};

class TBPMButton : public QPushButton {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBPMButton(QWidget* AParent = nullptr);
};
