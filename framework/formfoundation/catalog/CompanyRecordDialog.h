#pragma once
// The dialogs that keep one record of the company (its parameters, its calendar): the
// record that came is edited, a company without one gets a new one, and on Accept the
// record the server saved replaces the one edited.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "platform/data/ClientDataSet.h"

#include <QList>
#include <QString>

class CompanyRecordDialog : public CatalogEditorForm {
    Q_OBJECT
public:
    using CatalogEditorForm::CatalogEditorForm;

protected:
    void CrearRegistroNuevo() override;
    void afterSave() override;

    // The fields the dialog edits and sends, for a reply that came without columns.
    virtual QList<TFieldDef> ownFields() const = 0;
    // Defaults of the record (appended or edited: State() tells), before it is posted.
    virtual void newRecordDefaults(TClientDataSet& ARecord) { (void)ARecord; }
    // After the saved record replaced the edited one.
    virtual void savedRecord(TClientDataSet& ASaved) { (void)ASaved; }

    // A text field of the record ("" when it has none).
    QString text(const QString& AField);
};
