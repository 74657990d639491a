#include "health/patientadmission/frmPatientAdmissionEvlsUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/PermissionRule.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/reportprinting/PrintBinding.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "health/patientadmission/PatientAdmissionForms.h"
#include "health/patientadmission/PatientAdmissionRights.h"
#include "health/patientadmission/dmPatientAdmissionUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"

#include <QToolButton>
#include <QVBoxLayout>

using FormHelpers::fieldInt;
using FormHelpers::fieldText;
using namespace PatientAdmissionRights;

TfrmBase* newTfrmPatientAdmissionEvls(QObject* AOwner) { return new TfrmPatientAdmissionEvls(AOwner); }

namespace {

// The parts of a listed evolution's text, in order, each on a line of its own.
const struct {
    const char* field;
    const char* caption;
} kEvlsPartes[] = {
    {"Diagnostico", "DIAGNOSTICO: "},         {"HallazgosSub", "HALLAZGO SUBJETIVO: "},
    {"Objetivo", "HALLAZGO OBJETIVO: "},      {"ApoyoDx", "APOYO DIAGNÓSTICO: "},
    {"Analisis", "ANALISIS: "},               {"EstadoActual", "ESTADO ACTUAL: "},
    {"ConceptoMedico", "CONCEPTO MÉDICO: "},  {"PlanManejo", "PLAN DE MANEJO: "},
};

// The page's caption by the list's form type.
QString evlsCaption(int AFormId)
{
    switch (AFormId) {
    case 15: return QStringLiteral(" Evoluciones Intrahospitalarias ");
    case 16: return QStringLiteral(" Evoluciones del Fisioterapeuta ");
    default: return QStringLiteral(" Evoluciones Médicas ");
    }
}

} // namespace

