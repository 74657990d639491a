// The application of a receipt or a payment to open items.
#include "accounting/treasurydocuments/frmTreasuryDocumentsCartUnt.h"

#include "accounting/treasurydocuments/OpenItems.h"
#include "accounting/treasurydocuments/dmTreasuryDocumentsUnt.h"
#include "accounting/vouchercommon/EditorPage.h"
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/ColumnSpec.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kCartAmount = QStringLiteral(",0.00;-,0.00");
const QString kOtroConcepto = QStringLiteral("0");

qint64 cartNumber(const StringList& AParams, const char* AName)
{
    bool ok = false;
    const qint64 v = AParams.values(QLatin1String(AName)).trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

// Closes the connection however a group of calls ends.
struct CartConnection {
    TTCPClient* conn;
    ~CartConnection()
    {
        if (conn)
            conn->CloseConexion();
    }
};

} // namespace

TfrmTreasuryDocumentsCart::TfrmTreasuryDocumentsCart(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmTreasuryDocumentsCart"));
    setCaption(QStringLiteral("Documentos con Saldo"));
    auto* v = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addStretch(1);
    cbCuenta = new ImageComboBox(this, QStringLiteral("cbCuenta"));
    cbCuenta->setFixedWidth(350);
    auto* concepto = new QLabel(QStringLiteral("Concepto :"), this);
    concepto->setBuddy(cbCuenta);
    top->addWidget(concepto);
    top->addWidget(cbCuenta);
    v->addLayout(top);
    dsDocumentos = new TDataSource(QStringLiteral("dsDocumentos"), this);
    tvDocumentos = new GridView(this, QStringLiteral("tvDocumentos"));
    v->addWidget(tvDocumentos, 1);
    lbNombreTerc = new Label(QString(), this, QStringLiteral("lbNombreTerc"));
    v->addWidget(lbNombreTerc);
    EditorPage::addAcceptCancel(this, v, btAceptar, btCancelar, [this] { btAceptarClick(); });
    connect(cbCuenta, &QComboBox::currentIndexChanged, this, guardedSlot([this](int) {
                if (FAttached)
                    cbCuentaPropertiesChange();
            }));
    resize(900, 420);
}

TfrmTreasuryDocumentsCart::~TfrmTreasuryDocumentsCart() = default;

