// The occupational-medicine examination ("Medicina Laboral", FormId 115): the entry,
// periodic or exit examination of a worker. Over the programme's consultation it records
// the worker's personal data and social-security funds, previous jobs and occupational
// accidents, the family and personal antecedents as grids, the gyneco-obstetric history,
// the review of systems, the examination grouped by zone, the vital signs, the laboratory
// results, the occupational risk factors and protective equipment, the physician's summary,
// the diagnoses and the medical concepts on fitness for work. The seven fund codes are
// looked up and checked against the registered social-security administrators.
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/lookupcore/FindContUnt.h"
#include "health/formengine/ClinicalDataModule.h"
#include "health/formengine/ConsultationForm.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/FormUtilUnt.h"
#include "health/formengine/HistoryRows.h"
#include "health/formengine/RecordCalculators.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/SaveChecks.h"
#include "health/formengine/grids/FindingsGrid.h"
#include "health/formengine/grids/LabResultsGrid.h"
#include "health/patientsafetyforms/PatientSafetyFormsForms.h"
#include "health/patientsafetyforms/common/ProgrammeChecks.h"
#include "health/patientsafetyforms/dmPatientSafetyFormsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QVBoxLayout>

#include <optional>

namespace {
// The module's sources may share one unit in a batch build: this file's names stay in `mlab`.
namespace mlab {

using K = LayoutKind;

const char* const kSiNoSN = "SI=S|NO=N";
const char* const kSiNo = "SI=SI|NO=NO";
const char* const kExamenes = "Ingreso=I|Periodico=P|Egreso=E|No=N";

const LayoutRow kDatos[] = {
    {K::Page, "tsBasicos", " Datos Consulta "},
    {K::Group, "gbPersonal", " Información Personal "},
    {K::Choice, "Escolaridad", "Escolaridad :", "Básica=B|Media=M|Tecnica=T|Universitaria=U", 1, 0, nullptr, 4},
    {K::Choice, "EstadoCivil", "Estado Civil :", "Soltero(a)=SO|Casado(a)=CA|Unión libre=UL|Separado(a)=SE|Viudo(a)=VI",
        1, 0, nullptr, 5},
    {K::UpperText, "Profesion", "Profesión :", nullptr, 1},
    {K::UpperText, "Cargo", "Cargo :", nullptr, 1},
    {K::Lookup, "dbEntidadEPS", "Salud (E.P.S) :", nullptr, 1, 100},
    {K::Label, "lbEntidadEPS", nullptr, nullptr, 1},
    {K::Lookup, "dbEntidadEFP", "Fondo de Pensión :", nullptr, 1, 100},
    {K::Label, "lbEntidadEFP", nullptr, nullptr, 1},
    {K::Lookup, "dbEntidadARL", "ARL :", nullptr, 1, 100},
    {K::Label, "lbEntidadARL", nullptr, nullptr, 1},
    {K::Memo, "Funciones", "Funciones :", nullptr, 1},
    {K::Date, "FechaIngreso", "Fecha Ingreso :", nullptr, 1, 120},
    {K::Group, "gbOficios", "Oficios de Desempeño"},
    {K::UpperText, "Empresa1", "Empresa", nullptr, 1},
    {K::UpperText, "Oficio1", "Oficio", nullptr, 1},
    {K::UpperText, "Tiempo1", "Tiempo", nullptr, 1, 100},
    {K::List, "Examenes1", "Examenes", kExamenes, 1},
    {K::List, "ATEP1", "ATEP", kSiNoSN, 1},
    {K::List, "Secuelas1", "Secuelas", kSiNoSN, 1},
    {K::List, "Indemnizacion1", "Indemnización", kSiNoSN, 1},
    {K::UpperText, "Empresa2", "Empresa", nullptr, 1},
    {K::UpperText, "Oficio2", "Oficio", nullptr, 1},
    {K::UpperText, "Tiempo2", "Tiempo", nullptr, 1, 100},
    {K::List, "Examenes2", "Examenes", kExamenes, 1},
    {K::List, "ATEP2", "ATEP", kSiNoSN, 1},
    {K::List, "Secuelas2", "Secuelas", kSiNoSN, 1},
    {K::List, "Indemnizacion2", "Indemnización", kSiNoSN, 1},
    {K::UpperText, "Empresa3", "Empresa", nullptr, 1},
    {K::UpperText, "Oficio3", "Oficio", nullptr, 1},
    {K::UpperText, "Tiempo3", "Tiempo", nullptr, 1, 100},
    {K::List, "Examenes3", "Examenes", kExamenes, 1},
    {K::List, "ATEP3", "ATEP", kSiNoSN, 1},
    {K::List, "Secuelas3", "Secuelas", kSiNoSN, 1},
    {K::List, "Indemnizacion3", "Indemnización", kSiNoSN, 1},
    {K::Memo, "Accidentes", "Tipo de Accidentes, lesiones y/o secuelas", nullptr, 1},
    {K::Memo, "EnfermLaboral", "Enfermedad Laboral calificado por ARL.", nullptr, 1},
    // The grid of the family's antecedents.
    {K::Page, "tsAntecedenteFam", "Antecedentes Familiares"},
    // The grid of the personal antecedents, then the gyneco-obstetric history.
    {K::Page, "tsAntecedente", " Antecedentes Personales "},
    {K::Group, "gbGinecobstetria", "Historia Ginecobstetria"},
    {K::Choice, "Dismenorrea", "Dismenorrea :", kSiNoSN, 3, 0, nullptr, 2},
    {K::Text, "Ciclos", "Ciclos :", nullptr, 3},
    {K::Text, "MetodoPlanificacion", "Método de Planificación :", nullptr, 3},
    {K::Date, "UltmCitologia", "Última Citología :", nullptr, 3, 120},
    {K::Date, "UltmEcoMam", "Última Ecografía Mamaria :", nullptr, 3, 120},
    {K::Date, "Fum", "F.U.M :", nullptr, 3, 120},
    {K::Date, "Fup", "F.U.P :", nullptr, 3, 120},
};

const LayoutRow kRevision[] = {
    // The grid of the systems reviewed.
    {K::Page, "tsSistema", "Revisión x Sistema"},
    // The grid of the zones examined, then the vital signs.
    {K::Page, "tsExamen", " Examen Físico "},
    {K::Group, "gbSignos", " Signos Vitales "},
    {K::Number, "IMC", "IMC :", nullptr, 6, 80, "0", 0, true},
    {K::Number, "Peso", "Peso (Kg) Actual * :", nullptr, 6, 80, "0"},
    {K::Number, "Talla", "Talla (cms) * :", nullptr, 6, 80, "0"},
    {K::Number, "FrecuenciaResp", "Frecuencia Respiratoria * :", nullptr, 6, 80, "0"},
    {K::Number, "FrecuenciaCard", "Frecuencia Cardiaca * :", nullptr, 6, 80, "0"},
    {K::Number, "Temperatura", "Temperatura * :", nullptr, 6, 80, "0"},
    {K::Number, "PresionArtS", "Presión Arterial Sístole * :", nullptr, 6, 80, "0"},
    {K::Number, "PresionArtD", "Presión Arterial  Diástole * :", nullptr, 6, 80, "0"},
    {K::List, "Lateralidad", "lateralidad Dominante :", "Diestro=D|Zurdo=Z|Ambidiestro=AD", 6},
    // The laboratory grid, then the professional's concept.
    {K::Page, "tsLaboratorio", "Examenes de Laboratorio"},
    {K::Group, "gbConceptoLab", nullptr},
    {K::Memo, "ConceptoMedico", "Concepto Profesional :", nullptr, 4},
    {K::Memo, "ResultadoExamen", "Resultado :", nullptr, 4},
    {K::Page, "tsRiesgo", "Factor de Riesgo"},
    {K::Group, "gbFactorRiesgo", "Factor De Riesgo"},
    {K::Text, "Biologicos", "Biológicos :", nullptr, 4},
    {K::Text, "Fisicos", "Físicos :", nullptr, 4},
    {K::Text, "Quimico", "Químicos :", nullptr, 4},
    {K::Text, "Ergonomico", "Ergonómicos :", nullptr, 4},
    {K::Text, "CondSeguridad", "Condiciones de Seguridad :", nullptr, 4},
    {K::Text, "Psicosocial", "Psicosociales :", nullptr, 4},
    {K::Group, "gbProteccion", "Uso de Elemento de Protección Personal"},
    {K::Text, "ProteccionOjo", "Ojos :", nullptr, 4},
    {K::Text, "ProteccionOidos", "Oidos", nullptr, 4},
    {K::Text, "ProteccionCara", "Cara :", nullptr, 4},
    {K::Text, "ProteccionCab", "Cabeza :", nullptr, 4},
    {K::Text, "ProteccionResp", "Respiratoria :", nullptr, 4},
    {K::Text, "ProteccionTraje", "Traje :", nullptr, 4},
    {K::Text, "ProteccionOtra", "Otro Cuál ? :", nullptr, 4},
    {K::Page, "tsMedicinaLaboral", "Medicina Laboral"},
    {K::Memo, "mlResumen", "Resumen :", nullptr, 5},
    {K::Memo, "mlDiagnosticos", "Diagnósticos :", nullptr, 5},
    {K::Memo, "mlAnalisis", "Análisis :", nullptr, 5},
    {K::Memo, "mlRecomendaciones", "Recomendaciones :", nullptr, 5},
    {K::Page, "tsDiagnostico", "Diagnóstico"},
    {K::Group, "gbDiagnosticos", "Diagnósticos"},
};

const LayoutRow kConceptos[] = {
    {K::Memo, "DiagnosticoMedico", "Diagnóstico Médico :", nullptr, 2},
    {K::List, "CausaExtConsulta", "Causa Externa Consulta * :", nullptr, 2},
    {K::List, "FinalidadConsulta", "Finalidad de la Consulta * :", nullptr, 2},
    {K::Group, "gbConceptoIngreso", "Concepto Médico de Ingreso / Reintegro"},
    {K::Check, "Apto", "Apto", nullptr, 5},
    {K::Check, "AptoNoLimittrab", "Apto con restricciones que no interfieren con su trabajo normal", nullptr, 5},
    {K::Check, "AptoLimittrab", "Apto con restricciones que limitan su trabajo normal", nullptr, 5},
    {K::Check, "Aplazado", "Aplazado", nullptr, 5},
    {K::Check, "Noapto", "No Apto", nullptr, 5},
    {K::Check, "ReqReubica", "Requiere reubicación", nullptr, 5},
    {K::Memo, "ObservacionCptoMed", "Observación :", nullptr, 5},
    {K::Group, "gbConceptoPeriodico", "Concepto Médico Periodico"},
    {K::Memo, "DescribirMedPriod", "Describir :", nullptr, 5},
    {K::Choice, "NormalMedPeriod", "Normal :", kSiNo, 5, 0, nullptr, 2},
    {K::Choice, "RemiMedPeriod", "Remisión :", kSiNo, 5, 0, nullptr, 2},
    {K::Lookup, "RemiEPSMedPeriod", "Salud (E.P.S) :", nullptr, 5, 100},
    {K::Label, "NombrEpsMedPeriod", nullptr, nullptr, 5},
    {K::Lookup, "ARLMedPeriod", "ARL :", nullptr, 5, 100},
    {K::Label, "NombrARLMedPeriod", nullptr, nullptr, 5},
    {K::Group, "gbConceptoRetiro", "Concepto Médico de Retiro"},
    {K::Memo, "DescribirMedRet", "Describir :", nullptr, 5},
    {K::Choice, "NormalMedRet", "Normal :", kSiNo, 5, 0, nullptr, 2},
    {K::Choice, "RemiMedRet", "Remisión :", kSiNo, 5, 0, nullptr, 2},
    {K::Lookup, "EPSMedRet", "Salud (E.P.S) :", nullptr, 5, 100},
    {K::Label, "NombreEPSMedRet", nullptr, nullptr, 5},
    {K::Lookup, "ARLMedRet", "ARL :", nullptr, 5, 100},
    {K::Label, "NombreARLMedRet", nullptr, nullptr, 5},
    {K::Group, "gbRecomendaciones", "Recomendaciones"},
    {K::Memo, "Recomendaciones", "Recomendaciones :", nullptr, 5},
};

const std::vector<LayoutRow>& layout()
{
    // The obstetric counts without their own group, inside the gyneco-obstetric history.
    static const std::vector<LayoutRow> kRows = joinRows({kDatos, HistoryRows::gestationsAndHistory().subspan(1, 9),
                                                          kRevision, HistoryRows::consultationDiagnoses(), kConceptos});
    return kRows;
}

// The fund editors, the fund type each is checked against and the label of its name.
const struct Fondo {
    const char* editor;
    const char* tipo;
    const char* label;
} kFondos[] = {
    {"dbEntidadEPS", "EPS", "lbEntidadEPS"},
    {"dbEntidadEFP", "AFP", "lbEntidadEFP"},
    {"dbEntidadARL", "ARP", "lbEntidadARL"},
    {"RemiEPSMedPeriod", "EPS", "NombrEpsMedPeriod"},
    {"ARLMedPeriod", "ARP", "NombrARLMedPeriod"},
    {"EPSMedRet", "EPS", "NombreEPSMedRet"},
    {"ARLMedRet", "ARP", "NombreARLMedRet"},
};

// The save's checks, in order: the coded consultation, the personal antecedents, then the
// review of systems, the vital signs (the pressures are not required) and the zones.
const SaveCheck kConsulta[] = {
    {SaveCheck::Required, "FinalidadConsulta", "No se ha especificado la finalidad de la consulta"},
    {SaveCheck::Required, "CausaExtConsulta", "No se ha especificado la causa externa de la consulta"},
    {SaveCheck::Required, "DiagnosticoPpal", "No se ha especificado el diagnóstico principal"},
    {SaveCheck::Required, "TipoDiagnostico", "No se ha especificado el tipo de diagnóstico principal"},
    {.kind = SaveCheck::Rule, .control = "AntecedentePers", .rule = "antecedentes"},
};

const std::vector<SaveCheck> kChecks = joinChecks({kConsulta, ProgrammeChecks::reviewSignsAndZones()});

const QString kFam = QStringLiteral("tbAntecedenteFam");
const QString kPers = QStringLiteral("tbAntecedentePers");
const QString kLab = QStringLiteral("tbLaboratorio");

CareEventSpec spec()
{
    CareEventSpec s = consultationSpec({.className = "TfrmPatientSafetyFormsMLab",
                                        .caption = "Medicina Laboral",
                                        .editLibrary = "PATIENTSAFETYFORMS.BPL",
                                        .formId = 115,
                                        .reportCode = "PATIENTSAFETYFORMSLABL",
                                        .lockNoun = "Medicina Laboral",
                                        .checks = kChecks});
    s.openMethod = QStringLiteral("getParamsFormHCLB");
    SpecList<CareResult> abre;
    for (const CareResult& r : s.openResults) {
        abre.append(r);
        if (r.result == QLatin1String("Zonas")) {
            abre.append(careRows(QStringLiteral("AntecedenteFam"), kFam));
            abre.append(careRows(QStringLiteral("AntecedentePers"), kPers));
            abre.append(careTable(QStringLiteral("Laboratorio"), kLab, QStringLiteral("tbDetalleFld")));
        }
    }
    s.openResults = abre;
    s.loadMethod = QStringLiteral("getNovedadDataConsLabl");
    s.loadMerges = {{QStringLiteral("Fisico"), QStringLiteral("tbFisico"), QStringLiteral("Codigo")},
        {QStringLiteral("Sistema"), QStringLiteral("tbSistema"), QStringLiteral("Codigo")},
        {QStringLiteral("AntecedenteFam"), kFam, QStringLiteral("Codigo")},
        {QStringLiteral("AntecedentePers"), kPers, QStringLiteral("Codigo")}};
    s.saveMethod = QStringLiteral("guardarNovedadConsLabl");
    s.saveParams.append(careDataSet(QStringLiteral("AntecedenteFam"), kFam));
    s.saveParams.append(careDataSet(QStringLiteral("AntecedentePers"), kPers));
    s.saveParams.append(careDataSet(QStringLiteral("Laboratorio"), kLab));
    s.reportDataSets = careRecordReportData({{QStringLiteral("Sistema"), QStringLiteral("tbSistema")},
                                             {QStringLiteral("Fisico"), QStringLiteral("tbFisico")},
                                             {QStringLiteral("Detalle"), QStringLiteral("tbDetalle")},
                                             {QStringLiteral("Personal"), kPers}, {QStringLiteral("Familiar"), kFam},
                                             {QStringLiteral("Laboratorios"), kLab}});
    s.focusControl = QStringLiteral("EstadoCivil");
    return s;
}

const CareEventSpec kSpec = spec();

// An antecedents grid: the item read-only, its answer in two check columns on Indicador
// ("SI" present, ANo absent) and the description as a memo.
GridView* antecedentGrid(QWidget* APage, const QString& AName, TDataSource* ASource, const QString& AItem,
    const QString& ANo, const QString& ADescription)
{
    auto* grid = new GridView(APage, AName);
    grid->setDataSource(ASource);
    grid->setHeaderHeight(21);
    grid->RowHeight = 24;
    GridColumn* nombre = grid->addColumn(QStringLiteral("colNombre"), QStringLiteral("Nombre"), AItem, 260);
    nombre->Options.Editing = false;
    GridColumn* si = grid->addColumn(QStringLiteral("colSI"), QStringLiteral("Indicador"), QStringLiteral("SI"), 40);
    GridColumn* no = grid->addColumn(QStringLiteral("colNO"), QStringLiteral("Indicador"), ANo, 45);
    si->Kind = no->Kind = GridCellKind::Check;
    si->ValueChecked = no->ValueUnchecked = QStringLiteral("SI");
    si->ValueUnchecked = no->ValueChecked = QStringLiteral("NO");
    GridColumn* resultado
        = grid->addColumn(QStringLiteral("colResultado"), QStringLiteral("Resultado"), ADescription, 320);
    resultado->Properties.Kind = GridEditorKind::Memo;
    for (GridColumn* c : {si, no, resultado})
        c->Options.Editing = true;
    grid->setMinimumHeight(280);
    if (QVBoxLayout* content = RecordLayout::pageContent(APage))
        content->insertWidget(0, grid, 1);
    return grid;
}

} // namespace mlab

class TfrmPatientSafetyFormsMLab : public MedicalConsultationForm {
public:
    explicit TfrmPatientSafetyFormsMLab(QObject* AOwner)
            : MedicalConsultationForm(mlab::kSpec, RecordLayout(mlab::layout()), AOwner)
    {
        useSoatPrint();
        // No event of an accident or violence: nor the line that sets it apart.
        delete findChild<QWidget*>(QStringLiteral("lbSeparador2"));
        dsAntecedenteFam = new TDataSource(QStringLiteral("dsAntecedenteFam"), this);
        dsAntecedentePers = new TDataSource(QStringLiteral("dsAntecedentePers"), this);
        dsLaboratorio = new TDataSource(QStringLiteral("dsLaboratorio"), this);
        tsAntecedenteFam = findChild<TabSheet*>(QStringLiteral("tsAntecedenteFam"));
        tsAntecedente = findChild<TabSheet*>(QStringLiteral("tsAntecedente"));
        AntecedenteFam = mlab::antecedentGrid(tsAntecedenteFam, QStringLiteral("AntecedenteFam"), dsAntecedenteFam,
            QStringLiteral("Patología"), QStringLiteral("NO"), QStringLiteral("Parentesco"));
        AntecedentePers = mlab::antecedentGrid(tsAntecedente, QStringLiteral("AntecedentePers"), dsAntecedentePers,
            QStringLiteral("Antecedente"), QStringLiteral("NIEGA"), QStringLiteral("Describir / Agente"));
        AntecedentePers->columnByName(QStringLiteral("colNombre"))->MergeCells = true;
        AntecedentePers->addColumn(
            QStringLiteral("colValorCar"), QStringLiteral("ValorCar"), QStringLiteral("Detalle"), 200);

        // The zones examined, grouped by zone in the catalogue's order, with their group,
        // subgroup and what is evaluated.
        ExamenFisico->RowHeight = 24;
        ExamenFisico->setGroupRowHeight(30);
        const struct {
            const char* name;
            const char* field;
            const char* caption;
            int width;
            bool merge;
        } zonas[] = {{"colGrupo", "Grupo", "Grupo", 140, true}, {"colSubgrupo", "Subgrupo", "Subgrupo", 140, true},
            {"colEvalua", "Evalua", "Evalúa", 160, false}};
        int position = 0;
        for (const auto& z : zonas) {
            GridColumn* c = ExamenFisico->addColumn(
                QString::fromLatin1(z.name), QString::fromLatin1(z.field), QString::fromUtf8(z.caption), z.width);
            c->MergeCells = z.merge;
            c->Options.Editing = false;
            if (z.merge)
                c->setIndex(position++);
        }
        ExamenFisico->columnByName(QStringLiteral("colNombre"))->setGroupIndex(0);
        RevisionSistema->RowHeight = 24;

        // The laboratory results, typed as text whatever their kind.
        auto* labPage = findChild<TabSheet*>(QStringLiteral("tsLaboratorio"));
        gvLaboratorio = new GridView(labPage, QStringLiteral("gvLaboratorio"));
        gvLaboratorio->setDataSource(dsLaboratorio);
        gvLaboratorio->setHeaderHeight(21);
        gvLaboratorio->RowHeight = 24;
        gvLaboratorio->setMinimumHeight(280);
        FLab = new LabResultsGrid(gvLaboratorio);
        FLab->createColumns();
        gvLaboratorio->columnByField(QStringLiteral("FechaLab"))->setVisible(false);
        GridColumn* resultado = gvLaboratorio->columnByField(QStringLiteral("Resultado"));
        resultado->OnGetProperties = {};
        resultado->Properties.Kind = GridEditorKind::Text;
        if (QVBoxLayout* content = RecordLayout::pageContent(labPage))
            content->insertWidget(0, gvLaboratorio, 1);
    }

