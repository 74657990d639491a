#include "health/patientadmission/frmPatientAdmissionPCliUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/SaveChecks.h"
#include "health/formengine/grids/LabResultsGrid.h"
#include "health/patientadmission/PatientAdmissionForms.h"
#include "health/patientadmission/PatientAdmissionRights.h"
#include "health/patientadmission/dmPatientAdmissionUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"
#include "platform/widgets/ToolBar.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

using namespace PatientAdmissionRights;

TfrmBase* newTfrmPatientAdmissionPCli(QObject* AOwner) { return new TfrmPatientAdmissionPCli(AOwner); }

namespace {

using K = LayoutKind;

const LayoutRow kPCliLayout[] = {
    {K::Page, "tsBasicos", " Datos Consulta "},
    {K::Group, "gbConsulta", nullptr},
    {K::Memo, "MotivoConsulta", "Motivo de la Consulta * :", nullptr, 2},
    {K::Memo, "Paraclinicos", "Paraclínicos :", nullptr, 2},
    {K::Group, "gbDiagnostico", nullptr},
    {K::Lookup, "DiagnosticoPpal", "Diagnóstico Principal * :", nullptr, 2, 90},
    {K::Label, "NomDiagnosticoPpal", nullptr, nullptr, 2},
    {K::Lookup, "DiagnosticoRel1", "Diagnóstico Relacionado 1 :", nullptr, 2, 90},
    {K::Label, "NomDiagnosticoRel1", nullptr, nullptr, 2},
    {K::Lookup, "DiagnosticoRel2", "Diagnóstico Relacionado 2 :", nullptr, 2, 90},
    {K::Label, "NomDiagnosticoRel2", nullptr, nullptr, 2},
    {K::Lookup, "DiagnosticoRel3", "Diagnóstico Relacionado 3 :", nullptr, 2, 90},
    {K::Label, "NomDiagnosticoRel3", nullptr, nullptr, 2},
    {K::Page, "tsLaboratorio", " Laboratorios "},
};

const SaveCheck kPCliChecks[] = {
    {SaveCheck::Required, "MotivoConsulta", "No se ha especificado el motivo de la Consulta"},
    {SaveCheck::Required, "DiagnosticoPpal", "No se ha especificado el diagnóstico"},
};

const CareEventSpec kPCliSpec{
    .className = QStringLiteral("TfrmPatientAdmissionPCli"),
    .caption = QStringLiteral("Paraclínicos"),
    .library = kPrograma,
    .defaultFormId = 128,
    .openMethod = QStringLiteral("getParamsFormParaClinicos"),
    .openResults = {careTable(QStringLiteral("Ingreso"), QStringLiteral("tbIngreso"), QStringLiteral("tbIngresoFld")),
                    careTable(QStringLiteral("Novedad"), QStringLiteral("tbNovedad")),
                    careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")),
                    careTable(QStringLiteral("Laboratorio"), QStringLiteral("tbLaboratorio")),
                    careServerTime(QStringLiteral("FechaSys"))},
    .loadMethod = QStringLiteral("getNovedadDataParaclinicos"),
    .saveMethod = QStringLiteral("guardarNovedadParaClinicos"),
    .saveParams = careRecordSaveParams({careDataSet(QStringLiteral("Laboratorio"), QStringLiteral("tbLaboratorio"))}),
    .printMethod = QStringLiteral("getNovedadConsultaImpr"),
    .printParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId)},
    .printResults = {careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa"))},
    .reportCode = QStringLiteral("PATIENTADMISSIONPCLI"),
    .reportDataSets = {{QStringLiteral("Ingreso"), QStringLiteral("tbIngreso")},
                       {QStringLiteral("Detalle"), QStringLiteral("tbLaboratorio")},
                       {QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")},
                       {QStringLiteral("Novedad"), QStringLiteral("tbNovedad")},
                       {QStringLiteral("Atencion"), QStringLiteral("tbAtencion")}},
    .lockNoun = QStringLiteral("la Consulta"),
    .ownershipMessage = QStringLiteral("No se puede Modificar Consultas Registrada por otro Profesional"),
    .hideEditWhenLocked = false,
    .notificationReminder = false,
    .clearDiagnosisLabel = false,
    .rights = {{.option = Opcion::DSG, .actions = {QStringLiteral("acDiseno")}},
               {.option = Opcion::PRN, .actions = {QStringLiteral("acImprimir"), QStringLiteral("acPreliminar")}},
               {.option = Opcion::MED, .actions = {QStringLiteral("acEditar")}},
               {.option = Opcion::MES},
               {.option = Opcion::ACT}},
    .checks = kPCliChecks,
    .diagnoses = careDiagnoses(),
    .prefill = {CarePrefill::PreviousRecord, CarePrefill::StampRecord},
    .registroPage = false,
    .focusControl = QStringLiteral("MotivoConsulta"),
    .toolbar = {QStringLiteral("acEditar"), QStringLiteral("acImprimir")},
};

} // namespace

