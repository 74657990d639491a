// "Facturas de Servicios": the service invoices that can still join a multi-user invoice;
// the ones ticked are added on the server and the invoices it then holds go back as
// "Registros".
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
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kSelected = QStringLiteral("Selected");

} // namespace

class TfrmHealthInvoicesAFac : public TfrmBase {
public:
    explicit TfrmHealthInvoicesAFac(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmHealthInvoicesAFac"));
        setCaption(QStringLiteral("Facturas de Servicios"));
        auto* v = new QVBoxLayout(this);
        acManager = new ActionList(this);
        acExcel = acManager->addAction(QStringLiteral("acExcel"), QStringLiteral("Copiar a Excel"), this);
        acExcel->setProperty("imageName", QStringLiteral("excel"));
        acExcel->setExecuteHandler([this](Action&) { ExportToExcel(tvFact, QStringLiteral("Facturas_Pendientes")); });
        acSeleccionar = acManager->addAction(QStringLiteral("acSeleccionar"), QStringLiteral("Seleccionar Todo"), this);
        acSeleccionar->setProperty("imageName", QStringLiteral("tick"));
        acSeleccionar->setExecuteHandler([this](Action&) { seleccionarTodo(); });
        tbMenu = new ToolBar(this, QStringLiteral("tbMenu"));
        tbMenu->addActionButton(acExcel)->setObjectName(QStringLiteral("btExcel"));
        tbMenu->addActionButton(acSeleccionar)->setObjectName(QStringLiteral("btSeleccionar"));
        v->addWidget(tbMenu);
        tbFact = new TClientDataSet(this);
        tbFact->setObjectName(QStringLiteral("tbFact"));
        dsFact = new TDataSource(QStringLiteral("dsFact"), this);
        tvFact = new GridView(this, QStringLiteral("tvFact"));
        const QString money = QStringLiteral(",0.00;-,0.00");
        addSpecColumns(*tvFact,
                       {{.field = "Selected", .caption = ""},
                        {.field = "TipoDocId", .caption = "T.D."},
                        {.field = "Documento", .caption = "Factura Nro"},
                        {.field = "FechaDoc", .caption = "Fecha", .format = "dd/mm/yyyy"},
                        {.field = "CodigoProd", .caption = "CUPS"},
                        {.field = "CodigoSvr", .caption = "REPS"},
                        {.field = "IngresoId", .caption = "Ingreso"},
                        {.field = "NombreTSer", .caption = "Servicio"},
                        {.field = "NumeroNit", .caption = "Historia", .hidden = true},
                        {.field = "NombreBen", .caption = "Nombres y Apellidos"},
                        {.field = "ValorTOT", .caption = "Total Factura", .format = money},
                        {.field = "ValSubtotal", .caption = "Valor Agregado", .format = money, .footerSum = true}},
                       QStringLiteral("tvFact"));
        GridColumn* tick = tvFact->columnByName(QStringLiteral("tvFactSelected"));
        tick->Kind = GridCellKind::Check;
        tick->setWidth(28);
        tvFact->setFooterVisible(true);
        v->addWidget(tvFact, 1);
        lbNombreProd = new Label(QString(), this, QStringLiteral("lbNombreProd"));
        v->addWidget(lbNombreProd);
        FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar, QStringLiteral("&Aceptar"));
        connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
        resize(940, 460);
    }

    ~TfrmHealthInvoicesAFac() override { tvFact->setDataSource(nullptr); }

    void doCreateForm(StringList& AParams) override
    {
        TdmBase* dm = dmData();
        if (!dm)
            throw AppError(QStringLiteral("No hay una sesión activa para agregar facturas."));
        dmLocal = new TdmHealthInvoices(this);
        dmLocal->setConexion(*dm);
        if (!dmLocal->svrCont)
            throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
        FormHelpers::setActionImages(dm, *acManager);
        if (dm->ilImages)
            tbMenu->setImages(dm->ilImages);
        setGridParams(tvFact);
        // Only the tick is the user's, and typing does not open the filter row.
        for (int i = 0; i < tvFact->ColumnCount(); ++i)
            tvFact->Columns(i)->Options.Editing = false;
        tvFact->columnByName(QStringLiteral("tvFactSelected"))->Options.Editing = true;
        tvFact->OnKeyPress = [](QKeyEvent* key) {
            if (!key->text().isEmpty() && key->text().at(0).isLetterOrNumber())
                key->accept();
        };
        FTipoDocId = AParams.values(QStringLiteral("TipoDocId")).trimmed();
        bool ok = false;
        FDocumento = AParams.values(QStringLiteral("Documento")).trimmed().toLongLong(&ok);
        if (!ok)
            FDocumento = 0;
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getFacturasPendientesxAgregar"), QStringLiteral("THospital"));
            call->AddParam(QStringLiteral("TipoDocId"), FTipoDocId);
            call->AddParam(QStringLiteral("Documento"), int64_t(FDocumento));
            call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true);
        }
        TFieldDefs extra;
        extra.Add(kSelected, ftString, 1);
        extra.Add(QStringLiteral("NumeroDoc"), ftString, 30);
        extra.Add(QStringLiteral("ValSubtotal"), ftCurrency, 0);
        tbFact->Close();
        if (dmLocal->tbTrabajo->Active())
            dmLocal->tbTrabajo->First();
        CopyClientDataSet(dmLocal->tbTrabajo, tbFact, true, &extra);
        ensureFields(*tbFact, extra);
        for (tbFact->First(); !tbFact->Eof(); tbFact->Next()) {
            tbFact->Edit();
            tbFact->FieldByName(kSelected)->SetAsString(QStringLiteral("N"));
            tbFact->FieldByName(QStringLiteral("NumeroDoc"))
                ->SetAsString(text(QStringLiteral("TipoDocId")) + QLatin1Char('-') + text(QStringLiteral("Documento")));
            tbFact->Post();
        }
        tbFact->First();
        // A tick adds the invoice's total; untick, nothing.
        tbFact->BeforePost = [](TClientDataSet& ds) {
            TField* sub = ds.FieldByName(QStringLiteral("ValSubtotal"));
            const TField* total = ds.FindField(QStringLiteral("ValorTOT"));
            if (ds.FieldByName(kSelected)->AsString() != QLatin1String("N"))
                sub->SetAsCurrency(total && !total->IsNull() ? total->AsCurrency() : Currency());
            else
                sub->SetAsCurrency(Currency());
        };
        tbFact->AfterScroll = [this](TClientDataSet&) { lbNombreProd->setText(text(QStringLiteral("NombreProd"))); };
        lbNombreProd->setText(text(QStringLiteral("NombreProd")));
        dsFact->SetDataSet(tbFact);
        tvFact->setDataSource(dsFact);
        setFocusCtl(tvFact);
    }