void TfrmTreasuryDocumentsCart::buildGrid()
{
    const bool cuotas = FAlcance == QLatin1String("CC");
    addSpecColumns(*tvDocumentos,
                   {{.objectName = "tvDocumentosSelected", .field = "Selected", .caption = " ", .width = 28,
                     .sortable = false, .filtering = false},
                    {.objectName = "tvDocumentosValorAplMon", .field = "ValorAplMon", .caption = "Valor a Pagar",
                     .format = kCartAmount, .width = 110},
                    {.objectName = "tvDocumentosSaldoDocMon", .field = "SaldoDocMon", .caption = "Saldo Documento",
                     .format = kCartAmount, .width = 110},
                    {.objectName = "tvDocumentosNumeroDoc", .field = "NumeroDoc", .caption = "Documento", .width = 100},
                    {.objectName = "tvDocumentosSoporte", .field = "Soporte", .caption = "Soporte", .width = 90},
                    {.objectName = "tvDocumentosFechaDoc", .field = "FechaDoc", .caption = "Fecha", .format = "dd/mm/yyyy",
                     .align = Qt::AlignCenter},
                    {.objectName = "tvDocumentosVencimiento", .field = "Vencimiento", .caption = "Vencimiento",
                     .format = "dd/mm/yyyy", .align = Qt::AlignCenter},
                    {.objectName = "tvDocumentosValorDocIni", .field = "ValorDocIni", .caption = "Valor Documento",
                     .format = kCartAmount, .width = 110},
                    {.objectName = "tvDocumentosMovtoCre", .field = "MovtoCre", .caption = "Cargos / Abonos",
                     .format = kCartAmount, .hidden = true},
                    {.objectName = "tvDocumentosIndMovito", .field = "IndMovito", .hidden = true},
                    {.objectName = "tvDocumentosValorCuota", .field = "ValorCuota", .caption = "Valor Cuota",
                     .format = kCartAmount, .hidden = !cuotas},
                    {.objectName = "tvDocumentosNombreTerc", .field = "NombreTerc", .caption = "Nombre Tercero",
                     .width = 220, .hidden = cuotas}});
    setGridParams(tvDocumentos);
    tvDocumentos->setColumnAutoWidth(true);
    // Typing goes to the cell editors: the ticks and the amounts are the only cells edited.
    tvDocumentos->OnKeyPress = nullptr;
    GridColumn* selected = tvDocumentos->columnByName(QStringLiteral("tvDocumentosSelected"));
    selected->Kind = GridCellKind::Check;
    selected->Options.Editing = true;
    GridColumn* aplicado = tvDocumentos->columnByName(QStringLiteral("tvDocumentosValorAplMon"));
    aplicado->Kind = GridCellKind::Currency;
    aplicado->Options.Editing = true;
    aplicado->FooterSummary = {SummaryKind::Sum, QStringLiteral("#,##0.00")};
    tvDocumentos->setFooterVisible(true);
    // Each runs once per change the user makes; what they write themselves runs nothing.
    selected->OnEditValueChanged = [this](GridColumn*) {
        TClientDataSet* docs = dmLocal->tbDocumentos;
        OpenItems::tick(*docs, FormHelpers::fieldText(docs, QStringLiteral("Selected")) == QLatin1String("S"));
    };
    aplicado->OnEditValueChanged = [this](GridColumn*) { OpenItems::typed(*dmLocal->tbDocumentos); };
    tvDocumentos->OnGetContentStyle = [this](const GridRecord& r, GridColumn* c) -> CellStyle* {
        if (c->objectName() != QLatin1String("tvDocumentosSaldoDocMon") || !dmData() ||
            r.Values(QStringLiteral("IndMovito")).toString() != QLatin1String("S"))
            return nullptr;
        return dmData()->getStyle(QStringLiteral("StateSU"));
    };
}

void TfrmTreasuryDocumentsCart::doCreateForm(StringList& AParams)
{
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para consultar los documentos con saldo."));
    dmLocal = new TdmTreasuryDocuments(this);
    cbCuenta->setImages(dm->ilImages);
    dmLocal->setConexion(*dm);
    const CartConnection close{dmLocal->svrCont};

    FCuentaId = AParams.values(QStringLiteral("CuentaId")).trimmed();
    FTipoCtaId = int(cartNumber(AParams, "TipoCtaId"));
    FAlcance = FTipoCtaId == 4 ? QStringLiteral("CP") : QStringLiteral("CC");
    FTerceroId = cartNumber(AParams, "TerceroId");
    FTipoDocId = AParams.values(QStringLiteral("TipoDocId")).trimmed();
    FDocumento = cartNumber(AParams, "Documento");
    if (!TryStrToCurr(AParams.values(QStringLiteral("SaldoDoc")).trimmed(), FSaldoDoc))
        FSaldoDoc = Currency();
    FSucursalId = int(cartNumber(AParams, "SucursalId"));
    buildGrid();

    TClientDataSet* docs = dmLocal->tbDocumentos;
    docs->OnNewRecord = [](TClientDataSet& ds) {
        if (TField* f = ds.FindField(QStringLiteral("Selected")))
            f->SetAsString(QStringLiteral("N"));
    };
    cargarConceptos();
    cargarDocumentos(FCuentaId, FTerceroId);
    // The number shown is worked out on the first load only.
    docs->BeforePost = nullptr;
    prepararDocumentos();
    dsDocumentos->SetDataSet(docs);
    tvDocumentos->setDataSource(dsDocumentos);
    lbNombreTerc->setDataBinding(dsDocumentos, QStringLiteral("NombreTerc"));
    FAttached = true;
    setFocusCtl(tvDocumentos);
}

