#include "health/transfusionforms/BloodRequestEditor.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/catalog/LineEditorMode.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "health/common/HealthChecks.h"
#include "health/formengine/AnswerRules.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/FormUtilUnt.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/SaveChecks.h"
#include "health/transfusionforms/TransfusionFormsCommon.h"
#include "health/transfusionforms/TransfusionFormsForms.h"
#include "health/transfusionforms/TransfusionLayout.h"
#include "health/transfusionforms/dmTransfusionFormsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>
#include <span>

// What tells the two blood-request editors apart.
struct BloodRequestKind {
    const char* objectName;
    const char* caption;
    int width, height;
    const char* tipo;                      // TipoSolicitaId: "AP" or "RE"
    std::span<const LayoutRow> layout;     // the data tab, its controls named as the request's variables
    std::span<const AnswerRule> rules;     // what an answer does to other controls
    std::span<const SaveCheck> checks;     // in order
    const char* linesSheet;                // the lines' tab
    const char* linesCaption;
    const char* loadMethod;                // a stored request's values
    const char* loadKey;                   //   sent with its SolicitaId
    bool loadsLines;                       //   and its lines come with them
    bool transfusion;                      // the antecedents' rules: rights, weight, sex, urgency
    const char* newFocus;                  // a new request's first control ("" = the first enabled one)
    bool deleteDisablesLines;
};

