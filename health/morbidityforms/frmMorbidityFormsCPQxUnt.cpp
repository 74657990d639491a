// "Consulta Médica Preanéstesica" (FormId 68): the anaesthetist's consultation before
// surgery on the engine's consultation frame, with its own server calls: reason and
// external cause with the event of an accident, a poisoning or violence, the personal
// history with the obstetric counts, the pre-surgical antecedents, the review of
// systems, the examination with the vital signs, the anaesthetic risk scales (ASA,
// Mallampati, and Goldman classed by the points of the criteria ticked), the
// laboratory results of the admission's services and the diagnoses. With the right
// "ACT" the consultation may be recorded in the name of another professional and at
// another time, and the vital signs are not required.
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "health/common/HealthChecks.h"
#include "health/formengine/ConsultationForm.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/HistoryRows.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/SaveChecks.h"
#include "health/formengine/grids/FindingsGrid.h"
#include "health/formengine/grids/LabResultsGrid.h"
#include "health/formengine/scales/AnaesthesiaScales.h"
#include "health/morbidityforms/MorbidityConsultationRows.h"
#include "health/morbidityforms/MorbidityCareTables.h"
#include "health/morbidityforms/MorbidityFormsForms.h"
#include "health/morbidityforms/dmMorbidityFormsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"

#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <vector>

