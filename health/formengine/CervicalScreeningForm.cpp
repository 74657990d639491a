#include "health/formengine/CervicalScreeningForm.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/lookupcore/FindContUnt.h"
#include "health/common/HealthChecks.h"
#include "health/formengine/ChronicCodes.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/FormUtilUnt.h"
#include "health/formengine/PersonalDataLists.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QPointer>

namespace CervicalScreening {

using K = LayoutKind;

const LayoutRow kPersonal[] = {
    {K::Group, "gbPersonal", " Información Personal "},
    {K::UpperText, "DireccionAcompanante", "Dirección :", nullptr, 1},
    {K::UpperText, "TelefonoAcompanante", "Teléfono :", nullptr, 1},
    {K::UpperText, "NombreAcompanante", "Acompañante :", nullptr, 1},
    {K::UpperText, "ParentescoAcompanante", "Parentesco :", nullptr, 1},
    {K::List, "PertenenciaEtnica", "Pertenencia Étnica * :", PersonalDataLists::kPertenenciaEtnica, 3},
    {K::List, "NivelSocioeconomico", "Nivel Socioeconómico * :", PersonalDataLists::kNivelSocioeconomico, 3},
    {K::UpperText, "Procedencia", "Procedencia * :", nullptr, 3},
    {K::List, "NivelEducativo", "Nivel Educativo * :", PersonalDataLists::kNivelEducativo, 3},
    {K::Lookup, "Ocupacion", "Ocupación * :", nullptr, 3, 100},
    {K::Label, "NombreOcupacion", nullptr, nullptr, 3},
    {K::List, "EstadoCivil", "Estado Civil * :", ChronicCodes::kEstadoCivil, 3},
};

std::span<const LayoutRow> personalRows()
{
    return kPersonal;
}

using ChronicCodes::kSiNo;

const LayoutRow kConsulta[] = {
    {K::Page, "tsConsulta", " Datos Consulta "},
    {K::Memo, "Observacion", "Recomendaciones y Observaciones :", nullptr, 1, 0,
     "Se entrega información sobre derechos sexuales y reproductivos."},
    {K::Group, "gbPlanificacion", " Planificación "},
    {K::Choice, "PlanificacionFamiliar", "Planificación Familiar :", kSiNo, 3, 0, "NO", 2},
    {K::List, "MetodoPlanUsado", "Método Actual :",
     "Anticonceptivo Oral (ACO)=ACO|Dispositivo Intrauterino (DIU)=DIU|Inyectable Mensual=IYM|Inyectable Trimestral=IYT|"
     "Preservativo=PRE|Implante Subdérmico=SUB|Esterilización Quirúrjica=EST|Natural=NAT|Medicamento=MED",
     1, 0, "N"},
    {K::Text, "TiempoUsoPlan", "Tiempo uso :", nullptr, 3},
    {K::List, "MetodoPlanifica", "Método :",
     "1- Dispositivo Intrauterino=1|2- Dispositivo Intrauterino y Barrera=2|3- Implante Subdérmico=3|"
     "4- Implante Subdérmico y Barrera=4|5- Oral=5|6- Oral y Barrera=6|7- Inyectable Mensual=7|"
     "8- Inyectable Mensual y Barrera=8|9- Inyectable  Trimestral=9|10- Inyectable Trimestral y Barrera=10|"
     "11- Emergencia=11|12- Emergencia y Barrera=12|13- Esterilización=13|14- Esterilización y Barrera=14|15- Barrera=15|"
     "16- No se suministra por una tradición=16|17- No se suministra por una condición de Salud=17|"
     "18- No se suministra por negación de la usuaria=18|20- No se suministra por otras razones=20|"
     "21- Registro no Evaluado=21",
     3, 0, "21"},
    {K::Date, "FechaSuministroMetodo", "Fecha Suministro :", nullptr, 3},
    {K::Choice, "VasectomiaPareja", "Pareja Vasectomia :", kSiNo, 3, 0, "NO", 2},
    {K::Group, "gbProcedimientos", " Procedimientos Anteriores Cuello Uterino "},
    {K::Check, "CauterizacionCuelloUterino", "Cauterización Cuello Uterino", nullptr, 1},
    {K::Check, "ConizacionCuelloUterino", "Conización Cuello Uterino", nullptr, 1},
    {K::Check, "Biopsia", "Biopsia", nullptr, 1},
    {K::Check, "Histeroctomia", "Histeroctomia", nullptr, 1},
    {K::Check, "RadioterapiaCuelloUterino", "Radioterapia Cuello Uterino", nullptr, 1},
    {K::Check, "LetzRadioFrecuencia", "Letz Radio Frecuencia", nullptr, 1},
    {K::Check, "OtroProcedimientoAnt", "Otro, Cual? :", nullptr, 1},
    {K::Text, "OtroProcedimientoCuello", nullptr, nullptr, 1, 0, nullptr, 0, true},
    {K::Check, "NingunProcedimientoAnt", "Ninguno", nullptr, 1},
    {K::Date, "FechaTomaProcCuello", "Fecha Proc :", nullptr, 1},
    {K::Group, "gbAspecto", " Aspecto del Cuello "},
    {K::Check, "AspectoCuelloSano", "Sano", nullptr, 1},
    {K::Check, "AspectoCuelloUlcerado", "Ulcerado", nullptr, 1},
    {K::Check, "AspectoCuelloAtrofico", "Atrófico", nullptr, 1},
    {K::Check, "AspectoCuelloAusente", "Ausente", nullptr, 1},
    {K::Check, "AspectoCuelloEstenotico", "Estenótico", nullptr, 1},
    {K::Check, "AspectoCuelloCongestionado", "Congestivo", nullptr, 1},
    {K::Check, "AspectoCuelloPolipo", "Pólipo", nullptr, 1},
    {K::Check, "OtroAspectoCuello", "Otro, Cual? :", nullptr, 1},
    {K::Text, "CualOtroAspectoCuello", nullptr, nullptr, 1, 0, nullptr, 0, true},
    {K::Text, "TomoCitologia", "Tomó la Citología :", nullptr, 1},
    {K::Date, "FechaTomaCitologia", "Fecha Toma :", nullptr, 1},
    {K::List, "ProfesionTomador", "Profesión :", "Médico=1|Enfermera=2|Auxiliar=3|Citólogo=4", 3, 0, "2"},
    {K::Memo, "ObservacionesCuello", "Observaciones :", nullptr, 2},
    {K::Group, "gbGestacion", " Gestaciones "},
    {K::Number, "Gestaciones", "Gestaciones :", nullptr, 3, 60, "0", 0, true},
    {K::Number, "PartosNormal", "Partos Normales :", nullptr, 3, 60, "0"},
    {K::Number, "Cesarias", "Cesáreas :", nullptr, 3, 60, "0"},
    {K::Number, "Abortos", "Abortos :", nullptr, 3, 60, "0"},
    {K::Number, "Ectopicos", "Ectópico :", nullptr, 3, 60, "0"},
    {K::Number, "PartosVivos", "Vivos :", nullptr, 3, 60, "0", 0, true},
    {K::Number, "PartosMuertos", "Muertos :", nullptr, 3, 60, "0"},
    {K::Number, "Mortinatos", "Mortinatos :", nullptr, 3, 60, "0"},
    {K::Number, "PrimeraGestacion", "Primera Gestación :", nullptr, 3, 60, "0"},
    {K::Date, "FUP", "F.U.P. :", nullptr, 3},
    {K::Choice, "Embarazada", "Embarazada :", "SI=SI|NO=NO", 3, 0, nullptr, 2},
    {K::Number, "HijosDeseados", "N° Hijos que desea tener :", nullptr, 3, 60, "0"},
    {K::Group, "gbSaludSexual", " Salud Sexual "},
    {K::Choice, "ActividadSexual", "Actividad Sexual :", kSiNo, 3, 0, "NO", 2},
    {K::Number, "CompanerosSexuales", "Compañ. sexuales :", nullptr, 3, 60},
    {K::Number, "EdadRelaciones", "Inicio Relaciones :", nullptr, 3, 60},
    {K::Check, "OpcRelaciones", "No reporta", nullptr, 1},
    {K::Choice, "SexoSatisfactorio", "Relaciones Sexuales Satisfactorias :", kSiNo, 3, 0, nullptr, 2},
    {K::Choice, "AntecedentesETS", "Antecedentes de ETS :", kSiNo, 3, 0, "NO", 2},
    {K::Text, "AntecedenteETS", "Cúal (es) :", nullptr, 3},
    {K::Text, "CuandoETS", "Cuando :", nullptr, 3},
    {K::List, "infeccionets", "Infecciones de transmisión sexual :", "No=2|Si=1|No Evaluado=21", 1, 0, "N"},
    {K::List, "UltimaCitologia", "CITOLOGIA :", "Nunca=N|Ultimo año=1|Ultimos 3 años=2|Más de 3 años=3", 3},
    {K::List, "ResultadoCitologia", "Resultado :", "Normal=NORMAL|ANormal=ANORMAL|No Sabe=NOSABE", 3, 0, "N"},
    {K::Date, "FechaUltCitologia", "Fecha última Citología :", nullptr, 3},
    {K::Check, "OpcFechaUltCitologia", "No Reporta", nullptr, 1},
    {K::Date, "FUR", "Última Menstruación :", nullptr, 3},
    {K::Text, "Menarquia", "Menarquia :", nullptr, 3},
    {K::Choice, "AutoExamenSeno", "AutoExamen de Seno :", kSiNo, 3, 0, "NO", 2},
    {K::Text, "ObsAutoExamenSeno", "Observación :", nullptr, 3},
    {K::List, "EsquemaCitologia", "Esquema de Citología :",
     "Primera Vez=PV|1_1=C1|1_1_3=C2|1_3=C3|1_3_3=C5|3_3=C4|Fuera de Esquema=FE|De Control=CT", 1},
    {K::Group, "gbMaltrato", " Maltrato "},
    {K::Choice, "VictimaMaltrato", "Alguna vez ha sido victima de maltrato :", kSiNo, 3, 0, "NO", 2},
    {K::Text, "DescripcionMaltrato", "Cuál :", nullptr, 3},
    {K::Text, "ParentescoMaltratador", "Parentesco del Maltratador :", nullptr, 3},
    {K::Choice, "RiesgoMaltratador", "Se siente en riesgo con la persona que la maltrata :", kSiNo, 3, 0, nullptr, 2},
    {K::Choice, "DeseaAyudaMaltrato", "Desea ayuda :", kSiNo, 3, 0, nullptr, 2},
    {K::List, "VictimaMatrato", "Está siendo maltratada actualmente :",
     "0. No Aplica=0|1. Mujer Victima de Maltrato=1|2. Menor Victima de Maltrato=2|3. No es Victima de Maltrato=3|"
     "21. Riesgo no Evaluado=21",
     3},
    {K::List, "ViolenciaSexual", "Es Victima de violencia sexual :", "SI=1|NO=2|No Evaluado=21", 3},
    {K::Memo, "ObsMaltrato", "Observaciones :", nullptr, 1},
};

std::span<const LayoutRow> consultationRows()
{
    return kConsulta;
}

const LayoutRow kResumen[] = {
    {K::Page, "tsResumen", " Resumen Atención "},
    {K::Group, "gbAtencionMedica", " Atención Médica "},
    {K::Text, "NombreAtencion", "Profesional Responsable :", nullptr, 1, 0, nullptr, 0, true},
    {K::Text, "HoraAtencion", nullptr, nullptr, 1, 120, nullptr, 0, true},
    {K::Number, "UsuarioAtencion", nullptr, nullptr, 1, 60, nullptr, 0, true},
    {K::Text, "NombreLaboratorio", "Resultado de Laboratorio :", nullptr, 1, 0, nullptr, 0, true},
    {K::Text, "HoraLaboratorio", nullptr, nullptr, 1, 120, nullptr, 0, true},
    {K::Number, "UsuarioLaboratorio", nullptr, nullptr, 1, 60, nullptr, 0, true},
};

std::span<const LayoutRow> summaryRows()
{
    return kResumen;
}

const AnswerRule kReglas[] = {
    {"PlanificacionFamiliar", "SI", RuleEffect::Enable, "MetodoPlanUsado,TiempoUsoPlan,MetodoPlanifica,FechaSuministroMetodo"},
    {"PlanificacionFamiliar", "!SI", RuleEffect::SetValue, "MetodoPlanifica", "21"},
    {"PlanificacionFamiliar", "!SI", RuleEffect::Clear, "MetodoPlanUsado,FechaSuministroMetodo,TiempoUsoPlan"},
    {"ActividadSexual", "SI", RuleEffect::Enable, "CompanerosSexuales,EdadRelaciones,OpcRelaciones,SexoSatisfactorio"},
    {"ActividadSexual", "!SI", RuleEffect::Clear, "SexoSatisfactorio,CompanerosSexuales,EdadRelaciones"},
    {"ActividadSexual", "!SI", RuleEffect::SetValue, "OpcRelaciones", "NO"},
    {"AntecedentesETS", "SI", RuleEffect::Enable, "AntecedenteETS,CuandoETS"},
    {"AntecedentesETS", "!SI", RuleEffect::Clear, "AntecedenteETS,CuandoETS"},
    {"VictimaMaltrato", "SI", RuleEffect::Enable, "DescripcionMaltrato,ParentescoMaltratador"},
    {"VictimaMaltrato", "!SI", RuleEffect::Clear, "DescripcionMaltrato,ParentescoMaltratador"},
    {"UltimaCitologia", "1|2|3", RuleEffect::Enable, "ResultadoCitologia,FechaUltCitologia"},
    {"UltimaCitologia", "!1|2|3", RuleEffect::Clear, "ResultadoCitologia,FechaUltCitologia"},
    {"OtroProcedimientoAnt", "SI", RuleEffect::Enable, "OtroProcedimientoCuello"},
    {"OtroAspectoCuello", "SI", RuleEffect::Enable, "CualOtroAspectoCuello"},
};

std::span<const AnswerRule> consultationRules()
{
    return kReglas;
}

CareEventSpec spec(const Texts& ATexts, std::span<const SaveCheck> AChecks)
{
    const QString library = QStringLiteral("PATIENTADMISSION.BPL");
    return {
        .className = QString::fromLatin1(ATexts.className),
        .caption = QString::fromUtf8(ATexts.caption),
        .library = library,
        .editLibrary = QString::fromLatin1(ATexts.editLibrary),
        .defaultFormId = ATexts.defaultFormId,
        .openMethod = QStringLiteral("getParamsFormNovedad"),
        .openResults = {careTable(QStringLiteral("Ingreso"), QStringLiteral("tbIngreso"), QStringLiteral("tbIngresoFld")),
                        careTable(QStringLiteral("Novedad"), QStringLiteral("tbNovedad")),
                        careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")),
                        careServerTime(QStringLiteral("FechaSys"))},
        .loadMethod = QStringLiteral("getNovedadDataForm"),
        .saveMethod = QStringLiteral("guardarNovedadForm"),
        .saveParams = careRecordSaveParams(),
        .printMethod = QStringLiteral("getDatosEmpresa"),
        .printParams = {},
        .printResults = {careTable(QStringLiteral("result"), QStringLiteral("tbEmpresa"))},
        .reportCode = QString::fromLatin1(ATexts.reportCode),
        .reportDataSets = careRecordReportData(),
        .lockNoun = QStringLiteral("La Citología"),
        .ownershipMessage = QStringLiteral("No se puede Modificar Consultas Registrada por otro Profesional"),
        // Result entry stays possible on a closed admission.
        .forceViewWhenClosed = false,
        .editRule = CareEditRule::OpenAdmission,
        .hideEditWhenLocked = false,
        .notificationReminder = false,
        .rights = QList<CareRight>{{.option = QStringLiteral("DSG"), .actions = {QStringLiteral("acDiseno")}},
                                   {.option = QStringLiteral("MED"), .actions = {QStringLiteral("acEditar")}},
                                   {.option = QStringLiteral("LAB"), .actions = {QStringLiteral("acLaboratorio")}},
                                   {.option = QStringLiteral("ACT")}},
        .checks = AChecks,
        .historyBar = false,
        .attentionTime = false,
        .registroPage = false,
        .autosave = false,
        .viewSkin = false,
        .focusControl = QString::fromLatin1(ATexts.focusControl),
        .toolbar = {QStringLiteral("acEditar"), QStringLiteral("acLaboratorio"), QStringLiteral("acImprimir")},
        .designApart = false,
    };
}

} // namespace CervicalScreening

