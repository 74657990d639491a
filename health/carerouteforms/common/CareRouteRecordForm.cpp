#include "health/carerouteforms/common/CareRouteRecordForm.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormDock.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/lookupcore/FindContUnt.h"
#include "health/carerouteforms/dmCareRouteFormsUnt.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/FormUtilUnt.h"
#include "health/formengine/SaveChecks.h"
#include "health/formengine/SubFormProtocol.h"
#include "health/formengine/grids/AdmissionLink.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/report/Report.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QFormLayout>
#include <QTabBar>

namespace {

const QString kLibrary = QStringLiteral("CAREROUTEFORMS.BPL");
const QString kEcoMapa = QStringLiteral("EcoMapa");
const QString kFamilioGrama = QStringLiteral("FamilioGrama");
const QSize kPictureSize(1000, 700);

QString text(const char* s) { return FormControls::tableText(s); }

QString fieldOf(TClientDataSet& ds, const char* name)
{
    TField* f = ds.FindField(QString::fromLatin1(name));
    return f ? f->AsString() : QString();
}

QDateTime dateField(TClientDataSet* ds, const char* name)
{
    TField* f = ds && ds->Active() ? ds->FindField(QString::fromLatin1(name)) : nullptr;
    if (!f || f->IsNull() || naive::toSerial(f->AsDateTime()) <= 0)
        return {};
    return f->AsDateTime();
}

} // namespace

std::span<const SaveCheck> careRouteReasonChecks()
{
    static const SaveCheck kMotivo[] = {
        {SaveCheck::Required, "MotivoConsulta", "No se ha especificado el motivo de la Consulta"},
    };
    return kMotivo;
}

std::span<const CareRouteCheck> youthFamilyMeasures()
{
    static const CareRouteCheck kMedidas[] = {
        {"Peso", "No se ha especificado un valor para el PESO (en kgs)"},
        {"Talla", "No se ha especificado un valor para la TALLA (en cms)"},
        {"FrecuenciaCard", "No se ha especificado un valor para la Frecuencia Cardiaca"},
        {"FrecuenciaResp", "No se ha especificado un valor para la Frecuencia Respiratoria"},
        {"PerAbdominal", "No se ha especificado un valor para la CINTURA (en cms)"},
    };
    return kMedidas;
}

std::span<const CareRouteCheck> childhoodMeasures()
{
    static const CareRouteCheck kMedidas[] = {
        {"Peso", "No se ha especificado un valor para el PESO (en kgs)"},
        {"Talla", "No se ha especificado un valor para la TALLA (en cms)"},
        {"Temperatura", "No se ha especificado un valor para la TEMPERATURA (en c°)"},
        {"FrecuenciaCard", "No se ha especificado un valor para la Frecuencia Cardiaca"},
        {"FrecuenciaResp", "No se ha especificado un valor para la Frecuencia Respiratoria"},
        {"cintura", "No se ha especificado un valor para la CINTURA (en cms)"},
        {"Muneca", "No se ha especificado un valor para la MUÑECA (en cms)"},
    };
    return kMedidas;
}

std::span<const SaveCheck> childhoodPressureChecks()
{
    static const SaveCheck kPresion[] = {
        {.kind = SaveCheck::Positive, .control = "PresionArtS",
         .message = "No se ha especificado un valor para la Presión Arterial (Sístole)", .when = "quince",
         .unlessYes = "SinSignos"},
        {.kind = SaveCheck::Positive, .control = "PresionArtD",
         .message = "No se ha especificado un valor para la Presión Arterial (Diástole)", .when = "quince",
         .unlessYes = "SinSignos"},
    };
    return kPresion;
}