    void setIniParams() override
    {
        MedicalConsultationForm::setIniParams();
        for (const mlab::Fondo& f : mlab::kFondos)
            FormControls::setValue(ctl(f.label), QVariant());
    }

    void MostrarDatosForm() override
    {
        MedicalConsultationForm::MostrarDatosForm();
        ctl("gbGinecobstetria")->setEnabled(isWoman());
    }

    void CargarDatosForm() override
    {
        TClientDataSet* datos = dataset(QStringLiteral("tbDatosForm"));
        TClientDataSet* trabajo = dataset(QStringLiteral("tbTrabajo"));
        {
            TTCPClientCall call(*dmLocal->svrCont, spec().loadMethod, spec().serverClass);
            call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
            call->AddParam(QStringLiteral("NovedadId"), FNovedadId);
            datos->SetIndexFieldNames(QString());
            call->getDataSet(datos);
            for (const CareMerge& m : spec().loadMerges) {
                trabajo->Close();
                call->getDataSet(trabajo, nullptr, m.result, false, true);
                if (trabajo->Active() && trabajo->FindField(m.key))
                    mergeRowsByKey(trabajo, dataset(m.dataset), m.key);
            }
            // A saved result of an exam the catalogue no longer offers is kept.
            trabajo->Close();
            call->getDataSet(trabajo, nullptr, QStringLiteral("Laboratorio"), false, true);
            if (trabajo->Active())
                FLab->mergeSaved(trabajo, LabResultsGrid::Unmatched::Append);
        }
        if (datos->Active() && datos->FindField(QStringLiteral("NombreVar"))) {
            datos->SetIndexFieldNames(QStringLiteral("NombreVar"));
            TFormUtil::cargarDataForm(this, datos);
        }
        MostrarDatosForm();
    }

