#include "health/medicalagenda/frmMedicalAgendaProcUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "health/medicalagenda/dmMedicalAgendaUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The procedure box's check: the code must name an active procedure.
CodeCheck procedimientoCheck()
{
    return CodeCheck{
        .objectName = QStringLiteral("dbProcedimId"),
        .method = QStringLiteral("getProductoXCodigoCCos"),
        .params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoProd")}},
        .refusals = {{.kind = CodeRefusal::NoRow, .message = QStringLiteral("El código de Servicio especificado no fue encontrado")},
                     {.kind = CodeRefusal::FieldNotIn,
                      .field = QStringLiteral("TipoRegId"),
                      .values = {QStringLiteral("C")},
                      .message = QStringLiteral("El servicio / producto especificado No es un Procedimiento")},
                     {.kind = CodeRefusal::FieldNotIn,
                      .field = QStringLiteral("Estado"),
                      .values = {QStringLiteral("AC")},
                      .message = QStringLiteral("El servicio / producto especificado se encuentra bloqueado")}},
        .assign = {{QStringLiteral("ProductoId"), QStringLiteral("ProductoId")},
                   {QStringLiteral("NombreProd"), QStringLiteral("NombreProd")}},
        .tagField = QStringLiteral("ProductoId"),
    };
}

} // namespace

TfrmMedicalAgendaProc::TfrmMedicalAgendaProc(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmMedicalAgendaProc"));
    setCaption(QStringLiteral("Procedimiento"));
    dsCitaProc = new TDataSource(QStringLiteral("dsCitaProc"), this);
    auto* layout = new QVBoxLayout(this);
    pcDatos = new PageControl(this, QStringLiteral("pcDatos"));
    tsDatos = pcDatos->addSheet(QStringLiteral("tsDatos"), QStringLiteral(" Datos del Procedimiento  "));
    auto* form = new QFormLayout(tsDatos);
    auto* codigo = new QWidget(tsDatos);
    auto* row = new QHBoxLayout(codigo);
    row->setContentsMargins(0, 0, 0, 0);
    dbProcedimId = new LookupComboBox(codigo, QStringLiteral("dbProcedimId"));
    dbProcedimId->Properties().CharCase = TEditCharCase::ecUpperCase;
    row->addWidget(dbProcedimId);
    lbNombreProd = new Label(QString(), codigo, QStringLiteral("lbNombreProd"));
    row->addWidget(lbNombreProd, 1);
    form->addRow(QStringLiteral("Procedimiento :"), codigo);
    dbCantidad = new CalcEdit(tsDatos, QStringLiteral("dbCantidad"));
    dbCantidad->setDisplayFormat(QStringLiteral("#,##0.00"));
    dbCantidad->setEnabled(false);
    form->addRow(QStringLiteral("Cantidad :"), dbCantidad);
    dbDescripcion = new Memo(tsDatos, QStringLiteral("dbDescripcion"));
    dbDescripcion->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    form->addRow(QStringLiteral("&Observación :"), dbDescripcion);
    layout->addWidget(pcDatos, 1);
    FormHelpers::addDialogButtons(this, layout, btAceptar, btCancelar);
    btAceptar->setShortcut(QKeySequence(Qt::Key_F11));
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
}

TfrmMedicalAgendaProc::~TfrmMedicalAgendaProc()
{
    dsCitaProc->SetDataSet(nullptr);
}

void TfrmMedicalAgendaProc::doCreateForm(StringList& AParams)
{
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para editar el procedimiento."));
    dmLocal = new TdmMedicalAgenda(this);
    dmLocal->setConexion(*dm, true);
    FFindHosp = new TFindHosp(this, dmLocal->svrFind);
    FFindHosp->setObjectName(QStringLiteral("FFindHosp"));
    // Typing in the lookup starts once the form is built, whatever happened.
    FormHelpers::ScopeExit activar([this] { FFindHosp->setActive(true); });

    FOperacion = getRecOperation(AParams);
    FCitaId = TdmMedicalAgenda::paramInt(AParams, QStringLiteral("CitaId"));
    FItemId = TdmMedicalAgenda::paramInt(AParams, QStringLiteral("ItemId"));
    TClientDataSet* linea = dmLocal->tbCitaProc;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getProductoCita"), kAgendaServer);
        call->AddParam(QStringLiteral("CitaId"), QString::number(FCitaId));
        call->AddParam(QStringLiteral("ItemId"), QString::number(FItemId));
        call->getDataSet(linea);
    }
    if (!linea->Active())
        throw AppError(QStringLiteral("No es posible editar el procedimiento. El servidor no devolvió el registro"));
    FFindHosp->BuscarProcedimiento(dbProcedimId, 0);
    bindCodeCheck(*dbProcedimId, procedimientoCheck(),
                  CodeCheckEnv{.conn = dmLocal->svrCont,
                               .dataset = [this](const QString& name) { return dmLocal->dataset(name); },
                               .record = linea,
                               .form = this});

    if (FOperacion == rcAdd) {
        linea->EmptyDataSet();
        linea->Append();
        linea->FieldByName(QStringLiteral("Cantidad"))->SetAsInteger(1);
        linea->FieldByName(QStringLiteral("CitaId"))->SetAsInteger(FCitaId);
        linea->Post();
    } else if (FOperacion == rcDel) {
        setCaption(QStringLiteral("Eliminar ") + Caption() + QStringLiteral("?"));
        setControlEnabled(tsDatos, false);
    }
    linea->First();
    dbProcedimId->setTag(FormHelpers::fieldInt(linea, QStringLiteral("ProductoId")));
    dbProcedimId->setDataBinding(dsCitaProc, QStringLiteral("CodigoProd"));
    lbNombreProd->setDataBinding(dsCitaProc, QStringLiteral("NombreProd"));
    dbCantidad->setDataBinding(dsCitaProc, QStringLiteral("Cantidad"));
    dbDescripcion->setDataBinding(dsCitaProc, QStringLiteral("Descripcion"));
    dsCitaProc->SetDataSet(linea);
    setFocusCtl(dbProcedimId);
}

void TfrmMedicalAgendaProc::btAceptarClick()
{
    VerificarOnExits(this);
    // A procedure its box refused stays in the box when the user goes on: it is checked
    // again, and refused, before the line is saved. A deletion sends the stored line.
    if (FOperacion != rcDel)
        recheckCodeBoxes(this);
    VerificarRequerido(dbProcedimId, QStringLiteral("No se ha especificado el código de un procedimiento"));
    TClientDataSet* linea = dmLocal->tbCitaProc;
    if (linea->State() != dsBrowse)
        linea->Post();
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("ActualizarCitaProc"), kAgendaServer);
        call->AddParam(QStringLiteral("Producto"), linea);
        call->AddParam(QStringLiteral("Operacion"), int(FOperacion));
        call->AddParam(QStringLiteral("CitaId"), QString::number(FCitaId));
        // Only this reply goes back: an earlier one left in the scratch set never does.
        dmLocal->tbTrabajo->Close();
        call->getDataSet(dmLocal->tbTrabajo);
    }
    AddResultParam(QStringLiteral("Producto"), static_cast<QObject*>(dmLocal->tbTrabajo), true);
    AddResultParam(QStringLiteral("Operacion"), int(FOperacion));
    // Saved: the dialog closes even when the appointment fails to take the line, or a
    // second "Aceptar" would add or delete it again.
    CloseSaved(mrOk);
}

QUORLA_REGISTER_FORM(TfrmMedicalAgendaProc);
