#include "health/clinicalrecordforms/frmClinicalRecordFormsProcUnt.h"

#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "health/clinicalrecordforms/ClinicalAttachmentPanel.h"
#include "health/clinicalrecordforms/ClinicalRecordFormsForms.h"
#include "health/clinicalrecordforms/dmClinicalRecordFormsUnt.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/SaveChecks.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"

#include <QMenu>
#include <QPointer>
#include <QToolButton>

TfrmBase* newTfrmClinicalRecordFormsProc(QObject* AOwner) { return new TfrmClinicalRecordFormsProc(AOwner); }

namespace {

using FormHelpers::fieldInt;

const QString kProcDetalle = QStringLiteral("tbDetalle");
// The attentions sent with the save: those added or changed in this record.
const QString kProcEnvio = QStringLiteral("tbDetalleEnv");

const SaveCheck kProcChecks[] = {{SaveCheck::FieldRules}};

const CareEventSpec kProcedimiento{
    .className = QStringLiteral("TfrmClinicalRecordFormsProc"),
    .caption = QStringLiteral("Procedimiento"),
    .library = QStringLiteral("PATIENTADMISSION.BPL"),
    .editLibrary = QStringLiteral("CLINICALRECORDFORMS.BPL"),
    .defaultFormId = 5,
    .openMethod = QStringLiteral("getParamsProcNovedad"),
    .openParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId), careParam(CareParam::NovedadIn),
                   careParam(CareParam::ItemId), careParam(CareParam::FormId)},
    .openResults = {careTable(QStringLiteral("Ingreso"), QStringLiteral("tbIngreso"), QStringLiteral("tbIngresoFld")),
                    careTable(QStringLiteral("Novedad"), QStringLiteral("tbNovedad")),
                    careTable(QStringLiteral("CamposForm"), QStringLiteral("tbCampos")),
                    careTable(QStringLiteral("Detalle"), kProcDetalle, QStringLiteral("tbProcFld")),
                    careTable(QStringLiteral("Variables"), QStringLiteral("tbVariable")),
                    careTable(QStringLiteral("Adjuntos"), QStringLiteral("tbArchivos"), QStringLiteral("tbArchivosFld")),
                    careTable(QStringLiteral("Procedimiento"), QStringLiteral("tbRegistro"), QStringLiteral("tbProcFld")),
                    careServerTime(QStringLiteral("FechaSys"))},
    .loadMethod = QStringLiteral("getNovedadDataForm"),
    .saveMethod = QStringLiteral("guardarNovedadProc"),
    .saveParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId), careParam(CareParam::NovedadIn),
                   careParam(CareParam::ItemId), careParam(CareParam::Operacion), careParam(CareParam::FormId),
                   careMember(QStringLiteral("ArchivoId")), careParam(CareParam::FechaIni),
                   careParam(CareParam::DatosForm), careDataSet(QStringLiteral("Detalle"), kProcEnvio)},
    .printMethod = QStringLiteral("getDatosEmpresa"),
    .printResults = {careTable(QStringLiteral("result"), QStringLiteral("tbEmpresa"))},
    .reportCode = QStringLiteral("CLINICALRECORDFORMSP2"),
    .reportDataSets = {{QStringLiteral("Ingreso"), QStringLiteral("tbIngreso")},
                       {QStringLiteral("Procedimiento"), QStringLiteral("tbRegistro")},
                       {QStringLiteral("Atencion"), QStringLiteral("tbAtencion")},
                       {QStringLiteral("Detalle"), kProcDetalle},
                       {QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")}},
    .lockNoun = QStringLiteral("El Procedimiento"),
    .forceViewWhenClosed = false,
    .hideEditWhenLocked = false,
    .notificationReminder = false,
    .clearDiagnosisLabel = false,
    .rights = {{.option = QStringLiteral("PRC"), .actions = {QStringLiteral("acNuevaAtencion")}},
               {.option = QStringLiteral("DSG"), .actions = {QStringLiteral("acDiseno")}}},
    .checks = kProcChecks,
    .diagnoses = careDiagnoses(2),
    .historyBar = false,
    .attentionTime = false,
    .registroPage = false,
    .patientHeader = false,
    .viewSkin = false,
};

const LayoutRow kProcDiagnostico[] = {
    {LayoutKind::Page, "tsDiagnostico", "  Diagnóstico  "},
    {LayoutKind::Lookup, "DiagnosticoPpal", "Diagnóstico Principal :", nullptr, 1, 100},
    {LayoutKind::Label, "NomDiagnosticoPpal", nullptr, nullptr, 1},
    {LayoutKind::Lookup, "DiagnosticoRel1", "Diagnóstico Relacionado 1 :", nullptr, 1, 100},
    {LayoutKind::Label, "NomDiagnosticoRel1", nullptr, nullptr, 1},
    {LayoutKind::Lookup, "DiagnosticoRel2", "Diagnóstico Relacionado 2 :", nullptr, 1, 100},
    {LayoutKind::Label, "NomDiagnosticoRel2", nullptr, nullptr, 1},
};

} // namespace

