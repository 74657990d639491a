#include "health/patientadmission/frmPatientAdmissionEditUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/RegisterUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/catalog/PermissionRule.h"
#include "framework/lookupcore/FindContUnt.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "health/common/AgeMath.h"
#include "health/common/HealthChecks.h"
#include "health/patientadmission/PatientAdmissionForms.h"
#include "health/patientadmission/PatientAdmissionRights.h"
#include "health/patientadmission/dmPatientAdmissionUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ImageList.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/Skins.h"
#include "platform/widgets/SmallEditors.h"
#include "platform/widgets/ToolBar.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace PatientAdmissionRights;
using FormHelpers::fieldInt;
using FormHelpers::fieldText;

TfrmBase* newTfrmPatientAdmissionEdit(QObject* AOwner) { return new TfrmPatientAdmissionEdit(AOwner); }

namespace {


QDateTime fieldDate(TClientDataSet* ds, const char* name)
{
    if (!ds || !ds->Active() || ds->IsEmpty())
        return {};
    TField* f = ds->FindField(QString::fromLatin1(name));
    return f && !f->IsNull() ? f->AsDateTime() : QDateTime();
}

// Sets a field of the dataset's current row (the row goes into edit).
void setField(TClientDataSet* ds, const char* name, const QVariant& value)
{
    TField* f = ds->FindField(QString::fromLatin1(name));
    if (!f)
        return;
    if (ds->State() == dsBrowse)
        ds->Edit();
    f->SetValue(value);
}

bool oneOf(const QString& v, std::initializer_list<const char*> codes)
{
    for (const char* c : codes)
        if (v == QLatin1String(c))
            return true;
    return false;
}

// A caption of the form, named.
Label* caption(QWidget* parent, const QString& text, const char* name)
{
    return new Label(text, parent, QString::fromLatin1(name));
}

} // namespace

// ---------------------------------------------------------------- construction

TfrmPatientAdmissionEdit::TfrmPatientAdmissionEdit(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmPatientAdmissionEdit"));
    setCaption(QStringLiteral("Registro Paciente"));
    resize(1000, 700);
    dsIngreso = new TDataSource(QStringLiteral("dsIngreso"), this);
    dsRemision = new TDataSource(QStringLiteral("dsRemision"), this);
    dsDetalle = new TDataSource(QStringLiteral("dsDetalle"), this);
    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    bmPrincipal = new ToolBar(this, QStringLiteral("bmPrincipal"));
    bmPrincipal->setWindowTitle(QStringLiteral("Menu Principal"));
    bmPrincipal->hide();

    buildActions();

    pcPrincipal = new PageControl(this, QStringLiteral("pcPrincipal"));
    pcPrincipal->setTabsVisible(false);
    tsCaptura = pcPrincipal->addSheet(QStringLiteral("tsCaptura"), QStringLiteral("Registro"));
    auto* captura = new QVBoxLayout(tsCaptura);
    captura->setContentsMargins(2, 2, 2, 2);
    auto* top = new QHBoxLayout;
    captura->addLayout(top);
    buildPatientPanel();
    buildContractPanel();
    top->addWidget(pnPaciente, 3);
    top->addWidget(pnContrato, 2);
    buildPages();
    captura->addWidget(pcCaptura, 1);

    layout->addWidget(pnAtencion);
    layout->addWidget(pcPrincipal, 1);
    buildBottom();
    layout->addWidget(pnBotones);

    bindChecks();
    bindLineActions();
    bindPrintActions();
    bindServiceLinks();
}

TfrmPatientAdmissionEdit::~TfrmPatientAdmissionEdit() = default;

void TfrmPatientAdmissionEdit::buildPatientPanel()
{
    pnPaciente = new QGroupBox(QStringLiteral("Paciente"), tsCaptura);
    pnPaciente->setObjectName(QStringLiteral("pnPaciente"));
    auto* g = new QGridLayout(pnPaciente);
    auto* p = pnPaciente;

    lbHistoriaId = caption(p, QStringLiteral("Paciente * :"), "lbHistoriaId");
    dbHistoriaId = new LookupComboBox(p, QStringLiteral("dbHistoriaId"));
    dbHistoriaId->setDataBinding(dsIngreso, QStringLiteral("NumeroNit"));
    dbTipoDoc = new Label({}, p, QStringLiteral("dbTipoDoc"));
    dbTipoDoc->setDataBinding(dsIngreso, QStringLiteral("TipoDoc"));
    btNuevoBen = new QPushButton(QStringLiteral("Crear/Modificar Beneficiario"), p);
    btNuevoBen->setObjectName(QStringLiteral("btNuevoBen"));
    g->addWidget(lbHistoriaId, 0, 0);
    g->addWidget(dbHistoriaId, 0, 1);
    g->addWidget(dbTipoDoc, 0, 2);
    g->addWidget(btNuevoBen, 0, 3, 1, 3);

    dbNombreBen = new Label({}, p, QStringLiteral("dbNombreBen"));
    dbNombreBen->setDataBinding(dsIngreso, QStringLiteral("NombreBen"));
    g->addWidget(caption(p, QStringLiteral("Nombre :"), "lbNombreBen"), 1, 0);
    g->addWidget(dbNombreBen, 1, 1, 1, 5);

    lbSexo = new Label({}, p, QStringLiteral("lbSexo"));
    lbSexo->setDataBinding(dsIngreso, QStringLiteral("SexoCalc"));
    lbEdad = new Label({}, p, QStringLiteral("lbEdad"));
    lbEdad->setDataBinding(dsIngreso, QStringLiteral("Edad"));
    lbNivel = new Label({}, p, QStringLiteral("lbNivel"));
    lbNivel->setDataBinding(dsIngreso, QStringLiteral("NivelVinc"));
    g->addWidget(caption(p, QStringLiteral("Sexo :"), "lbSexoCap"), 2, 0);
    g->addWidget(lbSexo, 2, 1);
    g->addWidget(caption(p, QStringLiteral("Edad :"), "lbEdadCap"), 2, 2);
    g->addWidget(lbEdad, 2, 3);
    g->addWidget(caption(p, QStringLiteral("Nivel :"), "lbNivelCap"), 2, 4);
    g->addWidget(lbNivel, 2, 5);

    lbDiscapacidad = new Label({}, p, QStringLiteral("lbDiscapacidad"));
    lbDiscapacidad->setDataBinding(dsIngreso, QStringLiteral("DiscapacidadCalc"));
    lbEnfoqueDif = new Label({}, p, QStringLiteral("lbEnfoqueDif"));
    g->addWidget(caption(p, QStringLiteral("Discapacidad :"), "lbDiscapacidadCap"), 3, 0);
    g->addWidget(lbDiscapacidad, 3, 1, 1, 2);
    g->addWidget(lbEnfoqueDif, 3, 3, 1, 3);

    lbTipoSerId = caption(p, QStringLiteral("Tipo Ingreso * :"), "lbTipoSerId");
    cbTipoSerId = new ImageComboBox(p, QStringLiteral("cbTipoSerId"));
    cbTipoSerId->setDataBinding(dsIngreso, QStringLiteral("TipoSerId"));
    g->addWidget(lbTipoSerId, 4, 0);
    g->addWidget(cbTipoSerId, 4, 1, 1, 2);

    dbDireccion = new TextEdit(p, QStringLiteral("dbDireccion"));
    dbDireccion->setCharCase(TEditCharCase::ecUpperCase);
    dbDireccion->setDataBinding(dsIngreso, QStringLiteral("Direccion"));
    dbTelefono = new TextEdit(p, QStringLiteral("dbTelefono"));
    dbTelefono->setDataBinding(dsIngreso, QStringLiteral("Telefono"));
    g->addWidget(caption(p, QStringLiteral("Dirección :"), "lbDireccion"), 5, 0);
    g->addWidget(dbDireccion, 5, 1, 1, 3);
    g->addWidget(caption(p, QStringLiteral("Teléfono :"), "lbTelefono"), 5, 4);
    g->addWidget(dbTelefono, 5, 5);

    lbFechaEnt = caption(p, QStringLiteral("Fecha Ingreso :"), "lbFechaEnt");
    dbFechaEnt = new DateEdit(p, QStringLiteral("dbFechaEnt"));
    dbFechaEnt->setDataBinding(dsIngreso, QStringLiteral("FechaEnt"));
    dbHoraEnt = new TimeEdit(p, QStringLiteral("dbHoraEnt"));
    dbHoraEnt->setDataBinding(dsIngreso, QStringLiteral("HoraEnt"));
    g->addWidget(lbFechaEnt, 6, 0);
    g->addWidget(dbFechaEnt, 6, 1);
    g->addWidget(dbHoraEnt, 6, 2);

    lbResponsable = caption(p, QStringLiteral("Responsable :"), "lbResponsable");
    dbResponsable = new TextEdit(p, QStringLiteral("dbResponsable"));
    dbResponsable->setDataBinding(dsIngreso, QStringLiteral("Responsable"));
    lbParentescoRsp = caption(p, QStringLiteral("Parentesco :"), "lbParentescoRsp");
    dbParentescoRsp = new TextEdit(p, QStringLiteral("dbParentescoRsp"));
    dbParentescoRsp->setDataBinding(dsIngreso, QStringLiteral("ParentescoRsp"));
    lbTelefonoRsp = caption(p, QStringLiteral("Teléfono :"), "lbTelefonoRsp");
    dbTelefonoRsp = new TextEdit(p, QStringLiteral("dbTelefonoRsp"));
    dbTelefonoRsp->setDataBinding(dsIngreso, QStringLiteral("TelefonoRsp"));
    g->addWidget(lbResponsable, 7, 0);
    g->addWidget(dbResponsable, 7, 1);
    g->addWidget(lbParentescoRsp, 7, 2);
    g->addWidget(dbParentescoRsp, 7, 3);
    g->addWidget(lbTelefonoRsp, 7, 4);
    g->addWidget(dbTelefonoRsp, 7, 5);

    lbAcompanante = caption(p, QStringLiteral("Acompañante :"), "lbAcompanante");
    dbAcompanante = new TextEdit(p, QStringLiteral("dbAcompanante"));
    dbAcompanante->setDataBinding(dsIngreso, QStringLiteral("Acompanante"));
    g->addWidget(lbAcompanante, 8, 0);
    g->addWidget(dbAcompanante, 8, 1, 1, 3);

    lbCita = new Label({}, p, QStringLiteral("lbCita"));
    lbTratamientos = new LinkLabel(QStringLiteral("Tratamientos"), p, QStringLiteral("lbTratamientos"));
    g->addWidget(lbCita, 9, 0, 1, 4);
    g->addWidget(lbTratamientos, 9, 5);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
}