std::span<const SaveCheck> careRouteCodingChecks()
{
    static const SaveCheck kCodigos[] = {
        {SaveCheck::Required, "FinalidadConsulta", "No se ha especificado la finalidad de la consulta"},
        {SaveCheck::Required, "CausaExtConsulta", "No se ha especificado la causa externa de la consulta"},
        {SaveCheck::Required, "DiagnosticoPpal", "No se ha especificado el diagnóstico principal"},
        {SaveCheck::Required, "TipoDiagnostico", "No se ha especificado el tipo de diagnóstico principal"},
        {.kind = SaveCheck::Rule, .control = "EnferMentalesFam",
         .message = "No se ha indicado si se ha realizado la Valoración de los Antecedentes Familiares", .rule = "familiares"},
    };
    return kCodigos;
}

CareEventSpec careRouteSpec(const CareRouteTexts& t, std::span<const SaveCheck> AChecks)
{
    const QString programa = QStringLiteral("PATIENTADMISSION.BPL");
    return {
        .className = text(t.className),
        .caption = text(t.caption),
        .library = programa,
        .editLibrary = text(t.editLibrary),
        .defaultFormId = t.defaultFormId,
        .openMethod = text(t.openMethod),
        .openParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId), careParam(CareParam::FormId)},
        .openResults = {careTable(QStringLiteral("Ingreso"), QStringLiteral("tbIngreso"), QStringLiteral("tbIngresoFld")),
                        careTable(QStringLiteral("Novedad"), QStringLiteral("tbNovedad")),
                        careTable(QStringLiteral("CamposForm"), QStringLiteral("tbCampos")),
                        careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")),
                        careRows(QStringLiteral("Zonas"), QStringLiteral("tbFisico")),
                        careTable(QStringLiteral("Laboratorio"), QStringLiteral("tbLaboratorio"),
                                  QStringLiteral("tbDetalleFld")),
                        careTable(QStringLiteral("ProgramaPyP"), QStringLiteral("tbPrograma")),
                        careCombo(QStringLiteral("CausaExt"), QStringLiteral("CausaExtConsulta"),
                                  QStringLiteral("CausaNombre"), QStringLiteral("CausaCod")),
                        careCombo(QStringLiteral("Finalidad"), QStringLiteral("FinalidadConsulta"),
                                  QStringLiteral("ValorCar"), QStringLiteral("Codigo")),
                        careServerTime(QStringLiteral("FechaSys"))},
        .loadMethod = text(t.loadMethod),
        .saveMethod = text(t.saveMethod),
        .saveParams = careRecordSaveParams({careDataSet(QStringLiteral("Fisico"), QStringLiteral("tbFisico")),
                                            careDataSet(QStringLiteral("Laboratorio"),
                                                        QStringLiteral("tbLaboratorio"))}),
        .printMethod = QStringLiteral("getNovedadConsultaImpr"),
        .printParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId)},
        .printResults = {careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")),
                         careTable(QStringLiteral("Detalle"), QStringLiteral("tbDetalle"))},
        .reportCode = text(t.reportCode),
        .reportDataSets = careRecordReportData({{QStringLiteral("Fisico"), QStringLiteral("tbFisico")},
                                                {QStringLiteral("Detalle"), QStringLiteral("tbDetalle")},
                                                {QStringLiteral("Laboratorio"), QStringLiteral("tbLaboratorio")}}),
        .lockNoun = text(t.lockNoun),
        .ownershipMessage = QStringLiteral("No se puede Modificar Consultas Registrada por otro Profesional"),
        .forceViewWhenClosed = false,
        .hideEditWhenLocked = false,
        .notificationReminder = false,
        .clearDiagnosisLabel = false,
        .rights = careClinicalRights(),
        .checks = AChecks,
        .diagnoses = careDiagnoses(),
        .prefill = {},
        .historyBar = false,
        .attentionTime = false,
        .registroPage = false,
        .autosave = t.autosave,
        .viewSkin = false,
        .focusControl = text(t.focusControl),
        .toolbar = {QStringLiteral("acEditar"), QStringLiteral("acImprimir")},
        // The care-route records run print, preview and design on.
        .designApart = false,
    };
}

