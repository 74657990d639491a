#include "health/patientadmission/frmPatientAdmissionConsUnt.h"

#include "framework/formfoundation/FormHelpers.h"
#include "health/formengine/FormUtilUnt.h"
#include "health/patientadmission/PatientAdmissionForms.h"
#include "health/patientadmission/PatientAdmissionRights.h"
#include "health/patientadmission/dmPatientAdmissionUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"

#include <QGridLayout>
#include <QVBoxLayout>

using namespace PatientAdmissionRights;

TfrmBase* newTfrmPatientAdmissionCons(QObject* AOwner) { return new TfrmPatientAdmissionCons(AOwner); }

namespace {

// The save's checks, in order.
const SaveCheck kConsultaChecks[] = {
    {SaveCheck::Required, "FinalidadConsulta", "No se ha especificado la finalidad de la consulta"},
    {SaveCheck::Required, "CausaExtConsulta", "No se ha especificado la causa externa de la consulta"},
    {SaveCheck::Required, "DiagnosticoPpal", "No se ha especificado el diagnóstico principal"},
    {SaveCheck::Required, "TipoDiagnostico", "No se ha especificado el tipo de diagnóstico principal"},
};

const CareEventSpec kConsultaSpec{
    .className = QStringLiteral("TfrmPatientAdmissionCons"),
    .caption = QStringLiteral("Consulta Médica"),
    .library = kPrograma,
    .defaultFormId = 2,
    .openMethod = QStringLiteral("getParamsFormConsulta"),
    .openResults = {careTable(QStringLiteral("Ingreso"), QStringLiteral("tbIngreso"), QStringLiteral("tbIngresoFld")),
                    careTable(QStringLiteral("Novedad"), QStringLiteral("tbNovedad")),
                    careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")),
                    careRows(QStringLiteral("Sistema"), QStringLiteral("tbSistema")),
                    careRows(QStringLiteral("Zonas"), QStringLiteral("tbFisico")),
                    careCombo(QStringLiteral("CausaExt"), QStringLiteral("CausaExtConsulta"),
                              QStringLiteral("CausaNombre"), QStringLiteral("CausaCod")),
                    careCombo(QStringLiteral("Finalidad"), QStringLiteral("FinalidadConsulta"),
                              QStringLiteral("ValorCar"), QStringLiteral("Codigo")),
                    careServerTime(QStringLiteral("FechaSys")),
                    careTable(QStringLiteral("SignosVitales"), QStringLiteral("tbSignoVital"))},
    .loadMethod = QStringLiteral("getNovedadDataConsulta"),
    .loadMerges = {{QStringLiteral("Fisico"), QStringLiteral("tbFisico"), QStringLiteral("Codigo")},
                   {QStringLiteral("Sistema"), QStringLiteral("tbSistema"), QStringLiteral("Codigo")}},
    .saveMethod = QStringLiteral("guardarNovedadConsulta"),
    .saveParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId), careParam(CareParam::NovedadIn),
                   careParam(CareParam::ItemId), careParam(CareParam::Operacion), careParam(CareParam::FormId),
                   careParam(CareParam::FechaIni), careParam(CareParam::FechaAtn), careParam(CareParam::DatosForm),
                   careDataSet(QStringLiteral("Fisico"), QStringLiteral("tbFisico")),
                   careDataSet(QStringLiteral("Sistema"), QStringLiteral("tbSistema"))},
    .printMethod = QStringLiteral("getNovedadConsultaImpr"),
    .printParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId)},
    .printResults = {careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")),
                     careTable(QStringLiteral("Detalle"), QStringLiteral("tbDetalle"))},
    .reportCode = QStringLiteral("PATIENTADMISSIONCONS"),
    .reportDataSets = {{QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")},
                       {QStringLiteral("Detalle"), QStringLiteral("tbDetalle")},
                       {QStringLiteral("Ingreso"), QStringLiteral("tbIngreso")},
                       {QStringLiteral("Novedad"), QStringLiteral("tbNovedad")},
                       {QStringLiteral("Atencion"), QStringLiteral("tbAtencion")}},
    .copyMethod = QStringLiteral("getUltConsulta"),
    .copyQuestion = QStringLiteral("Este proceso copia la información de la última Consulta. Es su responsabilidad "
                                   "modificar, eliminar o confirmar los datos copiados. ¿Confirma que desea copiar la "
                                   "información de la última Evolución?"),
    .lockNoun = QStringLiteral("la Consulta"),
    .ownershipMessage = QStringLiteral("No se puede Modificar Consultas Registrada por otro Profesional"),
    .responsableStates = {QStringLiteral("AC"), QStringLiteral("SU")},
    .rights = {{.option = Opcion::DSG, .actions = {QStringLiteral("acDiseno")}},
               {.option = Opcion::PRN, .actions = {QStringLiteral("acImprimir"), QStringLiteral("acPreliminar")}},
               {.option = Opcion::MED, .actions = {QStringLiteral("acEditar")}},
               {.option = Opcion::MES, .actions = {QStringLiteral("acResponsable")}},
               {.option = Opcion::CUC, .actions = {QStringLiteral("acCopiarUltEvol")}, .hideButtons = true},
               {.option = Opcion::ACT}},
    .checks = kConsultaChecks,
    .diagnoses = {{QStringLiteral("DiagnosticoPpal"), QStringLiteral("NomDiagnosticoPpal")},
                  {QStringLiteral("DiagnosticoRel1"), QStringLiteral("NomDiagnosticoRel1")},
                  {QStringLiteral("DiagnosticoRel2"), QStringLiteral("NomDiagnosticoRel2")},
                  {QStringLiteral("DiagnosticoRel3"), QStringLiteral("NomDiagnosticoRel3")}},
    .prefill = {CarePrefill::ProgramDefaults, CarePrefill::AdmissionData, CarePrefill::PreviousRecord,
                CarePrefill::MemberDefaults, CarePrefill::StampRecord},
    .autosave = true,
    .focusControl = QStringLiteral("FinalidadConsulta"),
    .toolbar = {QStringLiteral("acEditar"), QStringLiteral("acImprimir")},
};

