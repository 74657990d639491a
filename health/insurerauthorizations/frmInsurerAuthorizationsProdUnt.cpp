#include "health/insurerauthorizations/frmInsurerAuthorizationsProdUnt.h"

#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "health/common/HealthChecks.h"
#include "health/insurerauthorizations/dmInsurerAuthorizationsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmInsurerAuthorizationsProd::TfrmInsurerAuthorizationsProd(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmInsurerAuthorizationsProd"));
    setCaption(QStringLiteral("Procedimiento"));
    resize(520, 220);
    auto* v = new QVBoxLayout(this);
    auto* pc = new PageControl(this, QStringLiteral("pcDatos"));
    tsDatos = pc->addSheet(QStringLiteral("tsDatos"), QStringLiteral(" Datos del Servicio  "));
    v->addWidget(pc, 1);
    auto* grid = new QGridLayout(tsDatos);
    dsRegistro = new TDataSource(QStringLiteral("dsRegistro"), this);
    dbCodigoProd = new LookupComboBox(tsDatos, QStringLiteral("dbCodigoProd"));
    dbCodigoProd->Properties().CharCase = TEditCharCase::ecUpperCase;
    dbCodigoProd->setDataBinding(dsRegistro, QStringLiteral("CodigoProd"));
    grid->addWidget(new QLabel(QStringLiteral("Procedimiento :"), tsDatos), 0, 0);
    grid->addWidget(dbCodigoProd, 0, 1);
    lbNombreProd = new Label(QString(), tsDatos, QStringLiteral("lbNombreProd"));
    lbNombreProd->setWordWrap(true);
    lbNombreProd->setDataBinding(dsRegistro, QStringLiteral("NombreProd"));
    grid->addWidget(lbNombreProd, 1, 1, 1, 2);
    dbCantidad = new CalcEdit(tsDatos, QStringLiteral("dbCantidad"));
    dbCantidad->setDisplayFormat(QStringLiteral("#,##0.00"));
    dbCantidad->setDataBinding(dsRegistro, QStringLiteral("Cantidad"));
    grid->addWidget(new QLabel(QStringLiteral("Cantidad :"), tsDatos), 2, 0);
    grid->addWidget(dbCantidad, 2, 1);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(3, 1);
    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    setFocusCtl(dbCodigoProd);
}

void TfrmInsurerAuthorizationsProd::doCreateForm(StringList& AParams)
{
    dmLocal = new TdmInsurerAuthorizations(this);
    lbNombreProd->clear();
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para editar el procedimiento."));
    dmLocal->setConexion(*dm, true);
    FFindHosp = new TFindHosp(this, dmLocal->svrFind);
    FFindHosp->setProperty("deleteBeforeControls", true);
    FFindHosp->BuscarProcedimiento(dbCodigoProd, 0);
    FOperacion = getRecOperation(AParams);
    FDetalle = getClientDataSet(AParams, QStringLiteral("Detalle"));
    if (!FDetalle)
        throw AppError(QStringLiteral("No se recibieron los procedimientos de la solicitud."));
    TClientDataSet* registro = dmLocal->tbRegistro;
    if (FOperacion == rcAdd) {
        CreateFromDataSet(FDetalle, registro);
        registro->Append();
        registro->FieldByName(QStringLiteral("Cantidad"))->SetValue(1);
        registro->Post();
    } else {
        CopyRecordCDS(FDetalle, registro, true);
    }
    if (FOperacion == rcDel) {
        setControlEnabled(tsDatos, false);
        setCaption(QStringLiteral("Eliminar ") + Caption() + QLatin1Char('?'));
    }
    dsRegistro->SetDataSet(registro);
    CodeCheckEnv env;
    env.conn = dmLocal->svrCont;
    env.dataset = [this](const QString&) { return dmLocal->tbTrabajo; };
    env.record = registro;
    env.form = this;
    bindCodeCheck(*dbCodigoProd,
                  productCheck(QStringLiteral("dbCodigoProd"),
                               {.notFound = QStringLiteral("El código de Procedimiento especificado no fue Encontrado"),
                                .blocked = QStringLiteral("El código de servicio especificado NO se encuentra disponible")}),
                  env);
    FFindHosp->setActive(true);
}

void TfrmInsurerAuthorizationsProd::btAceptarClick()
{
    VerificarOnExits();
    // A procedure its box refused stays in the box when the user goes on: it is checked
    // again, and refused, before the line goes back to the request. A deletion hands back
    // the stored line.
    if (FOperacion != rcDel)
        recheckCodeBoxes(this);
    VerificarRequerido(dbCodigoProd, QStringLiteral("No se ha especificado el código de un procedimiento"));
    TClientDataSet* registro = dmLocal->tbRegistro;
    if (registro->State() != dsBrowse)
        registro->Post();
    // Nothing, or less than nothing, is no quantity to ask the insurer for.
    if (FOperacion != rcDel && FormHelpers::fieldMoney(registro, QStringLiteral("Cantidad")) <= Currency())
        RaiseException(dbCantidad, QStringLiteral("La cantidad especificada no es una cantidad válida"));
    Results().clear();
    AddResultParam(QStringLiteral("Servicio"), registro);
    AddResultParam(QStringLiteral("Operacion"), int(FOperacion));
    Close(mrOk);
}

QUORLA_REGISTER_FORM(TfrmInsurerAuthorizationsProd);