    // A fund code its check refused is still in its box: each is looked up again first, so
    // the examination is never saved with an administrator that was not found.
    void ValidarDatosEntrada() override
    {
        for (const mlab::Fondo& f : mlab::kFondos)
            if (DataEditor* editor = DataEditor::of(ctl(f.editor)))
                recheckCodeBox(*editor);
        MedicalConsultationForm::ValidarDatosEntrada();
    }

    void saveCheckConditions(SaveChecks& AChecks) override
    {
        MedicalConsultationForm::saveCheckConditions(AChecks);
        AChecks.rule("antecedentes", [this] {
            FindingsGrid::requireAnnotations(AntecedentePers, tsAntecedente,
                QStringLiteral("No se ha especificado una anotación para el Antecedente Personal "),
                QStringLiteral(", encontrado como ANORMAL"), QStringLiteral("SI"), QStringLiteral("ValorCar"));
            return false;
        });
    }

    GridView* AntecedenteFam = nullptr;
    GridView* AntecedentePers = nullptr;
    GridView* gvLaboratorio = nullptr;
    TabSheet* tsAntecedenteFam = nullptr;
    TabSheet* tsAntecedente = nullptr;
    TDataSource* dsAntecedenteFam = nullptr;
    TDataSource* dsAntecedentePers = nullptr;
    TDataSource* dsLaboratorio = nullptr;

protected:
    ClinicalDataModule* newDataModule() override { return new TdmPatientSafetyForms(this); }