void TfrmPatientAdmissionEdit::buildContractPanel()
{
    pnContrato = new QGroupBox(QStringLiteral("Contrato"), tsCaptura);
    pnContrato->setObjectName(QStringLiteral("pnContrato"));
    auto* g = new QGridLayout(pnContrato);
    auto* p = pnContrato;

    lbTipoAtenId = caption(p, QStringLiteral("Tipo Atención * :"), "lbTipoAtenId");
    dbTipoAtenId = new ImageComboBox(p, QStringLiteral("dbTipoAtenId"));
    dbTipoAtenId->Items().Add(QStringLiteral("Por Contrato"), QStringLiteral("C"));
    dbTipoAtenId->Items().Add(QStringLiteral("Sin Contrato"), QStringLiteral("E"));
    dbTipoAtenId->Items().Add(QStringLiteral("Particular"), QStringLiteral("P"));
    dbTipoAtenId->setDataBinding(dsIngreso, QStringLiteral("TipoAtenId"));
    g->addWidget(lbTipoAtenId, 0, 0);
    g->addWidget(dbTipoAtenId, 0, 1, 1, 2);

    lbEntidadId = caption(p, QStringLiteral("Aseguradora :"), "lbEntidadId");
    dbEntidadId = new LookupComboBox(p, QStringLiteral("dbEntidadId"));
    dbEntidadId->setDataBinding(dsIngreso, QStringLiteral("CodigoFdo"));
    dbNombreFdo = new Label({}, p, QStringLiteral("dbNombreFdo"));
    dbNombreFdo->setDataBinding(dsIngreso, QStringLiteral("NombreFdo"));
    g->addWidget(lbEntidadId, 1, 0);
    g->addWidget(dbEntidadId, 1, 1);
    g->addWidget(dbNombreFdo, 1, 2);

    lbRegimen = caption(p, QStringLiteral("Regimen :"), "lbRegimen");
    cbRegimen = new ImageComboBox(p, QStringLiteral("cbRegimen"));
    cbRegimen->setDataBinding(dsIngreso, QStringLiteral("Regimen"));
    g->addWidget(lbRegimen, 2, 0);
    g->addWidget(cbRegimen, 2, 1, 1, 2);

    lbContrato = caption(p, QStringLiteral("Contrato :"), "lbContrato");
    dbContratoId = new ImageComboBox(p, QStringLiteral("dbContratoId"));
    dbContratoId->setDataBinding(dsIngreso, QStringLiteral("ContratoId"));
    lbObjeto = new Label({}, p, QStringLiteral("lbObjeto"));
    lbObjeto->setWordWrap(true);
    g->addWidget(lbContrato, 3, 0);
    g->addWidget(dbContratoId, 3, 1);
    g->addWidget(lbObjeto, 3, 2);

    auto textRow = [&](int row, Label*& cap, TextEdit*& ed, const QString& text, const char* capName,
                       const char* edName, const char* field) {
        cap = caption(p, text, capName);
        ed = new TextEdit(p, QString::fromLatin1(edName));
        ed->setDataBinding(dsIngreso, QString::fromLatin1(field));
        g->addWidget(cap, row, 0);
        g->addWidget(ed, row, 1, 1, 2);
    };
    textRow(4, lbAutorizaNro, dbAutorizaNro, QStringLiteral("Autorización :"), "lbAutorizaNro", "dbAutorizaNro",
            "AutorizaNro");
    textRow(5, lbValeNro, dbValeNro, QStringLiteral("Vale Nro :"), "lbValeNro", "dbValeNro", "ValeNro");
    textRow(6, lbValidacion, dbValidacion, QStringLiteral("Validación :"), "lbValidacion", "dbValidacion",
            "Validacion");

    lbProgramaPyP = caption(p, QStringLiteral("Programa :"), "lbProgramaPyP");
    dbProgramaPyP = new ImageComboBox(p, QStringLiteral("dbProgramaPyP"));
    dbProgramaPyP->setDataBinding(dsIngreso, QStringLiteral("ProgPyPId"));
    lbHistoriaPyP = new LinkLabel(QStringLiteral("Histórico"), p, QStringLiteral("lbHistoriaPyP"));
    g->addWidget(lbProgramaPyP, 7, 0);
    g->addWidget(dbProgramaPyP, 7, 1);
    g->addWidget(lbHistoriaPyP, 7, 2);

    lbRemitido = caption(p, QStringLiteral("Remitido :"), "lbRemitido");
    cbRemitido = new TCheckGroup({}, p, QStringLiteral("cbRemitido"));
    cbRemitido->setItems({QStringLiteral("Si=SI"), QStringLiteral("No=NO")});
    cbRemitido->setColumns(2);
    g->addWidget(lbRemitido, 8, 0);
    g->addWidget(cbRemitido, 8, 1, 1, 2);

    lbObservacion = caption(p, QStringLiteral("Observación :"), "lbObservacion");
    dbObservacionC = new Memo(p, QStringLiteral("dbObservacionC"));
    dbObservacionC->setDataBinding(dsIngreso, QStringLiteral("Observacion"));
    g->addWidget(lbObservacion, 9, 0);
    g->addWidget(dbObservacionC, 9, 1, 1, 2);

    cbEmbarazada = new CheckBox(QStringLiteral("Embarazada"), p, QStringLiteral("cbEmbarazada"));
    cbEmbarazada->setDataBinding(dsIngreso, QStringLiteral("Embarazada"));
    cbRcaida = new CheckBox(QStringLiteral("Riesgo Caida"), p, QStringLiteral("cbRcaida"));
    cbRcaida->setDataBinding(dsIngreso, QStringLiteral("Rcaida"));
    g->addWidget(cbEmbarazada, 10, 1);
    g->addWidget(cbRcaida, 10, 2);
    g->setColumnStretch(1, 1);
}