TfrmPatientAdmissionEvls::TfrmPatientAdmissionEvls(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmPatientAdmissionEvls"));
    setCaption(QStringLiteral("Evoluciones Médicas"));
    resize(900, 600);
    tbEvolucionFld = new TClientDataSet(QStringLiteral("tbEvolucionFld"), this);
    tbEvolucionFld->FieldDefs().Add(QStringLiteral("NombreCalc"), ftMemo);
    tbEvolucionFld->FieldDefs().Add(QStringLiteral("TipoEvol"), ftString, 4);
    dsDetalle = new TDataSource(QStringLiteral("dsDetalle"), this);

    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));
    acNuevo = FormHelpers::addAction(*acManager, this, QStringLiteral("acNuevo"), QStringLiteral("Nueva Evolución"),
                                     QStringLiteral("new"), 0);
    acEditar = FormHelpers::addAction(*acManager, this, QStringLiteral("acEditar"), QStringLiteral("Modificar Evolución"),
                                      QStringLiteral("edit"), 1);
    acImprimir = FormHelpers::addAction(*acManager, this, QStringLiteral("acImprimir"),
                                        QStringLiteral("Imprimir Evoluciones"), QStringLiteral("print"), 0);
    acPreliminar = FormHelpers::addAction(*acManager, this, QStringLiteral("acPreliminar"),
                                          QStringLiteral("Presentación Preliminar"), QString(), 1);
    acDiseno = FormHelpers::addAction(*acManager, this, QStringLiteral("acDiseno"), QStringLiteral("Modificar Diseño"),
                                      QString(), 2);
    // One handler for new and modify, one for the three prints: the Tag tells them apart.
    for (Action* a : {acNuevo, acEditar})
        a->setExecuteHandler([this](Action& act) { acNuevoExecute(act.Tag()); });
    acNuevo->setUpdateHandler([this](Action& a) { a.setEnabled(acNuevoEnabled()); });
    acEditar->setUpdateHandler([this](Action& a) { a.setEnabled(acEditarEnabled()); });
    for (Action* a : {acImprimir, acPreliminar, acDiseno}) {
        a->setExecuteHandler([this](Action& act) { acImprimirExecute(act.Tag()); });
        a->setUpdateHandler([](Action& act) { act.setEnabled(act.hasExecuteHandler()); });
    }

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(2, 2, 2, 2);
    pcEvolucion = new PageControl(this, QStringLiteral("pcEvolucion"));
    tsEvolucion = pcEvolucion->addSheet(QStringLiteral("tsEvolucion"), evlsCaption(10));
    root->addWidget(pcEvolucion, 1);
    auto* page = new QVBoxLayout(tsEvolucion);
    bmEvolucion = new ToolBar(tsEvolucion, QStringLiteral("bmEvolucion"));
    bmEvolucion->setWindowTitle(QStringLiteral("Evoluciones"));
    for (Action* a : {acNuevo, acEditar}) {
        QToolButton* b = bmEvolucion->addActionButton(a);
        b->setObjectName(QStringLiteral("bt") + a->objectName().mid(2));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    FormHelpers::addMenuButton(bmEvolucion, QStringLiteral("btImprimir"), QStringLiteral("Imprimir Evoluciones"),
                               {acImprimir, acPreliminar, nullptr, acDiseno}, QStringLiteral("print"));
    page->addWidget(bmEvolucion);

    tvEvolucion = new GridView(tsEvolucion, QStringLiteral("tvEvolucion"));
    tvEvolucion->setDataSource(dsDetalle);
    GridColumn* tipo = tvEvolucion->addColumn(QStringLiteral("tvEvolucionTipoEvol"), QStringLiteral("TipoEvol"),
                                              QStringLiteral("Tipo"), 120);
    tipo->setVisible(false);
    tipo->setGroupIndex(0);
    GridColumn* fecha = tvEvolucion->addColumn(QStringLiteral("tvEvolucionFechaAtn"), QStringLiteral("FechaAtn"),
                                               QStringLiteral("Fecha / Hora"), 110);
    fecha->DisplayFormat = QStringLiteral("dd/mm/yyyy hh:nn");
    fecha->Alignment = Qt::AlignTop | Qt::AlignLeft;
    fecha->GroupSummary = {SummaryKind::Count, QStringLiteral("0 Evoluciones")};
    // As many lines as the text has.
    GridColumn* texto = tvEvolucion->addColumn(QStringLiteral("tvEvolucionNombreCalc"), QStringLiteral("NombreCalc"),
                                               QStringLiteral("Evolución médica"), 560);
    texto->Kind = GridCellKind::MultiLineText;
    GridColumn* usuario = tvEvolucion->addColumn(QStringLiteral("tvEvolucionNombreUsr"), QStringLiteral("NombreUsr"),
                                                 QStringLiteral("Capturado por"), 180);
    usuario->Alignment = Qt::AlignTop | Qt::AlignLeft;
    for (GridColumn* c : {fecha, texto, usuario})
        c->Options.Editing = false;
    tvEvolucion->OnGetGroupText = [](GridColumn*, const GridRecord& record, QString& text) {
        text = nombreTipoEvolucion(record.Values(QStringLiteral("TipoEvol")).toString());
    };
    tvEvolucion->OnDblClick = [this] {
        acManager->updateNow();
        if (acEditar->isEnabled())
            guarded([this] { acNuevoExecute(1); });
    };
    page->addWidget(tvEvolucion, 1);
}

TfrmPatientAdmissionEvls::~TfrmPatientAdmissionEvls()
{
    dsDetalle->SetDataSet(nullptr);
}

QString TfrmPatientAdmissionEvls::tipoEvolucion(int AFormId, const QString& ATipoOrden)
{
    // Intrahospital evolutions list with the medical ones; an ordered inter-consultation
    // apart. A form type of its own (the inter-consultation's, the gynaecological
    // consultation's) goes by its order kind too.
    switch (AFormId) {
    case 15: return QStringLiteral("EM");
    case 16: return QStringLiteral("FT");
    default: return ATipoOrden == QLatin1String("E") ? QStringLiteral("CI") : QStringLiteral("EM");
    }
}