namespace CervicalScreening {

static QString historyField(TClientDataSet& ds, const char* name)
{
    TField* f = ds.Active() && !ds.IsEmpty() ? ds.FindField(QString::fromLatin1(name)) : nullptr;
    return f ? f->AsString().trimmed() : QString();
}

} // namespace CervicalScreening

CervicalScreeningForm::CervicalScreeningForm(const CareEventSpec& ASpec, QObject* AOwner) : CareEventForm(ASpec, AOwner)
{
    acEditar->setText(QStringLiteral("Modificar Atención"));
    acEditar->setTag(1);
    acLaboratorio->setText(QStringLiteral("Resultado Laboratorio"));
    acLaboratorio->setTag(4);
    acLaboratorio->setProperty("imageName", QStringLiteral("value"));
    for (Action* a : {acEditar, acLaboratorio})
        a->setExecuteHandler([this](Action& act) { acEditarExecute(act.Tag()); });
}

CervicalScreeningForm::~CervicalScreeningForm() = default;

TClientDataSet* CervicalScreeningForm::scratch(const QString& AName)
{
    // The module's own dataset of that name, or one made for the form.
    if (TClientDataSet* ds = dmLocal->dataset(AName))
        return ds;
    return dmLocal->addDataSet({.name = AName});
}