TfrmPatientAdmissionPCli::TfrmPatientAdmissionPCli(QObject* AOwner) : CareEventForm(kPCliSpec, AOwner)
{
    dsLaboratorio = new TDataSource(QStringLiteral("dsLaboratorio"), this);
    buildPages(RecordLayout(kPCliLayout));
    tsBasicos = findChild<TabSheet*>(QStringLiteral("tsBasicos"));
    tsLaboratorio = findChild<TabSheet*>(QStringLiteral("tsLaboratorio"));
    acEditar->setText(QStringLiteral("Modificar Atención"));
    // The attention's date under the findings.
    if (auto* form = qobject_cast<QFormLayout*>(findChild<QWidget*>(QStringLiteral("gbConsulta"))->layout())) {
        dbHoraAtn->setParent(form->parentWidget());
        dbHoraAtn->setDisplayFormat(QStringLiteral("dd/MM/yyyy HH:mm"));
        dbHoraAtn->show();
        auto* label = new QLabel(QStringLiteral("Fecha  de la Atención :"), form->parentWidget());
        label->setObjectName(QStringLiteral("lbHoraAtn"));
        form->insertRow(0, label, dbHoraAtn);
    }
    buildCaptura();
}

TfrmPatientAdmissionPCli::~TfrmPatientAdmissionPCli()
{
    dsLaboratorio->SetDataSet(nullptr);
}