QString TfrmPatientAdmissionEvls::nombreTipoEvolucion(const QString& ATipoEvol)
{
    if (ATipoEvol == QLatin1String("CI"))
        return QStringLiteral("Inter Consulta");
    if (ATipoEvol == QLatin1String("EM"))
        return QStringLiteral("Evoluciones Médica");
    if (ATipoEvol == QLatin1String("IH"))
        return QStringLiteral("Evoluciones Intrahospitalaria");
    if (ATipoEvol == QLatin1String("FT"))
        return QStringLiteral("Evoluciones Fisioterapía");
    return ATipoEvol;
}

void TfrmPatientAdmissionEvls::evolucionBeforePost(TClientDataSet& ARow)
{
    QString texto;
    for (const auto& p : kEvlsPartes)
        if (const QString parte = fieldText(&ARow, QString::fromLatin1(p.field)); !parte.isEmpty())
            texto += QChar(13) + QString::fromUtf8(p.caption) + parte;
    if (TField* calc = ARow.FindField(QStringLiteral("NombreCalc")))
        calc->SetAsString(texto.trimmed());
    if (TField* tipo = ARow.FindField(QStringLiteral("TipoEvol")))
        tipo->SetAsString(tipoEvolucion(fieldInt(&ARow, QStringLiteral("FormId")), fieldText(&ARow, QStringLiteral("TipoOrden"))));
}

bool TfrmPatientAdmissionEvls::right(const QString& AOption) const
{
    TdmBase* dm = dmData();
    return dm && rule(AOption).granted(*dm);
}

void TfrmPatientAdmissionEvls::doCreateForm(StringList& AParams)
{
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión abierta."));
    dmLocal = new TdmPatientAdmission(this);
    dmLocal->setConexion(*dm);
    bmEvolucion->setImages(dm->ilImages);
    FormHelpers::setActionImages(dm, *acManager, {});
    if (!right(Opcion::MED))
        acNuevo->setExecuteHandler({});
    FDiseno = right(Opcion::DSG);
    if (!FDiseno)
        acDiseno->setExecuteHandler({});
    auto number = [&](const char* name) { return AParams.values(QString::fromLatin1(name)).trimmed().toInt(); };
    FIngresoId = number("IngresoId");
    FAtencionId = number("AtencionId");
    FFormId = number("FormId") > 0 ? number("FormId") : 10;
    tsEvolucion->setCaption(evlsCaption(FFormId));
    CargarEvoluciones();
    dsDetalle->SetDataSet(dmLocal->tbDetalle);
    setFocusCtl(tvEvolucion);
}

void TfrmPatientAdmissionEvls::CargarEvoluciones()
{
    TClientDataSet* detalle = dmLocal->tbDetalle;
    detalle->SetIndexFieldNames(QString());
    {
        auto close = FormHelpers::ScopeExit([this] { dmLocal->svrCont->CloseConexion(); });
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getEvolucionesAtencion"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("AtencionId"), FAtencionId);
        // The medical list shows every kind.
        call->AddParam(QStringLiteral("FormId"), FFormId == 10 ? 0 : FFormId);
        detalle->BeforePost = [](TClientDataSet& row) { evolucionBeforePost(row); };
        auto unhook = FormHelpers::ScopeExit([detalle] { detalle->BeforePost = {}; });
        call->getDataSet(detalle, tbEvolucionFld);
        call->getDataSet(dmLocal->tbIngreso, dmLocal->tbIngresoFld, QStringLiteral("Ingreso"), false, true);
    }
    if (detalle->Active() && detalle->FindField(QStringLiteral("FechaAtn")))
        detalle->SetIndexFieldNames(QStringLiteral("TipoEvol;FechaAtn"));
    if (detalle->Active())
        detalle->First();
}