TfrmClinicalRecordFormsProc::TfrmClinicalRecordFormsProc(QObject* AOwner) : CareEventForm(kProcedimiento, AOwner)
{
    btAceptar->setText(QStringLiteral("&Aceptar"));
    acImprimir->setText(QStringLiteral("Imprimir Atención(es)"));
    dsDetalle = new TDataSource(QStringLiteral("dsDetalle"), this);
    tsResultado = addPage(QStringLiteral("tsResultado"), QStringLiteral(" Resultado Procedimiento "));
    acNuevaAtencion = addAction(QStringLiteral("acNuevaAtencion"), QStringLiteral("Nueva Atención"), QStringLiteral("new"), 0);
    acEditarAtencion = addAction(QStringLiteral("acEditarAtencion"), QStringLiteral("Modificar Atención"), QStringLiteral("edit"), 1);
    for (Action* a : {acNuevaAtencion, acEditarAtencion})
        a->setExecuteHandler([this](Action& act) { acAtencionExecute(act.Tag()); });
    acNuevaAtencion->setUpdateHandler([this](Action& a) { a.setEnabled(acNuevaAtencionEnabled()); });
    acEditarAtencion->setUpdateHandler([this](Action& a) { a.setEnabled(acEditarAtencionEnabled()); });
    FSesiones = ProcedureSessions::build(tsResultado, {acNuevaAtencion, acEditarAtencion}, QStringLiteral("Resultado"));
    FSesiones.bar->setWindowTitle(QStringLiteral("Atención"));
    tvDatos = FSesiones.grid;
    tvDatos->setDataSource(dsDetalle);
    // The print of the attentions: pressed, it prints; its drop-down holds the preview
    // and the design.
    btImprimirAtn = new QToolButton(FSesiones.bar);
    btImprimirAtn->setObjectName(QStringLiteral("btImprimirAtn"));
    btImprimirAtn->setDefaultAction(acImprimir);
    btImprimirAtn->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    auto* menu = new QMenu(btImprimirAtn);
    for (Action* p : {acPreliminar, acDiseno})
        menu->addAction(p);
    btImprimirAtn->setMenu(menu);
    btImprimirAtn->setPopupMode(QToolButton::MenuButtonPopup);
    FSesiones.bar->addWidget(btImprimirAtn);
    FArchivos = new ClinicalAttachmentPanel(this, *acManager, tsResultado);
    tsResultado->layout()->addWidget(FArchivos);
    buildPages(RecordLayout(kProcDiagnostico));
}

TfrmClinicalRecordFormsProc::~TfrmClinicalRecordFormsProc() = default;

ClinicalDataModule* TfrmClinicalRecordFormsProc::createDataModule()
{
    return new TdmClinicalRecordForms(this);
}

void TfrmClinicalRecordFormsProc::setIniParams()
{
    CareEventForm::setIniParams();
    setGridParams(tvDatos);
    // Every row as high as its whole text.
    tvDatos->setUniformRowHeights(false);
    tvDatos->setWordWrap(true);
    if (TdmBase* dm = dmData())
        FSesiones.bar->setImages(dm->ilImages);
    FSesiones.bar->setWidgetVisible(btImprimirAtn, false);
}

void TfrmClinicalRecordFormsProc::beforeOpeningCall()
{
    dmLocal->addDataSet({.name = QStringLiteral("tbProcFld"),
                         .fields = {{QStringLiteral("NomNum1"), ftString, 30},
                                    {QStringLiteral("NomNum2"), ftString, 30},
                                    {QStringLiteral("Modifica"), ftString, 1}}});
    dmLocal->addDataSet({.name = kProcEnvio});
}

void TfrmClinicalRecordFormsProc::afterOpeningCall()
{
    // The record keeps no edit-time lock: the server's time is only the record's start.
    dmLocal->FFechaSys = QDateTime();
    ConfigurarVariables();
    dsDetalle->SetDataSet(dataset(kProcDetalle));
    FArchivos->setRecord(static_cast<TdmClinicalRecordForms*>(dmLocal), FIngresoId, FNovedadId, FOperation);
    FArchivos->procesarImgArchivos();
}

void TfrmClinicalRecordFormsProc::ConfigurarVariables()
{
    TClientDataSet* registro = dataset(QStringLiteral("tbRegistro"));
    TClientDataSet* variables = dataset(QStringLiteral("tbVariable"));
    if (!registro->Active() || registro->IsEmpty())
        return;
    registro->Edit();
    int n = 0;
    if (variables->Active() && variables->FindField(QStringLiteral("Titulo")))
        for (variables->First(); !variables->Eof() && n < 2; variables->Next()) {
            ++n;
            const QString titulo = variables->FieldByName(QStringLiteral("Titulo"))->AsString();
            GridColumn* column = tvDatos->columnByName(QStringLiteral("colValorNum%1").arg(n));
            column->setCaption(titulo);
            column->setVisible(true);
            if (TField* nombre = registro->FindField(QStringLiteral("NomNum%1").arg(n)))
                nombre->SetAsString(titulo);
        }
    registro->Post();
}

