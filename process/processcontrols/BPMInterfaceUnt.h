#pragma once
// What the form designer asks of a process control that edits a variable: the data
// source it is bound to, whether it is read only, and the name of the variable (the
// field of its binding). Answered by the five editors, never by labels or buttons;
// the designer asks with qobject_cast<IBPMEditable*>.
#include <QString>
#include <QtPlugin>

class TDataSource;

class IBPMEditable {
public:
    virtual ~IBPMEditable() = default;

    virtual TDataSource* getDataSource() const = 0;
    virtual void setDataSource(TDataSource* ADataSource) = 0;
    virtual bool getReadOnly() const = 0;
    virtual void setReadOnly(bool AReadOnly) = 0;
    virtual QString getNombreVar() const = 0;
    virtual void setNombreVar(const QString& ANombreVar) = 0;
};

#define IBPMEditable_iid "{8F1F2CFA-0804-4B18-B47B-B8A2E99EAC25}"
Q_DECLARE_INTERFACE(IBPMEditable, IBPMEditable_iid)