void TfrmPatientAdmissionEdit::buildPages()
{
    pcCaptura = new PageControl(tsCaptura, QStringLiteral("pcCaptura"));

    // Services.
    tsProcedimientos = pcCaptura->addSheet(QStringLiteral("tsProcedimientos"), QStringLiteral("Procedimiento(s)"));
    auto* proc = new QVBoxLayout(tsProcedimientos);
    bmProcedimiento = new ToolBar(tsProcedimientos, QStringLiteral("bmProcedimiento"));
    bmProcedimiento->setWindowTitle(QStringLiteral("Procedimiento"));
    for (Action* a : {acNuevo, acEditar, acEliminar, acPlanManejo, acListaExam})
        bmProcedimiento->addAction(a);
    proc->addWidget(bmProcedimiento);
    tvDetalle = new GridView(tsProcedimientos, QStringLiteral("tvDetalle"));
    tvDetalle->setDataSource(dsDetalle);
    struct Col {
        const char* field;
        const char* caption;
        const char* format;
        int width;
    };
    const Col lines[] = {
        {"ItemId", "ItemId", "", 50},
        {"CodigoProd", "Código", "", 80},
        {"CodigoTar", "Tarifa", "", 70},
        {"Descripcion", "Nombre Medicamento / Procedimiento", "", 320},
        {"Etapa", "Etapa", "", 120},
        {"Cantidad", "Cant", "#,##0.00", 60},
        {"ValorUNT", "Valor Unidad", "#,##0", 90},
        {"ValorUSR", "COPago", "#,##0", 90},
    };
    for (const Col& c : lines) {
        GridColumn* col = tvDetalle->addColumn(QStringLiteral("colDet") + QString::fromLatin1(c.field),
                                               QString::fromLatin1(c.field), QString::fromUtf8(c.caption), c.width);
        col->DisplayFormat = QString::fromLatin1(c.format);
    }
    proc->addWidget(tvDetalle, 1);
    tvCaptura = new GridView(tsProcedimientos, QStringLiteral("tvCaptura"));
    tvCaptura->setDataSource(dsDetalle);
    const Col links[] = {
        {"Operacion", "", "", 100},
        {"CodigoProd", "Código", "", 80},
        {"NombreProd", "Servicio / Procedimiento", "", 260},
        {"Descripcion", "Descripción", "", 260},
        {"Etapa", "Etapa", "", 120},
        {"Concepto", "Concepto", "", 60},
        {"TipoRegId", "TipoRegId", "", 40},
        {"FormID", "FormID", "", 40},
    };
    for (const Col& c : links) {
        GridColumn* col = tvCaptura->addColumn(QStringLiteral("colCap") + QString::fromLatin1(c.field),
                                               QString::fromLatin1(c.field), QString::fromUtf8(c.caption), c.width);
        if (QLatin1String(c.field) == QLatin1String("Concepto") || QLatin1String(c.field) == QLatin1String("TipoRegId")
            || QLatin1String(c.field) == QLatin1String("FormID"))
            col->setVisible(false);
    }
    tvCaptura->hide();
    proc->addWidget(tvCaptura, 1);
    pnConsultaAmb = new QWidget(tsProcedimientos);
    pnConsultaAmb->setObjectName(QStringLiteral("pnConsultaAmb"));
    auto* amb = new QHBoxLayout(pnConsultaAmb);
    lbConsultaAmb = new LinkLabel(QStringLiteral("Diligenciar Consulta Médica"), pnConsultaAmb, QStringLiteral("lbConsultaAmb"));
    lbActoQx = new LinkLabel(QStringLiteral("Diligenciar Acto Quirúrgico"), pnConsultaAmb, QStringLiteral("lbActoQx"));
    amb->addWidget(lbConsultaAmb);
    amb->addWidget(lbActoQx);
    amb->addStretch(1);
    proc->addWidget(pnConsultaAmb);

    // Reason for admission.
    tsMotivo = pcCaptura->addSheet(QStringLiteral("tsMotivo"), QStringLiteral(" Motivo del Ingreso "));
    auto* mot = new QGridLayout(tsMotivo);
    dbMotivo = new Memo(tsMotivo, QStringLiteral("dbMotivo"));
    dbMotivo->setDataBinding(dsIngreso, QStringLiteral("Motivo"));
    dbObservacionM = new Memo(tsMotivo, QStringLiteral("dbObservacionM"));
    dbObservacionM->setDataBinding(dsIngreso, QStringLiteral("Observacion"));
    cbSinTriage = new CheckBox(QStringLiteral("Omitir el TRIAGE"), tsMotivo, QStringLiteral("cbSinTriage"));
    cbSinTriage->setDataBinding(dsIngreso, QStringLiteral("SinTriage"));
    lbTriage = new LinkLabel(QStringLiteral("Diligenciar TRIAGE"), tsMotivo, QStringLiteral("lbTriage"));
    lbConsultaUrg = new LinkLabel(QStringLiteral("Diligenciar Consulta de Urgencias"), tsMotivo,
                                  QStringLiteral("lbConsultaUrg"));
    lbConsultaHosp = new LinkLabel(QStringLiteral("Diligenciar Consulta de Hospitalización"), tsMotivo,
                                   QStringLiteral("lbConsultaHosp"));
    mot->addWidget(caption(tsMotivo, QStringLiteral("Motivo del Ingreso :"), "lbMotivo"), 0, 0);
    mot->addWidget(dbMotivo, 1, 0, 1, 3);
    mot->addWidget(caption(tsMotivo, QStringLiteral("Observación :"), "lbObservacionM"), 2, 0);
    mot->addWidget(dbObservacionM, 3, 0, 1, 3);
    mot->addWidget(cbSinTriage, 4, 0);
    // The emergency and hospitalization consultation links sit where the triage link is.
    mot->addWidget(lbTriage, 4, 1);
    mot->addWidget(lbConsultaUrg, 4, 1);
    mot->addWidget(lbConsultaHosp, 4, 1);

    // Referral.
    tsRemision = pcCaptura->addSheet(QStringLiteral("tsRemision"), QStringLiteral(" Paciente Remisionado "));
    auto* rem = new QGridLayout(tsRemision);
    dbEntidadIPS = new LookupComboBox(tsRemision, QStringLiteral("dbEntidadIPS"));
    dbEntidadIPS->setDataBinding(dsRemision, QStringLiteral("CodigoFdo"));
    dbNombreIPS = new Label({}, tsRemision, QStringLiteral("dbNombreIPS"));
    dbNombreIPS->setDataBinding(dsRemision, QStringLiteral("NombreFdo"));
    dbEspecialId = new ImageComboBox(tsRemision, QStringLiteral("dbEspecialId"));
    dbEspecialId->setDataBinding(dsRemision, QStringLiteral("EspecialId"));
    dbEspecialOt = new ImageComboBox(tsRemision, QStringLiteral("dbEspecialOt"));
    dbEspecialOt->setDataBinding(dsRemision, QStringLiteral("EspecialOt"));
    dbDiagnostico = new LookupComboBox(tsRemision, QStringLiteral("dbDiagnostico"));
    dbDiagnostico->setDataBinding(dsRemision, QStringLiteral("Diagnostico"));
    dbNombreDiag = new Label({}, tsRemision, QStringLiteral("dbNombreDiag"));
    dbNombreDiag->setDataBinding(dsRemision, QStringLiteral("NombreDiag"));
    lbEmbarazadaRem = caption(tsRemision, QStringLiteral("Remitida para Parto :"), "lbEmbarazadaRem");
    dbEmbarazadaRem = new ImageComboBox(tsRemision, QStringLiteral("dbEmbarazadaRem"));
    dbEmbarazadaRem->Items().Add(QStringLiteral("SI"), QStringLiteral("S"));
    dbEmbarazadaRem->Items().Add(QStringLiteral("NO"), QStringLiteral("N"));
    dbEmbarazadaRem->setDataBinding(dsRemision, QStringLiteral("Embarazada"));
    rem->addWidget(caption(tsRemision, QStringLiteral("Remitido desde :"), "lbEntidadIPS"), 0, 0);
    rem->addWidget(dbEntidadIPS, 0, 1);
    rem->addWidget(dbNombreIPS, 0, 2);
    rem->addWidget(caption(tsRemision, QStringLiteral("Especialidad Origen :"), "lbEspecialId"), 1, 0);
    rem->addWidget(dbEspecialId, 1, 1, 1, 2);
    rem->addWidget(caption(tsRemision, QStringLiteral("Especialidad Destino :"), "lbEspecialOt"), 2, 0);
    rem->addWidget(dbEspecialOt, 2, 1, 1, 2);
    rem->addWidget(caption(tsRemision, QStringLiteral("Diagnóstico :"), "lbDiagnostico"), 3, 0);
    rem->addWidget(dbDiagnostico, 3, 1);
    rem->addWidget(dbNombreDiag, 3, 2);
    rem->addWidget(lbEmbarazadaRem, 4, 0);
    rem->addWidget(dbEmbarazadaRem, 4, 1);
    rem->setRowStretch(5, 1);
    rem->setColumnStretch(2, 1);

    // Remark of the other service types.
    tsIngreso = pcCaptura->addSheet(QStringLiteral("tsIngreso"), QStringLiteral(" Ingreso "));
    auto* ing = new QVBoxLayout(tsIngreso);
    ing->addWidget(caption(tsIngreso, QStringLiteral("Observación :"), "lbObservacionI"));
    dbObservacionI = new Memo(tsIngreso, QStringLiteral("dbObservacionI"));
    dbObservacionI->setDataBinding(dsIngreso, QStringLiteral("Observacion"));
    ing->addWidget(dbObservacionI, 1);
}