// The review of systems and the examination zones.
QList<TFieldDef> systemFields(bool withDefault)
{
    QList<TFieldDef> f{{QStringLiteral("Codigo"), ftString, 8},
                       {QStringLiteral("Nombre"), ftString, 120},
                       {QStringLiteral("Indicador"), ftString, 2},
                       {QStringLiteral("Resultado"), ftMemo}};
    if (withDefault)
        f.append({QStringLiteral("Valor"), ftMemo});
    return f;
}

} // namespace

TfrmPatientAdmissionCons::TfrmPatientAdmissionCons(QObject* AOwner) : CareEventForm(kConsultaSpec, AOwner)
{
    dsSistema = new TDataSource(QStringLiteral("dsSistema"), this);
    dsFisico = new TDataSource(QStringLiteral("dsFisico"), this);
    buildPages();
}

TfrmPatientAdmissionCons::~TfrmPatientAdmissionCons() = default;

ClinicalDataModule* TfrmPatientAdmissionCons::createDataModule()
{
    auto* dm = new TdmPatientAdmission(this);
    // New rows of both grids start as normal ("SI").
    auto startNormal = [](TClientDataSet& ds) { ds.FieldByName(QStringLiteral("Indicador"))->SetValue(QStringLiteral("SI")); };
    for (TClientDataSet* grid : {dm->addDataSet({.name = QStringLiteral("tbSistema"), .fields = systemFields(false)}),
                                 dm->addDataSet({.name = QStringLiteral("tbFisico"), .fields = systemFields(true)})})
        grid->OnNewRecord = startNormal;
    return dm;
}