namespace {

constexpr const char* kAntecedente = "SI=SI|NO=NO|S/I=SN";
const QString kComponentes = QStringLiteral("Detalle");

const LayoutRow kSolcLayout[] = {
    {LayoutKind::Page, "tsDatos", "Solicitud"},
    {LayoutKind::List, "edTipoSolicitud", "Tipo Solicitud *:", "Aplicación=AP|Reserva=RE", 1, 0, nullptr, 0, true},
    {LayoutKind::Group, "gbAntecedentes", "+ Antecedentes :"},
    {LayoutKind::Choice, "AntTransfEmbarazos", "Embarazos :", kAntecedente, 1, 0, nullptr, 3},
    {LayoutKind::Number, "CantAntTransfEmbarazos", "Cuantos ?:", nullptr, 1, 80, "0", 0, true},
    {LayoutKind::Choice, "TransfusionAnt", "Transfusiones anteriores :", kAntecedente, 1, 0, nullptr, 3},
    {LayoutKind::Number, "CantTransfusionesAnt", "Cuantas ?:", nullptr, 1, 80, "0", 0, true},
    {LayoutKind::Text, "UltTransfusion", "Última Cuando ? :", nullptr, 1, 0, nullptr, 0, true},
    {LayoutKind::Choice, "AntTransfIctericia", "Ictericia :", kAntecedente, 1, 0, nullptr, 3},
    {LayoutKind::Choice, "AntTransfAlergias", "Alergias :", kAntecedente, 1, 0, nullptr, 3},
    {LayoutKind::Choice, "AntTransfReaccionAdv", "Reacciones adversas a la transfusión :", kAntecedente, 1, 0, nullptr, 3},
    {LayoutKind::Memo, "AntTransfCualReaccion", "Cual ? :", nullptr, 1, 0, nullptr, 0, true},
    {LayoutKind::Choice, "AntHemolitica", "Enfermedades  Hemolíticas del recien nacido :", kAntecedente, 1, 0, nullptr, 3},
    {LayoutKind::Number, "Peso", "Peso(Pacientes Neonatales o Pediátricos) :", nullptr, 1, 80, "0"},
    {LayoutKind::Label, "Label17", nullptr, nullptr, 1, 0, "S/I*: Marque ésta opción si no se tiene Información "},
    {LayoutKind::Memo, "MotivoTransf", "Motivo :", nullptr, 1},
    {LayoutKind::Memo, "IndicacionEsp", "Indicación especial :", nullptr, 1},
    {LayoutKind::Group, "gbParaclinicos", "+ Paraclínicos :"},
    {LayoutKind::Text, "HB", "HB. :", nullptr, 1, 120},
    {LayoutKind::Text, "Hto", "Hto. :", nullptr, 1, 120},
    {LayoutKind::Text, "TP", "TP. :", nullptr, 1, 120},
    {LayoutKind::Text, "TPT", "TPT. :", nullptr, 1, 120},
    {LayoutKind::Text, "RtoPlaqueta", "Rto. Plaquetas :", nullptr, 1, 120},
    {LayoutKind::Group, "gbCaracteristica", "+ Característica de la Transfusión :"},
    {LayoutKind::Date, "FechaTransfundir", "Transfundir en la Fecha/ Hora :", nullptr, 1},
    {LayoutKind::Time, "HoraTransfundir", nullptr, nullptr, 1},
    {LayoutKind::List, "CaracterTransf", "Caracter de la Transfusión :", "Programada=P|Inmediata=I|Urgente=U", 1},
    {LayoutKind::List, "CategoriaUrg", "Categoria de la Urgencias :",
     "Extremadamente Urgente 10-15 min=EU|Muy Urgente: Dentro de 1 hora=MU|Urgente: Dentro de 3 horas=U|Urgencia Vital=UV|"
     "Codigo Rojo=CR",
     1, 0, nullptr, 0, true},
    {LayoutKind::Lookup, "DiagnosticoTransf", "Diagnóstico Principal * :", nullptr, 1, 120},
    {LayoutKind::Label, "NomDiagnosticoTransf", nullptr, nullptr, 1},
    {LayoutKind::Flag, "SinPruebaCruz", "Sin Prueba Cruzada", nullptr, 1},
    {LayoutKind::Flag, "ConPruebaCruz", "Con Prueba Cruzada", nullptr, 1},
};

// The antecedents open their details only while answered "SI"; the urgency category only
// for an urgent transfusion; a category other than a vital urgency or a red code needs
// no cross-match choice.
const AnswerRule kSolcRules[] = {
    {"TransfusionAnt", "SI", RuleEffect::Enable, "CantTransfusionesAnt,UltTransfusion"},
    {"TransfusionAnt", "!SI", RuleEffect::SetValue, "CantTransfusionesAnt", "0"},
    {"TransfusionAnt", "!SI", RuleEffect::Clear, "UltTransfusion"},
    {"AntTransfEmbarazos", "SI", RuleEffect::Enable, "CantAntTransfEmbarazos"},
    {"AntTransfEmbarazos", "!SI", RuleEffect::SetValue, "CantAntTransfEmbarazos", "0"},
    {"AntTransfReaccionAdv", "SI", RuleEffect::Enable, "AntTransfCualReaccion"},
    {"AntTransfReaccionAdv", "!SI", RuleEffect::Clear, "AntTransfCualReaccion"},
    {"CaracterTransf", "U", RuleEffect::Enable, "CategoriaUrg"},
    {"CategoriaUrg", "EU|MU|U", RuleEffect::Disable, "SinPruebaCruz,ConPruebaCruz"},
};

const SaveCheck kSolcChecks[] = {
    {SaveCheck::Required, "AntTransfIctericia", "No se ha evaluado el Item No se evaluó antecedente Ictericia "},
    {SaveCheck::Required, "TransfusionAnt", "No se ha evaluado el Item No se evaluó antecedente Transfusiones Anteriores "},
    {SaveCheck::Required, "AntHemolitica",
     "No se ha evaluado el Item No se evaluó antecedente Enfermedades Hemolíticas del Recien Nacido "},
    {SaveCheck::Required, "AntTransfAlergias", "No se ha evaluado el Item No se evaluó antecedente Alergias "},
    {SaveCheck::Required, "AntTransfReaccionAdv",
     "No se ha evaluado el Item No se evaluó antecedente Reacciones Adversas a la Transfusión "},
    {SaveCheck::Required, "edTipoSolicitud", "Debe Especificar el tipo de solicitud"},
    {SaveCheck::Required, "DiagnosticoTransf", "Debe Especificar un diagnóstico"},
    {.kind = SaveCheck::Required, .control = "AntTransfEmbarazos",
     .message = "No se ha evaluado el Item No se evaluó Antecedente Embarazos ", .when = "mujer"},
    {.kind = SaveCheck::Rule, .control = "tsComponentes", .message = "Debe Especificar el componente a transfundir",
     .rule = "sinLineas"},
    {.kind = SaveCheck::Required, .control = "CategoriaUrg", .message = "Debe Especificar la categoria de de la urgencia",
     .when = "urgente"},
    {.kind = SaveCheck::Rule, .control = "SinPruebaCruz",
     .message = "Debe Especificar si se realiza con prueba cruzada o sin prueba cruzada", .rule = "sinPrueba"},
};

const LayoutRow kResrLayout[] = {
    {LayoutKind::Page, "tsDatos", "Reserva"},
    {LayoutKind::List, "edTipoSolicitud", "Tipo Solicitud *:", "Aplicación=AP|Reserva=RE", 1, 0, "RE", 0, true},
    {LayoutKind::Memo, "MotivoTransf", "Motivo de la Transfusión :", nullptr, 1},
    {LayoutKind::Memo, "IndicacionEsp", "Indicación especial :", nullptr, 1},
    {LayoutKind::Lookup, "DiagnosticoTransf", "Diagnóstico Principal * :", nullptr, 1, 120},
    {LayoutKind::Label, "NomDiagnosticoTransf", nullptr, nullptr, 1},
};

const SaveCheck kResrChecks[] = {
    {SaveCheck::Required, "edTipoSolicitud", "Debe Especificar el tipo de solicitud"},
    {SaveCheck::Required, "DiagnosticoTransf", "Debe Especificar un diagnóstico"},
    {.kind = SaveCheck::Rule, .control = "tsUnidad", .message = "Debe Especificar el componente a reservar",
     .rule = "sinLineas"},
};

const BloodRequestKind kSolcEdit{
    .objectName = "frmTransfusionFormsSolcEdit",
    .caption = "Solicitud de Transfusión Sanguínea",
    .width = 1036,
    .height = 705,
    .tipo = "AP",
    .layout = kSolcLayout,
    .rules = kSolcRules,
    .checks = kSolcChecks,
    .linesSheet = "tsComponentes",
    .linesCaption = "Componentes",
    .loadMethod = "getNovedadDataReservXIng",
    .loadKey = "ReservId",
    .loadsLines = true,
    .transfusion = true,
    .newFocus = "",
    .deleteDisablesLines = false,
};

const BloodRequestKind kResrEdit{
    .objectName = "frmTransfusionFormsResrEdit",
    .caption = "Solicitud Reserva de Sangre o Componente Sanguíneo",
    .width = 758,
    .height = 560,
    .tipo = "RE",
    .layout = kResrLayout,
    .rules = {},
    .checks = kResrChecks,
    .linesSheet = "tsUnidad",
    .linesCaption = "Componentes a Reservar",
    .loadMethod = "getReservaDataForm",
    .loadKey = "ReservaId",
    .loadsLines = false,
    .transfusion = false,
    .newFocus = "MotivoTransf",
    .deleteDisablesLines = true,
};

const LineEditorOpener kComponente{.library = transfusion::kLibrary,
                                   .cls = QStringLiteral("TfrmTransfusionFormsCmptItem"),
                                   .line = {.rowName = kComponentes, .resultName = QStringLiteral("Novedad")}};

QString editorText(QWidget* AControl)
{
    DataEditor* e = AControl ? DataEditor::of(AControl) : nullptr;
    return e ? e->editValue().toString() : QString();
}

// The control, or one of its options (a choice group's buttons), can take the focus.
bool takesFocus(QWidget* AControl)
{
    if (AControl->focusPolicy() != Qt::NoFocus)
        return true;
    for (QWidget* child : AControl->findChildren<QWidget*>())
        if (child->focusPolicy() != Qt::NoFocus)
            return true;
    return false;
}

void setEditorValue(QWidget* AControl, const QVariant& AValue)
{
    if (DataEditor* e = AControl ? DataEditor::of(AControl) : nullptr)
        e->setEditValue(AValue);
}

} // namespace