void CervicalScreeningForm::setTwoStages(const char* AResultPage, const char* AResultFocus, const char* AVisitFocus)
{
    FResultPage = QString::fromLatin1(AResultPage);
    FResultFocus = QString::fromLatin1(AResultFocus);
    FVisitFocus = QString::fromLatin1(AVisitFocus);
}

void CervicalScreeningForm::doCreateForm(StringList& AParams)
{
    CareEventForm::doCreateForm(AParams);
    if (FResultPage.isEmpty())
        return;
    if (FOperation == rcBlq)
        ModificarLaboratorio();
    if (FOperation == rcAdd || FOperation == rcMod)
        setUsuario(QStringLiteral("Atencion"));
    else if (FOperation == rcBlq)
        setUsuario(QStringLiteral("Laboratorio"));
}

void CervicalScreeningForm::setIniParams()
{
    CareEventForm::setIniParams();
    FormControls::setValue(FormControls::control(this, QStringLiteral("NombreOcupacion")), QString());
    if (FResultPage.isEmpty())
        return;
    pcAtencion->setCurrentIndex(0);
    if (auto* resumen = findChild<TabSheet*>(QStringLiteral("tsResumen")))
        resumen->setTabVisible(false);
    for (const char* hidden : {"UsuarioAtencion", "UsuarioLaboratorio"})
        FormControls::control(this, QString::fromLatin1(hidden))->hide();
}