void TfrmPatientAdmissionEdit::buildBottom()
{
    pnBotones = new QWidget(this);
    pnBotones->setObjectName(QStringLiteral("pnBotones"));
    auto* row = new QHBoxLayout(pnBotones);
    row->setContentsMargins(0, 4, 0, 0);
    cbLaboratorio = new CheckBox(QStringLiteral("Notificar al Laboratorio los servicios solicitados "), pnBotones,
                                 QStringLiteral("cbLaboratorio"));
    cbLaboratorio->hide();
    row->addWidget(cbLaboratorio);
    row->addStretch(1);
    btAceptar = new QPushButton(QStringLiteral("&Aceptar"), pnBotones);
    btAceptar->setObjectName(QStringLiteral("btAceptar"));
    btCancelar = new QPushButton(QStringLiteral("Cancelar"), pnBotones);
    btCancelar->setObjectName(QStringLiteral("btCancelar"));
    row->addWidget(btAceptar);
    row->addWidget(btCancelar);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    connect(btCancelar, &QPushButton::clicked, this, [this] { guarded([this] { btCerrarClick(); }); });
}

void TfrmPatientAdmissionEdit::buildActions()
{
    struct Row {
        Action* TfrmPatientAdmissionEdit::*member;
        const char* name;
        const char* caption;
        int tag;
    };
    const Row rows[] = {
        {&TfrmPatientAdmissionEdit::acNuevo, "acNuevo", "Nuevo", 0},
        {&TfrmPatientAdmissionEdit::acEditar, "acEditar", "Editar", 1},
        {&TfrmPatientAdmissionEdit::acEliminar, "acEliminar", "Eliminar", 2},
        {&TfrmPatientAdmissionEdit::acPlanManejo, "acPlanManejo", "Planes de Manejo", 0},
        {&TfrmPatientAdmissionEdit::acListaExam, "acListaExam", "Lista de Exámenes", 0},
        {&TfrmPatientAdmissionEdit::acEvolucion, "acEvolucion", "Imprimir", 0},
        {&TfrmPatientAdmissionEdit::acPrelimEvol, "acPrelimEvol", "Presentación Preliminar", 1},
        {&TfrmPatientAdmissionEdit::acDisenoEvol, "acDisenoEvol", "Modificar Diseño", 2},
        {&TfrmPatientAdmissionEdit::acMaterial, "acMaterial", "Imprimir", 0},
        {&TfrmPatientAdmissionEdit::acPrelimMat, "acPrelimMat", "Presentación Preliminar", 1},
        {&TfrmPatientAdmissionEdit::acDisenoMat, "acDisenoMat", "Modificar Diseño", 2},
        {&TfrmPatientAdmissionEdit::acOrdenes, "acOrdenes", "Imprimir", 0},
        {&TfrmPatientAdmissionEdit::acPrelimOrdn, "acPrelimOrdn", "Presentación Preliminar", 1},
        {&TfrmPatientAdmissionEdit::acDisenoOrdn, "acDisenoOrdn", "Modificar Diseño", 2},
        {&TfrmPatientAdmissionEdit::acLaboratorio, "acLaboratorio", "Imprimir", 0},
        {&TfrmPatientAdmissionEdit::acPrelimLab, "acPrelimLab", "Presentación Preliminar", 1},
        {&TfrmPatientAdmissionEdit::acDisenoLab, "acDisenoLab", "Modificar Diseño", 2},
        {&TfrmPatientAdmissionEdit::acEnviarLab, "acEnviarLab", "Enviar a Laboratorio", 0},
        {&TfrmPatientAdmissionEdit::acTratamiento, "acTratamiento", "Tratamientos", 0},
    };
    for (const Row& r : rows) {
        Action* a = acManager->addAction(QString::fromLatin1(r.name), QString::fromUtf8(r.caption), this);
        a->setTag(r.tag);
        // Service lines, prints and clinical links are not part of the record yet: their
        // actions have no handler and stay off.
        a->setUpdateHandler([](Action& act) { act.setEnabled(act.hasExecuteHandler()); });
        this->*r.member = a;
    }

    // The print bar "Atencion": one drop-down button per print.
    pnAtencion = new QWidget(this);
    pnAtencion->setObjectName(QStringLiteral("pnAtencion"));
    auto* row = new QHBoxLayout(pnAtencion);
    row->setContentsMargins(0, 0, 0, 0);
    bmAtencion = new ToolBar(pnAtencion, QStringLiteral("bmAtencion"));
    bmAtencion->setWindowTitle(QStringLiteral("Atencion"));
    row->addWidget(bmAtencion, 1);
    auto dropDown = [this](const char* name, const char* text, std::initializer_list<Action*> items) {
        auto* button = new QToolButton(bmAtencion);
        button->setObjectName(QString::fromLatin1(name));
        button->setText(QString::fromUtf8(text));
        button->setPopupMode(QToolButton::InstantPopup);
        auto* menu = new QMenu(button);
        for (Action* a : items)
            menu->addAction(a);
        button->setMenu(menu);
        bmAtencion->addWidget(button);
    };
    dropDown("bmEvoluciones", "Evoluciones", {acEvolucion, acPrelimEvol, acDisenoEvol});
    dropDown("bmMateriales", "Ordenes de Materiales", {acMaterial, acPrelimMat, acDisenoMat});
    dropDown("bmOrdenes", "Ordenes Médicas", {acOrdenes, acPrelimOrdn, acDisenoOrdn});
    dropDown("bmLaboratorio", "Resultados de Laboratorio", {acLaboratorio, acPrelimLab, acDisenoLab, acEnviarLab});
    pnAtencion->hide();
}

