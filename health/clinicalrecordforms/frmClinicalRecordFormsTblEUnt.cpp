#include "health/clinicalrecordforms/frmClinicalRecordFormsTblEUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/PermissionRule.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/reportprinting/PrintBinding.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "health/clinicalrecordforms/ClinicalRecordFormsForms.h"
#include "health/clinicalrecordforms/dmClinicalRecordFormsUnt.h"
#include "health/formengine/DynamicFieldsBuilder.h"
#include "health/formengine/FormUtilUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TfrmBase* newTfrmClinicalRecordFormsTblE(QObject* AOwner) { return new TfrmClinicalRecordFormsTblE(AOwner); }

namespace {

const QString kPrograma = QStringLiteral("PATIENTADMISSION.BPL");

// Closes the form's connection when a step ends, however it ends.
struct CloseConnection {
    TdmClinicalRecordForms* dm;
    ~CloseConnection()
    {
        if (dm && dm->svrCont)
            dm->svrCont->CloseConexion();
    }
};

} // namespace

TfrmClinicalRecordFormsTblE::TfrmClinicalRecordFormsTblE(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmClinicalRecordFormsTblE"));
    setFormClassName(QStringLiteral("TfrmClinicalRecordFormsTblE"));
    setCaption(QStringLiteral("Parto Humanizado"));
    resize(1190, 725);

    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));
    acImprimir = FormHelpers::addAction(*acManager, this, QStringLiteral("acImprimir"), QStringLiteral("Imprimir Atención"),
                                        QStringLiteral("print"), 0);
    acPreliminar = FormHelpers::addAction(*acManager, this, QStringLiteral("acPreliminar"),
                                          QStringLiteral("Presentación Preliminar"), QString(), 1);
    acDiseno = FormHelpers::addAction(*acManager, this, QStringLiteral("acDiseno"), QStringLiteral("Modificar Diseño"),
                                      QString(), 2);
    for (Action* a : {acImprimir, acPreliminar, acDiseno}) {
        a->setExecuteHandler([this](Action& act) { acImprimirExecute(act.Tag()); });
        a->setUpdateHandler([](Action& act) { act.setEnabled(act.hasExecuteHandler()); });
    }

    auto* root = new QHBoxLayout(this);
    root->setContentsMargins(8, 8, 8, 8);
    pnDatos = new QWidget(this);
    pnDatos->setObjectName(QStringLiteral("pnDatos"));
    pnDatos->setMinimumWidth(980);
    auto* datos = new QVBoxLayout(pnDatos);
    datos->setContentsMargins(0, 0, 0, 0);
    root->addWidget(pnDatos, 1);

    pnMenu = new QWidget(pnDatos);
    pnMenu->setObjectName(QStringLiteral("pnMenu"));
    auto* menu = new QHBoxLayout(pnMenu);
    menu->setContentsMargins(0, 0, 0, 0);
    mnAtencion = new ToolBar(pnMenu, QStringLiteral("mnAtencion"));
    mnAtencion->setWindowTitle(QStringLiteral("Atención"));
    btImprimir = FormHelpers::addMenuButton(mnAtencion, QStringLiteral("btImprimir"), QStringLiteral("Imprimir Atención"),
                                            {acImprimir, acPreliminar, nullptr, acDiseno}, QStringLiteral("print"));
    menu->addWidget(mnAtencion, 1);
    pnMenu->hide();
    datos->addWidget(pnMenu);

    pcCaptura = new PageControl(pnDatos, QStringLiteral("pcCaptura"));
    datos->addWidget(pcCaptura, 1);

    pnAceptar = new QWidget(pnDatos);
    pnAceptar->setObjectName(QStringLiteral("pnAceptar"));
    auto* aceptar = new QHBoxLayout(pnAceptar);
    aceptar->setContentsMargins(0, 4, 0, 0);
    aceptar->addStretch(1);
    btAceptar = new QPushButton(QStringLiteral("Aceptar"), pnAceptar);
    btAceptar->setObjectName(QStringLiteral("btAceptar"));
    btCerrar = new QPushButton(QStringLiteral("Cancelar"), pnAceptar);
    btCerrar->setObjectName(QStringLiteral("btCerrar"));
    for (QPushButton* b : {btAceptar, btCerrar}) {
        b->setFixedSize(65, 25);
        aceptar->addWidget(b);
    }
    datos->addWidget(pnAceptar);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    connect(btCerrar, &QPushButton::clicked, this, [this] { guarded([this] { btCerrarClick(); }); });

    FFields = std::make_unique<DynamicFieldsBuilder>(this, pcCaptura);
}

TfrmClinicalRecordFormsTblE::~TfrmClinicalRecordFormsTblE() = default;

void TfrmClinicalRecordFormsTblE::VerificarPermisos()
{
    TdmBase& dm = *dmData();
    FHistorico = fixedRule(kPrograma, QStringLiteral("ACT")).granted(dm);
    // The report designer, like the other clinical forms'.
    FCanDesign = fixedRule(kPrograma, QStringLiteral("DSG")).granted(dm);
    if (!FCanDesign)
        acDiseno->setExecuteHandler({});
}

void TfrmClinicalRecordFormsTblE::readParams(const StringList& AParams)
{
    auto number = [&](const char* name) { return AParams.values(QString::fromLatin1(name)).trimmed().toInt(); };
    FIngresoId = number("IngresoId");
    FNovedadId = number("NovedadId");
    FOperation = getRecOperation(AParams);
    FFormId = number("FormId");
    if (FFormId <= 0)
        FFormId = 167;
    FNovedadIn = number("NovedadIn");
    FItemId = number("ItemId");
}

