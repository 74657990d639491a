#include "health/clinicalrecordforms/frmClinicalRecordFormsNacmUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/LineEditorMode.h"
#include "health/clinicalrecordforms/ClinicalRecordFormsForms.h"
#include "health/clinicalrecordforms/dmClinicalRecordFormsUnt.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/FormUtilUnt.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/SaveChecks.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QKeySequence>
#include <QVBoxLayout>

TfrmBase* newTfrmClinicalRecordFormsNacm(QObject* AOwner) { return new TfrmClinicalRecordFormsNacm(AOwner); }

namespace {

using K = LayoutKind;
using FormControls::valueText;

QString nacmText(const char* s) { return QString::fromUtf8(s); }

const char* const kSN = "SI=S|NO=N";

const LayoutRow kNacimiento[] = {
    {K::Page, "tsNacimiento", "Datos del Nacimiento"},
    {K::Group, "gbParto", nullptr},
    {K::List, "CtlPrenatales", "Controles Prenatales :", kSN, 1},
    {K::Number, "SemGestacion", "Edad Gestacional :", nullptr, 1, 80, "0"},
    {K::List, "TamanoFetal", "Tamaño Fetal Corresponde :", kSN, 1},
    {K::List, "InicioParto", "Inicio del Parto :", "Espontaneo=E|Inducido=I", 1},
    {K::Date, "FechaParto", "Fecha y Hora del Parto :", nullptr, 1},
    {K::Time, "HoraParto", nullptr, nullptr, 1},
    {K::List, "Membranas", "Membranas :", "Integras=I|Rotas=R", 1},
    {K::Date, "FechaRuptura", "Fecha y Hora Ruptura :", nullptr, 1, 0, nullptr, 0, true},
    {K::Time, "HoraRuptura", nullptr, nullptr, 1, 0, nullptr, 0, true},
    {K::List, "Terminacion", "Terminación :", "Espontanea=E|Forceps=F|Cesárea=C|Otra=O", 1},
    {K::Text, "CualTerm", "Cuál :", nullptr, 1, 0, nullptr, 0, true},
    {K::List, "Alumbramiento", "Alumbramiento :", "Espontaneo=E|Dirigido=D", 1},
    {K::List, "NivelAtenParto", "Nivel de Atención :",
     "Primer Nivel=1|Segundo Nivel=2|Tercer Nivel=3|Domiciliario=4|Otro=5", 1},
    {K::Text, "CualNivel", "Cuál :", nullptr, 1, 0, nullptr, 0, true},
    {K::List, "Episiotomia", "Episiotomia :", kSN, 1},
    {K::List, "Placenta", "Placenta Completa : ", kSN, 1},
    {K::List, "Desgarros", "Desgarros :", kSN, 1},
    {K::List, "GradoDesgarro", "Grado Desgarro :",
     "Primer Grado=1|Segundo Grado=2|Tercer Grado=3|Cuarto Grado=4|Centrales=5", 1, 0, nullptr, 0, true},
    {K::List, "Endometritis", "Endometritis :", kSN, 1},
    {K::List, "Hemorragia", "Hemorragia Posterior al Parto :", kSN, 1},
    {K::List, "MuerteFetal", "Muerte Fetal :", kSN, 1},
    {K::List, "MomMuerte", "Momento :", "Momento del Parto=1|Momento Desconocido=2", 1, 0, nullptr, 0, true},
    {K::Group, "gbMedicamentos", "Medicamentos en el Parto "},
    {K::List, "Anestesia", "Anestesia :", "Local=L|General=G|Regional=R|Ninguna=N", 1},
    {K::List, "Analgesico", "Analgésico : ", kSN, 1},
    {K::List, "Tranquilizante", "Tranquilizante :", kSN, 1},
    {K::List, "Oxitocina", "Oxitocina : ", kSN, 1},
    {K::List, "Antibioticos", "Antibióticos :", kSN, 1},
    {K::Text, "OtroMedicamento", "Otro (s) :", nullptr, 1},
    {K::Page, "tsRecienNacido", "Datos del Recien Nacido"},
};

// The answers and the boxes they open: editable only for that answer.
const struct Dependiente {
    const char* answer;
    const char* value;
    const char* boxes[2];
} kDependientes[] = {
    {"Membranas", "R", {"FechaRuptura", "HoraRuptura"}},
    {"Terminacion", "O", {"CualTerm", nullptr}},
    {"NivelAtenParto", "5", {"CualNivel", nullptr}},
    {"Desgarros", "S", {"GradoDesgarro", nullptr}},
    {"MuerteFetal", "S", {"MomMuerte", nullptr}},
};

const SaveCheck kNacmChecks[] = {
    {.kind = SaveCheck::Positive, .control = "SemGestacion", .message = "Debe Especificar la edad gestacional"},
    {SaveCheck::Required, "TamanoFetal", "No ha especificado si el tamaño fetal corresponde"},
    {SaveCheck::Required, "InicioParto", "No se ha especificado un valor para Inicio del Parto"},
    {SaveCheck::Required, "FechaParto", "Debe especificar la fecha y hora del parto"},
    {SaveCheck::Required, "Membranas", "No se ha especificado un valor para Membranas"},
    {.kind = SaveCheck::Required, .control = "FechaRuptura", .message = "Debe especificar la fecha de la ruptura",
     .when = "rotas"},
    {SaveCheck::Required, "Terminacion", "No se ha especificado un valor para Terminación del Parto"},
    {.kind = SaveCheck::Required, .control = "CualTerm", .message = "Debe especificar cual terminación", .onlyEnabled = true},
    {SaveCheck::Required, "Alumbramiento", "No se ha especificado un valor para Alumbramiento"},
    {SaveCheck::Required, "NivelAtenParto", "No se ha especificado un valor para Nivel de Atención"},
    {SaveCheck::Required, "Episiotomia", "No se ha especificado un valor para Episiotomia"},
    {SaveCheck::Required, "Desgarros", "No se ha especificado un valor para Desgarros"},
    {.kind = SaveCheck::Required, .control = "GradoDesgarro", .message = "No se ha especificado un valor para el Desgarro",
     .when = "desgarro"},
    {SaveCheck::Required, "Placenta", "No se ha especificado un valor para Placenta"},
    {SaveCheck::Required, "MuerteFetal", "No se ha especificado un valor para Muerte Fetal"},
    {.kind = SaveCheck::Required, .control = "MomMuerte",
     .message = "No se ha especificado un valor para el Momento de la Muerte", .when = "muerteFetal"},
    {SaveCheck::Required, "Endometritis", "No se ha especificado un valor para Endometritis"},
    {SaveCheck::Required, "Hemorragia", "No se ha especificado un valor para Hemorragia Posterior al Parto"},
    {SaveCheck::Required, "Anestesia", "No se ha especificado un valor para Anestesia"},
    {SaveCheck::Required, "Analgesico", "No se ha especificado un valor para Analgesico"},
    {SaveCheck::Required, "Tranquilizante", "No se ha especificado un valor para Tranquilizante"},
};

const CareEventSpec kNacimientoSpec{
    .className = QStringLiteral("TfrmClinicalRecordFormsNacm"),
    .caption = QStringLiteral("Datos del Nacimiento"),
    .library = QStringLiteral("PATIENTADMISSION.BPL"),
    .editLibrary = QStringLiteral("CLINICALRECORDFORMS.BPL"),
    .defaultFormId = 66,
    .openMethod = QStringLiteral("getParamsFormRCNovedad"),
    .openResults = {careTable(QStringLiteral("Ingreso"), QStringLiteral("tbIngreso"), QStringLiteral("tbIngresoFld")),
                    careTable(QStringLiteral("Novedad"), QStringLiteral("tbNovedad")),
                    careTable(QStringLiteral("Productos"), QStringLiteral("tbDetalle")),
                    careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")),
                    careCombo(QStringLiteral("TipoDoc"), QStringLiteral("cbTipoDocRN"), QStringLiteral("NombreTipoDc"),
                              QStringLiteral("TipoDocId")),
                    careServerTime(QStringLiteral("FechaSys"))},
    .loadMethod = QStringLiteral("getNovedadDataForm"),
    .saveMethod = QStringLiteral("guardarNovedadFormRecienNacido"),
    .saveParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId), careParam(CareParam::NovedadIn),
                   careParam(CareParam::ItemId), careParam(CareParam::Operacion), careParam(CareParam::FormId),
                   careMember(QStringLiteral("HistoriaId")), careParam(CareParam::DatosForm),
                   careDataSet(QStringLiteral("Productos"), QStringLiteral("tbDetalle"))},
    .printMethod = QStringLiteral("getDatosEmpresa"),
    .printResults = {careTable(QStringLiteral("result"), QStringLiteral("tbEmpresa"))},
    .reportCode = QStringLiteral("CLINICALRECORDFORMSNC"),
    .reportDataSets = {{QStringLiteral("Ingreso"), QStringLiteral("tbIngreso")},
                       {QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")},
                       {QStringLiteral("Novedad"), QStringLiteral("tbDetalle")},
                       {QStringLiteral("Atencion"), QStringLiteral("tbAtencion")}},
    .lockNoun = QStringLiteral("Los Datos del Nacimiento"),
    .ownershipMessage = QStringLiteral("No se puede Modificar Consultas Registrada por otro Profesional"),
    .forceViewWhenClosed = false,
    .editRule = CareEditRule::OpenAdmission,
    .hideEditWhenLocked = false,
    .rights = careClinicalRights(),
    .checks = kNacmChecks,
    .prefill = {CarePrefill::MemberDefaults},
    .historyBar = false,
    .attentionTime = false,
    .registroPage = false,
    .patientHeader = false,
    .viewSkin = false,
    .focusControl = QStringLiteral("CtlPrenatales"),
    .toolbar = {QStringLiteral("acEditar"), QStringLiteral("acImprimir")},
};