void TfrmPatientAdmissionEdit::bindChecks()
{
    cbTipoSerId->OnChange = [this] { cbTipoSerIdPropertiesChange(); };
    cbRemitido->OnClick = [this] { cbRemitidoClick(); };
    dbTipoAtenId->OnChange = [this] { dbTipoAtenIdPropertiesChange(); };
    dbTipoAtenId->OnValidate = [this](QVariant&, QString& text, bool& error) {
        text = dbTipoAtenIdPropertiesValidate(dbTipoAtenId->editValue().toString());
        error = !text.isEmpty();
    };
    dbContratoId->OnChange = [this] { dbContratoIdPropertiesChange(); };
    dbProgramaPyP->OnChange = [this] { dbProgramaPyPPropertiesChange(); };
    dbHistoriaId->OnValidate = [this](QVariant& value, QString& text, bool& error) {
        text = dbHistoriaIdPropertiesValidate(value.toString());
        error = !text.isEmpty();
    };
    markCodeBox(*dbHistoriaId);
    lbHistoriaPyP->OnClick = [this] { guarded([this] { lbHistoriaPyPClick(); }); };
    lbConsultaAmb->OnClick = [this] { guarded([this] { lbConsultaAmbClick(); }); };
    lbConsultaUrg->OnClick = [this] { guarded([this] { lbConsultaClick(); }); };
    lbConsultaHosp->OnClick = [this] { guarded([this] { lbConsultaClick(); }); };
    lbActoQx->OnClick = [this] { guarded([this] { lbActoQxClick(); }); };
    lbTriage->OnClick = [this] { guarded([this] { lbTriageClick(); }); };
    connect(btNuevoBen, &QPushButton::clicked, this, [this] { guarded([this] { btNuevoBenClick(); }); });
}

// ---------------------------------------------------------------- opening

void TfrmPatientAdmissionEdit::setIniParams()
{
    setGridParams(tvDetalle);
    setGridParams(tvCaptura);
    for (QWidget* w : std::initializer_list<QWidget*>{lbConsultaAmb, lbActoQx, lbTriage, lbConsultaUrg, lbConsultaHosp,
                                                      lbTratamientos, lbHistoriaPyP})
        w->hide();
    for (Label* l : {lbSexo, lbEdad, lbDiscapacidad, lbObjeto, lbCita})
        l->setText(QString());
    if (TdmBase* dm = dmData()) {
        ImageList* images = dm->ilImages;
        auto image = [&](Action* a, const char* name) {
            const int i = dm->getImageIndex(QString::fromLatin1(name));
            if (images && i >= 0)
                a->setIcon(images->icon(i));
        };
        image(acNuevo, "new");
        image(acEditar, "edit");
        image(acEliminar, "delete");
        for (Action* a : {acEvolucion, acMaterial, acOrdenes, acLaboratorio})
            image(a, "print");
        for (Action* a : {acTratamiento, acPlanManejo, acListaExam})
            image(a, "detail");
        bmProcedimiento->setImages(images);
        bmAtencion->setImages(images);
    }
    cbLaboratorio->setChecked(ReadFromRegister(QStringLiteral("cbLaboratorio"), QStringLiteral("Checked"))
                              == QLatin1String("S"));
}

void TfrmPatientAdmissionEdit::VerificaPermisos()
{
    TdmBase& dm = *dmData();
    FAutorizaMED = rule(Opcion::MED).granted(dm) || rule(Opcion::MES).granted(dm);
    FAutorizaAYD = rule(Opcion::AYD).granted(dm);
    FAutorizaLAB = rule(Opcion::LAB).granted(dm);
    FAutorizaTRG = rule(Opcion::TRG).granted(dm);
    static const SpecList<PermissionGate> gates = {
        {.rule = rule(Opcion::DSG),
         .withheld = ActionSet(0, {QStringLiteral("acDisenoEvol"), QStringLiteral("acDisenoMat"),
                                   QStringLiteral("acDisenoOrdn")})},
        {.rule = rule(Opcion::PRN),
         .withheld = ActionSet(0, {QStringLiteral("acMaterial"), QStringLiteral("acPrelimMat"),
                                   QStringLiteral("acOrdenes"), QStringLiteral("acPrelimOrdn")})},
    };
    applyGates(*acManager, gates, dm);
    // The entry date and time are fixed unless the user may change them.
    const bool fec = rule(Opcion::FEC).granted(dm);
    for (QWidget* w : std::initializer_list<QWidget*>{lbFechaEnt, dbFechaEnt, dbHoraEnt})
        w->setEnabled(fec);
}

void TfrmPatientAdmissionEdit::doCreateForm(StringList& AParams)
{
    setIniParams();
    dmLocal = new TdmPatientAdmission(this);
    AddMenu(bmPrincipal);
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión abierta."));
    dmLocal->setConexion(*dm);
    VerificaPermisos();
    dmLocal->setConexion(*dm, true);
    bindCodeChecks();
    FFindHosp = new TFindHosp(this, dmLocal->svrFind);
    FFindCont = new TFindCont(this, dmLocal->svrFind);
    FFindHosp->BuscarBeneficiario(dbHistoriaId);
    FFindHosp->BuscarEntidad(dbEntidadId);
    FFindHosp->BuscarDiagnostico(dbDiagnostico);
    FFindCont->BuscarFondo(dbEntidadIPS, QStringLiteral("IPS"));

    struct Finally {
        TfrmPatientAdmissionEdit* f;
        ~Finally()
        {
            if (f->dmLocal->svrCont)
                f->dmLocal->svrCont->CloseConexion();
            f->FFindHosp->setActive(true);
            f->FFindCont->setActive(true);
        }
    } fin{this};

    FOperacion = getRecOperation(AParams);
    // The session's skin for main page controls: the inner one, and the outer one in view mode.
    const QString skin = Skins::currentSkin() + QStringLiteral("Main");
    if (Skins::isKnown(skin)) {
        Skins::applyTo(pcCaptura, skin);
        if (FOperacion == rcCon)
            Skins::applyTo(pcPrincipal, skin);
    }
    FIngresoId = AParams.values(QStringLiteral("IngresoId")).toInt();
    FCitaId = AParams.values(QStringLiteral("CitaId")).toInt();
    if (FOperacion == rcAdd)
        FIngresoId = 0;

    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getIngresoParam"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->getDataSet(dmLocal->tbIngreso, dmLocal->tbIngresoFld);
        call->getDataSet(dmLocal->tbDetalle, nullptr, QStringLiteral("Detalle"), false, true);
        call->getDataSet(dmLocal->tbRemision, nullptr, QStringLiteral("Remision"), false, true);
        TClientDataSet* tb = dmLocal->tbTrabajo;
        // Each list is read apart: a list the reply lacks leaves its combo empty.
        auto list = [&](const char* name) {
            tb->Close();
            call->getDataSet(tb, nullptr, QString::fromLatin1(name), false, true);
            return tb;
        };
        fillCombo(cbTipoSerId, list("TiposSer"), QStringLiteral("NombreTSer"), QStringLiteral("TipoSerId"));
        fillCombo(cbRegimen, list("Regimenes"), QStringLiteral("NombreReg"), QStringLiteral("Regimen"));
        list("Especialidad");
        fillCombo(dbEspecialId, tb, QStringLiteral("NombreEsp"), QStringLiteral("EspecialId"));
        fillCombo(dbEspecialOt, tb, QStringLiteral("NombreEsp"), QStringLiteral("EspecialId"));
        list("FechaSys");
        // The server's time comes as a one-row table, or as a plain value.
        FFechaIni = tb->Active() && tb->FindField(QStringLiteral("FechaSys"))
                        ? fieldDate(tb, "FechaSys")
                        : call->getValueDate(QStringLiteral("FechaSys"), false);
        if (FFechaIni.isValid() && naive::toSerial(FFechaIni) <= 0)
            FFechaIni = QDateTime();
        call->getDataSet(dmLocal->tbEmpresa, nullptr, QStringLiteral("Empresa"), false, true);
    }
    dmLocal->FFechaSys = FFechaIni;
    if (!dmLocal->tbIngreso->Active() || !dmLocal->tbRemision->Active() || !dmLocal->tbDetalle->Active())
        throw AppError(QStringLiteral("El servidor no envió los datos del registro del paciente."));
    dsIngreso->SetDataSet(dmLocal->tbIngreso);
    dsRemision->SetDataSet(dmLocal->tbRemision);
    dsDetalle->SetDataSet(dmLocal->tbDetalle);

    switch (FOperacion) {
    case rcAdd: CrearRegistroNuevo(); break;
    case rcMod: ModificarRegistro(); break;
    case rcAnl: AnularRegistro(); break;
    case rcCon: ConsultarRegistro(); break;
    default: break;
    }
    CargarDatosForma();
    cbTipoSerIdPropertiesChange();
    if (FOperacion == rcAdd)
        dbTipoAtenIdPropertiesChange();
}