void TfrmPatientAdmissionPCli::buildCaptura()
{
    QVBoxLayout* content = RecordLayout::pageContent(tsLaboratorio);
    QWidget* host = content->parentWidget();
    pnCaptura = new QWidget(host);
    pnCaptura->setObjectName(QStringLiteral("pnCaptura"));
    auto* grid = new QGridLayout(pnCaptura);
    dbCodigoProc = new LookupComboBox(pnCaptura, QStringLiteral("dbCodigoProc"));
    dbCodigoProc->Properties().CharCase = TEditCharCase::ecUpperCase;
    dbCodigoProc->setFixedWidth(110);
    lbNombreProc = new Label(QString(), pnCaptura, QStringLiteral("lbNombreProc"));
    dbVariable = new ImageComboBox(pnCaptura, QStringLiteral("dbVariable"));
    dbResultadoN = new CalcEdit(pnCaptura, QStringLiteral("dbResultadoN"));
    dbResultadoC = new TextEdit(pnCaptura, QStringLiteral("dbResultadoC"));
    dbResultadoD = new DateEdit(pnCaptura, QStringLiteral("dbResultadoD"));
    dbResultadoL = new ImageComboBox(pnCaptura, QStringLiteral("dbResultadoL"));
    FechaLab = new DateEdit(pnCaptura, QStringLiteral("FechaLab"));
    for (DataEditor* e : std::initializer_list<DataEditor*>{dbResultadoC, dbResultadoD, FechaLab})
        e->setTag(2);
    btAgregar = new QPushButton(QStringLiteral("Agregar"), pnCaptura);
    btAgregar->setObjectName(QStringLiteral("btAgregar"));
    lbUltimosPlanes = new LinkLabel(QStringLiteral("Ultimo(s) plan(es) de Manejo"), pnCaptura, QStringLiteral("lbUltimosPlanes"));
    grid->addWidget(new QLabel(QStringLiteral("Procedimiento :"), pnCaptura), 0, 0);
    grid->addWidget(dbCodigoProc, 0, 1);
    grid->addWidget(lbNombreProc, 0, 2, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Análisis :"), pnCaptura), 1, 0);
    grid->addWidget(dbVariable, 1, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Resultado :"), pnCaptura), 2, 0);
    // The four result editors share one spot: the variable's type shows one.
    for (QWidget* w : std::initializer_list<QWidget*>{dbResultadoN, dbResultadoC, dbResultadoD, dbResultadoL}) {
        grid->addWidget(w, 2, 1, 1, 2);
        w->hide();
    }
    grid->addWidget(new QLabel(QStringLiteral("Fecha :"), pnCaptura), 2, 3);
    grid->addWidget(FechaLab, 2, 4);
    grid->addWidget(btAgregar, 3, 4);
    grid->addWidget(lbUltimosPlanes, 3, 0, 1, 3);
    grid->setColumnStretch(2, 1);
    content->insertWidget(0, pnCaptura);

    tvLaboratorio = new GridView(host, QStringLiteral("tvLaboratorio"));
    tvLaboratorio->setMinimumHeight(300);
    tvLaboratorio->setDataSource(dsLaboratorio);
    content->insertWidget(1, tvLaboratorio, 1);
    FLab = new LabResultsGrid(tvLaboratorio, LabResultsGrid::ListKey::ExamAndVariable);
    FLab->createColumns(true);

    dbCodigoProc->OnValidate = [this](QVariant& value, QString& text, bool& error) {
        if (DataEditor::insideClosing(this))
            return;
        text = dbCodigoProcValidate(value.toString());
        error = !text.isEmpty();
    };
    FormControls::onChange(dbVariable, this, [this] { dbVariableChange(); });
    connect(btAgregar, &QPushButton::clicked, this, [this] { guarded([this] { btAgregarClick(); }); });
    lbUltimosPlanes->OnClick = [this] { guarded([this] { lbUltimosPlanesClick(); }); };
}

TClientDataSet* TfrmPatientAdmissionPCli::laboratorio() const
{
    return dataset(QStringLiteral("tbLaboratorio"));
}

ClinicalDataModule* TfrmPatientAdmissionPCli::createDataModule()
{
    auto* dm = new TdmPatientAdmission(this);
    TClientDataSet* lab = dm->addDataSet({.name = QStringLiteral("tbLaboratorio")});
    lab->BeforePost = [this](TClientDataSet& row) { prepararFila(row); };
    return dm;
}

void TfrmPatientAdmissionPCli::beforeOpeningCall()
{
    dsLaboratorio->SetDataSet(nullptr);
}

void TfrmPatientAdmissionPCli::afterOpeningCall()
{
    dsLaboratorio->SetDataSet(laboratorio());
    pnCaptura->setVisible(FOperation == rcAdd || FOperation == rcMod);
}

void TfrmPatientAdmissionPCli::memberRights()
{
    // The co-responsibility is asked but never offered here.
    acResponsable->setExecuteHandler({});
    btResponsable->hide();
}

void TfrmPatientAdmissionPCli::CrearRegistroNuevo()
{
    {
        // The admission's data are read as the record starts; the form takes none of them.
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getIngresoData"), spec().serverClass);
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        tbDatosIngreso->Close();
        call->getDataSet(tbDatosIngreso);
    }
    CareEventForm::CrearRegistroNuevo();
}

void TfrmPatientAdmissionPCli::ModificarRegistro()
{
    // The form's own lock: from the attention's time, lifted with the owner check by
    // "ACT", and not for outpatient admissions.
    mnHistoria->setVisible(true);
    dbHoraAtn->setEnabled(FHistorico);
    if (!FHistorico) {
        TClientDataSet* novedad = dmLocal->tbNovedad;
        if (FormHelpers::fieldInt(novedad, QStringLiteral("ResponsId")) != FUsuarioId)
            throw AppError(spec().ownershipMessage);
        TField* tiempoF = dmLocal->tbEmpresa->Active() ? dmLocal->tbEmpresa->FindField(QStringLiteral("TiempoEvl")) : nullptr;
        const double tiempo = tiempoF && !tiempoF->IsNull() ? tiempoF->AsFloat() : 0;
        TField* atencion = novedad->Active() && !novedad->IsEmpty() ? novedad->FindField(QStringLiteral("FechaAtn")) : nullptr;
        if (tiempo > 0 && ingresoText(QStringLiteral("TipoSerOt")) != QLatin1String("E") && atencion && !atencion->IsNull()
            && fechaSys().isValid() && fechaSys() > atencion->AsDateTime().addSecs(qint64(tiempo * 60)))
            throw AppError(QStringLiteral("No se permite modificar la Consulta después de ")
                           + FormatFloat(QStringLiteral("0"), tiempo) + QStringLiteral(" min(s) de registrada"));
    }
    if (QWidget* focus = findChild<QWidget*>(QStringLiteral("MotivoConsulta")))
        setFocusCtl(focus);
}

void TfrmPatientAdmissionPCli::MostrarDatosForm()
{
    showPlainPatientHeader(QStringLiteral("EdadMin"));
}

// ---------------------------------------------------------------- the result rows

void TfrmPatientAdmissionPCli::prepararFila(TClientDataSet& ARow)
{
    TField* fecha = ARow.FindField(QStringLiteral("FechaLab"));
    if (fecha && (fecha->IsNull() || naive::toSerial(fecha->AsDateTime()) <= 0))
        fecha->SetValue(naive::dateTime(naive::now().date()));
    if (FLab)
        FLab->prepareRow(ARow);
}

QString TfrmPatientAdmissionPCli::dbCodigoProcValidate(const QString& ACodigo)
{
    FProductoId = 0;
    lbNombreProc->setText(QString());
    dbVariable->Items().Clear();
    if (ACodigo.trimmed().isEmpty() || !dmLocal)
        return QString();
    TClientDataSet* tb = dataset(QStringLiteral("tbTrabajo"));
    TClientDataSet* variables = dataset(QStringLiteral("tbDetalle"));
    try {
        FormHelpers::ScopeExit close([this] { dmLocal->svrCont->CloseConexion(); });
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getProductoVariables"), spec().serverClass);
        call->AddParam(QStringLiteral("CodigoProd"), ACodigo);
        tb->Close();
        call->getDataSet(tb);
        variables->Close();
        call->getDataSet(variables, nullptr, QStringLiteral("Variables"), false, true);
    } catch (const AppError& e) {
        return e.message();
    }
    if (!tb->Active() || tb->IsEmpty())
        return QStringLiteral("El código de Procedimiento especificado no fue encontrado");
    if (FormHelpers::fieldText(tb, QStringLiteral("Estado")) != QLatin1String("AC"))
        return QStringLiteral("El código de Procedimiento no esta disponible para plan de manejo");
    if (FormHelpers::fieldText(tb, QStringLiteral("TipoRegId")) != QLatin1String("C"))
        return QStringLiteral("El código especificado no corresponde a un Procedimiento");
    FProductoId = FormHelpers::fieldInt(tb, QStringLiteral("ProductoId"));
    lbNombreProc->setText(FormHelpers::fieldText(tb, QStringLiteral("NombreProd")));
    if (variables->Active())
        for (variables->First(); !variables->Eof(); variables->Next())
            dbVariable->Items().Add(FormHelpers::fieldText(variables, QStringLiteral("CodigoVar")) + QStringLiteral(" - ")
                                        + FormHelpers::fieldText(variables, QStringLiteral("NombreVar")),
                                    FormHelpers::fieldInt(variables, QStringLiteral("VariableId")));
    return QString();
}

void TfrmPatientAdmissionPCli::dbVariableChange()
{
    for (QWidget* w : std::initializer_list<QWidget*>{dbResultadoN, dbResultadoC, dbResultadoD, dbResultadoL})
        w->hide();
    TClientDataSet* variables = dmLocal ? dataset(QStringLiteral("tbDetalle")) : nullptr;
    const QVariant variable = dbVariable->editValue();
    QString tipo = QStringLiteral("N");
    dbResultadoL->Items().Clear();
    if (variable.isValid() && variables && variables->Active()
        && variables->Locate(QStringLiteral("VariableId"), variable.toInt())) {
        tipo = FormHelpers::fieldText(variables, QStringLiteral("TipoDato"));
        StringList lines;
        lines.setText(FormHelpers::fieldText(variables, QStringLiteral("Valores")));
        for (int i = 0; i < lines.count(); ++i)
            dbResultadoL->Items().Add(lines[i], lines[i]);
    }
    if (tipo == QLatin1String("C") || tipo == QLatin1String("M"))
        dbResultadoC->show();
    else if (tipo == QLatin1String("N"))
        dbResultadoN->show();
    else if (tipo == QLatin1String("D"))
        dbResultadoD->show();
    else if (tipo == QLatin1String("L"))
        dbResultadoL->show();
}

void TfrmPatientAdmissionPCli::btAgregarClick()
{
    if (FProductoId == 0)
        RaiseException(dbCodigoProc, QStringLiteral("No se ha especificado un procedimiento"));
    const QVariant variable = dbVariable->editValue();
    if (!variable.isValid() || variable.toString().isEmpty())
        RaiseException(dbVariable, QStringLiteral("No se ha especificado un valor para la Variable"));
    const QString sinResultado = QStringLiteral("No se ha especificado el resultado");
    QString resultado;
    if (!dbResultadoN->isHidden()) {
        double v = 0;
        if (!FormControls::numberValue(dbResultadoN, v) || v <= 0)
            RaiseException(dbResultadoN, sinResultado);
        resultado = QString::number(v, 'g', 15);
    } else if (!dbResultadoC->isHidden()) {
        resultado = dbResultadoC->text();
        if (resultado.isEmpty())
            RaiseException(dbResultadoC, sinResultado);
    } else if (!dbResultadoD->isHidden()) {
        if (!dbResultadoD->Date().isValid())
            RaiseException(dbResultadoD, sinResultado);
        resultado = FormatDateTime(QStringLiteral("dd/mm/yyyy"), dbResultadoD->Date());
    } else if (!dbResultadoL->isHidden()) {
        resultado = dbResultadoL->currentText();
        if (resultado.isEmpty())
            RaiseException(dbResultadoL, sinResultado);
    }
    if (!FechaLab->Date().isValid())
        RaiseException(FechaLab, QStringLiteral("No se ha especificado la Fecha del resultado"));
    TClientDataSet* lab = laboratorio();
    if (lab->Active() && lab->Locate(QStringLiteral("ProductoId;VariableId"), QVariantList{FProductoId, variable.toInt()}))
        RaiseException(dbCodigoProc, QStringLiteral("Ya se registro valor para el laboratorio - análisis especificado"));

    TClientDataSet* variables = dataset(QStringLiteral("tbDetalle"));
    const bool found = variables->Active() && variables->Locate(QStringLiteral("VariableId"), variable.toInt());
    lab->Append();
    if (found)
        for (int i = 0; i < variables->FieldCount(); ++i)
            if (TField* f = lab->FindField(variables->Fields(i)->FieldName()))
                copyFieldValue(variables->Fields(i), f);
    auto set = [lab](const char* name, const QVariant& v) {
        if (TField* f = lab->FindField(QString::fromLatin1(name)))
            f->SetValue(v);
    };
    set("ProductoId", FProductoId);
    set("VariableId", variable.toInt());
    set("CodigoProd", dbCodigoProc->text());
    set("NombreProd", lbNombreProc->text());
    set("Titulo", dbVariable->currentText());
    set("Resultado", resultado);
    set("FechaLab", FechaLab->Date());
    lab->Post();
    limpiarCaptura();
    setFocusCtl(dbCodigoProc);
}

void TfrmPatientAdmissionPCli::limpiarCaptura()
{
    FProductoId = 0;
    dbCodigoProc->setText(QString());
    lbNombreProc->setText(QString());
    dbVariable->Items().Clear();
    for (DataEditor* e : std::initializer_list<DataEditor*>{dbVariable, dbResultadoN, dbResultadoC, dbResultadoD, dbResultadoL})
        e->setEditValue(QVariant());
    dbResultadoL->Items().Clear();
}

// ---------------------------------------------------------------- earlier plans

void TfrmPatientAdmissionPCli::lbUltimosPlanesClick()
{
    StringList params{QStringLiteral("IngresoId=") + QString::number(FIngresoId),
                      QStringLiteral("HistoriaId=") + ingresoText(QStringLiteral("HistoriaId")),
                      QStringLiteral("GrupoSerId=11")};
    QPointer<TfrmPatientAdmissionPCli> self(this);
    TfrmBase* picker = CreateNewForm(kPrograma, QStringLiteral("TfrmPatientAdmissionOrdA"), &params,
                                     [self](QObject* s, StringList& r) {
                                         if (self)
                                             self->HistoriaPlanFinish(s, r);
                                     });
    if (picker)
        picker->showModal();
}

void TfrmPatientAdmissionPCli::HistoriaPlanFinish(QObject*, StringList& AParams)
{
    if (AParams.isEmpty())
        return;
    TClientDataSet* ordenes = getClientDataSet(AParams, QStringLiteral("Ordenes"));
    if (!ordenes || !ordenes->Active())
        return;
    TClientDataSet* tb = dataset(QStringLiteral("tbTrabajo"));
    {
        FormHelpers::ScopeExit close([this] { dmLocal->svrCont->CloseConexion(); });
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getVariablesLaboratorio"), spec().serverClass);
        call->AddParam(QStringLiteral("Servicios"), ordenes);
        tb->Close();
        call->getDataSet(tb);
    }
    TClientDataSet* lab = laboratorio();
    if (!tb->Active() || !lab->Active())
        return;
    // Each variable once: those already in the results are left as they are.
    for (tb->First(); !tb->Eof(); tb->Next()) {
        const QVariantList key{tb->FieldByName(QStringLiteral("ProductoId"))->Value(),
                               tb->FieldByName(QStringLiteral("VariableId"))->Value()};
        if (lab->Locate(QStringLiteral("ProductoId;VariableId"), key))
            continue;
        lab->Append();
        for (int i = 0; i < tb->FieldCount(); ++i)
            if (TField* f = lab->FindField(tb->Fields(i)->FieldName()))
                copyFieldValue(tb->Fields(i), f);
        lab->Post();
    }
}
