#include "budget/paymentdefinitives/frmPaymentDefinitivesCartUnt.h"

#include "budget/paymentdefinitives/dmPaymentDefinitivesUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/CellStyle.h"
#include "platform/widgets/GridView.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {


struct CartColumn {
    const char* name;
    const char* field;
    const char* caption;
    const char* format;
    bool hidden;
};

} // namespace

TfrmPaymentDefinitivesCart::TfrmPaymentDefinitivesCart(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmPaymentDefinitivesCart"));
    setCaption(QStringLiteral("Documentos sin Definitiva de Pago"));
    auto* v = new QVBoxLayout(this);
    dsDatos = new TDataSource(QStringLiteral("dsDatos"), this);
    tvDatos = new GridView(this, QStringLiteral("tvDatos"));
    const CartColumn columns[] = {
        {"tvDatosSelected", "Selected", "", "", false},
        {"tvDatosValorAplMon", "ValorAplMon", "Valor a Pagar", ",0.00;-,0.00", false},
        {"tvDatosValorDocIni", "ValorDocIni", "Valor Documento", ",0.00;-,0.00", false},
        {"tvDatosNumeroDoc", "NumeroDoc", "Documento", "", false},
        {"tvDatosSoporte", "Soporte", "Soporte", "", false},
        {"tvDatosFechaDoc", "FechaDoc", "Fecha", "dd/mm/yyyy", false},
        {"tvDatosVencimiento", "Vencimiento", "Vencimiento", "dd/mm/yyyy", false},
        {"tvDatosSaldoDocMon", "SaldoDocMon", "Saldo Documento", ",0.00;-,0.00", false},
        {"tvDatosMovtoCre", "MovtoCre", "Cargos / Abonos", ",0.00;-,0.00", true},
        {"tvDatosIndMovito", "IndMovito", "IndMovito", "", true},
        {"tvDatosNombreTerc", "NombreTerc", "Nombre Tercero", "", false},
    };
    for (const CartColumn& c : columns) {
        GridColumn* col = tvDatos->addColumn(QLatin1String(c.name), QLatin1String(c.field), QString::fromUtf8(c.caption));
        col->DisplayFormat = QLatin1String(c.format);
        col->setVisible(!c.hidden);
    }
    GridColumn* tick = tvDatos->columnByName(QStringLiteral("tvDatosSelected"));
    tick->Kind = GridCellKind::Check;
    tick->Options.Filtering = false;
    tvDatos->columnByName(QStringLiteral("tvDatosValorAplMon"))->FooterSummary = {SummaryKind::Sum, QStringLiteral("#,##0.00")};
    tvDatos->setFooterVisible(true);
    tvDatos->OnGetContentStyle = [this](const GridRecord& r, GridColumn* c) -> CellStyle* {
        TdmBase* dm = dmData();
        if (dm && c && c->objectName() == QLatin1String("tvDatosSaldoDocMon") &&
            r.Values(QStringLiteral("IndMovito")).toString() == QLatin1String("S"))
            return dm->getStyle(QStringLiteral("StateSU"));
        return nullptr;
    };
    v->addWidget(tvDatos, 1);
    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar, QStringLiteral("&Aceptar"), true);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    resize(900, 420);
}

TfrmPaymentDefinitivesCart::~TfrmPaymentDefinitivesCart()
{
    tvDatos->setDataSource(nullptr);
}

TClientDataSet* TfrmPaymentDefinitivesCart::documentos() const
{
    return dmLocal ? dmLocal->dataset(QStringLiteral("tbDocumentos")) : nullptr;
}