namespace cpqx {

using K = LayoutKind;

const QString kAntecedente = QStringLiteral("tbAntecedente");
const QString kAsa = QStringLiteral("tbEscAsa");
const QString kMallampati = QStringLiteral("tbEscMallampati");
const QString kGoldman = QStringLiteral("tbEscGodman");
const QString kLaboratorio = QStringLiteral("tbLaboratorio");

const LayoutRow kDatos[] = {
    {K::Page, "tsBasicos", " Datos Consulta "},
    {K::Memo, "MotivoConsulta", "Motivo de la Consulta * :", nullptr, 2},
    {K::Memo, "EnfermedadActual", "Enfermedad Actual :", nullptr, 2},
    {K::Memo, "EstadoConciencia", "Estado de Conciencia * :", nullptr, 2},
    {K::List, "CausaExtConsulta", "Causa Externa Consulta * :", nullptr, 2},
    {K::List, "FinalidadConsulta", "Finalidad de la Consulta * :", nullptr, 2},
};

const LayoutRow kPaginaAntecedentes[] = {
    {K::Page, "tsAntecedente", " Antecedentes Personales "},
};

const LayoutRow kGrupoCancer[] = {
    {K::Group, "gbCancer", "Antecedentes Cancer :"},
};

const LayoutRow kPaginasFinales[] = {
    // The antecedents', the systems' and the zones' grids go on their pages.
    {K::Page, "tsAntecedentesQx", "Antecedentes Prequirurgicos"},
    {K::Page, "tsSistema", "Revisión x Sistema"},
    {K::Page, "tsExamen", " Examen Físico "},
};

// After the vital signs.
const LayoutRow kPaginasEscalas[] = {
    // Each scale's reference table goes under its choice.
    {K::Page, "tsEscalas", "Escalas "},
    {K::Group, "gbAsa", " Escala ASA "},
    {K::List, "EscalaASA", "Clase ASA :", "I|II|III|IV|V", 5},
    {K::Group, "gbMallampati", " Escala Mallampati "},
    {K::List, "EscalaMallampati", "Clase Mallampati :", "I|II|III|IV", 5},
    {K::Group, "gbGoldman", " Escala Goldman "},
    {K::List, "EscalaGoldman", "Clase Goldman :", "I|II|III|IV", 5, 0, nullptr, 0, true},

    // The laboratory grid goes above the memos.
    {K::Page, "tsLaboratorio", "Laboratorios"},
    {K::Group, "gbLaboratorio", nullptr},
    {K::Memo, "ResultadoExamen", "Resultado :", nullptr, 5},
    {K::Memo, "ConceptoMedico", "Concepto Profesional :", nullptr, 5},

    {K::Page, "tsDiagnostico", "Diagnóstico"},
};

const LayoutRow kDiagnosticoFinal[] = {
    {K::Memo, "DiagnosticoMedico", "Diagnóstico Médico :", nullptr, 2},
    // Who attended and when, with the right "ACT" (sent apart, not among the record's values).
    {K::Group, "gbAtencion", " Datos de la Atención "},
    {K::Lookup, "dbMedicoId", "Profesional * :", nullptr, 0, 100},
    {K::Label, "lbMedicoId", nullptr, nullptr, 0},
};

// The pharmacological history is not asked before anaesthesia.
const LayoutChange kCambios[] = {
    {LayoutOp::Remove, "antFarmacologicos"},
};

const std::vector<LayoutRow>& cpqxRows()
{
    static const std::vector<LayoutRow> kRows =
        joinRows({kDatos, HistoryRows::violenceEvent(), kPaginaAntecedentes, HistoryRows::cancerScreening(), kGrupoCancer,
                  HistoryRows::cancerOrgans(), HistoryRows::gestationsAndHistory(), kPaginasFinales,
                  morbidity::consultationVitalSigns(), kPaginasEscalas, HistoryRows::consultationDiagnoses(),
                  kDiagnosticoFinal});
    return kRows;
}

// The save's checks, in order: the consultations' own (the required fields and the
// event's); with "ACT" who attended and when; the review of systems; without "ACT" the
// vital signs (the pressures past 14 years); the examination; the pre-surgical
// antecedents.
const SaveCheck kPropios[] = {
    {.kind = SaveCheck::Rule, .control = "dbMedicoId", .message = "No se ha especificado el profesional responsable de la Consulta",
     .when = "act", .rule = "profesional"},
    {.kind = SaveCheck::Rule, .control = "dbFechaHoraAtn", .when = "act", .rule = "fechaAtencion"},
    {.kind = SaveCheck::Rule, .control = "RevisionSistema", .rule = "sistemas"},
    {.kind = SaveCheck::Positive, .control = "Peso", .message = "No se ha especificado un valor para el PESO (en kgs)", .when = "sinAct"},
    {.kind = SaveCheck::Positive, .control = "Talla", .message = "No se ha especificado un valor para la TALLA (en cms)", .when = "sinAct"},
    {.kind = SaveCheck::Positive, .control = "Temperatura", .message = "No se ha especificado un valor para la TEMPERATURA (en c°)",
     .when = "sinAct"},
    {.kind = SaveCheck::Positive, .control = "FrecuenciaCard", .message = "No se ha especificado un valor para la Frecuencia Cardiaca",
     .when = "sinAct"},
    {.kind = SaveCheck::Positive, .control = "FrecuenciaResp", .message = "No se ha especificado un valor para la Frecuencia Respiratoria",
     .when = "sinAct"},
    {.kind = SaveCheck::Positive, .control = "PresionArtS",
     .message = "No se ha especificado un valor para la Presión Arterial (Sístole)", .when = "adultoSinAct"},
    {.kind = SaveCheck::Positive, .control = "PresionArtD",
     .message = "No se ha especificado un valor para la Presión Arterial (Diástole)", .when = "adultoSinAct"},
    {.kind = SaveCheck::Rule, .control = "ExamenFisico", .rule = "examen"},
    {.kind = SaveCheck::Rule, .control = "tvAntecedente", .rule = "antecedentes"},
};
const std::vector<SaveCheck> kChecks = joinChecks({consultationChecks(), kPropios});

CareEventSpec cpqxSpec()
{
    CareEventSpec s = consultationSpec({.className = "TfrmMorbidityFormsCPQx",
                                        .caption = "Consulta Médica Preanéstesica",
                                        .editLibrary = "PATIENTADMISSION.BPL",
                                        .formId = 68,
                                        .reportCode = "PATIENTADMISSIONCNTQX",
                                        .lockNoun = "La Consulta Medica Preanéstecica",
                                        .checks = kChecks});
    s.openMethod = QStringLiteral("getParamsFormPreAnestesica");
    s.openResults = {careTable(QStringLiteral("Ingreso"), QStringLiteral("tbIngreso"), QStringLiteral("tbIngresoFld")),
                     careTable(QStringLiteral("Novedad"), QStringLiteral("tbNovedad")),
                     careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")),
                     careRows(QStringLiteral("Sistema"), QStringLiteral("tbSistema")),
                     careRows(QStringLiteral("Zonas"), QStringLiteral("tbFisico")),
                     careTable(QStringLiteral("EscalaAsa"), kAsa),
                     careTable(QStringLiteral("EscalaMallampati"), kMallampati),
                     careRows(QStringLiteral("EscalaGodman"), kGoldman),
                     careRows(QStringLiteral("Antecedentes"), kAntecedente),
                     careCombo(QStringLiteral("CausaExt"), QStringLiteral("CausaExtConsulta"), QStringLiteral("CausaNombre"),
                               QStringLiteral("CausaCod")),
                     careCombo(QStringLiteral("Finalidad"), QStringLiteral("FinalidadConsulta"), QStringLiteral("ValorCar"),
                               QStringLiteral("Codigo")),
                     careServerTime(QStringLiteral("FechaSys"))};
    s.loadMethod = QStringLiteral("getNovedadDataConsultaPreQx");
    s.loadMerges = {{QStringLiteral("Fisico"), QStringLiteral("tbFisico"), QStringLiteral("Codigo")},
                    {QStringLiteral("Sistema"), QStringLiteral("tbSistema"), QStringLiteral("Codigo")},
                    {QStringLiteral("Goldman"), kGoldman, QStringLiteral("Codigo")},
                    {QStringLiteral("Antecedente"), kAntecedente, QStringLiteral("Codigo")}};
    s.saveMethod = QStringLiteral("guardarNovedadConsultaPreQx");
    s.saveParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId), careParam(CareParam::NovedadIn),
                    careParam(CareParam::ItemId), careParam(CareParam::Operacion), careParam(CareParam::FormId),
                    careMember(QStringLiteral("FechaIni")), careMember(QStringLiteral("PersonalId")),
                    careParam(CareParam::DatosForm), careDataSet(QStringLiteral("Fisico"), QStringLiteral("tbFisico")),
                    careDataSet(QStringLiteral("Sistema"), QStringLiteral("tbSistema")),
                    careDataSet(QStringLiteral("Goldman"), kGoldman), careDataSet(QStringLiteral("Antecedente"), kAntecedente),
                    careDataSet(QStringLiteral("Laboratorio"), kLaboratorio)};
    s.reportDataSets = morbidity::consultationPrintDataSets();
    s.reportDataSets.append({QStringLiteral("AntecedenteQx"), kAntecedente});
    s.reportDataSets.append({QStringLiteral("Goldman"), kGoldman});
    s.reportDataSets.append({QStringLiteral("Mallampati"), kMallampati});
    s.reportDataSets.append({QStringLiteral("Asa"), kAsa});
    // Any anaesthetist with "MED" may amend it while the edit time lasts.
    s.ownershipMessage = QString();
    s.rights = careConsultationRights();
    return s;
}