void TfrmPatientAdmissionEdit::fillCombo(ImageComboBox* ACombo, TClientDataSet* ARows, const QString& ADescription,
                                         const QString& AValue)
{
    // A list the reply lacks (or sends without its fields) leaves the combo empty.
    if (ARows->Active() && (!ARows->FindField(ADescription) || !ARows->FindField(AValue)))
        ARows->Close();
    FormHelpers::fillImageCombo(ACombo, ARows, ADescription, AValue);
}

void TfrmPatientAdmissionEdit::CrearRegistroNuevo()
{
    setControlReadOnly(pnContrato, true);
    TClientDataSet* ing = dmLocal->tbIngreso;
    TClientDataSet* rem = dmLocal->tbRemision;
    ing->EmptyDataSet();
    dmLocal->tbDetalle->EmptyDataSet();
    rem->EmptyDataSet();
    rem->Append();
    setField(rem, "Embarazada", QStringLiteral("N"));
    rem->Post();

    TdmBase* dm = dmData();
    ing->Append();
    const QDateTime sys = FFechaIni.isValid() ? FFechaIni : naive::now();
    setField(ing, "FechaEnt", naive::dateTime(sys.date()));
    setField(ing, "HoraEnt", naive::timeOnly(sys.time()));
    setField(ing, "TipoAtenId", QStringLiteral("C"));
    setField(ing, "Embarazada", QStringLiteral("N"));
    setField(ing, "TipoSerId", dm->workPlaceValue(QStringLiteral("TipoSerId")));
    setField(ing, "SedeId", dm->workPlaceValue(QStringLiteral("SedeId")));
    setField(ing, "UbicacionId", dm->workPlaceValue(QStringLiteral("UbicacionId")));
    setField(ing, "SinTriage", QStringLiteral("N"));
    setField(ing, "Rcaida", QStringLiteral("N"));
    ing->Post();

    if (FCitaId > 0)
        CrearIngresoDesdeCita();
    setFocusCtl(dbHistoriaId);
}

void TfrmPatientAdmissionEdit::ModificarRegistro()
{
    setControlEnabled(tsCaptura, false);
    // The inner page control with its tab row and the stack of its pages.
    pcCaptura->setEnabled(true);
    for (QWidget* part : pcCaptura->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        part->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{tsProcedimientos, tsMotivo, tsRemision, tsIngreso, pnPaciente,
                                                      pnContrato})
        w->setEnabled(true);
    setControlEnabled(tsProcedimientos, true);
    setControlEnabled(tsMotivo, true);
    for (QWidget* w : std::initializer_list<QWidget*>{lbTipoAtenId, dbTipoAtenId, lbContrato, dbContratoId, lbObjeto,
                                                      lbAutorizaNro, dbAutorizaNro, lbValeNro, dbValeNro,
                                                      lbValidacion, dbValidacion})
        w->setEnabled(true);
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getBeneficiarioXHistoria"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("HistoriaId"), fieldInt(dmLocal->tbIngreso, "HistoriaId"));
        call->getDataSet(dmLocal->tbBenefici);
    }
    const bool fec = rule(Opcion::FEC).granted(*dmData());
    for (QWidget* w : std::initializer_list<QWidget*>{lbFechaEnt, dbFechaEnt, dbHoraEnt})
        w->setEnabled(fec);
    setFocusCtl(dbTipoAtenId);
    dbTipoAtenIdPropertiesChange();
}

void TfrmPatientAdmissionEdit::AnularRegistro()
{
    setCaption(QStringLiteral("Anular ") + Caption() + QStringLiteral("?"));
    setControlEnabled(tsCaptura, false);
}

void TfrmPatientAdmissionEdit::ConsultarRegistro()
{
    bmProcedimiento->hide();
    pnBotones->hide();
    layout()->setContentsMargins(0, 0, 0, 0);
    pnAtencion->show();
    btNuevoBen->setEnabled(false);
    setControlReadOnly(tsCaptura, true);
    tvDetalle->hide();
    tvCaptura->show();
    VerificarEnlacesClinicos();
}

void TfrmPatientAdmissionEdit::CargarDatosForma()
{
    TClientDataSet* ing = dmLocal->tbIngreso;
    const int contrato = fieldInt(ing, "ContratoId");
    if (contrato > 0 && dbContratoId->Items().indexOfValue(QString::number(contrato)) < 0) {
        dbContratoId->Items().Add(fieldText(ing, "ContratoNro"), QString::number(contrato));
        dbContratoId->setEditValue(QString::number(contrato));
    }
    GridColumn* etapa = tvCaptura->columnByName(QStringLiteral("colCapEtapa"));
    etapa->setVisible(false);
    const int programa = fieldInt(ing, "ProgPyPId");
    if (programa > 0) {
        dbProgramaPyP->Items().Add(fieldText(ing, "NombrePyP"), QString::number(programa));
        FProgramTags.append(0);
        dbProgramaPyP->setEditValue(QString::number(programa));
        etapa->setVisible(true);
    }
    if (fieldInt(dmLocal->tbRemision, "RemisionId") > 0) {
        cbRemitido->setValue(QStringLiteral("SI"));
        tsRemision->setTabVisible(true);
    }
    cbEmbarazada->setVisible(fieldText(ing, "SexoMF") == QLatin1String("F"));
    dbObservacionC->setFixedHeight(dbHistoriaId->sizeHint().height());
    VerificarAutorizacion();

    FIndResponsable = false;
    if (dmLocal->tbEmpresa->Active() && dmLocal->tbEmpresa->FindField(QStringLiteral("Params"))) {
        StringList lines;
        lines.setText(fieldText(dmLocal->tbEmpresa, "Params"));
        FIndResponsable = lines.values(QStringLiteral("IndResponsable")) == QLatin1String("S");
    }
    setEnfoqueDifText();
    for (QWidget* w : std::initializer_list<QWidget*>{lbResponsable, dbResponsable, lbParentescoRsp, dbParentescoRsp,
                                                      lbTelefonoRsp, dbTelefonoRsp})
        w->setVisible(FIndResponsable);
}

void TfrmPatientAdmissionEdit::setEnfoqueDifText()
{
    const QString e = fieldText(dmLocal->tbIngreso, "EnfoqueDif");
    lbEnfoqueDif->setText(e == QLatin1String("9S")    ? QStringLiteral("9 Sentencias de la CID")
                          : e == QLatin1String("VCA") ? QStringLiteral("Victima del Conflicto Armado")
                                                      : QString());
}

void TfrmPatientAdmissionEdit::putIngresoInEdit()
{
    if (dmLocal->tbIngreso->State() == dsBrowse)
        dmLocal->tbIngreso->Edit();
}

QString TfrmPatientAdmissionEdit::tipoSerId() const { return fieldText(dmLocal->tbIngreso, "TipoSerId"); }

// ---------------------------------------------------------------- service type and referral

void TfrmPatientAdmissionEdit::cbTipoSerIdPropertiesChange()
{
    if (cbTipoSerId->ItemIndex() < 0)
        return;
    const QString t = cbTipoSerId->editValue().toString();
    const bool uhi = oneOf(t, {"U", "H", "I"});
    lbCita->setVisible(t == QLatin1String("E"));
    lbProgramaPyP->setVisible(t == QLatin1String("E"));
    dbProgramaPyP->setVisible(t == QLatin1String("E"));
    if (t != QLatin1String("E"))
        lbHistoriaPyP->hide();
    lbAcompanante->show();
    dbAcompanante->show();
    lbRemitido->setVisible(uhi);
    cbRemitido->setVisible(uhi);
    tsProcedimientos->setTabVisible(oneOf(t, {"E", "A"}));
    tsMotivo->setTabVisible(uhi);
    tsIngreso->setTabVisible(!oneOf(t, {"A", "E", "U", "H", "I"}));
    if (FOperacion == rcAdd || FOperacion == rcMod)
        cbSinTriage->setEnabled(t == QLatin1String("U"));
    // Triage is omitted by default except in emergencies; a stored record keeps its own.
    if (FOperacion == rcAdd && dmLocal->tbIngreso->Active() && !dmLocal->tbIngreso->IsEmpty())
        setField(dmLocal->tbIngreso, "SinTriage", t == QLatin1String("U") ? QStringLiteral("N") : QStringLiteral("S"));
    cbRemitidoClick();
    for (TabSheet* ts : {tsIngreso, tsMotivo, tsProcedimientos})
        if (ts->TabVisible()) {
            pcCaptura->setActivePage(ts);
            break;
        }
    lbObservacion->setVisible(t == QLatin1String("E"));
    dbObservacionC->setVisible(t == QLatin1String("E"));
}