    ClinicalDataModule* createDataModule() override
    {
        ClinicalDataModule* dm = newDataModule();
        auto startAs = [](const char* AIndicador) {
            return [value = QString::fromLatin1(AIndicador)](TClientDataSet& ds) {
                if (TField* f = ds.FindField(QStringLiteral("Indicador")))
                    f->SetValue(value);
            };
        };
        QList<TFieldDef> antecedentes = FindingsGrid::fields();
        antecedentes.append({QStringLiteral("ValorInt"), ftInteger});
        QList<TFieldDef> personales = antecedentes;
        personales.append({QStringLiteral("ValorCar"), ftString, 200});
        personales.append({QStringLiteral("Evalua"), ftString, 120});
        QList<TFieldDef> zonas = FindingsGrid::fields();
        zonas += QList<TFieldDef>{{QStringLiteral("Grupo"), ftString, 200}, {QStringLiteral("Subgrupo"), ftString, 200},
            {QStringLiteral("Evalua"), ftString, 200}, {QStringLiteral("ValorCar"), ftString, 500},
            {QStringLiteral("ValorInt"), ftInteger}};
        dm->addDataSet({.name = QStringLiteral("tbSistema"), .fields = FindingsGrid::fields()})->OnNewRecord
            = startAs("SI");
        dm->addDataSet({.name = QStringLiteral("tbFisico"), .fields = zonas, .beforePost = tbFisicoBeforePost})
            ->OnNewRecord
            = startAs("SI");
        dm->addDataSet({.name = mlab::kFam, .fields = antecedentes})->OnNewRecord = startAs("NO");
        dm->addDataSet({.name = mlab::kPers, .fields = personales})->OnNewRecord = startAs("NO");
        return dm;
    }