void CervicalScreeningForm::ModificarRegistro()
{
    CareEventForm::ModificarRegistro();
    if (FResultPage.isEmpty())
        return;
    if (FModHC != QLatin1String("S")) {
        ModificarLaboratorio();
        return;
    }
    setFocusCtl(FormControls::control(this, FVisitFocus));
    lockResultPage();
}

void CervicalScreeningForm::ModificarLaboratorio()
{
    pcAtencion->setCurrentWidget(FormControls::control(this, FResultPage));
    for (const char* name : {"tsPersonal", "tsConsulta"})
        setControlReadOnly(FormControls::control(this, QString::fromLatin1(name)), true);
    setFocusCtl(FormControls::control(this, FResultFocus));
}

void CervicalScreeningForm::lockResultPage()
{
    QWidget* resultado = FormControls::control(this, FResultPage);
    setControlReadOnly(resultado, true);
    resultado->setEnabled(false);
}

void CervicalScreeningForm::ConsultarRegistro()
{
    CareEventForm::ConsultarRegistro();
    if (auto* resumen = findChild<TabSheet*>(QStringLiteral("tsResumen")); resumen && !FResultPage.isEmpty())
        resumen->setTabVisible(true);
}

void CervicalScreeningForm::readMemberParams(const StringList& AParams)
{
    FModHC = AParams.values(QStringLiteral("ModificarHC")).trimmed();
    if (!FFindCont) {
        FFindCont = new TFindCont(this, dmLocal->svrFind);
        FFindCont->BuscarOcupacion(findChild<LookupComboBox*>(QStringLiteral("Ocupacion")));
        bindOccupation();
    }
}