void TfrmPaymentDefinitivesCart::doCreateForm(StringList& AParams)
{
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para buscar los documentos."));
    dmLocal = makePaymentDefinitivesData(this);
    dmLocal->setConexion(*dm);
    const auto number = [&AParams](const char* name) { return AParams.values(QLatin1String(name)).trimmed().toInt(); };
    FTipoCtaId = number("TipoCtaId");
    setGridParams(tvDatos);
    // After the list set-up, which edits nothing: only the tick is the user's (the name of
    // the third party travels in the returned row, so it is not typed into either), and
    // typing does not open the filter row here.
    tvDatos->columnByName(QStringLiteral("tvDatosSelected"))->Options.Editing = true;
    tvDatos->OnKeyPress = [](QKeyEvent* key) {
        if (!key->text().isEmpty() && key->text().at(0).isLetterOrNumber())
            key->accept();
    };
    TClientDataSet* docs = documentos();
    // Rows are worked out here, not by the list's rule.
    docs->BeforePost = nullptr;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getDocumentosCartXTercero"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("CuentasId"), AParams.values(QStringLiteral("CuentaId")).trimmed());
        call->AddParam(QStringLiteral("TipoCtaId"), FTipoCtaId);
        call->AddParam(QStringLiteral("TerceroId"), number("TerceroId"));
        call->AddParam(QStringLiteral("SucursalId"), number("SucursalId"));
        call->getDataSet(docs, dmLocal->dataset(QStringLiteral("tbDocsFld")), QStringLiteral("result"), true);
    }
    PrepararRegistros();
    dsDatos->SetDataSet(docs);
    tvDatos->setDataSource(dsDatos);
    setFocusCtl(tvDatos);
}

void TfrmPaymentDefinitivesCart::PrepararRegistros()
{
    TClientDataSet* docs = documentos();
    if (!docs->Active())
        return;
    const auto money = [docs](const char* name) {
        TField* f = docs->FindField(QLatin1String(name));
        return f && !f->IsNull() ? f->AsCurrency() : Currency();
    };
    const auto text = [docs](const char* name) {
        TField* f = docs->FindField(QLatin1String(name));
        return f ? f->AsString() : QString();
    };
    docs->DisableControls();
    const FormHelpers::ScopeExit enable([docs] { docs->EnableControls(); });
    docs->First();
    while (!docs->Eof()) {
        TField* defPago = docs->FindField(QStringLiteral("DefPagoId"));
        if (text("IndDefPago") == QLatin1String("S") && defPago && defPago->AsLargeInt() > 0) {
            docs->Delete();   // already on a definitive
            continue;
        }
        // With payables (4) a credit counts positive and a debit negative; with receivables (3) the reverse.
        Currency valor;
        if (text("Naturaleza") == QLatin1String("D"))
            valor = FTipoCtaId == 4 ? -money("MovtoDebMon") : money("MovtoDebMon");
        else
            valor = FTipoCtaId == 3 ? -money("MovtoCreMon") : money("MovtoCreMon");
        docs->Edit();
        docs->FieldByName(QStringLiteral("ValorDocIni"))->SetAsCurrency(valor);
        docs->FieldByName(QStringLiteral("Selected"))->SetAsString(QStringLiteral("N"));
        docs->Post();
        docs->Next();
    }
    docs->SetIndexFieldNames(QStringLiteral("Vencimiento"));
    docs->First();
    // The tick rule: a ticked row pays its whole value, an unticked one nothing.
    docs->BeforePost = [](TClientDataSet& ds) {
        TField* valor = ds.FieldByName(QStringLiteral("ValorAplMon"));
        if (ds.FieldByName(QStringLiteral("Selected"))->AsString() == QLatin1String("S"))
            valor->SetAsCurrency(ds.FieldByName(QStringLiteral("ValorDocIni"))->AsCurrency());
        else
            valor->SetAsCurrency(Currency());
    };
}

void TfrmPaymentDefinitivesCart::btAceptarClick()
{
    TClientDataSet* docs = documentos();
    TClientDataSet* picked = dmLocal->dataset(QStringLiteral("tbTrabajo"));
    tvDatos->setUpdatesEnabled(false);
    const FormHelpers::ScopeExit finally([this, docs] {
        docs->SetFiltered(false);
        tvDatos->setUpdatesEnabled(true);
    });
    docs->SetFilter(QStringLiteral("Selected = 'S'"));
    docs->SetFiltered(true);
    docs->First();
    CopyClientDataSet(docs, picked, true);
    Results().clear();
    AddResultParam(QStringLiteral("Registros"), static_cast<QObject*>(picked), true);
    setModalResult(mrOk);
}

QUORLA_REGISTER_FORM(TfrmPaymentDefinitivesCart);