    void readMemberParams(const StringList& AParams) override
    {
        MedicalConsultationForm::readMemberParams(AParams);
        if (FFindCont)
            return;
        FFindCont = new TFindCont(this, dmLocal->svrFind);
        for (const mlab::Fondo& f : mlab::kFondos) {
            auto* editor = findChild<LookupComboBox*>(QString::fromLatin1(f.editor));
            FFindCont->BuscarFondo(editor, QString::fromLatin1(f.tipo));
            bindCodeCheck(*DataEditor::of(editor), fundCheck(f),
                {.conn = dmLocal->svrCont,
                    .dataset = [this](const QString& name) { return dmLocal->dataset(name); },
                    .form = this});
        }
    }

    void beforeOpeningCall() override
    {
        MedicalConsultationForm::beforeOpeningCall();
        // The laboratory rows are set up as they arrive (their references and lists).
        FLabLoading.emplace(FLab, dataset(mlab::kLab));
    }

    void afterOpeningCall() override
    {
        FLabLoading.reset();
        MedicalConsultationForm::afterOpeningCall();
        for (const QString& name : {QStringLiteral("tbFisico"), mlab::kFam, mlab::kPers}) {
            TClientDataSet* rows = dataset(name);
            if (rows->Active() && rows->FindField(QStringLiteral("ValorInt")))
                rows->SetIndexFieldNames(QStringLiteral("ValorInt"));
            rows->First();
        }
        dsAntecedenteFam->SetDataSet(dataset(mlab::kFam));
        dsAntecedentePers->SetDataSet(dataset(mlab::kPers));
        dsLaboratorio->SetDataSet(dataset(mlab::kLab));
        FFindCont->setActive(true);
    }