private:
    QString text(const QString& AField) const
    {
        const TField* f = tbFact->Active() ? tbFact->FindField(AField) : nullptr;
        return f ? f->AsString() : QString();
    }

    // The first row shown decides: ticked, every row shown is unticked; else ticked. Only
    // the tick changes (the added value stays as it was).
    void seleccionarTodo()
    {
        if (!tbFact->Active())
            return;
        tvFact->postEditor();
        const std::vector<int> shown = tvFact->filteredRecNos();
        if (shown.empty())
            return;
        tbFact->SetRecNo(shown.front());
        const QString value =
            tbFact->FieldByName(kSelected)->AsString() == QLatin1String("S") ? QStringLiteral("N") : QStringLiteral("S");
        const TClientDataSet::Event rule = tbFact->BeforePost;
        tbFact->BeforePost = nullptr;
        tbFact->DisableControls();
        const FormHelpers::ScopeExit back([this, rule] {
            tbFact->BeforePost = rule;
            tbFact->EnableControls();
        });
        for (int recNo : shown) {
            tbFact->SetRecNo(recNo);
            tbFact->Edit();
            tbFact->FieldByName(kSelected)->SetAsString(value);
            tbFact->Post();
        }
    }

    void btAceptarClick()
    {
        tvFact->postEditor();
        if (tbFact->State() == dsEdit || tbFact->State() == dsInsert)
            tbFact->Post();
        tbFact->SetFilter(QStringLiteral("Selected = 'S' "));
        tbFact->SetFiltered(true);
        const FormHelpers::ScopeExit unfilter([this] { tbFact->SetFiltered(false); });
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("AgregarFacturasMultiUsuario"), QStringLiteral("THospital"));
            call->AddParam(QStringLiteral("TipoDocId"), FTipoDocId);
            call->AddParam(QStringLiteral("Documento"), int64_t(FDocumento));
            call->AddParam(QStringLiteral("Documentos"), tbFact);
            call->getDataSet(dmLocal->tbFacturasM, nullptr, QStringLiteral("result"), true);
        }
        AddResultParam(QStringLiteral("Registros"), static_cast<QObject*>(dmLocal->tbFacturasM), true);
        // Added: the dialog closes even when the invoice fails to take them, or a second
        // "Aceptar" would add the same invoices again.
        CloseSaved(mrOk);
    }

    TdmHealthInvoices* dmLocal = nullptr;
    ActionList* acManager = nullptr;
    Action* acExcel = nullptr;
    Action* acSeleccionar = nullptr;
    ToolBar* tbMenu = nullptr;
    TClientDataSet* tbFact = nullptr;
    TDataSource* dsFact = nullptr;
    GridView* tvFact = nullptr;
    Label* lbNombreProd = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;
    QString FTipoDocId;
    qint64 FDocumento = 0;
};

QUORLA_REGISTER_FORM(TfrmHealthInvoicesAFac);