const CareEventSpec kSpec = cpqxSpec();

QList<TFieldDef> scaleFields()
{
    return {{QStringLiteral("Codigo"), ftString, 4}, {QStringLiteral("Nombre"), ftString, 20}, {QStringLiteral("ValorCar"), ftMemo}};
}

QList<TFieldDef> goldmanFields()
{
    return {{QStringLiteral("Codigo"), ftString, 4},     {QStringLiteral("Nombre"), ftString, 2000},
            {QStringLiteral("ValorCar"), ftMemo},        {QStringLiteral("ValorInt"), ftInteger},
            {QStringLiteral("Indicador"), ftString, 2},  {QStringLiteral("Total"), ftInteger}};
}

void startAbsent(TClientDataSet& ARow)
{
    ARow.FieldByName(QStringLiteral("Indicador"))->SetValue(QStringLiteral("NO"));
}

class TfrmMorbidityFormsCPQx : public MedicalConsultationForm {
public:
    explicit TfrmMorbidityFormsCPQx(QObject* AOwner)
        : MedicalConsultationForm(kSpec, RecordLayout(cpqxRows(), kCambios), AOwner)
    {
        resize(1000, 720);
        dsAntecedente = new TDataSource(QStringLiteral("dsAntecedente"), this);
        dsAsa = new TDataSource(QStringLiteral("dsAsa"), this);
        dsMallampati = new TDataSource(QStringLiteral("dsMallampati"), this);
        dsGoldman = new TDataSource(QStringLiteral("dsGoldman"), this);
        dsLaboratorio = new TDataSource(QStringLiteral("dsLaboratorio"), this);
        buildGrids();
        buildAttention();
        // Showing the scales puts the ASA class first.
        QObject::connect(pcAtencion, &QTabWidget::currentChanged, this, [this] {
            if (pcAtencion->currentWidget() == findChild<QWidget*>(QStringLiteral("tsEscalas")))
                if (QWidget* asa = ctl("EscalaASA"); asa && asa->isEnabled())
                    asa->setFocus();
        });
    }