// The newborn editor, on the focused newborn, with the mother's admission row.
const LineEditorOpener kRecienNacido{.library = QStringLiteral("CLINICALRECORDFORMS.BPL"),
                                     .cls = QStringLiteral("TfrmClinicalRecordFormsNacE"),
                                     .line = {.rowName = QStringLiteral("Producto")}};

// The newborn list's columns: field, caption, width, format.
const struct Columna {
    const char* field;
    const char* caption;
    int width;
    const char* format;
} kColumnasNacimiento[] = {
    {"ProductoId", "Id", 40, nullptr},
    {"TipoDoc", "T.D.", 40, nullptr},
    {"NumeroNit", "Documento", 90, nullptr},
    {"NombreBen", "Nombre Niño(a)", 220, nullptr},
    {"Sexo", "Sexo", 80, nullptr},
    {"Peso", "Peso (gr)", 70, "#,##0.00"},
    {"Talla", "Talla (cm)", 70, "#,##0.00"},
    {"EdadGest", "Edad Gest", 60, nullptr},
    {"Diagnostico", "Dx", 60, nullptr},
    {"FechaNac", "Nacimiento", 110, "dd/mm/yyyy hh:nn"},
};

// The focused newborn, read only: caption and field.
const struct Dato {
    const char* caption;
    const char* field;
} kDatosRN[] = {
    {"Nombre :", "NombreBen"},         {"Documento :", "NumeroNit"},        {"Nacimiento :", "FechaNac"},
    {"Peso al nacer (gr) :", "Peso"},   {"Talla :", "Talla"},                {"Edad gestacional :", "EdadGest"},
    {"Nro Hijo :", "NroHijo"},          {"Diagnóstico :", "Diagnostico"},    {"", "NombreDiag"},
    {"Causa de la Muerte :", "CausaMuerte"}, {"", "NomCausaMuerte"},     {"Fecha de Defunción :", "FechaMuerte"},
};

} // namespace