CareRouteRecordForm::CareRouteRecordForm(const CareEventSpec& ASpec, const CareRouteMember& AMember, QObject* AOwner)
    : CareEventForm(ASpec, AOwner), FMember(AMember)
{
    acEditar->setText(QStringLiteral("Modificar Atención"));
    acImprimir->setText(QStringLiteral("Imprimir Atención"));
    dsFisico = new TDataSource(QStringLiteral("dsFisico"), this);
    dsLaboratorio = new TDataSource(QStringLiteral("dsLaboratorio"), this);
}

CareRouteRecordForm::~CareRouteRecordForm()
{
    // The docked editors go with their pages, before the frame's own members.
    FEcoDock.reset();
    FGramaDock.reset();
}

TdmCareRouteForms* CareRouteRecordForm::dmCareRoute() const
{
    return static_cast<TdmCareRouteForms*>(dmLocal);
}

ClinicalDataModule* CareRouteRecordForm::createDataModule()
{
    auto* dm = new TdmCareRouteForms(this);
    dm->addDataSets({{.name = QStringLiteral("tbFisico"),
                      .fields = {{QStringLiteral("Codigo"), ftString, 8},
                                 {QStringLiteral("Nombre"), ftString, 120},
                                 {QStringLiteral("Indicador"), ftString, 2},
                                 {QStringLiteral("Resultado"), ftMemo}}},
                     {.name = QStringLiteral("tbLaboratorio")}});
    // A zone added to the examination starts answered "SI".
    dm->requireDataSet(QStringLiteral("tbFisico")).OnNewRecord = [](TClientDataSet& ds) {
        if (TField* f = ds.FindField(QStringLiteral("Indicador")))
            f->SetAsString(QStringLiteral("SI"));
    };
    return dm;
}

void CareRouteRecordForm::buildGrids(QWidget* AHost, QWidget* ALabHost)
{
    // The examination: one row per zone, its "SI" and "NO" both on Indicador.
    tvFisico = new GridView(AHost, QStringLiteral("ExamenFisico"));
    tvFisico->setDataSource(dsFisico);
    tvFisico->CellHeightExtra += 10;
    tvFisico->setMinimumHeight(260);
    GridColumn* zona = tvFisico->addColumn(QStringLiteral("tvFisicoNombre"), QStringLiteral("Nombre"), QStringLiteral("Zona"), 220);
    zona->Options.Editing = false;
    const struct {
        const char* name;
        const char* caption;
        const char* checked;
        const char* unchecked;
    } checks[] = {{"tvFisicoSI", "SI", "SI", "NO"}, {"tvFisicoNO", "NO", "NO", "SI"}};
    for (const auto& c : checks) {
        GridColumn* col = tvFisico->addColumn(text(c.name), QStringLiteral("Indicador"), text(c.caption), 40);
        col->Kind = GridCellKind::Check;
        col->Options.Editing = true;
        col->ValueChecked = text(c.checked);
        col->ValueUnchecked = text(c.unchecked);
    }
    GridColumn* nota = tvFisico->addColumn(QStringLiteral("tvFisicoResultado"), QStringLiteral("Resultado"),
                                           QStringLiteral("Anotación"), 300);
    nota->Kind = GridCellKind::Memo;
    nota->Options.Editing = true;
    if (auto* form = qobject_cast<QFormLayout*>(AHost->layout()))
        form->addRow(tvFisico);

    if (!ALabHost)
        return;
    tvDetalle = new GridView(ALabHost, QStringLiteral("gvDetalle"));
    tvDetalle->setDataSource(dsLaboratorio);
    tvDetalle->setMinimumHeight(320);
    FLab = new LabResultsGrid(tvDetalle, LabResultsGrid::ListKey::ExamAndVariable);
    FLab->createColumns();
    if (auto* form = qobject_cast<QFormLayout*>(ALabHost->layout()))
        form->addRow(tvDetalle);
}