    ~TfrmMorbidityFormsCPQx() override
    {
        for (TDataSource* ds : {dsAntecedente, dsAsa, dsMallampati, dsGoldman, dsLaboratorio})
            ds->SetDataSet(nullptr);
    }

    void MostrarDatosForm() override
    {
        MedicalConsultationForm::MostrarDatosForm();
        // The gestations stay in sight, closed to a patient who is not a woman.
        ctl("gbGestacion")->show();
        if (FOperation == rcCon) {
            ctl("gbAtencion")->hide();
            return;
        }
        const QString sexo = ingresoText(QStringLiteral("SexoMF"));
        for (const char* name : {"CancerCervix", "gbGestacion", "AntGinecologico", "CancerUtero", "CancerOvario"})
            ctl(name)->setEnabled(sexo == QLatin1String("F"));
        ctl("CancerProstata")->setEnabled(sexo == QLatin1String("M"));
        ctl("gbAtencion")->setVisible(FHistorico);
        if (FHistorico)
            showAdmissionAttention();
    }

    void CargarDatosForm() override
    {
        MedicalConsultationForm::CargarDatosForm();
        TClientDataSet* lab = dataset(kLaboratorio);
        {
            auto prepare = FLab->prepareWhileLoading(lab);
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getNovedadDataLabXIng"), spec().serverClass);
            call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
            call->AddParam(QStringLiteral("NovedadId"), FNovedadId);
            // The results shown stay until the reply is in: a read that fails leaves them.
            call->ExecuteUpdate();
            lab->Close();
            call->getDataSet(lab, dataset(QStringLiteral("tbDetalleFld")), QString(), false);
        }
        if (lab->Active())
            lab->First();
        // The sum and the class are worked out again from the criteria saved as ticked.
        recountGoldman();
    }

protected:
    ClinicalDataModule* newDataModule() override { return new TdmMorbidityForms(this); }

    ClinicalDataModule* createDataModule() override
    {
        ClinicalDataModule* dm = MedicalConsultationForm::createDataModule();
        dm->addDataSet({.name = kAntecedente, .fields = FindingsGrid::fields()})->OnNewRecord = startAbsent;
        dm->addDataSet({.name = kAsa, .fields = scaleFields()});
        dm->addDataSet({.name = kMallampati, .fields = scaleFields()});
        dm->addDataSet({.name = kGoldman, .fields = goldmanFields()})->OnNewRecord = startAbsent;
        dm->addDataSets({{.name = kLaboratorio}});
        return dm;
    }

    void afterOpeningCall() override
    {
        MedicalConsultationForm::afterOpeningCall();
        dsAntecedente->SetDataSet(dataset(kAntecedente));
        dsAsa->SetDataSet(dataset(kAsa));
        dsMallampati->SetDataSet(dataset(kMallampati));
        dsLaboratorio->SetDataSet(dataset(kLaboratorio));
        TClientDataSet* goldman = dataset(kGoldman);
        dsGoldman->SetDataSet(goldman);
        goldman->SetIndexFieldNames(QStringLiteral("Nombre"));
        // A criterion ticked or cleared counts its points in or out of the sum.
        goldman->BeforePost = [](TClientDataSet& row) {
            const bool si = row.FieldByName(QStringLiteral("Indicador"))->AsString() == QLatin1String("SI");
            row.FieldByName(QStringLiteral("Total"))->SetAsInteger(si ? row.FieldByName(QStringLiteral("ValorInt"))->AsInteger() : 0);
        };
        goldman->AfterPost = [this](TClientDataSet&) {
            if (!FRecounting)
                showGoldmanClass();
        };
        recountGoldman();
    }