TfrmBase* newTfrmTransfusionFormsSolcEdit(QObject* AOwner)
{
    return new TfrmTransfusionFormsBloodRequest(kSolcEdit, AOwner);
}

TfrmBase* newTfrmTransfusionFormsResrEdit(QObject* AOwner)
{
    return new TfrmTransfusionFormsBloodRequest(kResrEdit, AOwner);
}

TfrmTransfusionFormsBloodRequest::TfrmTransfusionFormsBloodRequest(const BloodRequestKind& AKind, QObject* AOwner)
    : TfrmBase(AOwner), FKind(AKind)
{
    setObjectName(QString::fromLatin1(AKind.objectName));
    setCaption(QString::fromUtf8(AKind.caption));
    resize(AKind.width, AKind.height);
    auto* layout = new QVBoxLayout(this);
    pcTipoAtencion = new PageControl(this, QStringLiteral("pcTipoAtencion"));
    RecordLayout(AKind.layout).build(pcTipoAtencion);
    tsDatos = findChild<TabSheet*>(QStringLiteral("tsDatos"));
    // When to transfuse: the date and its time under the one caption.
    if (AKind.transfusion)
        transfusion::placeTimeBesideDate(this, "FechaTransfundir", "HoraTransfundir");
    layout->addWidget(pcTipoAtencion, 3);

    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));
    const auto action = [this](const char* name, const char* caption, const char* image, int tag) {
        return FormHelpers::addAction(*acManager, this, QLatin1String(name), QString::fromUtf8(caption), QLatin1String(image),
                                      tag);
    };
    acNuevo = action("acNuevo", "Nuevo", "new", 0);
    acNuevo->setShortcut(QKeySequence(Qt::Key_Insert));
    acEditar = action("acEditar", "Editar", "edit", 1);
    acEditar->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    acEliminar = action("acEliminar", "Eliminar", "delete", 2);
    acEliminar->setShortcut(QKeySequence(Qt::Key_Delete));
    for (Action* a : {acNuevo, acEditar, acEliminar})
        a->setExecuteHandler([this](Action& act) { acNuevoExecute(act.Tag()); });
    acNuevo->setUpdateHandler([](Action& a) { a.setEnabled(a.hasExecuteHandler()); });
    for (Action* a : {acEditar, acEliminar})
        a->setUpdateHandler([this](Action& act) { act.setEnabled(act.hasExecuteHandler() && GridHaveRecords(tvDetalle)); });

    pcUnidades = new PageControl(this, QStringLiteral("pcUnidades"));
    tsLineas = pcUnidades->addSheet(QString::fromLatin1(AKind.linesSheet), QString::fromUtf8(AKind.linesCaption));
    auto* lineas = new QVBoxLayout(tsLineas);
    lineas->setContentsMargins(0, 0, 0, 0);
    mnComponentes = new ToolBar(tsLineas, QStringLiteral("mnComponentes"));
    for (Action* a : {acNuevo, acEditar, acEliminar}) {
        if (a == acEliminar)
            mnComponentes->addSeparator();
        auto* b = new QToolButton(mnComponentes);
        b->setObjectName(QStringLiteral("bt") + a->objectName().mid(2));
        b->setDefaultAction(a);
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        mnComponentes->addWidget(b);
    }
    lineas->addWidget(mnComponentes);
    dsDetalle = new TDataSource(QStringLiteral("dsDetalle"), this);
    tvDetalle = new GridView(tsLineas, QStringLiteral("tvDetalle"));
    const std::pair<const char*, const char*> columnas[] = {
        {"ComponentId", "Id"}, {"NombreParm", "Componente"}, {"Cantidad", "Cantidad"}, {"VelcInfusion", "Vel. Infusion"}};
    for (const auto& [campo, titulo] : columnas)
        tvDetalle->addColumn(QStringLiteral("tvDetalle") + QLatin1String(campo), QLatin1String(campo), QLatin1String(titulo))
            ->Options.Editing = false;
    lineas->addWidget(tvDetalle, 1);
    layout->addWidget(pcUnidades, 2);

    pnAceptar = new QWidget(this);
    pnAceptar->setObjectName(QStringLiteral("pnAceptar"));
    auto* botones = new QHBoxLayout(pnAceptar);
    botones->setContentsMargins(0, 0, 0, 0);
    lbPaciente = new QLabel(pnAceptar);
    lbPaciente->setObjectName(QStringLiteral("lbPaciente"));
    botones->addWidget(lbPaciente, 1);
    btAceptar = new QPushButton(QStringLiteral("Aceptar"), pnAceptar);
    btAceptar->setObjectName(QStringLiteral("btAceptar"));
    btCerrar = new QPushButton(QStringLiteral("Cancelar"), pnAceptar);
    btCerrar->setObjectName(QStringLiteral("btCerrar"));
    btCerrar->setShortcut(QKeySequence(Qt::Key_Escape));
    botones->addWidget(btAceptar);
    botones->addWidget(btCerrar);
    layout->addWidget(pnAceptar);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    connect(btCerrar, &QPushButton::clicked, this, [this] {
        Results().clear();
        Close(mrCancel);
    });
    if (!AKind.rules.empty())
        FRules = new AnswerRules(this, AKind.rules);
}