    // A new record as the consultation's: the weight and height copied, the signs taken
    // again; the pressures keep the copy as the other measures do.
    void memberDefaults() override
    {
        const QString sistole = value("PresionArtS");
        const QString diastole = value("PresionArtD");
        MedicalConsultationForm::memberDefaults();
        FormControls::setValue(ctl("PresionArtS"), sistole.isEmpty() ? QVariant() : QVariant(sistole.toDouble()));
        FormControls::setValue(ctl("PresionArtD"), diastole.isEmpty() ? QVariant() : QVariant(diastole.toDouble()));
    }

private:
    // The zone's group, subgroup and what it evaluates, from its "GRUPO", "SUBGRUPO" and
    // "VALUE" lines (empty when a line is missing).
    static void tbFisicoBeforePost(TClientDataSet& ARow)
    {
        TField* valorCar = ARow.FindField(QStringLiteral("ValorCar"));
        if (!valorCar)
            return;
        StringList lines;
        lines.setText(valorCar->AsString());
        const struct {
            const char* field;
            const char* line;
        } parts[] = {{"Grupo", "GRUPO"}, {"Subgrupo", "SUBGRUPO"}, {"Evalua", "VALUE"}};
        for (const auto& p : parts)
            if (TField* f = ARow.FindField(QString::fromLatin1(p.field)))
                f->SetValue(lines.values(QString::fromLatin1(p.line)));
    }

    // The fund code of the type must name a registered social-security administrator; its
    // name goes to the label beside it. An empty code checks nothing.
    static CodeCheck fundCheck(const mlab::Fondo& AFondo)
    {
        return CodeCheck{.objectName = QString::fromLatin1(AFondo.editor),
            .cls = QStringLiteral("TNomina"),
            .method = QStringLiteral("getFondoXCodigo"),
            .params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoFdo")},
                {.src = CodeCheckParam::Const,
                    .name = QStringLiteral("TipoFondo"),
                    .value = QString::fromLatin1(AFondo.tipo)}},
            .refusals = {{.kind = CodeRefusal::NoRow,
                .message = QStringLiteral("El Código especificado no corresponde a una Administradora "
                                          "de Seguridad Social registrada")}},
            .labelObject = QString::fromLatin1(AFondo.label),
            .labelField = QStringLiteral("NombreFdo")};
    }

    LabResultsGrid* FLab = nullptr;
    std::optional<LabResultsGrid::Preparing> FLabLoading;
    TFindCont* FFindCont = nullptr;
};

} // namespace

TfrmBase* newTfrmPatientSafetyFormsMLab(QObject* AOwner) { return new TfrmPatientSafetyFormsMLab(AOwner); }