    void memberDefaults() override
    {
        MedicalConsultationForm::memberDefaults();
        if (!isWoman())
            FormControls::setValue(ctl("CancerSeno"), QStringLiteral("NE"));
        clearProfessional();
        if (FHistorico)
            showAdmissionAttention();
        // The laboratory results of the admission's services.
        TClientDataSet* lab = dataset(kLaboratorio);
        {
            auto prepare = FLab->prepareWhileLoading(lab);
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getParamsServicioLab"), spec().serverClass);
            call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
            lab->Close();
            call->getDataSet(lab, dataset(QStringLiteral("tbDetalleFld")));
        }
        if (lab->Active())
            lab->First();
    }

    void saveCheckConditions(SaveChecks& AChecks) override
    {
        MedicalConsultationForm::saveCheckConditions(AChecks);
        AChecks.when("act", FHistorico)
            .when("sinAct", !FHistorico)
            .when("adultoSinAct", !FHistorico && FEdadAA > 14)
            .rule("profesional", [this] { return dbMedicoId->Tag() <= 0 || FormControls::valueText(dbMedicoId).trimmed().isEmpty(); })
            .ruleText("fechaAtencion", [this] { return attentionDateRefusal(); })
            .rule("antecedentes", [this] {
                FindingsGrid::requireAnnotations(tvAntecedente, findChild<QWidget*>(QStringLiteral("tsAntecedentesQx")),
                                                 QStringLiteral("No se ha especificado una anotación para el antecedente "),
                                                 QStringLiteral(", encontrado como ANORMAL"), QStringLiteral("SI"));
                return false;
            });
    }

    void beforeSave() override
    {
        for (GridView* g : {RevisionSistema, ExamenFisico, tvAntecedente, tvGoldman, tvLaboratorio})
            if (g && !g->postEditor())
                Abort();
    }

    QVariant memberValue(const QString& AName) const override
    {
        if (AName == QLatin1String("FechaIni"))
            return FHistorico ? dbFechaAtn->Value() : FFechaIni;
        if (AName == QLatin1String("PersonalId"))
            return FHistorico ? QVariant(int(dbMedicoId->Tag())) : QVariant::fromValue(nullptr);
        return MedicalConsultationForm::memberValue(AName);
    }

private:
    GridView* tvAntecedente = nullptr;
    GridView* tvAsa = nullptr;
    GridView* tvMallampati = nullptr;
    GridView* tvGoldman = nullptr;
    GridView* tvLaboratorio = nullptr;
    LabResultsGrid* FLab = nullptr;
    LookupComboBox* dbMedicoId = nullptr;
    DateTimeEdit* dbFechaAtn = nullptr;
    QLabel* lbTotalGoldman = nullptr;
    TDataSource* dsAntecedente = nullptr;
    TDataSource* dsAsa = nullptr;
    TDataSource* dsMallampati = nullptr;
    TDataSource* dsGoldman = nullptr;
    TDataSource* dsLaboratorio = nullptr;
    bool FRecounting = false;

    static QFormLayout* groupForm(QWidget* AGroup) { return qobject_cast<QFormLayout*>(AGroup->layout()); }

    GridView* scaleGrid(const char* AGroup, const char* AName, TDataSource* ASource)
    {
        QWidget* group = ctl(AGroup);
        auto* grid = new GridView(group, QString::fromLatin1(AName));
        grid->setDataSource(ASource);
        grid->CellHeightExtra += 10;
        grid->addColumn(QStringLiteral("colClase"), QStringLiteral("Nombre"), QStringLiteral("CLASE"), 90);
        grid->addColumn(QStringLiteral("colDescripcion"), QStringLiteral("ValorCar"), QStringLiteral("DESCRIPCIÓN"), 560);
        grid->setMinimumHeight(150);
        groupForm(group)->addRow(grid);
        return grid;
    }

