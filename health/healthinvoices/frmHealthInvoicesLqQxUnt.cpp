// "Procedimiento Quirúrjico": the settlement of a surgical act, on an invoice's act line or
// on an admission's surgical record not yet invoiced. Each item of the act takes the
// percentage of its unit value that applies; the line value follows, rounded to the
// act's rounding unit.
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/ColumnSpec.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "health/healthinvoices/dmHealthInvoicesUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/GridView.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr Currency kRedondeo = Currency::fromInt(100);

// The number of a line; a text that is not a number stops the opening, as a conversion does.
qint64 requiredNumber(const StringList& AParams, const char* AName)
{
    const QString text = AParams.values(QLatin1String(AName)).trimmed();
    bool ok = false;
    const qint64 v = text.toLongLong(&ok);
    if (!ok)
        throw AppError(QStringLiteral("'%1' no es un valor entero válido").arg(text));
    return v;
}

} // namespace

namespace HealthSurgicalSettlement {

// Round(price x percentage / 100 / unit) x unit, exact, halves to the even unit. The unit
// is an amount: a fraction of a peso (0.50, 0.01) rounds to that fraction.
Currency lineValue(Currency APrecio, Currency APorcentaje, Currency ARedondeo)
{
    const Currency unit = ARedondeo > Currency() ? ARedondeo : kRedondeo;
    const Currency units = Currency::mulDiv(APrecio, APorcentaje, Currency::fromInt(100) * unit, 0, Currency::Rounding::HalfEven);
    return units * unit;
}

} // namespace HealthSurgicalSettlement

class TfrmHealthInvoicesLqQx : public TfrmBase {
public:
    explicit TfrmHealthInvoicesLqQx(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmHealthInvoicesLqQx"));
        setCaption(QStringLiteral("Procedimiento Quirúrjico"));
        auto* v = new QVBoxLayout(this);
        dsDetalle = new TDataSource(QStringLiteral("dsDetalle"), this);
        tvDetalle = new GridView(this, QStringLiteral("tvDetalle"));
        addSpecColumns(*tvDetalle,
                       {{.field = "CodigoProd", .caption = "Item"},
                        {.field = "Descripcion", .caption = "Descripción"},
                        {.field = "PrecioVta", .caption = "Valor Unidad", .format = "#,##0.00"},
                        {.field = "Porcentaje", .caption = "Aplicar (%)", .format = "#,##0.00"},
                        {.field = "ValorTOT", .caption = "Valor Total", .format = "#,##0.00"}},
                       QStringLiteral("tvDetalle"));
        tvDetalle->columnByName(QStringLiteral("tvDetalleValorTOT"))->FooterSummary = {SummaryKind::Sum, QStringLiteral("#,##0")};
        tvDetalle->setFooterVisible(true);
        tvDetalle->NoDataText = QStringLiteral("<No se han agregado productos a la factura>");
        v->addWidget(tvDetalle, 1);
        FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar, QStringLiteral("&Aceptar"));
        connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
        resize(760, 380);
    }

    ~TfrmHealthInvoicesLqQx() override { tvDetalle->setDataSource(nullptr); }

    void doCreateForm(StringList& AParams) override
    {
        TdmBase* dm = dmData();
        if (!dm)
            throw AppError(QStringLiteral("No hay una sesión activa para liquidar el procedimiento."));
        dmLocal = new TdmHealthInvoices(this);
        dmLocal->setConexion(*dm);
        if (!dmLocal->svrCont)
            throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
        setGridParams(tvDetalle);
        const bool open = AParams.values(QStringLiteral("Estado")).trimmed() == QLatin1String("AC");
        for (int i = 0; i < tvDetalle->ColumnCount(); ++i)
            tvDetalle->Columns(i)->Options.Editing = false;
        GridColumn* porcentaje = tvDetalle->columnByName(QStringLiteral("tvDetallePorcentaje"));
        porcentaje->Options.Editing = open;
        porcentaje->Properties.OnValidate = [](QVariant& AValue, QString& AErrorText, bool& AError) {
            bool ok = false;
            const double p = AValue.toString().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
            if (!AValue.toString().trimmed().isEmpty() && (!ok || p < 0 || p > 100)) {
                AError = true;
                AErrorText = QStringLiteral("El porcentaje a aplicar debe estar entre 0 y 100");
            }
        };
        btAceptar->setEnabled(open);

        bool ok = false;
        FIngresoId = AParams.values(QStringLiteral("IngresoId")).trimmed().toLongLong(&ok);
        if (!ok)
            FIngresoId = 0;
        TClientDataSet* items = dmLocal->tbDetalle;
        if (FIngresoId == 0) {
            FTipoDocId = AParams.values(QStringLiteral("TipoDocId")).trimmed();
            FDocumento = requiredNumber(AParams, "Documento");
            FItemId = requiredNumber(AParams, "ItemId");
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getFacturaDetQx"), QStringLiteral("THospital"));
            call->AddParam(QStringLiteral("TipoDocId"), FTipoDocId);
            call->AddParam(QStringLiteral("Documento"), int64_t(FDocumento));
            call->AddParam(QStringLiteral("ItemId"), int64_t(FItemId));
            call->getDataSet(items, nullptr, QStringLiteral("result"), true);
        } else {
            FRegistroId = requiredNumber(AParams, "RegistroId");
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getIngresoFactQx"), QStringLiteral("THospital"));
            call->AddParam(QStringLiteral("IngresoId"), int64_t(FIngresoId));
            call->AddParam(QStringLiteral("RegistroId"), int64_t(FRegistroId));
            call->getDataSet(items, nullptr, QStringLiteral("result"), true);
        }
        FRedondeo = kRedondeo;
        if (items->Active() && !items->IsEmpty())
            if (const TField* r = items->FindField(QStringLiteral("Redondeo")); r && !r->IsNull()) {
                const Currency unit = r->AsCurrency();
                FRedondeo = unit > Currency() ? unit : kRedondeo;
            }
        // From here on a percentage typed recomputes its line.
        const TClientDataSet::Event rule = items->BeforePost;
        items->BeforePost = [this, rule](TClientDataSet& ds) {
            if (rule)
                rule(ds);
            recompute(ds);
        };
        if (items->Active())
            items->First();
        dsDetalle->SetDataSet(items);
        tvDetalle->setDataSource(dsDetalle);
        setFocusCtl(tvDetalle);
    }

