#include "health/clinicalrecordforms/frmClinicalRecordFormsLabUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "health/clinicalrecordforms/ClinicalAttachmentPanel.h"
#include "health/clinicalrecordforms/ClinicalRecordFormsForms.h"
#include "health/clinicalrecordforms/LabResults.h"
#include "health/clinicalrecordforms/dmClinicalRecordFormsUnt.h"
#include "health/formengine/FormUtilUnt.h"
#include "health/formengine/grids/LabResultsGrid.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <iterator>

TfrmBase* newTfrmClinicalRecordFormsLab(QObject* AOwner) { return new TfrmClinicalRecordFormsLab(AOwner); }

namespace {

// Built on first use: the other result forms start from it while their own tables are made.
const CareEventSpec& laboratorio()
{
    static const CareEventSpec kLaboratorio{
    .className = QStringLiteral("TfrmClinicalRecordFormsLab"),
    .caption = QStringLiteral("Resultado Laboratorio"),
    .library = QStringLiteral("PATIENTADMISSION.BPL"),
    .editLibrary = QStringLiteral("CLINICALRECORDFORMS.BPL"),
    .defaultFormId = 5,
    .openMethod = QStringLiteral("getParamsNovedadLab"),
    .openParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId), careMember(QStringLiteral("ProductoId"))},
    .openResults = {careTable(QStringLiteral("Ingreso"), QStringLiteral("tbIngreso"), QStringLiteral("tbIngresoFld")),
                    careTable(QStringLiteral("Novedad"), QStringLiteral("tbNovedad")),
                    careTable(QStringLiteral("Detalle"), QStringLiteral("tbDetalle"), QStringLiteral("tbDetalleFld")),
                    careTable(QStringLiteral("Adjuntos"), QStringLiteral("tbArchivos"), QStringLiteral("tbArchivosFld")),
                    careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")),
                    careServerTime(QStringLiteral("FechaSys"))},
    .loadMethod = QStringLiteral("getNovedadDataLab"),
    .saveMethod = QStringLiteral("guardarNovedadLab"),
    .saveParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId), careParam(CareParam::NovedadIn),
                   careParam(CareParam::ItemId), careParam(CareParam::Operacion), careParam(CareParam::FormId),
                   careMember(QStringLiteral("ArchivoId")), careParam(CareParam::FechaIni),
                   careParam(CareParam::DatosForm), careDataSet(QStringLiteral("Detalle"), QStringLiteral("tbDetalle"))},
    .printMethod = QStringLiteral("getLaboratorioImpr"),
    .printClass = QStringLiteral("THospitalInf"),
    .printParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId)},
    .printResults = {careTable(QStringLiteral("Variables"), QStringLiteral("tbDetalleTmp")),
                     careTable(QStringLiteral("Resultado"), QStringLiteral("tbTrabajo")),
                     careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa"))},
    .reportCode = QStringLiteral("CLINICALRECORDFORMSAD"),
    .reportDataSets = {{QStringLiteral("Ingreso"), QStringLiteral("tbIngreso")},
                       {QStringLiteral("Variables"), QStringLiteral("tbDetalleTmp")},
                       {QStringLiteral("Novedad"), QStringLiteral("tbNovedad")},
                       {QStringLiteral("Resultado"), QStringLiteral("tbTrabajo")},
                       {QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")}},
    .lockNoun = QStringLiteral("El Resultado de Laboratorio"),
    .forceViewWhenClosed = false,
    .hideEditWhenLocked = false,
    .rights = {{.option = QStringLiteral("DSG"), .actions = {QStringLiteral("acDiseno")}},
               {.option = QStringLiteral("AYD"), .actions = {QStringLiteral("acEditar")}},
               {.option = QStringLiteral("ACT")}},
    .historyBar = false,
    .attentionTime = false,
    .registroPage = false,
    .viewSkin = false,
    .focusControl = QStringLiteral("tvDetalle"),
    .toolbar = {QStringLiteral("acEditar"), QStringLiteral("acImprimir")},
};
    return kLaboratorio;
}

const LabGridColumn kColumnas[] = {
    {"colVariableId", "VariableId", "VariableId", 0, false, false, ""},
    {"colProcedimId", "ProcedimId", "ProcedimId", 0, false, false, ""},
    {"colTitulo", "Titulo", "Variable", 220, true, false, ""},
    {"colResultado", "ResultadoCar", "Resultado", 200, true, true, ""},
    {"colUnidad", "Unidad", "Unidad", 70, true, false, ""},
    {"colReferencia", "Referencia", "Valores de Referencia", 160, true, false, ""},
    {"colTipoDato", "TipoDato", "Tipo Dato", 0, false, false, ""},
    {"colValores", "Valores", "Valores", 0, false, false, ""},
    {"colResultadoAnt", "ResultadoAnt", "Ultimo Resultado", 160, true, true, ""},
    {"colFechaAnt", "FechaAnt", "Fecha", 80, true, true, "dd/mm/yyyy"},
};

const LabFormLayout kLabLayout{.columns = kColumnas,
                            .columnCount = int(std::size(kColumnas)),
                            .resultFirst = false,
                            .finalizar = false,
                            .ownerOnly = true};

} // namespace