TfrmTransfusionFormsBloodRequest::~TfrmTransfusionFormsBloodRequest()
{
    if (tvDetalle)
        tvDetalle->setDataSource(nullptr);
}

QWidget* TfrmTransfusionFormsBloodRequest::control(const char* AName) const
{
    return FormControls::control(const_cast<TfrmTransfusionFormsBloodRequest*>(this), QLatin1String(AName));
}

QString TfrmTransfusionFormsBloodRequest::ingresoText(const char* AField) const
{
    return FormHelpers::fieldText(dmLocal->tbIngreso, QLatin1String(AField));
}

void TfrmTransfusionFormsBloodRequest::doCreateForm(StringList& AParams)
{
    setGridParams(tvDetalle);
    pcTipoAtencion->setActivePage(tsDatos);
    pcUnidades->setActivePage(tsLineas);
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión abierta."));
    FormHelpers::setActionImages(dm, *acManager);
    if (dm->ilImages) {
        mnComponentes->setImages(dm->ilImages);
        if (auto* tipo = findChild<ImageComboBox*>(QStringLiteral("edTipoSolicitud")))
            tipo->setImages(dm->ilImages);
    }
    dmLocal = new TdmTransfusionForms(this);
    dmLocal->setConexion(*dm, true);
    auto close = FormHelpers::ScopeExit([this] {
        dmLocal->svrCont->CloseConexion();
        if (dmLocal->svrFind)
            dmLocal->svrFind->CloseConexion();
    });
    if (FKind.transfusion)
        VerificarPermisos();
    auto* diagnostico = findChild<LookupComboBox*>(QStringLiteral("DiagnosticoTransf"));
    FFindHosp = new TFindHosp(this, dmLocal->svrFind);
    FFindHosp->setProperty("deleteBeforeControls", true);
    FFindHosp->BuscarDiagnostico(diagnostico);
    CodeCheck dx = diagnosisCheck(QStringLiteral("DiagnosticoTransf"));
    dx.cls = transfusion::kServer;
    dx.labelObject = QStringLiteral("NomDiagnosticoTransf");
    dx.labelField = QStringLiteral("NombreDiag");
    CodeCheckEnv env;
    env.conn = dmLocal->svrCont;
    env.dataset = [this](const QString&) { return dmLocal->tbTrabajo; };
    env.form = this;
    bindCodeCheck(*diagnostico, dx, env);

    FIngresoId = transfusion::paramInt(AParams, "IngresoId");
    FSolicitaId = transfusion::paramInt(AParams, "SolicitaId");
    FOperation = getRecOperation(AParams);
    {
        TClientDataSet* trabajo = dmLocal->tbTrabajo;
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getParamsFormReservaSgnXIng"), transfusion::kServer);
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("SolicitaId"), FSolicitaId);
        call->getDataSet(dmLocal->tbIngreso, dmLocal->tbIngresoFld, QStringLiteral("Ingreso"), true, true);
        call->getDataSet(dmLocal->tbDetalle, nullptr, QStringLiteral("Unidades"), false, true);
        call->getDataSet(dmLocal->tbSolicitud, nullptr, QStringLiteral("Solicitud"), false, true);
        FFechaIni = TransfusionLines::serverTime(call.client(), *trabajo);
    }
    dmLocal->FFechaSys = FFechaIni;
    // A request without lines yet still has the lines' fields for the line editor.
    transfusion::componentLineFields(*dmLocal->tbDetalle);
    // An admission no longer active is only shown.
    if (ingresoText("Estado") != QLatin1String("AC"))
        FOperation = rcCon;
    switch (FOperation) {
    case rcAdd: CrearRegistroNuevo(); break;
    case rcDel: EliminarRegistro(); break;
    case rcCon: ConsultarRegistro(); break;
    default: break;
    }
    dsDetalle->SetDataSet(dmLocal->tbDetalle);
    tvDetalle->setDataSource(dsDetalle);
    if (FOperation != rcAdd)
        CargarDatosForm();
    MostrarDatosForm();
    acManager->updateNow();
    FFindHosp->setActive(true);
}

