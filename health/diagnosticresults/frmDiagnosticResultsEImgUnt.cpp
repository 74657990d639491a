#include "health/diagnosticresults/frmDiagnosticResultsEImgUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/diagnosticresults/dmDiagnosticResultsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

qint64 number(const StringList& AParams, const char* AName)
{
    bool ok = false;
    const qint64 v = AParams.values(QLatin1String(AName)).trimmed().toLongLong(&ok);
    return ok && v > 0 ? v : 0;
}

} // namespace

TfrmDiagnosticResultsEImg::TfrmDiagnosticResultsEImg(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmDiagnosticResultsEImg"));
    setCaption(QStringLiteral("Asociar Atención"));
    auto* v = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    v->addLayout(grid);
    edIngresoId = new LargeIntSpinEdit(this, QStringLiteral("edIngresoId"));
    auto* lbIngreso = new QLabel(QStringLiteral("&Ingreso :"), this);
    lbIngreso->setBuddy(edIngresoId);
    grid->addWidget(lbIngreso, 0, 0);
    grid->addWidget(edIngresoId, 0, 1);
    cbProcedimiento = new ImageComboBox(this, QStringLiteral("cbProcedimiento"));
    auto* lbProcedimiento = new QLabel(QStringLiteral("&Procedimiento :"), this);
    lbProcedimiento->setBuddy(cbProcedimiento);
    grid->addWidget(lbProcedimiento, 1, 0);
    grid->addWidget(cbProcedimiento, 1, 1);
    grid->setColumnStretch(1, 1);
    v->addStretch(1);
    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar, QStringLiteral("&Aceptar"), true);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    edIngresoId->OnValidate = [this](QVariant& AValue, QString& AErrorText, bool& AError) {
        try {
            const qint64 ingreso = qMax<qint64>(0, AValue.toString().trimmed().toLongLong());
            // The same admission checked again keeps the procedure chosen.
            if (ingreso == FIngresoId)
                return;
            FIngresoId = ingreso;
            cargarProcedimientos();
        } catch (const std::exception& e) {
            // Its procedures were not read: the same number typed again asks for them again.
            FIngresoId = 0;
            AErrorText = QString::fromUtf8(e.what());
            AError = true;
        }
    };
    setFocusCtl(edIngresoId);
    resize(520, 160);
}

void TfrmDiagnosticResultsEImg::doCreateForm(StringList& AParams)
{
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para asociar el estudio."));
    dmLocal = new TdmDiagnosticResults(this);
    dmLocal->setConexion(*dm);
    FInternalId = number(AParams, "InternalId");
    FIngresoId = number(AParams, "IngresoId");
    edIngresoId->setValue(FIngresoId);
    cargarProcedimientos();
}

void TfrmDiagnosticResultsEImg::cargarProcedimientos()
{
    cbProcedimiento->Items().Clear();
    cbProcedimiento->setItemIndex(-1);
    if (FIngresoId <= 0)
        return;
    TClientDataSet* lineas = dmLocal->tbTrabajo;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getNovedadDetalleProc"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("IngresoId"), int64_t(FIngresoId));
        call->AddParam(QStringLiteral("NovedadId"), int64_t(FNovedadId));
        // Without its lines the admission offers none, never those of the admission before.
        takeReplyTable(call.client(), lineas);
    }
    if (!lineas->Active())
        return;
    for (lineas->First(); !lineas->Eof(); lineas->Next())
        cbProcedimiento->Items().Add(FormHelpers::fieldText(lineas, QStringLiteral("NombreProd")),
                                     FormHelpers::fieldText(lineas, QStringLiteral("ItemId")));
}

void TfrmDiagnosticResultsEImg::btAceptarClick()
{
    VerificarOnExits();
    if (edIngresoId->Value() <= 0)
        RaiseException(edIngresoId, QStringLiteral("No se ha especificado el Ingreso al cual asociar el estudio"));
    const QVariant item = cbProcedimiento->editValue();
    FItemId = item.isValid() ? item.toString().toLongLong() : 0;
    if (FItemId <= 0)
        RaiseException(cbProcedimiento, QStringLiteral("No se ha especificado el procedimiento al cual se asocia el Estudio"));
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("ActualizarInterfaceDicom"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("InternalId"), int64_t(FInternalId));
        call->AddParam(QStringLiteral("IngresoId"), int64_t(FIngresoId));
        call->AddParam(QStringLiteral("NovedadId"), int64_t(FNovedadId));
        call->AddParam(QStringLiteral("ItemId"), int64_t(FItemId));
        call->getDataSet(dmLocal->tbDatos, nullptr, QStringLiteral("result"), true);
    }
    AddResultParam(QStringLiteral("Estudio"), static_cast<QObject*>(dmLocal->tbDatos), true);
    AddResultParam(QStringLiteral("Operacion"), 1);
    // Associated: the dialog closes even when the list fails to take the study, or a second
    // "Aceptar" would associate it again.
    CloseSaved(mrOk);
}

QUORLA_REGISTER_FORM(TfrmDiagnosticResultsEImg);
