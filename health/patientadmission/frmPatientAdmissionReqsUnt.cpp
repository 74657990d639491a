#include "health/patientadmission/frmPatientAdmissionReqsUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/patientadmission/MedicationSheet.h"
#include "health/patientadmission/PatientAdmissionForms.h"
#include "health/patientadmission/PatientAdmissionGrids.h"
#include "health/patientadmission/dmPatientAdmissionUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"

#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

using FormHelpers::fieldMoney;
using FormHelpers::fieldText;

TfrmBase* newTfrmPatientAdmissionReqs(QObject* AOwner) { return new TfrmPatientAdmissionReqs(AOwner); }

namespace {
const QString kCantidadInvalida = QStringLiteral("La cantidad solicitada debe ser un número entero entre 0 y %1");
} // namespace

TfrmPatientAdmissionReqs::TfrmPatientAdmissionReqs(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmPatientAdmissionReqs"));
    setCaption(QStringLiteral("Solicitud a Farmacia"));
    resize(720, 380);
    setFixedSize(size());
    dsDetalle = new TDataSource(QStringLiteral("dsDetalle"), this);
    tbSolicitudFld = new TClientDataSet(QStringLiteral("tbSolicitudFld"), this);
    tbSolicitudFld->FieldDefs().Add(QStringLiteral("CantidadReq"), ftInteger);

    auto* layout = new QVBoxLayout(this);
    auto* pages = new PageControl(this, QStringLiteral("pcDetalle"));
    QWidget* sheet = pages->addSheet(QStringLiteral("tsDetalle"), QStringLiteral(" Medicamentos / Materiales "));
    auto* v = new QVBoxLayout(sheet);
    tvDetalle = new GridView(sheet, QStringLiteral("tvDetalle"));
    tvDetalle->setDataSource(dsDetalle);
    addGridColumns(tvDetalle, {
        {"tvDetalleCodigoProd", "CodigoProd", "Código", "", 80},
        {"tvDetalleNombreProd", "NombreProd", "Descripción", "", 300},
        {"tvDetalleCantidad", "Cantidad", "Ordenado", "#,0.00;-#,0.00", 70},
        {"tvDetalleRequerido", "Requerido", "Solicitado", "#,0.00;-#,0.00", 70},
        {"tvDetalleCantidadReq", "CantidadReq", "Esta Solicitud", "#,0.00;-#,0.00", 80},
    });
    v->addWidget(tvDetalle);
    layout->addWidget(pages, 1);
    FormHelpers::addDialogButtons(this, layout, btAceptar, btCancelar);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
}

TfrmPatientAdmissionReqs::~TfrmPatientAdmissionReqs()
{
    dsDetalle->SetDataSet(nullptr);
}

void TfrmPatientAdmissionReqs::doCreateForm(StringList& AParams)
{
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir la Solicitud a Farmacia."));
    dmLocal = new TdmPatientAdmission(this);
    dmLocal->setConexion(*dm, false);
    setGridParams(tvDetalle);
    // Only this request's quantity is typed; the other columns are not even focused.
    for (int i = 0; i < tvDetalle->ColumnCount(); ++i)
        tvDetalle->Columns(i)->Options.Focusing = false;
    GridColumn* cantidad = tvDetalle->columnByName(QStringLiteral("tvDetalleCantidadReq"));
    cantidad->Options.Focusing = true;
    cantidad->Options.Editing = true;
    cantidad->Properties.Kind = GridEditorKind::Number;
    // The request is counted in whole units (the column is an integer): a fraction is
    // refused as typed, never rounded on its way to the pharmacy. Either separator may
    // stand for the decimal point, as the grid reads it.
    cantidad->Properties.OnValidate = [](QVariant& value, QString& error, bool& failed) {
        const QString text = TypedNumberText(value.toString().trimmed());
        if (text.isEmpty()) {
            failed = false;
            return;
        }
        bool ok = false;
        const double v = text.toDouble(&ok);
        failed = !ok || v < 0 || v > kMaxCantidad || v != std::trunc(v);
        if (failed)
            error = kCantidadInvalida.arg(kMaxCantidad);
    };

    FIngresoId = AParams.values(QStringLiteral("IngresoId")).trimmed().toInt();
    FNovedadId = AParams.values(QStringLiteral("NovedadId")).trimmed().toInt();
    TClientDataSet* detalle = dmLocal->tbDetalle;
    {
        TTCPClient& cn = *dmLocal->svrCont;
        FormHelpers::ScopeExit close([&cn] { cn.CloseConexion(); });
        TTCPClientCall call(cn, QStringLiteral("getNovedadDataOrden"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("NovedadId"), FNovedadId);
        call->getDataSet(detalle, tbSolicitudFld, QStringLiteral("Detalle"), true, true);
    }
    if (!detalle->Active())
        throw AppError(QStringLiteral("El servidor no devolvió las líneas de la orden para la solicitud a farmacia."));
    // Medicines and materials only, each starting at the quantity ordered.
    detalle->DisableControls();
    detalle->First();
    while (!detalle->Eof()) {
        const QString tipo = fieldText(detalle, QStringLiteral("TipoRegId"));
        if (tipo != QLatin1String("M") && tipo != QLatin1String("T")) {
            detalle->Delete();
            continue;
        }
        detalle->Edit();
        detalle->FieldByName(QStringLiteral("CantidadReq"))
            ->SetAsInteger(MedicationSheet::wholeQuantity(fieldMoney(detalle, QStringLiteral("Cantidad"))));
        detalle->Post();
        detalle->Next();
    }
    detalle->First();
    detalle->EnableControls();
    // The value checked on typing is checked again on every post (a value set by code).
    detalle->BeforePost = [](TClientDataSet& row) {
        TField* f = row.FindField(QStringLiteral("CantidadReq"));
        if (f && !f->IsNull() && (f->AsInteger() < 0 || f->AsInteger() > kMaxCantidad))
            throw AppError(kCantidadInvalida.arg(kMaxCantidad));
    };
    dsDetalle->SetDataSet(detalle);
    setFocusCtl(tvDetalle);
}

void TfrmPatientAdmissionReqs::btAceptarClick()
{
    TClientDataSet* detalle = dmLocal->tbDetalle;
    if (!tvDetalle->postEditor())
        return;
    if (detalle->State() != dsBrowse)
        detalle->Post();
    TTCPClient& cn = *dmLocal->svrCont;
    FormHelpers::ScopeExit close([&cn] { cn.CloseConexion(); });
    {
        TTCPClientCall call(cn, QStringLiteral("GenerarSolicitudInv"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("NovedadId"), FNovedadId);
        call->AddParam(QStringLiteral("Detalle"), detalle);
        call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true, true);
    }
    Results().clear();
    AddResultParam(QStringLiteral("Solicitud"), dmLocal->tbTrabajo);
    // The request is made: closed even when the opener fails to take it, so a second
    // "Aceptar" never asks the pharmacy again.
    CloseSaved(mrOk);
}