void CervicalScreeningForm::afterOpeningCall()
{
    if (FFindCont)
        FFindCont->setActive(true);
}

void CervicalScreeningForm::bindOccupation()
{
    QWidget* ocupacion = FormControls::control(this, QStringLiteral("Ocupacion"));
    DataEditor* editor = ocupacion ? DataEditor::of(ocupacion) : nullptr;
    if (!editor)
        return;
    const CodeCheck check = occupationCheck(QStringLiteral("Ocupacion"), QStringLiteral("NombreOcupacion"));
    editor->OnValidate = [this, check](QVariant& value, QString& error, bool& refused) {
        if (DataEditor::insideClosing(this) || !dmLocal)
            return;
        // The name shown goes with the code typed: an unknown or empty code shows none.
        FormControls::setValue(FormControls::control(this, QStringLiteral("NombreOcupacion")), QString());
        if (value.toString().trimmed().isEmpty())
            return;
        CodeCheckEnv env;
        env.conn = dmLocal->svrCont;
        env.dataset = [this](const QString& name) { return dmLocal ? dmLocal->dataset(name) : nullptr; };
        env.form = this;
        error = runCodeCheck(check, env, *DataEditor::of(FormControls::control(this, QStringLiteral("Ocupacion"))),
                             value.toString());
        refused = !error.isEmpty();
    };
    markCodeBox(*editor);
}