void CareRouteRecordForm::buildControlsGrid(QWidget* AHost)
{
    tvControl = new GridView(AHost, QStringLiteral("tvControl"));
    tvControl->setMinimumHeight(320);
    if (auto* form = qobject_cast<QFormLayout*>(AHost->layout()))
        form->addRow(tvControl);
    dsControl = new TDataSource(QStringLiteral("dsControl"), this);
    const struct {
        const char* name;
        const char* field;
        const char* caption;
        int width;
    } columnas[] = {{"tvControlFechaAtn", "FechaAtn", "Fecha", 90},
                    {"tvControlIngreso", "IngresoId", "Ingreso", 80},
                    {"tvControlCodigoUsr", "CodigoUsr", "Profesional", 90},
                    {"tvControlNombreUsr", "NombreUsr", "Nombre del Profesional", 240},
                    {"tvControlNombreEsp", "NombreEsp", "Especialidad", 180}};
    for (const auto& c : columnas) {
        GridColumn* col = tvControl->addColumn(text(c.name), text(c.field), text(c.caption), c.width);
        col->Options.Editing = false;
    }
    tvControl->columnByField(QStringLiteral("FechaAtn"))->DisplayFormat = QStringLiteral("dd/mm/yyyy");
    AdmissionLink::bind(this, tvControl, tvControl->columnByField(QStringLiteral("IngresoId")));
}

void CareRouteRecordForm::bindLookups()
{
    PersonalDataLookups::bind(personalDataEnv(), findChild<LookupComboBox*>(QStringLiteral("Ocupacion")),
                              findChild<LookupComboBox*>(QStringLiteral("Ciudad")));
}

void CareRouteRecordForm::CargarBarrios(const QString& ACiudadId)
{
    PersonalDataLookups::CargarBarrios(personalDataEnv(), ACiudadId);
}

// ---------------------------------------------------------------- opening

void CareRouteRecordForm::readMemberParams(const StringList& AParams)
{
    FTipoConsId = AParams.values(QStringLiteral("TipoConsId")).trimmed().toInt();
    if (!FFindCont) {
        FFindCont = new TFindCont(this, dmLocal->svrFind);
        if (auto* ocupacion = findChild<LookupComboBox*>(QStringLiteral("Ocupacion")))
            FFindCont->BuscarOcupacion(ocupacion);
        if (auto* ciudad = findChild<LookupComboBox*>(QStringLiteral("Ciudad")))
            FFindCont->BuscarCiudad(ciudad);
        bindLookups();
    }
}

void CareRouteRecordForm::beforeOpeningCall()
{
    // The laboratory rows are set up as they arrive (their references and list editors).
    if (FLab)
        FLabLoading.emplace(FLab, &dmLocal->requireDataSet(QStringLiteral("tbLaboratorio")));
}

void CareRouteRecordForm::afterOpeningCall()
{
    FLabLoading.reset();
    dsFisico->SetDataSet(&dmLocal->requireDataSet(QStringLiteral("tbFisico")));
    dsLaboratorio->SetDataSet(&dmLocal->requireDataSet(QStringLiteral("tbLaboratorio")));
    if (FFindCont)
        FFindCont->setActive(true);
    if (tvControl) {
        dsControl->SetDataSet(dmCareRoute()->tbControl);
        tvControl->setDataSource(dsControl);
    }
    dockMaps();
}

void CareRouteRecordForm::dockMaps()
{
    if (!FMember.ecoMapaTab || FFrmEcoMapa)
        return;
    const struct {
        const char* className;
        const char* caption;
        std::unique_ptr<FormDock>* dock;
        TfrmBase** form;
    } maps[] = {{"TfrmCareRouteFormsEcom", FMember.ecoMapaTab, &FEcoDock, &FFrmEcoMapa},
                {"TfrmCareRouteFormsFGram", FMember.familioGramaTab, &FGramaDock, &FrmFamiloGrama}};
    for (const auto& m : maps) {
        // A member without a genogram docks the ecomap alone.
        if (!m.caption)
            continue;
        StringList none;
        TfrmBase* editor = CreateNewForm(kLibrary, text(m.className), &none, {}, this);
        if (!editor)
            continue;
        editor->setCaption(text(m.caption));
        *m.dock = std::make_unique<FormDock>(pcAtencion, 0);
        (*m.dock)->dock(editor);
        *m.form = editor;
        // Just before the record's last page (the hidden " Registro " page stays after it).
        const int from = pcAtencion->indexOf(editor);
        const int to = pcAtencion->indexOf(tsAtencion) - 1;
        if (from >= 0 && to >= 0 && from != to)
            pcAtencion->tabBar()->moveTab(from, to);
    }
    pcAtencion->setCurrentIndex(0);
}

