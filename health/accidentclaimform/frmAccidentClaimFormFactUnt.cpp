#include "health/accidentclaimform/frmAccidentClaimFormFactUnt.h"

#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/ColumnSpec.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/accidentclaimform/ClaimWidgets.h"
#include "health/accidentclaimform/dmAccidentClaimFormUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/GridView.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kMonedaPicker = QStringLiteral("#,##0;(#,##0)");

Currency moneda(const TClientDataSet& ADs, const char* AField)
{
    const TField* f = ADs.FindField(QString::fromLatin1(AField));
    return f && !f->IsNull() ? f->AsCurrency() : Currency();
}

} // namespace

TfrmAccidentClaimFormFact::TfrmAccidentClaimFormFact(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmAccidentClaimFormFact"));
    setCaption(QStringLiteral("Factura FURIPS"));
    auto* v = new QVBoxLayout(this);
    dsDetalle = new TDataSource(QStringLiteral("dsDetalle"), this);
    tvDetalle = new GridView(this, QStringLiteral("tvDetalle"));
    addSpecColumns(*tvDetalle,
                   {{.field = "Select", .caption = ""},
                    {.field = "TipoDocId", .caption = "T.D."},
                    {.field = "Documento", .caption = "Factura"},
                    {.field = "FechaDoc", .caption = "Fecha Factura", .format = "dd/mm/yyyy"},
                    {.field = "ValorMed", .caption = "Gastos Médicos", .format = kMonedaPicker},
                    {.field = "ValorTrn", .caption = "Gastos Transporte", .format = kMonedaPicker},
                    {.field = "ValorTOT", .caption = "Total Gastos", .format = kMonedaPicker},
                    {.field = "IngresoId", .caption = "Ingreso"},
                    {.field = "FechaEnt", .caption = "Fec. Atención", .format = "dd/mm/yyyy"}},
                   QStringLiteral("tvDetalle"));
    // Only the tick and the transport expenses are typed, each posted at once.
    GridColumn* marca = tvDetalle->columnByName(QStringLiteral("tvDetalleSelect"));
    marca->Kind = GridCellKind::Check;
    marca->setWidth(28);
    GridColumn* transporte = tvDetalle->columnByName(QStringLiteral("tvDetalleValorTrn"));
    transporte->Kind = GridCellKind::Currency;
    for (GridColumn* c : {marca, transporte}) {
        c->OnEditValueChanged = [this](GridColumn*) {
            TClientDataSet* ds = dmLocal ? dmLocal->tbDetalle : nullptr;
            if (ds && ds->State() != dsBrowse)
                ds->Post();
        };
    }
    v->addWidget(tvDetalle, 1);
    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar, QStringLiteral("&Aceptar"));
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    resize(860, 420);
}

TfrmAccidentClaimFormFact::~TfrmAccidentClaimFormFact()
{
    tvDetalle->setDataSource(nullptr);
    if (dmLocal)
        dmLocal->tbDetalle->BeforePost = nullptr;
}

void TfrmAccidentClaimFormFact::doCreateForm(StringList& AParams)
{
    // The grid's set-up leaves every column read-only: the tick and the transport are typed.
    setGridParams(tvDetalle);
    for (const char* name : {"tvDetalleSelect", "tvDetalleValorTrn"})
        tvDetalle->columnByName(QLatin1String(name))->Options.Editing = true;
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para agregar facturas al FURIPS."));
    dmLocal = new TdmAccidentClaimForm(this);
    dmLocal->setConexion(*dm);
    FFuripsId = ClaimWidgets::numeroParam(AParams, "FuripsId");
    FOperacion = int(ClaimWidgets::numeroParam(AParams, "Operacion"));
    TClientDataSet* detalle = dmLocal->tbDetalle;
    dmLocal->getFacturasFurips(FFuripsId);
    // The medical expenses are what the total leaves after the transport, so the
    // transport is neither negative nor more than the invoice's total.
    detalle->BeforePost = [](TClientDataSet& ds) {
        const Currency transporte = moneda(ds, "ValorTrn");
        if (transporte < Currency())
            throw AppError(QStringLiteral("Los gastos de transporte no pueden ser negativos"));
        const TField* total = ds.FindField(QStringLiteral("ValorTOT"));
        if (total && !total->IsNull() && transporte > total->AsCurrency())
            throw AppError(QStringLiteral("Los gastos de transporte no pueden superar el total de gastos de la factura"));
        if (TField* med = ds.FindField(QStringLiteral("ValorMed")))
            med->SetAsCurrency(moneda(ds, "ValorTOT") - transporte);
    };
    detalle->OnNewRecord = [](TClientDataSet& ds) { ds.FieldByName(QStringLiteral("Select"))->SetAsString(QStringLiteral("N")); };
    // Every invoice offered starts unticked.
    FormHelpers::forEachRow(*detalle, [detalle] {
        detalle->Edit();
        detalle->FieldByName(QStringLiteral("Select"))->SetAsString(QStringLiteral("N"));
        detalle->Post();
    });
    detalle->First();
    dsDetalle->SetDataSet(detalle);
    tvDetalle->setDataSource(dsDetalle);
    setFocusCtl(tvDetalle);
}

void TfrmAccidentClaimFormFact::btAceptarClick()
{
    // A transport refused as typed keeps the picker open with it, never attached as it was.
    if (!tvDetalle->postEditor())
        return;
    TClientDataSet* detalle = dmLocal->tbDetalle;
    if (detalle->State() != dsBrowse)
        detalle->Post();
    TClientDataSet* trabajo = dmLocal->tbTrabajo;
    CopyClientDataSet(detalle, trabajo, true);
    trabajo->EmptyDataSet();
    {
        detalle->DisableControls();
        FormHelpers::ScopeExit enable([detalle] { detalle->EnableControls(); });
        for (detalle->First(); !detalle->Eof(); detalle->Next()) {
            if (detalle->FieldByName(QStringLiteral("Select"))->AsString() != QLatin1String("S"))
                continue;
            trabajo->Append();
            for (int i = 0; i < detalle->FieldCount(); ++i) {
                const TField* f = detalle->Fields(i);
                copyFieldValue(f, trabajo->FieldByName(f->FieldName()));
            }
            ClaimWidgets::asignar(trabajo, QStringLiteral("FuripsId"), FFuripsId);
            trabajo->Post();
        }
    }
    dmLocal->ActualizarFacturaFurips(trabajo);
    Results().clear();
    AddResultParam(QStringLiteral("Facturas"), trabajo);
    AddResultParam(QStringLiteral("Operacion"), FOperacion);
    // The invoices are attached: an opener that fails to take them says so, and the
    // picker never stays open to attach them a second time.
    CloseSaved(mrOk);
}

QUORLA_REGISTER_FORM(TfrmAccidentClaimFormFact);