CareEventSpec labResultSpec()
{
    return laboratorio();
}

TfrmClinicalRecordFormsLab::TfrmClinicalRecordFormsLab(QObject* AOwner) : TfrmClinicalRecordFormsLab(laboratorio(), kLabLayout, AOwner)
{
}

TfrmClinicalRecordFormsLab::TfrmClinicalRecordFormsLab(const CareEventSpec& ASpec, const LabFormLayout& ALayout, QObject* AOwner)
    : CareEventForm(ASpec, AOwner), FLayout(ALayout)
{
    acEditar->setText(QStringLiteral("Modificar Resultado(s)"));
    acImprimir->setText(QStringLiteral("Imprimir Resultado(s)"));
    btAceptar->setText(QStringLiteral("&Aceptar"));
    dsDetalle = new TDataSource(QStringLiteral("dsDetalle"), this);
    dsIngreso = new TDataSource(QStringLiteral("dsIngreso"), this);
    buildPage();
    auto* f11 = new QShortcut(QKeySequence(Qt::Key_F11), this);
    connect(f11, &QShortcut::activated, this, [this] {
        if (pnAceptar->isVisible() && btAceptar->isEnabled())
            btAceptar->click();
    });
}

TfrmClinicalRecordFormsLab::~TfrmClinicalRecordFormsLab() = default;