void TfrmTransfusionFormsBloodRequest::VerificarPermisos()
{
    // Asked as the record forms ask them; no action of this editor depends on them.
    TdmBase* dm = dmData();
    for (const char* option : {"DSG", "MED"})
        dm->getPermiso(QStringLiteral("PATIENTADMISSION.BPL"), QLatin1String(option));
}

void TfrmTransfusionFormsBloodRequest::CrearRegistroNuevo()
{
    setEditorValue(control("edTipoSolicitud"), QLatin1String(FKind.tipo));
    TClientDataSet* datos = dmLocal->tbDatosForm;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getIngresoData"), transfusion::kServer);
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        datos->Close();
        call->getDataSet(datos);
    }
    if (datos->Active() && datos->FindField(QStringLiteral("NombreVar"))) {
        datos->SetIndexFieldNames(QStringLiteral("NombreVar"));
        std::optional<LoadHold> hold;
        if (FRules)
            hold.emplace(FRules->holdForLoad());
        TFormUtil::cargarDataForm(this, datos);
    }
    // The admission's exit diagnosis, else its main one.
    QString codigo = TFormUtil::getVarValueStr(datos, QStringLiteral("diagnosticosal"));
    QString nombre = TFormUtil::getVarValueStr(datos, QStringLiteral("nomdiagnosticosal"));
    if (codigo.isEmpty()) {
        codigo = TFormUtil::getVarValueStr(datos, QStringLiteral("diagnosticoppal"));
        nombre = TFormUtil::getVarValueStr(datos, QStringLiteral("nomdiagnosticoppal"));
    }
    setEditorValue(control("DiagnosticoTransf"), codigo);
    setEditorValue(control("NomDiagnosticoTransf"), nombre);
    // The weight is asked of neonatal and paediatric patients only.
    if (FKind.transfusion && FormHelpers::fieldInt(dmLocal->tbIngreso, QStringLiteral("EdadAA")) > 6)
        setEditorValue(control("Peso"), 0);
}