void TfrmPatientAdmissionCons::buildPages()
{
    auto labelled = [](QGridLayout* g, int row, QWidget* page, const QString& caption, const char* name, QWidget* editor,
                       QWidget* extra = nullptr) {
        g->addWidget(new Label(caption, page, QString::fromLatin1(name)), row, 0);
        g->addWidget(editor, row, 1);
        if (extra)
            g->addWidget(extra, row, 2);
    };

    tsBasicos = addPage(QStringLiteral("tsBasicos"), QStringLiteral(" Datos Consulta "));
    auto* basicos = new QGridLayout(tsBasicos);
    CausaExtConsulta = new ImageComboBox(tsBasicos, QStringLiteral("CausaExtConsulta"));
    FinalidadConsulta = new ImageComboBox(tsBasicos, QStringLiteral("FinalidadConsulta"));
    labelled(basicos, 0, tsBasicos, QStringLiteral("Causa Externa Consulta * :"), "lbCausaExtConsulta", CausaExtConsulta);
    labelled(basicos, 1, tsBasicos, QStringLiteral("Finalidad de la Consulta * :"), "lbFinalidadConsulta", FinalidadConsulta);
    dbHoraAtn->setParent(tsBasicos);
    dbHoraAtn->show();
    labelled(basicos, 2, tsBasicos, QStringLiteral("Fecha  de la Atención :"), "lbHoraAtn", dbHoraAtn);
    basicos->setColumnStretch(2, 1);
    basicos->setRowStretch(3, 1);

    auto gridPage = [this](TabSheet*& sheet, GridView*& grid, TDataSource* source, const char* sheetName,
                           const char* caption, const char* gridName) {
        sheet = addPage(QString::fromLatin1(sheetName), QString::fromUtf8(caption));
        auto* v = new QVBoxLayout(sheet);
        grid = new GridView(sheet, QString::fromLatin1(gridName));
        grid->setDataSource(source);
        const QString prefix = QString::fromLatin1(gridName).mid(2);
        GridColumn* codigo = grid->addColumn(QStringLiteral("col") + prefix + QStringLiteral("Codigo"),
                                             QStringLiteral("Codigo"), QStringLiteral("Código"), 60);
        codigo->setVisible(false);
        grid->addColumn(QStringLiteral("col") + prefix + QStringLiteral("Nombre"), QStringLiteral("Nombre"),
                        QStringLiteral("Nombre"), 220);
        GridColumn* si = grid->addColumn(QStringLiteral("col") + prefix + QStringLiteral("SI"),
                                         QStringLiteral("Indicador"), QStringLiteral("SI"), 40);
        GridColumn* no = grid->addColumn(QStringLiteral("col") + prefix + QStringLiteral("NO"),
                                         QStringLiteral("Indicador"), QStringLiteral("NO"), 40);
        si->Kind = no->Kind = GridCellKind::Check;
        si->ValueChecked = no->ValueUnchecked = QStringLiteral("SI");
        si->ValueUnchecked = no->ValueChecked = QStringLiteral("NO");
        GridColumn* resultado = grid->addColumn(QStringLiteral("col") + prefix + QStringLiteral("Resultado"),
                                                QStringLiteral("Resultado"), QStringLiteral("Anotación"), 360);
        resultado->Properties.Kind = GridEditorKind::Memo;
        for (GridColumn* c : {si, no, resultado})
            c->Options.Editing = true;
        v->addWidget(grid);
    };
    gridPage(tsSistema, tvSistema, dsSistema, "tsSistema", "Revisión x Sistema", "tvSistema");
    gridPage(tsFisico, tvFisico, dsFisico, "tsFisico", " Examen Físico ", "tvFisico");

    tsDiagnostico = addPage(QStringLiteral("tsDiagnostico"), QStringLiteral("Diagnóstico"));
    auto* dx = new QGridLayout(tsDiagnostico);
    auto diagnosis = [this](const char* name) {
        auto* combo = new LookupComboBox(tsDiagnostico, QString::fromLatin1(name));
        combo->setTag(2);
        return combo;
    };
    auto nameLabel = [this](const char* name) {
        auto* label = new Label(QString(), tsDiagnostico, QString::fromLatin1(name));
        label->setTag(2);
        label->setWordWrap(true);
        return label;
    };
    DiagnosticoPpal = diagnosis("DiagnosticoPpal");
    NomDiagnosticoPpal = nameLabel("NomDiagnosticoPpal");
    TipoDiagnostico = new ImageComboBox(tsDiagnostico, QStringLiteral("TipoDiagnostico"));
    TipoDiagnostico->Items().Add(QStringLiteral("Impresión Diagnóstica"), QStringLiteral("1"));
    TipoDiagnostico->Items().Add(QStringLiteral("Confirmado Nuevo"), QStringLiteral("2"));
    TipoDiagnostico->Items().Add(QStringLiteral("Confirmado Repetido"), QStringLiteral("3"));
    TipoDiagnostico->setTag(2);
    DiagnosticoRel1 = diagnosis("DiagnosticoRel1");
    DiagnosticoRel2 = diagnosis("DiagnosticoRel2");
    DiagnosticoRel3 = diagnosis("DiagnosticoRel3");
    NomDiagnosticoRel1 = nameLabel("NomDiagnosticoRel1");
    NomDiagnosticoRel2 = nameLabel("NomDiagnosticoRel2");
    NomDiagnosticoRel3 = nameLabel("NomDiagnosticoRel3");
    labelled(dx, 0, tsDiagnostico, QStringLiteral("Diagnóstico Principal * :"), "lbDiagnosticoPpal", DiagnosticoPpal,
             NomDiagnosticoPpal);
    labelled(dx, 1, tsDiagnostico, QStringLiteral(" * "), "lbTipoDiagnostico", TipoDiagnostico);
    labelled(dx, 2, tsDiagnostico, QStringLiteral("Diagnóstico Relacionado 1 :"), "lbDiagnosticoRel1", DiagnosticoRel1,
             NomDiagnosticoRel1);
    labelled(dx, 3, tsDiagnostico, QStringLiteral("Diagnóstico Relacionado 2 :"), "lbDiagnosticoRel2", DiagnosticoRel2,
             NomDiagnosticoRel2);
    labelled(dx, 4, tsDiagnostico, QStringLiteral("Diagnóstico Relacionado 3 :"), "lbDiagnosticoRel3", DiagnosticoRel3,
             NomDiagnosticoRel3);
    dx->setColumnStretch(2, 1);
    dx->setRowStretch(5, 1);

    for (DataEditor* e : std::initializer_list<DataEditor*>{CausaExtConsulta, FinalidadConsulta})
        e->setTag(2);
}