void CareRouteRecordForm::CrearRegistroNuevo()
{
    CareEventForm::CrearRegistroNuevo();
    setEcoMapaEnabled(true);
    setFamilioGramaEnabled(true);
    TdmCareRouteForms* dm = dmCareRoute();
    TClientDataSet* historia = dm->tbBenefi;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getProgramaPyPIngreso"), spec().serverClass);
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        if (FMember.programmeOfItem) {
            call->AddParam(QStringLiteral("NovedadId"), FNovedadIn);
            call->AddParam(QStringLiteral("ItemId"), FItemId);
        }
        dm->tbPrograma->Close();
        call->getDataSet(dm->tbPrograma);
        dm->tbDatosForm->Close();
        call->getDataSet(dm->tbDatosForm, nullptr, QStringLiteral("HistoriaData"), false, true);
        historia->Close();
        call->getDataSet(historia, nullptr, QStringLiteral("Historia"), false, true);
    }
    if (dm->tbPrograma->Active() && !dm->tbPrograma->IsEmpty())
        ConfigurarDiagnostico(*dm->tbPrograma);
    if (FMember.carryOver && dm->tbDatosForm->Active() && dm->tbDatosForm->FindField(QStringLiteral("NombreVar"))) {
        dm->tbDatosForm->SetIndexFieldNames(QStringLiteral("NombreVar"));
        TFormUtil::cargarDataForm(this, dm->tbDatosForm);
    }
    if (historia->Active() && !historia->IsEmpty())
        ConfigurarBeneficiario(*historia);
    if (FTipoConsId == 1 && FMember.firstVisitControl && FFechaIni.isValid())
        FormControls::setValue(FormControls::control(this, text(FMember.firstVisitControl)),
                               QDateTime(FFechaIni.date(), QTime(0, 0)));
    if (QWidget* focus = findChild<QWidget*>(spec().focusControl))
        SetFocusControl(focus);
}

void CareRouteRecordForm::ConfigurarDiagnostico(TClientDataSet& APrograma)
{
    auto set = [this](const char* control, const QString& value) {
        if (QWidget* w = findChild<QWidget*>(QString::fromLatin1(control)))
            FormControls::setValue(w, value);
    };
    set("FinalidadConsulta", fieldOf(APrograma, "Finalidad"));
    set("CausaExtConsulta", fieldOf(APrograma, "CausaExt"));
    set("DiagnosticoPpal", fieldOf(APrograma, "Diagnostico"));
    if (auto* label = findChild<Label*>(QStringLiteral("NomDiagnosticoPpal")))
        label->setText(fieldOf(APrograma, "NombreDiag"));
    set("TipoDiagnostico", fieldOf(APrograma, "TipoDiagId"));
}

void CareRouteRecordForm::ModificarRegistro()
{
    CareEventForm::ModificarRegistro();
    setEcoMapaEnabled(true);
    setFamilioGramaEnabled(true);
}

void CareRouteRecordForm::ConsultarRegistro()
{
    CareEventForm::ConsultarRegistro();
    setEcoMapaEnabled(false);
    setFamilioGramaEnabled(false);
}

void CareRouteRecordForm::MostrarDatosForm()
{
    CareEventForm::MostrarDatosForm();
    TClientDataSet* programa = dmCareRoute()->tbPrograma;
    if (ingresoText(QStringLiteral("ProgPyPId")).toInt() <= 0 || !programa->Active() || programa->IsEmpty())
        return;
    const struct {
        const char* control;
        const char* field;
    } rules[] = {{"FinalidadConsulta", "Finalidad"}, {"CausaExtConsulta", "CausaExt"}};
    for (const auto& r : rules)
        if (QWidget* w = findChild<QWidget*>(QString::fromLatin1(r.control)))
            w->setEnabled(FormControls::valueText(w) != fieldOf(*programa, r.field));
}