void TfrmTransfusionFormsBloodRequest::EliminarRegistro()
{
    setCaption(QStringLiteral("Eliminar ") + Caption() + QLatin1Char('?'));
    setControlEnabled(tsDatos, false);
    // The request goes as stored, lines and all.
    for (Action* a : {acNuevo, acEditar, acEliminar})
        a->setExecuteHandler({});
    if (FKind.deleteDisablesLines)
        setControlEnabled(tsLineas, false);
}

void TfrmTransfusionFormsBloodRequest::ConsultarRegistro()
{
    pnAceptar->hide();
    setControlReadOnly(pcTipoAtencion, true);
    pcTipoAtencion->setActivePage(tsDatos);
    for (Action* a : {acNuevo, acEditar, acEliminar})
        a->setExecuteHandler({});
}

void TfrmTransfusionFormsBloodRequest::CargarDatosForm()
{
    TClientDataSet* datos = dmLocal->tbDatosForm;
    {
        TTCPClientCall call(*dmLocal->svrCont, QLatin1String(FKind.loadMethod), transfusion::kServer);
        call->AddParam(QLatin1String(FKind.loadKey), FormHelpers::fieldInt(dmLocal->tbSolicitud, QStringLiteral("SolicitaId")));
        datos->Close();
        call->getDataSet(datos);
        if (FKind.loadsLines) {
            call->getDataSet(dmLocal->tbDetalle, nullptr, QStringLiteral("Unidades"), false, true);
            transfusion::componentLineFields(*dmLocal->tbDetalle);
        }
    }
    if (!datos->Active() || !datos->FindField(QStringLiteral("NombreVar")))
        return;
    datos->SetIndexFieldNames(QStringLiteral("NombreVar"));
    std::optional<LoadHold> hold;
    if (FRules)
        hold.emplace(FRules->holdForLoad());
    TFormUtil::cargarDataForm(this, datos);
}