void TfrmTreasuryDocumentsCart::cargarConceptos()
{
    TClientDataSet* conceptos = dmLocal->tbTrabajo;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getConceptosTesTipo"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("Alcance"), FAlcance);
        call->AddParam(QStringLiteral("TipoConc"), QStringLiteral("T"));
        call->getDataSet(conceptos, nullptr, QStringLiteral("result"), true);
    }
    FormHelpers::fillImageCombo(cbCuenta, conceptos, QStringLiteral("NombreConc"), QStringLiteral("CuentaId"));
    cbCuenta->Items().Insert(0, QStringLiteral("-- Seleccione otro Concepto --"), kOtroConcepto);
    cbCuenta->setItemIndex(0);
}

void TfrmTreasuryDocumentsCart::cargarDocumentos(const QString& ACuentasId, qint64 ATerceroId)
{
    TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getDocumentosCartXTercero"), QStringLiteral("TContable"));
    call->AddParam(QStringLiteral("CuentasId"), ACuentasId);
    call->AddParam(QStringLiteral("TipoCtaId"), int64_t(FTipoCtaId));
    call->AddParam(QStringLiteral("TerceroId"), int64_t(ATerceroId));
    call->AddParam(QStringLiteral("SucursalId"), int64_t(FSucursalId));
    // This account's open items alone: a reply without them offers none of another account.
    takeReplyRows(call.client(), dmLocal->tbDocumentos, dmLocal->tbDocsFld, QStringLiteral("result"), true);
}

void TfrmTreasuryDocumentsCart::prepararDocumentos()
{
    TClientDataSet* docs = dmLocal->tbDocumentos;
    OpenItems::prepare(*docs, FTipoCtaId);
    OpenItems::distribute(*docs, FSaldoDoc);
}

void TfrmTreasuryDocumentsCart::cbCuentaPropertiesChange()
{
    TClientDataSet* docs = dmLocal->tbDocumentos;
    const CartConnection close{dmLocal->svrCont};
    docs->DisableControls();
    struct Release {
        TClientDataSet* ds;
        ~Release() { ds->EnableControls(); }
    } release{docs};
    docs->SetIndexFieldNames(QString());
    const QString cuenta = cbCuenta->editValue().toString();
    if (cuenta.isEmpty() || cuenta == kOtroConcepto)
        cargarDocumentos(FCuentaId, FTerceroId);
    else
        cargarDocumentos(cuenta, 0);
    prepararDocumentos();
}

void TfrmTreasuryDocumentsCart::btAceptarClick()
{
    tvDocumentos->postEditor();
    TClientDataSet* docs = dmLocal->tbDocumentos;
    TClientDataSet* trabajo = dmLocal->tbTrabajo;
    const CartConnection close{dmLocal->svrCont};
    {
        docs->DisableControls();
        struct Unfilter {
            TClientDataSet* ds;
            ~Unfilter()
            {
                ds->SetFiltered(false);
                ds->First();
                ds->EnableControls();
            }
        } unfilter{docs};
        docs->SetFilter(QStringLiteral("Selected = 'S' "));
        docs->SetFiltered(true);
        docs->First();
        CopyClientDataSet(docs, trabajo, true);
    }
    TClientDataSet* documento = dmLocal->tbDocumento;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("AgregarDocumentosPago"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("TipoDocId"), FTipoDocId);
        call->AddParam(QStringLiteral("Documento"), int64_t(FDocumento));
        call->AddParam(QStringLiteral("Documentos"), trabajo);
        // The lines added are this reply's alone: without them nothing goes back, never the
        // items ticked, which the table held for the request.
        takeReplyTable(call.client(), trabajo, nullptr, QStringLiteral("result"), true);
        call->getDataSet(documento, nullptr, QStringLiteral("Documento"), false);
    }
    AddResultParam(QStringLiteral("Registros"), static_cast<QObject*>(trabajo), true);
    AddResultParam(QStringLiteral("Documento"), static_cast<QObject*>(documento));
    CloseSaved(mrOk);
}

QUORLA_REGISTER_FORM(TfrmTreasuryDocumentsCart);