// ---------------------------------------------------------------- loading

void CareRouteRecordForm::doCreateForm(StringList& AParams)
{
    const std::vector<LoadHold> holds = holdAnswers();
    CareEventForm::doCreateForm(AParams);
}

void CareRouteRecordForm::CargarDatosForm()
{
    const std::vector<LoadHold> holds = holdAnswers();
    TdmCareRouteForms* dm = dmCareRoute();
    TClientDataSet* datos = dm->tbDatosForm;
    TClientDataSet* tb = dm->tbTrabajo;
    {
        TTCPClientCall call(*dmLocal->svrCont, spec().loadMethod, spec().serverClass);
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("NovedadId"), FNovedadId);
        datos->SetIndexFieldNames(QString());
        datos->Close();
        call->getDataSet(datos);
        tb->Close();
        call->getDataSet(tb, nullptr, QStringLiteral("Fisico"), false, true);
        if (tb->Active())
            TdmCareRouteForms::ActualizarDataTbl(tb, &dm->requireDataSet(QStringLiteral("tbFisico")), QStringLiteral("Codigo"));
        tb->Close();
        call->getDataSet(tb, nullptr, QStringLiteral("Laboratorio"), false, true);
        if (tb->Active() && FLab)
            FLab->mergeSaved(tb, LabResultsGrid::Unmatched::Append);
        for (const CareMerge& m : spec().loadMerges) {
            tb->Close();
            call->getDataSet(tb, nullptr, m.result, false, true);
            if (tb->Active())
                TdmCareRouteForms::ActualizarDataTbl(tb, &dm->requireDataSet(m.dataset), m.key);
        }
        readLoadReply(*call.operator->());
        // The programme's controls as they stand now, when the record's reply brings them.
        if (FMember.controlsOnLoad) {
            dm->tbControl->Close();
            call->getDataSet(dm->tbControl, nullptr, QStringLiteral("HistoriaPyPCtl"), false, true);
        }
    }
    if (datos->Active() && datos->FindField(QStringLiteral("NombreVar"))) {
        // The stored neighbourhood can be chosen once its city's list is there.
        if (datos->Locate(QStringLiteral("NombreVar"), QStringLiteral("ciudad"), {loCaseInsensitive}))
            CargarBarrios(fieldOf(*datos, "ValorStr"));
        datos->SetIndexFieldNames(QStringLiteral("NombreVar"));
        TFormUtil::cargarDataForm(this, datos);
    }
    setEcoMapaValue();
    setFamilioGramaValue();
    MostrarDatosForm();
}

// ---------------------------------------------------------------- maps

void CareRouteRecordForm::setEcoMapaEnabled(bool AFlag)
{
    SubForm::send(FFrmEcoMapa, AFlag ? SubForm::Enable : SubForm::Disable);
}

void CareRouteRecordForm::setFamilioGramaEnabled(bool AFlag)
{
    SubForm::send(FrmFamiloGrama, AFlag ? SubForm::Enable : SubForm::Disable);
}

void CareRouteRecordForm::getEcoMapaValue()
{
    if (QWidget* memo = findChild<QWidget*>(QStringLiteral("ecomapa")); memo && FFrmEcoMapa)
        FormControls::setValue(memo, SubForm::give(FFrmEcoMapa, kEcoMapa));
}

void CareRouteRecordForm::getFamilioGramaValue()
{
    if (QWidget* memo = findChild<QWidget*>(kFamilioGrama); memo && FrmFamiloGrama)
        FormControls::setValue(memo, SubForm::give(FrmFamiloGrama, kFamilioGrama));
}