void TfrmPatientAdmissionEdit::cbRemitidoClick()
{
    const QString t = cbTipoSerId->editValue().toString();
    tsRemision->setTabVisible(cbTipoSerId->ItemIndex() >= 0 && oneOf(t, {"U", "H", "I"})
                              && cbRemitido->Value() == QLatin1String("SI"));
}

void TfrmPatientAdmissionEdit::VerificarDatosSexo()
{
    const bool mujer = fieldText(dmLocal->tbIngreso, "SexoMF") == QLatin1String("F");
    lbEmbarazadaRem->setEnabled(mujer);
    dbEmbarazadaRem->setEnabled(mujer);
    if (!mujer && dmLocal->tbRemision->Active() && !dmLocal->tbRemision->IsEmpty()) {
        setField(dmLocal->tbRemision, "Embarazada", QStringLiteral("N"));
        dmLocal->tbRemision->Post();
    }
    cbEmbarazada->setVisible(mujer);
}

void TfrmPatientAdmissionEdit::VerificarCamposCaptura()
{
    // While lines exist, nothing they were priced by may change. Without lines each editor
    // is back to what the mode and the care type allow: a stored admission keeps its
    // patient, service type and programme, and the insurer is typed only for care without
    // contract (by contract it is the contract's).
    const bool libre = !dmLocal->tbDetalle->Active() || dmLocal->tbDetalle->IsEmpty();
    const bool nuevo = FOperacion == rcAdd;
    const bool editable = nuevo || FOperacion == rcMod;
    for (QWidget* w : std::initializer_list<QWidget*>{cbTipoSerId, dbHistoriaId, dbProgramaPyP})
        w->setEnabled(libre && nuevo);
    for (QWidget* w : std::initializer_list<QWidget*>{dbTipoAtenId, dbContratoId})
        w->setEnabled(libre && editable);
    dbEntidadId->setEnabled(libre && editable && dbTipoAtenId->ItemIndex() == 1);
}

void TfrmPatientAdmissionEdit::VerificarLaboratorio()
{
    TClientDataSet* det = dmLocal->tbDetalle;
    const int keep = det->Active() ? det->RecNo() : 0;
    cbLaboratorio->setVisible(det->Active() && !det->IsEmpty() && fieldInt(det, "GrupoSerId") == 11);
    if (keep > 0)
        det->SetRecNo(keep);
}

// ---------------------------------------------------------------- patient

QString TfrmPatientAdmissionEdit::dbHistoriaIdPropertiesValidate(const QString& AText)
{
    lbTratamientos->hide();
    TClientDataSet* ing = dmLocal->tbIngreso;
    setField(ing, "Rcaida", QStringLiteral("N"));
    if (AText.isEmpty())
        return QString();
    try {
        // The document type is the second column of the patient's row in the drop-down.
        const QVariant tipo = FFindHosp ? FFindHosp->highlightedValue(dbHistoriaId, 1) : QVariant();
        const QString tipoDoc = tipo.isNull() ? QString() : tipo.toString();
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getBeneficiXNitUrg"), QStringLiteral("THospital"));
            call->AddParam(QStringLiteral("TipoDoc"), tipoDoc);
            call->AddParam(QStringLiteral("NumeroNit"), AText);
            // This number's patient alone: a reply without one finds none, never the patient
            // chosen before.
            takeReplyTable(call.client(), dmLocal->tbBenefici);
            dmLocal->tbTrabajo->Close();
            call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("Urgencias"), false, true);
        }
        const bool completo = ValDatosBeneficiario();
        UpdateRecordCDS(dmLocal->tbBenefici, ing, rcMod);
        putIngresoInEdit();
        ClinicalDataModule::admissionRowBeforePost(*ing);
        setControlReadOnly(pnContrato, false);
        VerificarDatosSexo();
        VerificarTipoAtencion(fieldText(ing, "TipoAtenId"));
        VerificarCitasMedicas();
        setEnfoqueDifText();
        if (!fieldText(ing, "DiscapacidadCalc").isEmpty())
            setField(ing, "Rcaida", QStringLiteral("S"));
        lbTratamientos->show();
        if (!completo) {
            // Once the value is taken, the patient's data can be completed.
            QPointer<TfrmPatientAdmissionEdit> self(this);
            QTimer::singleShot(0, this, [self] {
                if (self)
                    guarded([&] { self->btNuevoBenClick(); });
            });
        }
    } catch (const AppError& e) {
        return e.message();
    }
    return QString();
}

bool TfrmPatientAdmissionEdit::ValDatosBeneficiario()
{
    TClientDataSet* ben = dmLocal->tbBenefici;
    if (!ben->Active() || ben->IsEmpty())
        throw AppError(QStringLiteral("El número de Identificación especificado no fue encontrado"));
    if (const QString fallecido = deceasedPatientText(*ben); !fallecido.isEmpty())
        throw AppError(fallecido);
    const bool completo = fieldInt(ben, "CiudadId") > 0 && fieldInt(ben, "OcupacId") > 0
                          && fieldInt(ben, "NivEducacion") > 0 && fieldInt(ben, "GrupoEtnia") > 0;
    const QDateTime nacimiento = fieldDate(ben, "FechaNac");
    const QDateTime hoy = naive::now();
    const int y = nacimiento.isValid() ? AgeMath::yearsBetween(nacimiento, hoy) : 0;
    const int m = nacimiento.isValid() ? AgeMath::monthsBetween(nacimiento, hoy) : 0;
    if (completo) {
        const QString tipo = fieldText(ben, "TipoDoc");
        const bool mismatch = (tipo == QLatin1String("CC") && y < 18) || (tipo == QLatin1String("TI") && (y < 7 || y >= 18))
                              || (tipo == QLatin1String("RC") && y >= 7) || (tipo == QLatin1String("AS") && y < 18)
                              || (tipo == QLatin1String("MS") && m > 1) || (tipo == QLatin1String("CN") && m >= 3);
        if (mismatch)
            ShowMessage(QStringLiteral("El Tipo de Documento  \"") + tipo
                        + QStringLiteral("\"  No Corresponde Para la Edad del paciente. Por favor Verifique los datos del paciente"));
    }
    if (y < 5 || y > 59)
        setField(dmLocal->tbIngreso, "Rcaida", QStringLiteral("S"));
    TClientDataSet* urg = dmLocal->tbTrabajo;
    if (tipoSerId() == QLatin1String("U") && urg->Active() && !urg->IsEmpty() && urg->FindField(QStringLiteral("HoraSal"))) {
        const QDateTime salida = fieldDate(urg, "HoraSal");
        const QDateTime salidaSerial = salida.isValid() ? salida : naive::dateTime(naive::epochOfSerials());
        const QDateTime sys = FFechaIni.isValid() ? FFechaIni : naive::now();
        const qint64 horas = std::llabs(sys.msecsTo(salidaSerial)) / 3600000;
        if (horas < 24)
            ShowMessage(QStringLiteral("El usuario especificado ha ingresado a urgencias en las últimas 24 horas. Ingreso ")
                        + fieldText(urg, "IngresoId") + QStringLiteral(" Fecha: ")
                        + FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), salidaSerial));
    }
    return completo;
}