    void buildGrids()
    {
        auto* antecedentes = findChild<TabSheet*>(QStringLiteral("tsAntecedentesQx"));
        tvAntecedente = FindingsGrid::build(antecedentes, QStringLiteral("tvAntecedente"), dsAntecedente, QStringLiteral("Antecedentes"));
        RecordLayout::pageContent(antecedentes)->insertWidget(0, tvAntecedente, 1);

        tvAsa = scaleGrid("gbAsa", "tvAsa", dsAsa);
        tvMallampati = scaleGrid("gbMallampati", "tvMallampati", dsMallampati);
        QWidget* gbGoldman = ctl("gbGoldman");
        tvGoldman = new GridView(gbGoldman, QStringLiteral("tvGoldman"));
        tvGoldman->setDataSource(dsGoldman);
        tvGoldman->CellHeightExtra += 5;
        tvGoldman->addColumn(QStringLiteral("colNombre"), QStringLiteral("Nombre"), QStringLiteral("DESCRIPCIÓN"), 520)->Options.Editing = false;
        tvGoldman->addColumn(QStringLiteral("colValorInt"), QStringLiteral("ValorInt"), QStringLiteral("PUNTAJE"), 70)->Options.Editing = false;
        GridColumn* marca = tvGoldman->addColumn(QStringLiteral("colIndicador"), QStringLiteral("Indicador"), QString(), 40);
        marca->Kind = GridCellKind::Check;
        marca->ValueChecked = QStringLiteral("SI");
        marca->ValueUnchecked = QStringLiteral("NO");
        marca->Options.Editing = true;
        GridColumn* total = tvGoldman->addColumn(QStringLiteral("colTotal"), QStringLiteral("Total"), QStringLiteral("Total"), 50);
        total->FooterSummary = {SummaryKind::Sum, QStringLiteral("##,##")};
        total->setVisible(false);
        tvGoldman->setMinimumHeight(220);
        groupForm(gbGoldman)->addRow(tvGoldman);
        lbTotalGoldman = new QLabel(gbGoldman);
        lbTotalGoldman->setObjectName(QStringLiteral("lbTotalGoldman"));
        groupForm(gbGoldman)->addRow(QStringLiteral("Puntaje Total :"), lbTotalGoldman);

        QWidget* gbLaboratorio = ctl("gbLaboratorio");
        tvLaboratorio = new GridView(gbLaboratorio, QStringLiteral("tvLaboratorio"));
        tvLaboratorio->setDataSource(dsLaboratorio);
        tvLaboratorio->setMinimumHeight(280);
        FLab = new LabResultsGrid(tvLaboratorio);
        FLab->createColumns();
        FLab->moveDownOnEnter();
        // The result's date goes with its row but has no column here.
        if (GridColumn* fecha = tvLaboratorio->columnByName(QStringLiteral("tvLaboratorioFechaLab")))
            fecha->setVisible(false);
        groupForm(gbLaboratorio)->insertRow(0, tvLaboratorio);
    }

    void buildAttention()
    {
        dbMedicoId = qobject_cast<LookupComboBox*>(ctl("dbMedicoId"));
        QWidget* gbAtencion = ctl("gbAtencion");
        // Named apart from the summary page's label of the attention's date.
        dbFechaAtn = new DateTimeEdit(gbAtencion, QStringLiteral("dbFechaHoraAtn"));
        dbFechaAtn->setDisplayFormat(QStringLiteral("dd/MM/yyyy HH:mm"));
        groupForm(gbAtencion)->addRow(QStringLiteral("Fecha y Hora de la Atención * :"), dbFechaAtn);
        gbAtencion->hide();
        // The professional typed is looked up; the box keeps the user's id (0 until found).
        CodeCheck medico = professionalCheck(QStringLiteral("dbMedicoId"));
        medico.tagField = QStringLiteral("UsuarioId");
        medico.labelObject = QStringLiteral("lbMedicoId");
        medico.labelField = QStringLiteral("NombreUsr");
        medico.preClear = {QStringLiteral("UsuarioId")};
        medico.clearWhenEmpty = true;
        CodeCheckEnv env;
        env.dataset = [this](const QString& AName) { return dataset(AName); };
        env.form = this;
        FMedicoCheck = std::move(medico);
        FMedicoEnv = env;
        dbMedicoId->OnValidate = [this](QVariant& AValue, QString& AError, bool& ARefused) {
            if (DataEditor::insideClosing(this) || !dmLocal)
                return;
            CodeCheckEnv e = FMedicoEnv;
            e.conn = dmLocal->svrCont;
            if (AValue.toString().trimmed().isEmpty()) {
                dbMedicoId->setTag(0);
                ctl("lbMedicoId")->setProperty("text", QString());
                return;
            }
            AError = runCodeCheck(FMedicoCheck, e, *dbMedicoId, AValue.toString());
            ARefused = !AError.isEmpty();
        };
        markCodeBox(*dbMedicoId);
    }
    CodeCheck FMedicoCheck;
    CodeCheckEnv FMedicoEnv;