void TfrmTransfusionFormsBloodRequest::MostrarDatosForm()
{
    lbPaciente->setText(ingresoText("NombreBen") + QStringLiteral(" (") + ingresoText("TipoDoc") + QLatin1Char('-') +
                        ingresoText("NumeroNit") + QStringLiteral(")  ") + ingresoText("SexoCalc") + QStringLiteral(" DE ") +
                        ingresoText("EdadMin"));
    if (FKind.transfusion) {
        QWidget* embarazos = control("AntTransfEmbarazos");
        const bool editable = FOperation == rcAdd || FOperation == rcMod;
        if (ingresoText("SexoMF") == QLatin1String("M")) {
            setEditorValue(embarazos, QString());
            embarazos->setEnabled(false);
        } else if (ingresoText("SexoMF") == QLatin1String("F")) {
            // A stored answer stays; a new request, or one never answered, starts at "NO".
            if (FOperation == rcAdd || editorText(embarazos).isEmpty())
                setEditorValue(embarazos, QStringLiteral("NO"));
            if (editable)
                embarazos->setEnabled(true);
        }
        if (FRules)
            FRules->applyStates();
    }
    if (FOperation == rcAdd) {
        // The first control that can take the focus (the type box never can).
        QWidget* first = *FKind.newFocus ? control(FKind.newFocus) : nullptr;
        if (!first)
            for (QWidget* w : TFormUtil::dataControls(this))
                if (w->isEnabled() && takesFocus(w)) {
                    first = w;
                    break;
                }
        setFocusCtl(first);
    }
}

void TfrmTransfusionFormsBloodRequest::ValidarDatosEntrada()
{
    const bool sinLineas = !dmLocal->tbDetalle->Active() || dmLocal->tbDetalle->IsEmpty();
    SaveChecks checks(this, FKind.checks);
    checks.rule("sinLineas", [this, sinLineas] {
        if (sinLineas)
            pcUnidades->setActivePage(tsLineas);
        return sinLineas;
    });
    if (FKind.transfusion) {
        QWidget* sin = control("SinPruebaCruz");
        QWidget* con = control("ConPruebaCruz");
        checks.when("mujer", ingresoText("SexoMF") == QLatin1String("F"))
            .when("urgente", editorText(control("CaracterTransf")) == QLatin1String("U"))
            .rule("sinPrueba", [sin, con] {
                return sin->isEnabled() && con->isEnabled() && editorText(sin) != QLatin1String("S") &&
                       editorText(con) != QLatin1String("S");
            });
    }
    checks.run();
}

void TfrmTransfusionFormsBloodRequest::btAceptarClick()
{
    VerificarOnExits(this);
    // A diagnosis refused when its box was left still holds its text: it is checked again.
    recheckCodeBoxes(this);
    ValidarDatosEntrada();
    TFormUtil::generarDataForm(this, dmLocal->tbDatosForm);
    TClientDataSet* trabajo = dmLocal->tbTrabajo;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("GuardarSolicitudBsxIng"), transfusion::kServer);
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("SolicitaId"), FSolicitaId);
        call->AddParam(QStringLiteral("TipoSolicitaId"), editorText(control("edTipoSolicitud")));
        call->AddParam(QStringLiteral("Operacion"), int(FOperation));
        call->AddParam(QStringLiteral("FechaIni"), FFechaIni);
        call->AddParam(QStringLiteral("DatosForm"), dmLocal->tbDatosForm);
        call->AddParam(QStringLiteral("Detalle"), dmLocal->tbDetalle);
        trabajo->Close();
        call->getDataSet(trabajo);
    }
    Results().clear();
    AddResultParam(QStringLiteral("Operacion"), int(FOperation));
    AddResultParam(QStringLiteral("Novedad"), static_cast<QObject*>(trabajo), false);
    // Stored: a list that fails to take it never holds it open to be saved again.
    CloseSaved(mrOk);
}

void TfrmTransfusionFormsBloodRequest::acNuevoExecute(int ATag)
{
    TClientDataSet* lineas = dmLocal->tbDetalle;
    kComponente.open(*this, *lineas, TRecOperation(ATag),
                     {QStringLiteral("LastItemId=%1").arg(LineEditorMode::lastValue(*lineas, QStringLiteral("ComponentId")))});
    tvDetalle->refresh();
    acManager->updateNow();
}