TfrmClinicalRecordFormsNacm::TfrmClinicalRecordFormsNacm(QObject* AOwner) : CareEventForm(kNacimientoSpec, AOwner)
{
    acEditar->setText(QStringLiteral("Modificar Atención"));
    buildPages(RecordLayout(kNacimiento));
    for (const Dependiente& d : kDependientes)
        FormControls::onChange(FormControls::control(this, nacmText(d.answer)), this,
                               [this, answer = nacmText(d.answer)] { respuestaChange(answer); });

    // The newborns' page: their bar, their list and the focused one.
    QWidget* page = FormControls::control(this, QStringLiteral("tsRecienNacido"));
    QVBoxLayout* content = RecordLayout::pageContent(page);
    QWidget* host = content ? content->parentWidget() : page;
    acNuevoRN = addAction(QStringLiteral("acNuevoRN"), QStringLiteral("Nuevo Recien Nacido"), QStringLiteral("new"), 0);
    acEditarRN = addAction(QStringLiteral("acEditarRN"), QStringLiteral("Editar Recien Nacido"), QStringLiteral("edit"), 1);
    acEliminarRN = addAction(QStringLiteral("acEliminarRN"), QStringLiteral("Eliminar Registro"), QStringLiteral("delete"), 2);
    acNuevoRN->setShortcut(QKeySequence(Qt::Key_Insert));
    acEditarRN->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return));
    acEliminarRN->setShortcut(QKeySequence(Qt::Key_Delete));
    for (Action* a : {acNuevoRN, acEditarRN, acEliminarRN})
        a->setExecuteHandler([this](Action& act) { acProductoExecute(act.Tag()); });
    for (Action* a : {acEditarRN, acEliminarRN})
        a->setUpdateHandler([this](Action& act) { act.setEnabled(act.hasExecuteHandler() && GridHaveRecords(Producto, false)); });
    mnProducto = new ToolBar(host, QStringLiteral("mnProducto"));
    mnProducto->setWindowTitle(QStringLiteral("Producto"));
    for (Action* a : {acNuevoRN, acEditarRN, acEliminarRN}) {
        if (a == acEliminarRN)
            mnProducto->addSeparator();
        mnProducto->addAction(a);
    }
    dsProducto = new TDataSource(QStringLiteral("dsProducto"), this);
    Producto = new GridView(host, QStringLiteral("Producto"));
    Producto->setDataSource(dsProducto);
    for (const Columna& c : kColumnasNacimiento) {
        GridColumn* col = Producto->addColumn(QStringLiteral("col") + nacmText(c.field), nacmText(c.field), nacmText(c.caption), c.width);
        if (c.format)
            col->DisplayFormat = nacmText(c.format);
        if (QLatin1String(c.field) == QLatin1String("Sexo")) {
            col->Kind = GridCellKind::ImageCombo;
            col->ImageItems.Add(QStringLiteral("Femenino"), QStringLiteral("F"));
            col->ImageItems.Add(QStringLiteral("Masculino"), QStringLiteral("M"));
            col->ImageItems.Add(QStringLiteral("no definido"), QStringLiteral("N"));
        }
    }
    Producto->setMinimumHeight(200);
    auto* grupo = new QGroupBox(QStringLiteral("Datos del recien nacido"), host);
    grupo->setObjectName(QStringLiteral("gbRecienNacido"));
    auto* datos = new QFormLayout(grupo);
    auto* tipo = new ImageComboBox(grupo, QStringLiteral("cbTipoDocRN"));
    tipo->setDataBinding(dsProducto, QStringLiteral("TipoDoc"));
    datos->addRow(QStringLiteral("Tipo de Documento :"), tipo);
    for (const Dato& d : kDatosRN) {
        auto* label = new Label(QString(), grupo, QStringLiteral("lbRN") + nacmText(d.field));
        label->setDataBinding(dsProducto, nacmText(d.field));
        datos->addRow(nacmText(d.caption), label);
    }
    grupo->setEnabled(false);
    if (content) {
        for (QWidget* w : std::initializer_list<QWidget*>{mnProducto, Producto, grupo})
            content->insertWidget(content->count() - 1, w);
    }
}