void CareRouteRecordForm::setEcoMapaValue()
{
    QWidget* memo = findChild<QWidget*>(QStringLiteral("ecomapa"));
    const QString value = memo ? FormControls::valueText(memo) : QString();
    if (!value.isEmpty())
        SubForm::set(FFrmEcoMapa, kEcoMapa, value);
}

void CareRouteRecordForm::setFamilioGramaValue()
{
    QWidget* memo = findChild<QWidget*>(kFamilioGrama);
    const QString value = memo ? FormControls::valueText(memo) : QString();
    if (!value.isEmpty())
        SubForm::set(FrmFamiloGrama, kFamilioGrama, value);
}

QImage CareRouteRecordForm::RecuperarImagenEcomapa()
{
    return SubForm::render(FFrmEcoMapa, kPictureSize);
}

void CareRouteRecordForm::beforeReportOutput(report::Report& AReport)
{
    if (FFrmEcoMapa)
        AReport.setPicture(QStringLiteral("ecomapa"), RecuperarImagenEcomapa());
}

// ---------------------------------------------------------------- checks

void CareRouteRecordForm::ValidarDatosEntrada()
{
    getEcoMapaValue();
    getFamilioGramaValue();
    CareEventForm::ValidarDatosEntrada();
    QWidget* sinSignos = findChild<QWidget*>(QStringLiteral("SinSignos"));
    if (!sinSignos || FormControls::valueText(sinSignos) != QLatin1String("SI"))
        for (const CareRouteCheck& m : FMember.measures) {
            QWidget* w = FormControls::control(this, text(m.control));
            double v = 0;
            const bool given = FormControls::numberValue(w, v);
            if (m.belowZero ? given && v < 0 : !given || v <= 0)
                RaiseException(w, text(m.message));
        }
    for (const CareRouteCheck& r : FMember.requiredAfter)
        VerificarRequerido(FormControls::control(this, text(r.control)), text(r.message));
    ValidarDatosMiembro();
    if (FMember.fieldRules)
        ValidarCamposForm();
    if (FMember.labChecked)
        ValidarLaboratorio();
}

void CareRouteRecordForm::ValidarCamposForm()
{
    static const SaveCheck kCampos[] = {{SaveCheck::FieldRules}};
    SaveChecks(this, kCampos).fieldRules(dmCareRoute()->tbCampos).run();
}

void CareRouteRecordForm::ValidarLaboratorio()
{
    TClientDataSet& lab = dmLocal->requireDataSet(QStringLiteral("tbLaboratorio"));
    if (!lab.Active() || !lab.FindField(QStringLiteral("Resultado")) || !lab.FindField(QStringLiteral("FechaLab")))
        return;
    const QDateTime entrada = dateField(dmCareRoute()->tbIngreso, "FechaEnt");
    const QDateTime nacimiento = dateField(dmCareRoute()->tbIngreso, "FechaNac");
    const int keep = lab.RecNo();
    for (lab.First(); !lab.Eof(); lab.Next()) {
        const QString resultado = fieldOf(lab, "Resultado");
        const QDateTime fecha = dateField(&lab, "FechaLab");
        const QString producto = fieldOf(lab, "NombreProd");
        QString error;
        if (!resultado.isEmpty() && !fecha.isValid())
            error = QStringLiteral("No se ha especificado la fecha del resultado para  ") + producto;
        else if (fecha.isValid() && resultado.isEmpty())
            error = QStringLiteral("No se ha especificado valor del resultado para  ") + producto;
        else if (fecha.isValid() && entrada.isValid() && fecha > entrada)
            error = QStringLiteral("La fecha del resultado para  ") + producto + QStringLiteral(" No puede ser mayor a la actual");
        else if (fecha.isValid() && nacimiento.isValid() && fecha < nacimiento)
            error = QStringLiteral("La fecha del resultado para  ") + producto
                    + QStringLiteral(" No puede ser menor a la Fecha de Nacimiento");
        if (!error.isEmpty())
            RaiseException(tvDetalle, error);
    }
    if (keep > 0)
        lab.SetRecNo(keep);
}