bool TfrmPatientAdmissionEvls::acNuevoEnabled() const
{
    if (!acNuevo->hasExecuteHandler() || !dmLocal)
        return false;
    const QString servicio = fieldText(dmLocal->tbIngreso, QStringLiteral("TipoSerId"));
    return fieldText(dmLocal->tbIngreso, QStringLiteral("Estado")) == QLatin1String("AC")
           && (fieldInt(dmLocal->tbIngreso, QStringLiteral("ConsultaId")) > 0 || servicio == QLatin1String("C")
               || servicio == QLatin1String("K"));
}

bool TfrmPatientAdmissionEvls::acEditarEnabled() const
{
    // Modifying takes a selected evolution.
    return acNuevo->hasExecuteHandler() && dmLocal
           && fieldText(dmLocal->tbIngreso, QStringLiteral("Estado")) == QLatin1String("AC")
           && fieldInt(dmLocal->tbIngreso, QStringLiteral("ConsultaId")) > 0 && dmLocal->tbDetalle->Active()
           && !dmLocal->tbDetalle->IsEmpty();
}

void TfrmPatientAdmissionEvls::acNuevoExecute(int ATag)
{
    TClientDataSet* detalle = dmLocal->tbDetalle;
    const int formId = ATag == 0 ? FFormId : fieldInt(detalle, QStringLiteral("FormId"));
    TClientDataSet* catalogo = dmLocal->tbTrabajo;
    {
        auto close = FormHelpers::ScopeExit([this] { dmLocal->svrCont->CloseConexion(); });
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getFormularioXFormId"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("FormId"), formId);
        catalogo->Close();
        call->getDataSet(catalogo);
    }
    const QString clase = fieldText(catalogo, QStringLiteral("ClassForm"));
    if (!catalogo->Active() || catalogo->IsEmpty() || clase.isEmpty())
        throw AppError(QStringLiteral("El Formulario especificado no fue encontrado"));
    StringList params{QStringLiteral("IngresoId=") + QString::number(FIngresoId),
                      QStringLiteral("AtencionId=") + QString::number(FAtencionId),
                      QStringLiteral("NovedadId=") + QString::number(fieldInt(detalle, QStringLiteral("NovedadId"))),
                      QStringLiteral("FormId=") + QString::number(FFormId),
                      QStringLiteral("Operacion=") + QString::number(ATag)};
    // The catalogue names the class: only a clinical event form opens, and whoever opened
    // the list hears of the save.
    FormRegistry::RequiredMarks onlyEvents(FormRegistry::EventForm);
    OpenNewForm(fieldText(catalogo, QStringLiteral("bplFile")), clase, &params, doCloseForm, true);
}

void TfrmPatientAdmissionEvls::acImprimirExecute(int ATag)
{
    TdmPrint print(this);
    auto close = FormHelpers::ScopeExit([this] { dmLocal->svrCont->CloseConexion(); });
    TdmBase* dm = dmData();
    print.setServerConn(dmLocal->svrCont, dm ? dm->getEmpresaId() : 0);
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getNovedadImpr"), QStringLiteral("THospital"));
        call->getDataSet(dmLocal->tbEmpresa, nullptr, QStringLiteral("Empresa"), true, true);
    }
    const PrintBinding binding{.code = QStringLiteral("PATIENTADMISSIONEVLS"),
                               .datasets = {{.userName = QStringLiteral("Ingreso"), .dataset = QStringLiteral("tbIngreso")},
                                            {.userName = QStringLiteral("Empresa"), .dataset = QStringLiteral("tbEmpresa")},
                                            {.userName = QStringLiteral("Evolucion"), .dataset = QStringLiteral("tbDetalle")}}};
    PrintActionOptions options;
    options.canDesign = [this] { return FDiseno; };
    runPrintBinding(print, binding, [this](const QString& name) { return dmLocal->dataset(name); }, ATag, options);
}