TfrmClinicalRecordFormsNacm::~TfrmClinicalRecordFormsNacm() = default;

ClinicalDataModule* TfrmClinicalRecordFormsNacm::createDataModule()
{
    return new TdmClinicalRecordForms(this);
}

void TfrmClinicalRecordFormsNacm::setIniParams()
{
    CareEventForm::setIniParams();
    setGridParams(Producto);
    if (TdmBase* dm = dmData())
        mnProducto->setImages(dm->ilImages);
}

void TfrmClinicalRecordFormsNacm::beforeOpeningCall()
{
    FLoading = true;
}

void TfrmClinicalRecordFormsNacm::afterOpeningCall()
{
    TClientDataSet* detalle = dataset(QStringLiteral("tbDetalle"));
    if (!detalle->Active() || !detalle->FindField(QStringLiteral("ProductoId"))) {
        detalle->Close();
        detalle->FieldDefs().Clear();
        for (const TFieldDef& f : TdmClinicalRecordForms::newbornFields())
            detalle->FieldDefs().Add(f.Name(), f.DataType(), f.Size());
        detalle->CreateDataSet();
    }
}

void TfrmClinicalRecordFormsNacm::memberDefaults()
{
    for (const char* name : {"Analgesico", "Tranquilizante", "Oxitocina", "Antibioticos"})
        FormControls::setValue(FormControls::control(this, nacmText(name)), QStringLiteral("N"));
}