void TfrmClinicalRecordFormsProc::CrearRegistroNuevo()
{
    mnHistoria->hide();
    setFocusCtl(tvDatos);
}

void TfrmClinicalRecordFormsProc::ModificarRegistro()
{
    // No owner check and no edit-time lock: each attention keeps its own author.
    mnHistoria->hide();
    setFocusCtl(tvDatos);
}

void TfrmClinicalRecordFormsProc::ConsultarRegistro()
{
    CareEventForm::ConsultarRegistro();
    pnMenu->hide();
    FSesiones.bar->setWidgetVisible(btImprimirAtn, true);
}

void TfrmClinicalRecordFormsProc::MostrarDatosForm()
{
    CareEventForm::MostrarDatosForm();
    ProcedureSessions::showHeader(FSesiones, dataset(QStringLiteral("tbRegistro")), dataset(kProcDetalle));
}

bool TfrmClinicalRecordFormsProc::acNuevaAtencionEnabled() const
{
    const QString estado = ingresoText(QStringLiteral("Estado"));
    return acNuevaAtencion->hasExecuteHandler() && (estado == QLatin1String("AC") || estado == QLatin1String("SU"));
}

bool TfrmClinicalRecordFormsProc::acEditarAtencionEnabled() const
{
    if (!dmLocal || ingresoText(QStringLiteral("Estado")) != QLatin1String("AC"))
        return false;
    TClientDataSet* detalle = dataset(kProcDetalle);
    return detalle->Active() && !detalle->IsEmpty() && fieldInt(detalle, QStringLiteral("ModificaId")) == FUsuarioId;
}

void TfrmClinicalRecordFormsProc::acAtencionExecute(int ATag)
{
    TClientDataSet* detalle = dataset(kProcDetalle);
    FAtencionRecNo = detalle->Active() ? detalle->RecNo() : 0;
    QPointer<TfrmClinicalRecordFormsProc> self(this);
    ProcedureSessions::open(*this, QStringLiteral("PATIENTADMISSION.BPL"), QStringLiteral("TfrmClinicalRecordFormsAten"), ATag,
                            FIngresoId, FNovedadId, detalle, dataset(QStringLiteral("tbVariable")), [self](StringList& r) {
                                if (self)
                                    self->AtencionItemEditFinish(r);
                            });
    if (self)
        acManager->updateNow();
}

void TfrmClinicalRecordFormsProc::AtencionItemEditFinish(StringList& AParams)
{
    // The dialog's row belongs to the dialog: it is copied here, before the dialog is
    // freed. An error (the view's store refused) goes back to the dialog's Aceptar, so
    // the dialog stays open with what was typed.
    if (AParams.count() == 0)
        return;
    TClientDataSet* atencion = getClientDataSet(AParams, QStringLiteral("Atencion"));
    if (!atencion)
        return;
    const TRecOperation operation = getRecOperation(AParams);
    TClientDataSet* detalle = dataset(kProcDetalle);
    // A changed attention goes back to the row it was opened on.
    if (operation == rcMod && detalle->Active() && FAtencionRecNo > 0 && FAtencionRecNo <= detalle->RecordCount())
        detalle->SetRecNo(FAtencionRecNo);
    if (FOperation == rcCon) {
        ProcedureSessions::store(*dmLocal, spec().serverClass, FIngresoId, FNovedadId, atencion, int(operation), detalle);
        return;
    }
    if (!detalle->Active())
        CreateFromDataSet(atencion, detalle);
    UpdateRecordCDS(atencion, detalle, operation);
    detalle->Edit();
    if (TField* f = detalle->FindField(QStringLiteral("Modifica")))
        f->SetAsString(QStringLiteral("S"));
    if (TField* f = detalle->FindField(QStringLiteral("ModificaId")))
        f->SetValue(FUsuarioId);
    detalle->Post();
}

void TfrmClinicalRecordFormsProc::saveCheckConditions(SaveChecks& AChecks)
{
    AChecks.fieldRules(dataset(QStringLiteral("tbCampos")));
}

void TfrmClinicalRecordFormsProc::beforeSave()
{
    // Only the attentions added or changed here go back; the rows themselves stay as they are.
    TClientDataSet* detalle = dataset(kProcDetalle);
    TClientDataSet* envio = dataset(kProcEnvio);
    envio->Close();
    if (!detalle->Active())
        return;
    CreateFromDataSet(detalle, envio);
    const int keep = detalle->RecNo();
    TField* modifica = detalle->FindField(QStringLiteral("Modifica"));
    for (detalle->First(); !detalle->Eof(); detalle->Next()) {
        if (modifica && modifica->AsString() == QLatin1String("S"))
            AppendRecordCDS(detalle, envio);
    }
    if (keep > 0)
        detalle->SetRecNo(keep);
}

QVariant TfrmClinicalRecordFormsProc::memberValue(const QString& AName) const
{
    if (AName == QLatin1String("ArchivoId"))
        return FArchivos->FArchivoId;
    return CareEventForm::memberValue(AName);
}