    void clearProfessional()
    {
        FormControls::setValue(dbMedicoId, QVariant());
        dbMedicoId->setTag(0);
        ctl("lbMedicoId")->setProperty("text", QString());
    }

    // The admission's physician and entry time as who attended and when.
    void showAdmissionAttention()
    {
        TClientDataSet* ingreso = dataset(QStringLiteral("tbIngreso"));
        FormControls::setValue(dbMedicoId, ingresoText(QStringLiteral("CodigoUsr")));
        dbMedicoId->setTag(FormHelpers::fieldInt(ingreso, QStringLiteral("MedicoId")));
        ctl("lbMedicoId")->setProperty("text", ingresoText(QStringLiteral("NombreUsr")));
        TField* hora = ingreso->FindField(QStringLiteral("HoraEnt"));
        if (hora && !hora->IsNull() && naive::toSerial(hora->AsDateTime()) > 0)
            FormControls::setValue(dbFechaAtn, hora->AsDateTime());
    }

    QString attentionDateRefusal() const
    {
        const QDateTime fecha = dbFechaAtn->Value();
        if (!fecha.isValid() || naive::toSerial(fecha) <= 0)
            return QStringLiteral("No se ha especificado la fecha hora de la atención médica");
        if (FFechaIni.isValid() && fecha > FFechaIni)
            return QStringLiteral("La fecha de atención no puede ser superior a la fecha actual");
        TField* entrada = dataset(QStringLiteral("tbIngreso"))->FindField(QStringLiteral("FechaEnt"));
        if (entrada && !entrada->IsNull() && fecha < entrada->AsDateTime())
            return QStringLiteral("La fecha de atención no puede ser inferior a la fecha de Ingreso");
        return {};
    }

    // Each criterion's points from its mark, then the sum and the class.
    void recountGoldman()
    {
        TClientDataSet* goldman = dataset(kGoldman);
        if (!goldman->Active())
            return;
        FRecounting = true;
        const int keep = goldman->RecNo();
        for (goldman->First(); !goldman->Eof(); goldman->Next()) {
            goldman->Edit();
            goldman->Post();
        }
        if (keep > 0)
            goldman->SetRecNo(keep);
        FRecounting = false;
        showGoldmanClass();
    }

    void showGoldmanClass()
    {
        TClientDataSet* goldman = dataset(kGoldman);
        std::vector<AnaesthesiaScales::GoldmanRow> rows;
        const int keep = goldman->RecNo();
        for (goldman->First(); !goldman->Eof(); goldman->Next())
            rows.push_back({goldman->FieldByName(QStringLiteral("Total"))->AsInteger(), true});
        if (keep > 0)
            goldman->SetRecNo(keep);
        const int sum = AnaesthesiaScales::goldmanSum(rows);
        lbTotalGoldman->setText(QString::number(sum));
        QWidget* clase = ctl("EscalaGoldman");
        FormControls::setValue(clase, QVariant());
        FormControls::setValue(clase, AnaesthesiaScales::goldmanClass(sum));
    }
};

} // namespace cpqx

TfrmBase* newTfrmMorbidityFormsCPQx(QObject* AOwner)
{
    return new cpqx::TfrmMorbidityFormsCPQx(AOwner);
}