private:
    void recompute(TClientDataSet& ADs)
    {
        TField* total = ADs.FindField(QStringLiteral("ValorTOT"));
        const TField* precio = ADs.FindField(QStringLiteral("PrecioVta"));
        const TField* porcentaje = ADs.FindField(QStringLiteral("Porcentaje"));
        if (!total || !precio || !porcentaje)
            return;
        const Currency p = porcentaje->IsNull() ? Currency() : porcentaje->AsCurrency();
        total->SetAsCurrency(HealthSurgicalSettlement::lineValue(precio->IsNull() ? Currency() : precio->AsCurrency(), p, FRedondeo));
    }

    void btAceptarClick()
    {
        TClientDataSet* items = dmLocal->tbDetalle;
        // A percentage refused as typed keeps the dialog open with it: the act is never
        // settled with the one before.
        if (!tvDetalle->postEditor())
            return;
        if (items->State() == dsEdit || items->State() == dsInsert)
            items->Post();
        const bool admision = FIngresoId != 0;
        {
            TTCPClientCall call(*dmLocal->svrCont,
                                admision ? QStringLiteral("ActualizarIngresoFactQx") : QStringLiteral("ActualizarFacturaDetQx"),
                                QStringLiteral("THospital"));
            if (admision) {
                call->AddParam(QStringLiteral("IngresoId"), int64_t(FIngresoId));
                call->AddParam(QStringLiteral("RegistroId"), int64_t(FRegistroId));
            } else {
                call->AddParam(QStringLiteral("TipoDocId"), FTipoDocId);
                call->AddParam(QStringLiteral("Documento"), int64_t(FDocumento));
                call->AddParam(QStringLiteral("ItemId"), int64_t(FItemId));
            }
            call->AddParam(QStringLiteral("DetalleQx"), items);
            call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true);
            call->getDataSet(dmLocal->tbFactura, nullptr, admision ? QStringLiteral("Ingreso") : QStringLiteral("Factura"), false);
            if (admision) {
                // The items as the server settled them, the percentage rule off while they load.
                const TClientDataSet::Event rule = items->BeforePost;
                items->BeforePost = nullptr;
                const FormHelpers::ScopeExit back([items, rule] { items->BeforePost = rule; });
                call->getDataSet(items, nullptr, QStringLiteral("Registros"), false);
            }
        }
        AddResultParam(admision ? QStringLiteral("Ingreso") : QStringLiteral("Factura"), static_cast<QObject*>(dmLocal->tbFactura), true);
        AddResultParam(QStringLiteral("Registro"), static_cast<QObject*>(dmLocal->tbTrabajo));
        if (admision)
            AddResultParam(QStringLiteral("Registros"), static_cast<QObject*>(items));
        AddResultParam(QStringLiteral("Operacion"), 1);
        // Settled: the dialog closes even when the invoice or statement fails to take the act,
        // or a second "Aceptar" would settle it again.
        CloseSaved(mrOk);
    }

    TdmHealthInvoices* dmLocal = nullptr;
    TDataSource* dsDetalle = nullptr;
    GridView* tvDetalle = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;
    QString FTipoDocId;
    qint64 FDocumento = 0;
    qint64 FItemId = 0;
    qint64 FIngresoId = 0;
    qint64 FRegistroId = 0;
    Currency FRedondeo = kRedondeo;
};

QUORLA_REGISTER_FORM(TfrmHealthInvoicesLqQx);
