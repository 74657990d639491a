#pragma once
// The base of the help desk's editors that work where the site's requests are kept: it
// keeps the opening lines, so that once the controls exist the form takes its connection
// (this server's, or the central support server's for a "LicenciaId") and the staff
// flag, before anything is loaded.
#include "admin/supportrequests/SupportSessionUnt.h"
#include "admin/supportrequests/dmSupportRequestsUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"

class SupportEditorForm : public CatalogEditorForm {
public:
    using CatalogEditorForm::CatalogEditorForm;

    void doCreateForm(StringList& AParams) override
    {
        FParams.setText(AParams.text());
        CatalogEditorForm::doCreateForm(AParams);
    }

    TdmSupportRequests* data() const { return static_cast<TdmSupportRequests*>(dmLocal()); }

    // A field of a record the server defines: written only when the reply has it.
    static void setField(TClientDataSet& ARec, const char* AName, const QVariant& AValue)
    {
        if (TField* f = ARec.FindField(QString::fromLatin1(AName)))
            f->SetValue(AValue);
    }

protected:
    void afterBuild() override { FSite = SupportSession::open(*data(), *dmData(), FParams); }

    StringList FParams;
    SupportSession FSite;
};