void CervicalScreeningForm::CrearRegistroNuevo()
{
    CareEventForm::CrearRegistroNuevo();
    TClientDataSet* historia = scratch(QStringLiteral("tbBenefi"));
    TClientDataSet* programa = scratch(QStringLiteral("tbPrograma"));
    TClientDataSet* datos = dataset(QStringLiteral("tbDatosForm"));
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getProgramaPyPIngreso"), spec().serverClass);
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("Formulario"), spec().className);
        programa->Close();
        call->getDataSet(programa);
        datos->SetIndexFieldNames(QString());
        datos->Close();
        call->getDataSet(datos, nullptr, QStringLiteral("HistoriaData"), false, true);
        historia->Close();
        call->getDataSet(historia, nullptr, QStringLiteral("Historia"), false, true);
    }
    if (datos->Active() && datos->FindField(QStringLiteral("NombreVar"))) {
        datos->SetIndexFieldNames(QStringLiteral("NombreVar"));
        TFormUtil::cargarDataForm(this, datos);
    }
    if (historia->Active() && !historia->IsEmpty())
        ConfigurarBeneficiario(*historia);
    if (FResultPage.isEmpty())
        return;
    if (TdmBase* session = dmData())
        FormControls::setValue(FormControls::control(this, QStringLiteral("TomoCitologia")),
                               session->sessionText(QStringLiteral("NombreUsr")));
    if (FFechaIni.isValid())
        FormControls::setValue(FormControls::control(this, QStringLiteral("FechaTomaCitologia")),
                               naive::dateTime(FFechaIni.date()));
}