void TfrmClinicalRecordFormsTblE::doCreateForm(StringList& AParams)
{
    dmLocal = new TdmClinicalRecordForms(this);
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión abierta."));
    dmLocal->setConexion(*dm);
    CloseConnection close{dmLocal};
    bool isNumber = false;
    FUsuarioId = dm->svrParams().values(QStringLiteral("UsuarioId")).trimmed().toInt(&isNumber);
    if (!isNumber)
        FUsuarioId = 0;
    VerificarPermisos();
    readParams(AParams);
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getParamsFormConsultaParametroH"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("FormId"), FFormId);
        call->getDataSet(dmLocal->tbCampos, nullptr, QStringLiteral("categoria"), true, true);
        call->getDataSet(dmLocal->tbDetalle, nullptr, QStringLiteral("result"), false, true);
    }
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getParamsFormConsulta"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("NovedadId"), FNovedadId);
        call->getDataSet(dmLocal->tbIngreso, dmLocal->tbIngresoFld, QStringLiteral("Ingreso"), true, true);
        call->getDataSet(dmLocal->tbNovedad, nullptr, QStringLiteral("Novedad"), false, true);
        call->getDataSet(dmLocal->tbEmpresa, nullptr, QStringLiteral("Empresa"), false, true);
    }
    FFields->buildPages(*dmLocal->tbCampos);
    FFields->buildFields(*dmLocal->tbDetalle);
    if (FOperation != rcAdd)
        CargarDatosForm();
    if (FOperation == rcMod)
        ModificarRegistro();
    else if (FOperation == rcCon)
        ConsultarRegistro();
}

void TfrmClinicalRecordFormsTblE::CargarDatosForm()
{
    CloseConnection close{dmLocal};
    TClientDataSet* datos = dmLocal->tbDatosForm;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getNovedadDataConsulta"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("NovedadId"), FNovedadId);
        datos->SetIndexFieldNames(QString());
        call->getDataSet(datos);
    }
    if (datos->Active() && datos->FindField(QStringLiteral("NombreVar"))) {
        datos->SetIndexFieldNames(QStringLiteral("NombreVar"));
        TFormUtil::cargarDataForm(this, datos);
    }
}

void TfrmClinicalRecordFormsTblE::ModificarRegistro()
{
    if (!FHistorico && FormHelpers::fieldInt(dmLocal->tbNovedad, QStringLiteral("ResponsId")) != FUsuarioId)
        throw AppError(QStringLiteral("No se puede Modificar Consultas Registrada por otro Profesional"));
}

void TfrmClinicalRecordFormsTblE::ConsultarRegistro()
{
    setControlReadOnly(pcCaptura, true);
    pnMenu->setEnabled(true);
    pnMenu->show();
    pnAceptar->setEnabled(false);
}

void TfrmClinicalRecordFormsTblE::btAceptarClick()
{
    {
        CloseConnection close{dmLocal};
        FFields->verifyRequired();
        TFormUtil::generarDataForm(this, dmLocal->tbDatosForm);
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("guardarNovedadConsulta"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("NovedadId"), FNovedadId);
        call->AddParam(QStringLiteral("NovedadIn"), FNovedadIn);
        call->AddParam(QStringLiteral("ItemId"), FItemId);
        call->AddParam(QStringLiteral("Operacion"), int(FOperation));
        call->AddParam(QStringLiteral("FormId"), FFormId);
        call->AddParam(QStringLiteral("DatosForm"), dmLocal->tbDatosForm);
        dmLocal->tbTrabajo->Close();
        call->getDataSet(dmLocal->tbTrabajo);
    }
    AddResultParam(QStringLiteral("Operacion"), int(FOperation), true);
    AddResultParam(QStringLiteral("Novedad"), static_cast<QObject*>(dmLocal->tbTrabajo));
    // Stored: an opener that fails to take it never holds it open to be saved again.
    CloseSaved(mrOk);
}

void TfrmClinicalRecordFormsTblE::btCerrarClick()
{
    Close(mrCancel);
}

void TfrmClinicalRecordFormsTblE::acImprimirExecute(int ATag)
{
    TdmPrint print(this);
    CloseConnection close{dmLocal};
    print.setServerConn(dmLocal->svrCont, dmData() ? dmData()->getEmpresaId() : 0);
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getDatosEmpresa"), QStringLiteral("THospital"));
        call->getDataSet(dmLocal->tbEmpresa);
    }
    TFormUtil::generarTableData(this, dmLocal->tbDatosForm, dmLocal->tbAtencion);
    const PrintBinding binding{.code = QStringLiteral("CLINICALRECORDFORMSTblE"),
                               .datasets = {{.userName = QStringLiteral("Ingreso"), .dataset = QStringLiteral("tbIngreso")},
                                            {.userName = QStringLiteral("Empresa"), .dataset = QStringLiteral("tbEmpresa")},
                                            {.userName = QStringLiteral("Novedad"), .dataset = QStringLiteral("tbNovedad")},
                                            {.userName = QStringLiteral("Atencion"), .dataset = QStringLiteral("tbAtencion")}}};
    PrintActionOptions options;
    options.canDesign = [this] { return FCanDesign; };
    runPrintBinding(print, binding, [this](const QString& name) { return dmLocal->dataset(name); }, ATag, options);
}