void TfrmClinicalRecordFormsLab::buildPage()
{
    TabSheet* page = addPage(QStringLiteral("tsResultado"), QStringLiteral("Resultado"));
    pcAtencion->setTabsVisible(false);
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(0, 0, 0, 0);

    tvDetalle = new GridView(page, QStringLiteral("tvDetalle"));
    tvDetalle->setDataSource(dsDetalle);
    tvDetalle->BeginUpdate();
    for (int i = 0; i < FLayout.columnCount; ++i) {
        const LabGridColumn& c = FLayout.columns[i];
        GridColumn* col = tvDetalle->addColumn(QString::fromLatin1(c.name), QString::fromLatin1(c.field),
                                               QString::fromUtf8(c.caption), c.width);
        col->setVisible(c.visible);
        col->Options.Sorting = false;
        col->Options.Filtering = false;
        if (*c.dateFormat) {
            col->Kind = GridCellKind::Date;
            col->DisplayFormat = QString::fromLatin1(c.dateFormat);
        }
    }
    tvDetalle->EndUpdate();
    FLab = new LabResultsGrid(tvDetalle, LabResultsGrid::ListKey::ExamAndVariable);
    FLab->bindResultColumn(tvDetalle->columnByName(QStringLiteral("colResultado")));
    FLab->checkNumbers();
    for (const char* name : {"colTitulo", "colResultado", "colResultadoAnt"})
        if (GridColumn* col = tvDetalle->columnByName(QString::fromLatin1(name)))
            col->Kind = GridCellKind::MultiLineText;
    GridColumn* unidad = tvDetalle->columnByName(QStringLiteral("colUnidad"));
    unidad->Alignment = Qt::AlignCenter;
    // Only the result, the last result and its date are typed, and only while the record may be.
    tvDetalle->OnEditing = [this](GridColumn*, bool& allow) { allow = allow && FEditable; };
    // Enter goes down the same column, in the grid and inside a cell's editor.
    tvDetalle->OnKeyPress = [this](QKeyEvent* e) {
        if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter)
            return;
        e->accept();
        auto down = [this] {
            // A refused value keeps its editor open: the focus stays on it.
            if (tvDetalle->activeEditor())
                return;
            const QModelIndex at = tvDetalle->currentIndex();
            const QModelIndex below =
                at.isValid() ? tvDetalle->model()->index(at.row() + 1, at.column(), at.parent()) : QModelIndex();
            if (below.isValid())
                tvDetalle->setCurrentIndex(below);
        };
        // Inside an editor the cell's own commit comes first.
        if (tvDetalle->activeEditor())
            postDeferred(down);
        else
            down();
    };
    v->addWidget(tvDetalle, 3);

    pnResultado = new QWidget(page);
    pnResultado->setObjectName(QStringLiteral("pnResultado"));
    auto* memos = new QFormLayout(pnResultado);
    ConceptoMedico = new Memo(pnResultado, QStringLiteral("ConceptoMedico"));
    ResultadoExamen = new Memo(pnResultado, QStringLiteral("ResultadoExamen"));
    for (Memo* m : {ConceptoMedico, ResultadoExamen}) {
        m->setTag(1);
        m->setMinimumHeight(50);
    }
    auto* lbConcepto = new Label(QStringLiteral("Concepto Profesional :"), pnResultado, QStringLiteral("lbConceptoMedico"));
    auto* lbResultado = new Label(QStringLiteral("Resultado :"), pnResultado, QStringLiteral("lbResultadoExamen"));
    if (FLayout.resultFirst) {
        memos->addRow(lbResultado, ResultadoExamen);
        memos->addRow(lbConcepto, ConceptoMedico);
    } else {
        memos->addRow(lbConcepto, ConceptoMedico);
        memos->addRow(lbResultado, ResultadoExamen);
    }
    if (FLayout.finalizar) {
        cbFinalizar = new CheckBox(QStringLiteral("Confirmar resultados (Finalizar la captura de los resultados)"), pnResultado,
                                   QStringLiteral("cbFinalizar"));
        cbFinalizar->setTag(1);
        cbFinalizar->ValueChecked = QStringLiteral("SI");
        cbFinalizar->ValueUnchecked = QStringLiteral("NO");
        memos->addRow(cbFinalizar);
    }
    v->addWidget(pnResultado, 1);

    FArchivos = new ClinicalAttachmentPanel(this, *acManager, page);
    v->addWidget(FArchivos, 1);
}

ClinicalDataModule* TfrmClinicalRecordFormsLab::createDataModule()
{
    return new TdmClinicalRecordForms(this);
}

void TfrmClinicalRecordFormsLab::setIniParams()
{
    CareEventForm::setIniParams();
    setGridParams(tvDetalle);
    // The columns typed in place (the result, and in some forms the last result and its date).
    for (int i = 0; i < FLayout.columnCount; ++i)
        if (FLayout.columns[i].editable)
            tvDetalle->columnByName(QString::fromLatin1(FLayout.columns[i].name))->Options.Editing = true;
}

void TfrmClinicalRecordFormsLab::readMemberParams(const StringList& AParams)
{
    FProductoId = AParams.values(QStringLiteral("ProductoId")).trimmed().toInt();
}

void TfrmClinicalRecordFormsLab::beforeOpeningCall()
{
    // Each variable is set up as it arrives (its reference, its list of values).
    dataset(QStringLiteral("tbDetalle"))->BeforePost = [this](TClientDataSet& row) { FLab->prepareRow(row); };
}

void TfrmClinicalRecordFormsLab::afterOpeningCall()
{
    TClientDataSet* detalle = dataset(QStringLiteral("tbDetalle"));
    detalle->BeforePost = {};
    if (detalle->Active() && detalle->FindField(QStringLiteral("OrdenId")) && detalle->FindField(QStringLiteral("VariableId")))
        detalle->SetIndexFieldNames(QStringLiteral("OrdenId;VariableId"));
    auto* dm = static_cast<TdmClinicalRecordForms*>(dmLocal);
    FArchivos->setRecord(dm, FIngresoId, FNovedadId, FOperation);
    FArchivos->procesarImgArchivos();
    dsDetalle->SetDataSet(detalle);
    dsIngreso->SetDataSet(dm->tbIngreso);
}