void TfrmClinicalRecordFormsNacm::MostrarDatosForm()
{
    CareEventForm::MostrarDatosForm();
    // The opening ends here: the answers' rules apply from now on, and the newborns show.
    if (FLoading) {
        FLoading = false;
        dsProducto->SetDataSet(dataset(QStringLiteral("tbDetalle")));
    }
}

void TfrmClinicalRecordFormsNacm::ConsultarRegistro()
{
    CareEventForm::ConsultarRegistro();
    mnProducto->hide();
    // The bar goes with its keys: Insert, Ctrl+Enter and Delete change no newborn of a
    // record that is only shown.
    for (Action* a : {acNuevoRN, acEditarRN, acEliminarRN})
        a->setExecuteHandler({});
}

void TfrmClinicalRecordFormsNacm::CargarDatosForm()
{
    const bool loading = FLoading;
    FLoading = true;
    auto restore = FormHelpers::ScopeExit([this, loading] { FLoading = loading; });
    TClientDataSet* datos = dataset(QStringLiteral("tbDatosForm"));
    TClientDataSet* detalle = dataset(QStringLiteral("tbDetalle"));
    {
        auto close = FormHelpers::ScopeExit([this] {
            if (dmLocal->svrCont)
                dmLocal->svrCont->CloseConexion();
        });
        TTCPClientCall call(*dmLocal->svrCont, spec().loadMethod, spec().serverClass);
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("NovedadId"), FNovedadId);
        datos->SetIndexFieldNames(QString());
        call->getDataSet(datos);
        if (loading)
            call->getDataSet(detalle, nullptr, QStringLiteral("Productos"), false, true);
        else   // read again after an edit: the newborns are the reply's, none of before the edit
            takeReplyRows(call.client(), detalle, nullptr, QStringLiteral("Productos"), false, true);
    }
    afterOpeningCall();
    if (datos->Active() && datos->FindField(QStringLiteral("NombreVar"))) {
        datos->SetIndexFieldNames(QStringLiteral("NombreVar"));
        TFormUtil::cargarDataForm(this, datos);
    }
    detalle->First();
}

void TfrmClinicalRecordFormsNacm::respuestaChange(const QString& AAnswer)
{
    if (FLoading)
        return;
    for (const Dependiente& d : kDependientes) {
        if (AAnswer != nacmText(d.answer))
            continue;
        const bool editable = valueText(FormControls::control(this, AAnswer)) == nacmText(d.value);
        for (const char* box : d.boxes)
            if (box)
                FormControls::control(this, nacmText(box))->setEnabled(editable);
    }
}

void TfrmClinicalRecordFormsNacm::saveCheckConditions(SaveChecks& AChecks)
{
    auto answer = [this](const char* name) { return valueText(FormControls::control(this, nacmText(name))); };
    AChecks.when("rotas", answer("Membranas") == QLatin1String("R"))
        .when("desgarro", answer("Desgarros") == QLatin1String("S"))
        .when("muerteFetal", answer("MuerteFetal") == QLatin1String("S"));
}

QVariant TfrmClinicalRecordFormsNacm::memberValue(const QString& AName) const
{
    if (AName == QLatin1String("HistoriaId"))
        return FormHelpers::fieldInt(dmLocal->dataset(QStringLiteral("tbIngreso")), QStringLiteral("HistoriaId"));
    return CareEventForm::memberValue(AName);
}

void TfrmClinicalRecordFormsNacm::acProductoExecute(int ATag)
{
    TClientDataSet* detalle = dataset(QStringLiteral("tbDetalle"));
    QStringList extra;
    if (auto* fecha = qobject_cast<DateEdit*>(FormControls::control(this, QStringLiteral("FechaParto"))); fecha && !fecha->isNull())
        extra << QStringLiteral("FechaParto=") + fecha->Date().toString(QStringLiteral("dd/MM/yyyy"));
    const QVariant hora = DataEditor::of(FormControls::control(this, QStringLiteral("HoraParto")))->editValue();
    if (hora.isValid() && hora.toDateTime().time() > QTime(0, 0))
        extra << QStringLiteral("HoraParto=") + hora.toDateTime().time().toString(QStringLiteral("HH:mm"));
    extra << QStringLiteral("SemGestacion=") + valueText(FormControls::control(this, QStringLiteral("SemGestacion")));
    kRecienNacido.open(*this, *detalle, TRecOperation(ATag), extra, nullptr, {},
                       {{QStringLiteral("Ingreso"), dataset(QStringLiteral("tbIngreso"))}});
}
