#pragma once
// The base of the help desk's lists of one record's rows (a minute's lines, attendees
// and commitments, the month's minutes and days, a request's plan): the grid is locked
// while the rows load, and the dialogs they open hand back a row the list applies.
// With it, the header values of the forms of one minute (the minute the server returns
// beside their rows as "Acta", kept in tbRegistro).
#include "admin/supportrequests/dmSupportRequestsUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/GridView.h"

class SupportListForm : public CatalogListForm {
public:
    using CatalogListForm::CatalogListForm;

    TdmSupportRequests* data() const { return static_cast<TdmSupportRequests*>(dmLocal); }

    void doUpdateForm(StringList& AParams) override
    {
        tvDatos->BeginUpdate();
        const FormHelpers::ScopeExit unlock([this] { tvDatos->EndUpdate(); });
        CatalogListForm::doUpdateForm(AParams);
    }

    // Shows a dialog of the module modally; the row it hands back under AResult is
    // applied to ATarget by the operation it returns (found by AKeys when given). A
    // save whose reply brought no row hands back nothing to apply: the list neither
    // gains a blank row nor has the focused one blanked.
    void openRowDialog(const QString& AClass, StringList& AParams, TClientDataSet* ATarget, const QString& AResult,
                       const QString& AKeys = QString())
    {
        FormHelpers::showModalForm(*this, kSupportRequestsLibrary, AClass, AParams, [=, this](StringList& r) {
            TClientDataSet* row = r.count() > 0 ? getClientDataSet(r, AResult) : nullptr;
            if (!row || !row->Active() || row->IsEmpty())
                return;
            UpdateRecordEdit(ATarget, r, AResult, rcNone, AKeys);
            tvDatos->refresh();
            updateActions();
        });
    }
};

namespace minuteHeader {

// A field of the minute as text ("" without a minute).
inline QString text(CatalogListForm& AForm, const char* AField)
{
    return AForm.str(QStringLiteral("tbRegistro"), QString::fromLatin1(AField));
}

// The minute's date as "dd/mm/yyyy" ("" without one).
inline QString date(CatalogListForm& AForm)
{
    TClientDataSet* acta = AForm.dataset(QStringLiteral("tbRegistro"));
    const TField* fecha = acta->Active() && !acta->IsEmpty() ? acta->FindField(QStringLiteral("FechaAct")) : nullptr;
    return fecha && !fecha->IsNull() ? FormatDateTime(QStringLiteral("dd/mm/yyyy"), fecha->AsDateTime()) : QString();
}

} // namespace minuteHeader