void TfrmClinicalRecordFormsLab::CrearRegistroNuevo()
{
    FEditable = true;
    CareEventForm::CrearRegistroNuevo();
    LabResults::copyForEditing(*dataset(QStringLiteral("tbDetalle")));
}

void TfrmClinicalRecordFormsLab::ModificarRegistro()
{
    // Another professional's record opens locked for a user without "ACT", without a word
    // (in the forms that keep records to their professional).
    const bool own = !FLayout.ownerOnly || FHistorico
                     || FormHelpers::fieldInt(dmLocal->tbNovedad, QStringLiteral("ResponsId")) == FUsuarioId;
    FArchivos->setEnabled(own);
    CareEventForm::ModificarRegistro();
    for (QWidget* w : {pnResultado, static_cast<QWidget*>(tvDetalle), static_cast<QWidget*>(btAceptar)})
        w->setEnabled(own);
    if (btEditar)
        btEditar->setEnabled(own);
    FEditable = own;
}

void TfrmClinicalRecordFormsLab::ConsultarRegistro()
{
    FEditable = false;
    CareEventForm::ConsultarRegistro();
    FArchivos->setButtonsVisible(false);
}

void TfrmClinicalRecordFormsLab::MostrarDatosForm()
{
    lbPaciente->setText(ingresoText(QStringLiteral("NombreBen")) + QStringLiteral(" (") + ingresoText(QStringLiteral("TipoDoc"))
                        + QLatin1Char('-') + ingresoText(QStringLiteral("NumeroNit")) + QStringLiteral(")  ")
                        + ingresoText(QStringLiteral("SexoCalc")) + QStringLiteral(" DE ")
                        + ingresoText(QStringLiteral("EdadMin")));
}

void TfrmClinicalRecordFormsLab::CargarDatosForm()
{
    TClientDataSet* datos = dataset(QStringLiteral("tbDatosForm"));
    TClientDataSet* detalle = dataset(QStringLiteral("tbDetalle"));
    TClientDataSet* trabajo = dataset(QStringLiteral("tbTrabajo"));
    {
        TTCPClientCall call(*dmLocal->svrCont, spec().loadMethod, spec().serverClass);
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("NovedadId"), FNovedadId);
        datos->SetIndexFieldNames(QString());
        call->getDataSet(datos);
        // The saved results onto the test's variables; one of a variable no longer shown is dropped.
        trabajo->Close();
        call->getDataSet(trabajo, nullptr, QStringLiteral("Detalle"), false, true);
        if (trabajo->Active())
            FLab->mergeSaved(trabajo, LabResultsGrid::Unmatched::Drop);
        afterMergeSaved();
        trabajo->Close();
        call->getDataSet(trabajo, nullptr, QStringLiteral("DetalleAnt"), false, true);
        LabResults::ActualizarDataLabAnt(*trabajo, *detalle);
    }
    if (datos->Active() && datos->FindField(QStringLiteral("NombreVar"))) {
        datos->SetIndexFieldNames(QStringLiteral("NombreVar"));
        TFormUtil::cargarDataForm(this, datos);
    }
    LabResults::copyForEditing(*detalle);
    MostrarDatosForm();
}

void TfrmClinicalRecordFormsLab::beforeSave()
{
    if (!tvDetalle->postEditor())
        Abort();
    LabResults::writeBackEdited(*dataset(QStringLiteral("tbDetalle")));
}

QVariant TfrmClinicalRecordFormsLab::memberValue(const QString& AName) const
{
    if (AName == QLatin1String("ProductoId"))
        return FProductoId;
    if (AName == QLatin1String("ArchivoId"))
        return FArchivos->FArchivoId;
    return CareEventForm::memberValue(AName);
}

void TfrmClinicalRecordFormsLab::beforePrint()
{
    TClientDataSet* variables = dataset(QStringLiteral("tbDetalleTmp"));
    if (variables->Active() && variables->FindField(QStringLiteral("GrupoVar")) && variables->FindField(QStringLiteral("OrdenId"))
        && variables->FindField(QStringLiteral("VariableId")))
        variables->SetIndexFieldNames(QStringLiteral("GrupoVar;OrdenId;VariableId"));
}

QString TfrmClinicalRecordFormsLab::edCalcEditPropertiesValidate(QString& ATyped)
{
    return LabResultsGrid::numberRefusal(ATyped);
}