void CervicalScreeningForm::ConfigurarBeneficiario(TClientDataSet& AHistoria)
{
    const struct {
        const char* control;
        const char* field;
    } campos[] = {{"Ocupacion", "CodigoOcup"},       {"NombreOcupacion", "NombreOcup"},
                  {"NivelEducativo", "NivEducacion"}, {"PertenenciaEtnica", "GrupoEtnia"},
                  {"NivelSocioeconomico", "Estrato"}, {"EstadoCivil", "EstadoCivil"}};
    for (const auto& c : campos)
        if (AHistoria.FindField(QString::fromLatin1(c.field)))
            FormControls::setValue(FormControls::control(this, QString::fromLatin1(c.control)), CervicalScreening::historyField(AHistoria, c.field));
    QWidget* procedencia = FormControls::control(this, QStringLiteral("Procedencia"));
    if (FormControls::valueText(procedencia).trimmed().isEmpty())
        FormControls::setValue(procedencia, CervicalScreening::historyField(AHistoria, "NombreCiudad"));
}

void CervicalScreeningForm::setUsuario(const QString& ASuffix)
{
    TdmBase* dm = dmData();
    if (!dm)
        return;
    const QString usuario = dm->svrParams().values(QStringLiteral("UsuarioId")).trimmed();
    bool isNumber = false;
    const int id = usuario.toInt(&isNumber);
    if (!isNumber)
        throw AppError(QStringLiteral("'%1' no es un valor entero válido").arg(usuario));
    FormControls::setValue(FormControls::control(this, QStringLiteral("Nombre") + ASuffix),
                           dm->sessionText(QStringLiteral("NombreUsr")));
    FormControls::setValue(FormControls::control(this, QStringLiteral("Usuario") + ASuffix), id);
    FormControls::setValue(FormControls::control(this, QStringLiteral("Hora") + ASuffix),
                           FFechaIni.toString(QStringLiteral("dd/MM/yyyy HH:mm")));
}

void CervicalScreeningForm::PartosNormalPropertiesChange()
{
    double total = 0;
    double vivos = 0;
    bool all = true;
    const std::pair<const char*, int> cuentas[] = {{"PartosNormal", 1}, {"Cesarias", 1}, {"Abortos", 0},
                                                   {"Ectopicos", 0},    {"PartosMuertos", -1}, {"Mortinatos", 2}};
    for (const auto& [name, kind] : cuentas) {
        double v = 0;
        QWidget* w = FormControls::control(this, QString::fromLatin1(name));
        if (FormControls::valueText(w).trimmed().isEmpty() || !FormControls::numberValue(w, v)) {
            all = false;
            break;
        }
        // Births count to both; stillbirths count to the pregnancies and against the live.
        if (kind != -1)
            total += v;
        if (kind == 1)
            vivos += v;
        else if (kind == -1 || kind == 2)
            vivos -= v;
    }
    FormControls::setValue(FormControls::control(this, QStringLiteral("Gestaciones")), all ? total : 0.0);
    FormControls::setValue(FormControls::control(this, QStringLiteral("PartosVivos")), all ? vivos : 0.0);
}

void CervicalScreeningForm::bindBirthCounts()
{
    for (const char* name : {"PartosNormal", "Cesarias", "Abortos", "Ectopicos", "PartosMuertos", "Mortinatos"})
        FormControls::onChange(FormControls::control(this, QString::fromLatin1(name)), this,
                               [this] { PartosNormalPropertiesChange(); });
}

void CervicalScreeningForm::MostrarDatosForm()
{
    showPlainPatientHeader(QStringLiteral("EdadMin"));
}

void CervicalScreeningForm::acEditarExecute(int ATag)
{
    StringList params{QStringLiteral("IngresoId=") + QString::number(FIngresoId),
                      QStringLiteral("NovedadId=") + QString::number(FNovedadId),
                      QStringLiteral("Operacion=") + QString::number(ATag), QStringLiteral("ModificarHC=S")};
    QPointer<CervicalScreeningForm> self(this);
    OpenNewForm(spec().editLibrary, spec().className, &params,
                [self](QObject* s, StringList& r) {
                    if (self)
                        self->AtencionEditFinish(s, r);
                },
                true);
}
