#include "framework/formfoundation/catalog/CompanyRecordDialog.h"

#include "framework/clientruntime/UtilesDBUnt.h"
#include "platform/rtl/MessageService.h"

void CompanyRecordDialog::CrearRegistroNuevo()
{
    TClientDataSet* rec = tbRegistro();
    if (!rec->Active()) {
        rec->FieldDefs().Clear();
        for (const TFieldDef& d : ownFields())
            rec->FieldDefs().Add(d.Name(), d.DataType(), d.Size());
        rec->CreateDataSet();
    }
    if (rec->IsEmpty())
        rec->Append();
    else
        rec->Edit();
    newRecordDefaults(*rec);
    rec->Post();
}

void CompanyRecordDialog::afterSave()
{
    TClientDataSet* saved = tbTrabajo();
    if (saved->Active() && !saved->IsEmpty()) {
        CopyRecordCDS(saved, tbRegistro(), true);
        savedRecord(*saved);
    }
    // Docked in the start view it stays, showing what was saved.
    if (isShownModally())
        CloseSaved(mrOk);
}

QString CompanyRecordDialog::text(const QString& AField)
{
    TField* f = tbRegistro()->FindField(AField);
    return f && !tbRegistro()->IsEmpty() ? f->AsString() : QString();
}