void TfrmPatientAdmissionEdit::btNuevoBenClick()
{
    const int historia = dbHistoriaId->text().isEmpty() ? 0 : fieldInt(dmLocal->tbIngreso, "HistoriaId");
    StringList params;
    params.add(QStringLiteral("HistoriaId=") + QString::number(historia));
    params.add(QStringLiteral("Operacion=") + QString(historia <= 0 ? QStringLiteral("0") : QStringLiteral("1")));
    QPointer<TfrmPatientAdmissionEdit> self(this);
    TfrmBase* editor = CreateNewForm(QStringLiteral("BENEFICIARIES.BPL"), QStringLiteral("TfrmBeneficiariesEdit"), &params,
                                     [self](QObject* s, StringList& r) {
                                         if (self)
                                             self->BeneficiEditFinish(s, r);
                                     });
    if (editor)
        editor->showModal();
}

void TfrmPatientAdmissionEdit::BeneficiEditFinish(QObject*, StringList& AParams)
{
    if (AParams.count() == 0 || !dmLocal)
        return;
    if (TClientDataSet* ben = getClientDataSet(AParams, QStringLiteral("Beneficiario")); ben && ben->Active() && !ben->IsEmpty())
        UpdateRecordCDS(ben, dmLocal->tbIngreso, rcMod);
    const QString error = dbHistoriaIdPropertiesValidate(dbHistoriaId->text());
    if (!error.isEmpty()) {
        SetFocusControl(dbHistoriaId);
        putIngresoInEdit();
        setField(dmLocal->tbIngreso, "NumeroNit", QVariant());
        ShowMessage(error);
    }
}

// ---------------------------------------------------------------- save

void TfrmPatientAdmissionEdit::VerificarRemision()
{
    TClientDataSet* rem = dmLocal->tbRemision;
    if (!cbRemitido->isHidden() && cbRemitido->isEnabled() && cbRemitido->Value() != QLatin1String("NO")) {
        if (cbRemitido->Value().isEmpty())
            RaiseException(cbRemitido, QStringLiteral("No se ha especificado si el Paciente ingresa remitido"));
        VerificarRequerido(dbEntidadIPS, QStringLiteral("No se ha especificado la Entidad que remite el Paciente"));
        VerificarRequerido(dbEspecialId, QStringLiteral("No se ha especificado la Especialidad que remite el paciente"));
        VerificarRequerido(dbDiagnostico,
                           QStringLiteral("No se ha especificado el Diagnóstico dado al paciente en la Remisión"));
        VerificarRequerido(dbEspecialOt,
                           QStringLiteral("No se ha especificado la Especialidad a la cual es remitido el paciente"));
        return;
    }
    setField(rem, "EntidadId", 0);
    if (rem->State() != dsBrowse)
        rem->Post();
}

void TfrmPatientAdmissionEdit::btAceptarClick()
{
    TClientDataSet* ing = dmLocal->tbIngreso;

    VerificarOnExits();
    // A patient, insurer, institution or diagnosis refused when typed is still shown while
    // the row keeps what was there before: each is checked again, so the admission is
    // never saved for other data than the form shows.
    recheckCodeBoxes(this);
    VerificarRequerido(cbTipoSerId, QStringLiteral("No se ha especificado el tipo de Ingreso"));
    VerificarRequerido(dbHistoriaId, QStringLiteral("No se ha especificado la identificación del paciente"));
    VerificarRequerido(dbTipoAtenId, QStringLiteral("No se ha especificado el Tipo de Atención"));
    if (FIndResponsable) {
        VerificarRequerido(dbResponsable, QStringLiteral("No se ha especificado el Responsable del Paciente"));
        VerificarRequerido(dbParentescoRsp, QStringLiteral("No se ha especificado el Parentesco del Responsable"));
        VerificarRequerido(dbTelefonoRsp, QStringLiteral("No se ha especificado el Teléfono del Responsable"));
    }
    if (dbEntidadId->isEnabled()) {
        VerificarRequerido(dbEntidadId, QStringLiteral("No se ha especificado la Entidad / Aseguradora"));
        if (dbEntidadId->text().trimmed().compare(kEntidadParticular, Qt::CaseInsensitive) == 0)
            RaiseException(dbEntidadId, HealthTexts::EntidadParticularNoPermitida);
    }
    if (!dbContratoId->isHidden())
        VerificarRequerido(dbContratoId, QStringLiteral("No se ha seleccionado un contrato para el registro del paciente"));
    if (!dbProgramaPyP->isHidden() && dmLocal->tbContrato->Active()) {
        const QString alcance = fieldText(dmLocal->tbContrato, "Alcance");
        const int index = dbProgramaPyP->ItemIndex();
        const int tag = index >= 0 && index < FProgramTags.size() ? FProgramTags[index] : 0;
        if (alcance == QLatin1String("R")) {
            if (index <= 0)
                RaiseException(dbProgramaPyP, QStringLiteral("No se ha especificado un Programa de RIAS"));
            if (tag != 3)
                RaiseException(dbProgramaPyP, QStringLiteral("El Programa especificado NO tiene Alcance para RIAS"));
        } else if (alcance == QLatin1String("P")) {
            if (index <= 0)
                RaiseException(dbProgramaPyP, QStringLiteral("No se ha especificado un Programa de Promoción y prevención"));
            if (tag != 1)
                RaiseException(dbProgramaPyP,
                               QStringLiteral("El Programa especificado NO es de Alcance Promoción y Prevención"));
        } else if (alcance == QLatin1String("M")) {
            if (index > 0 && tag != 2)
                RaiseException(dbProgramaPyP, QStringLiteral("El Programa especificado no es de Alcance Morbilidad"));
        }
    }
    if (!dbAutorizaNro->isHidden())
        VerificarRequerido(dbAutorizaNro, QStringLiteral("No se ha especificado el número de Autorización"));
    if (tipoSerId() == QLatin1String("U")) {
        const QString motivo = fieldText(ing, "Motivo");
        if (motivo.isEmpty())
            RaiseException(dbMotivo, QStringLiteral("No se ha especificado el motivo del Ingreso"));
        if (motivo.size() < 6)
            RaiseException(dbMotivo, QStringLiteral("El motivo del Ingreso especificado es demasiado corto"));
    }
    if (pcCaptura->ActivePage() == tsProcedimientos) {
        TClientDataSet* det = dmLocal->tbDetalle;
        if (det->IsEmpty())
            RaiseException(tvDetalle, QStringLiteral("No se ha especificado ningún servicio / procedimiento"));
        if (fieldInt(ing, "ProgPyPId") > 0) {
            det->First();
            while (!det->Eof()) {
                TField* etapa = det->FindField(QStringLiteral("RegistroId"));
                if (!etapa || etapa->IsNull() || etapa->AsString().isEmpty())
                    RaiseException(tvDetalle, QStringLiteral("No se ha especificado la Etapa para el servicio / procedimiento ")
                                                  + fieldText(det, "CodigoProd") + QStringLiteral(" en el programa ")
                                                  + dbProgramaPyP->currentText());
                det->Next();
            }
            det->First();
        }
    }
    VerificarRemision();

    if (ing->State() != dsBrowse)
        ing->Post();
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("ActualizarIngreso"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("Registro"), ing);
        call->AddParam(QStringLiteral("Detalle"), dmLocal->tbDetalle);
        call->AddParam(QStringLiteral("Remision"), dmLocal->tbRemision);
        call->AddParam(QStringLiteral("Operacion"), int(FOperacion));
        if (!cbLaboratorio->isHidden() && cbLaboratorio->Checked())
            call->AddParam(QStringLiteral("Laboratorio"), QStringLiteral("S"));
        // The saved admission alone goes back to the list: a reply without it hands back
        // nothing, never a row another look-up left in the work table.
        takeReplyTable(call.client(), dmLocal->tbTrabajo);
    }
    AddResultParam(QStringLiteral("Ingreso"), static_cast<QObject*>(dmLocal->tbTrabajo), true);
    AddResultParam(QStringLiteral("Operacion"), int(FOperacion));
    SaveToRegister(QStringLiteral("cbLaboratorio"), QStringLiteral("Checked"),
                   cbLaboratorio->Checked() ? QStringLiteral("S") : QStringLiteral("N"));
    // The admission is stored: the record closes even when its opener fails to take it,
    // so a second "Aceptar" never registers it again.
    CloseSaved(mrOk);
}

void TfrmPatientAdmissionEdit::btCerrarClick()
{
    Close(mrCancel);
}