void TfrmPatientAdmissionCons::setIniParams()
{
    CareEventForm::setIniParams();
    setGridParams(tvSistema);
    setGridParams(tvFisico);
    tvSistema->setHeaderHeight(21);
    for (GridColumn* c : {tvSistema->columnByName(QStringLiteral("colSistemaSI")),
                          tvSistema->columnByName(QStringLiteral("colSistemaNO")),
                          tvSistema->columnByName(QStringLiteral("colSistemaResultado")),
                          tvFisico->columnByName(QStringLiteral("colFisicoSI")),
                          tvFisico->columnByName(QStringLiteral("colFisicoNO")),
                          tvFisico->columnByName(QStringLiteral("colFisicoResultado"))})
        c->Options.Editing = true;
}

void TfrmPatientAdmissionCons::afterOpeningCall()
{
    dsSistema->SetDataSet(dataset(QStringLiteral("tbSistema")));
    dsFisico->SetDataSet(dataset(QStringLiteral("tbFisico")));
}

void TfrmPatientAdmissionCons::memberProgramDefaults(TClientDataSet& APrograma)
{
    auto text = [&](const char* field) { return FormHelpers::fieldText(&APrograma, QString::fromLatin1(field)); };
    TFormUtil::setComboValue(FinalidadConsulta, text("Finalidad"));
    TFormUtil::setComboValue(CausaExtConsulta, text("CausaExt"));
    DiagnosticoPpal->setEditValue(text("Diagnostico"));
    NomDiagnosticoPpal->setText(text("NombreDiag"));
    TFormUtil::setComboValue(TipoDiagnostico, text("TipoDiagId"));
}

void TfrmPatientAdmissionCons::memberDefaults()
{
    // Zones whose default finding differs from their name start with it as the annotation.
    TClientDataSet* fisico = dataset(QStringLiteral("tbFisico"));
    if (fisico->FindField(QStringLiteral("Valor"))) {
        for (fisico->First(); !fisico->Eof(); fisico->Next()) {
            const QString valor = fisico->FieldByName(QStringLiteral("Valor"))->AsString();
            if (valor != fisico->FieldByName(QStringLiteral("Nombre"))->AsString()) {
                fisico->Edit();
                fisico->FieldByName(QStringLiteral("Resultado"))->SetValue(valor);
                fisico->Post();
            }
        }
        fisico->First();
    }
    if (FinalidadConsulta->ItemIndex() < 0)
        TFormUtil::setComboValue(FinalidadConsulta, QStringLiteral("10"));
    if (CausaExtConsulta->ItemIndex() < 0)
        TFormUtil::setComboValue(CausaExtConsulta, QStringLiteral("13"));
}
