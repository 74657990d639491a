// The new payroll sheet dialog.
#include "payroll/payrollrun/frmPayrollRunPlanUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "payroll/payrollrun/dmPayrollRunUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

TfrmPayrollRunPlan::TfrmPayrollRunPlan(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmPayrollRunPlan"));
    setCaption(QStringLiteral("Planilla de Nómina"));
    auto* v = new QVBoxLayout(this);
    auto* page = new QGroupBox(QStringLiteral(" Planilla de Nómina "), this);
    page->setObjectName(QStringLiteral("tsPlanilla"));
    auto* form = new QFormLayout(page);
    cbTipoLiqId = new ImageComboBox(page, QStringLiteral("cbTipoLiqId"));
    cbTipoLiqId->setMaxVisibleItems(12);
    cbTipoLiqId->setMinimumWidth(260);
    form->addRow(QStringLiteral("Tipo de Planilla :"), cbTipoLiqId);
    clTiposNom = new CheckListBox(page, QStringLiteral("clTiposNom"));
    clTiposNom->setMinimumHeight(140);
    form->addRow(QStringLiteral("Tipo de Nómina :"), clTiposNom);
    v->addWidget(page, 1);
    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar);
    connect(btAceptar, &QPushButton::clicked, this, guardedSlot([this](bool) { btAceptarClick(); }));
}

void TfrmPayrollRunPlan::doCreateForm(StringList& AParams)
{
    dmLocal = new TdmPayrollRun(this);
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para crear la planilla."));
    dmLocal->setConexion(*dm);
    if (dm->ilImages)
        cbTipoLiqId->setImages(dm->ilImages);
    FPeriodoId = AParams.values(QStringLiteral("PeriodoId")).toInt();
    FFrecuencia = AParams.values(QStringLiteral("Frecuencia")).toInt();
    TClientDataSet* tipos = dmLocal->tbTrabajo;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getTiposNominaFrecPlan"), QStringLiteral("TNomina"));
        call->AddParam(QStringLiteral("Frecuencia"), FFrecuencia);
        call->getDataSet(tipos, nullptr, QStringLiteral("result"), true);
        call->getDataSet(dmLocal->tbTipoPlan, nullptr, QStringLiteral("Planillas"), false);
    }
    FormHelpers::fillImageCombo(cbTipoLiqId, dmLocal->tbTipoPlan, QStringLiteral("NombreTLiq"), QStringLiteral("TipoLiqId"));
    if (cbTipoLiqId->Items().Count() > 0)
        cbTipoLiqId->setItemIndex(0);
    // A reply without the types offers none to check: accepting is refused as with none checked.
    const bool single = tipos->RecordCount() == 1;
    if (tipos->Active())
        for (tipos->First(); !tipos->Eof(); tipos->Next()) {
            const int i = clTiposNom->addItem(FormHelpers::fieldText(tipos, QStringLiteral("NombreTNom")),
                                              FormHelpers::fieldText(tipos, QStringLiteral("TipoNomId")), single);
            clTiposNom->setItemTag(i, FormHelpers::fieldInt(tipos, QStringLiteral("TipoNomId")));
        }
    tbTiposNom = new TClientDataSet(QStringLiteral("tbTiposNom"), this);
    tbTiposNom->FieldDefs().Add(QStringLiteral("TipoNomId"), ftInteger);
    tbTiposNom->CreateDataSet();
}

void TfrmPayrollRunPlan::btAceptarClick()
{
    VerificarOnExits(this);
    tbTiposNom->EmptyDataSet();
    QStringList nombres;
    for (int i = 0; i < clTiposNom->count(); ++i) {
        if (!clTiposNom->Checked(i))
            continue;
        tbTiposNom->AppendRecord({clTiposNom->ItemTag(i)});
        nombres << clTiposNom->item(i)->text();
    }
    if (tbTiposNom->IsEmpty())
        throw AppError(QStringLiteral("No se ha seleccionado ningún tipo de nómina para realizar la liquidación"));
    // With no sheet type for the frequency nothing can be created.
    if (cbTipoLiqId->ItemIndex() < 0)
        throw AppError(QStringLiteral("No se ha seleccionado el tipo de planilla"));
    TClientDataSet* nueva = dmLocal->tbTrabajo;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("CrearPlanillaNomina"), QStringLiteral("TNomina"));
        call->AddParam(QStringLiteral("PeriodoId"), FPeriodoId);
        call->AddParam(QStringLiteral("TipoLiqId"), cbTipoLiqId->editValue().toInt());
        call->AddParam(QStringLiteral("TiposNomina"), tbTiposNom);
        takeReplyTable(call.client(), nueva, dmLocal->tbPlanillasFld, QStringLiteral("result"), true);
    }
    // Without the new sheet's row there is nothing to list: an empty row would join the
    // list as a sheet without id, and the payroll types read at opening are no sheet. The
    // server has answered the creation, so the dialog closes without a result instead of
    // staying open for a second Aceptar that would create the sheet once more.
    if (!nueva->Active() || nueva->IsEmpty()) {
        MessageService::instance().messageDlg(QStringLiteral("El servidor no devolvió la planilla creada. Consulte de nuevo "
                                                             "las planillas del periodo antes de crearla otra vez."),
                                              mtWarning, mbOK, mbOK);
        Close(mrCancel);
        return;
    }
    nueva->First();
    nueva->Edit();
    TField* count = nueva->FieldByName(QStringLiteral("TiposNomina"));
    count->SetAsInteger(count->AsInteger() + int(nombres.size()));
    nueva->FieldByName(QStringLiteral("NombreTNom"))->SetAsString(nombres.join(QStringLiteral(", ")));
    nueva->Post();
    AddResultParam(QStringLiteral("Planilla"), nueva, true);
    // Created: a list that fails to take it says so, and the dialog still closes, so a
    // second Aceptar never creates the sheet again.
    CloseSaved(mrOk);
}

QUORLA_REGISTER_FORM(TfrmPayrollRunPlan);
