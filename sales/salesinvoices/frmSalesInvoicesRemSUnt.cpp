// "Remisiones de Salida": the client's outgoing remissions (delivery notes) with lines
// still to be invoiced. Ticking a remission brings its pending lines to the selected
// ones, unticking it takes them away; an unticked line stays listed at no value. Every
// line goes to the server with its tick, which adds the ticked ones to the document.
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/ColumnSpec.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "sales/salesinvoices/SalesDialogKit.h"
#include "sales/salesinvoices/dmSalesInvoicesUnt.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

using FormHelpers::fieldLargeInt;
using FormHelpers::fieldMoney;
using FormHelpers::fieldText;

namespace {

// The fields a line gets here: the remission it comes from, its tick and the value it
// had while unticked.
const TFieldDefs& lineFields()
{
    static const TFieldDefs defs = [] {
        TFieldDefs d;
        d.Add(QStringLiteral("Remision"), ftString, 20);
        d.Add(QStringLiteral("Seleccionado"), ftString, 1);
        d.Add(QStringLiteral("ValSubtotal"), ftCurrency);
        return d;
    }();
    return defs;
}

GridView* grid(QWidget* AParent, const QString& AName, TDataSource* ASource, const SpecList<ColumnSpec>& AColumns,
               const char* ACheck)
{
    auto* g = new GridView(AParent, AName);
    g->setDataSource(ASource);
    addSpecColumns(*g, AColumns, AName);
    GridColumn* check = g->columnByField(QLatin1String(ACheck));
    check->Kind = GridCellKind::Check;
    g->setFooterVisible(true);
    return g;
}

} // namespace

class TfrmSalesInvoicesRemS : public TfrmBase {
public:
    explicit TfrmSalesInvoicesRemS(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmSalesInvoicesRemS"));
        setCaption(QStringLiteral("Remisiones de Salida"));
        auto* v = new QVBoxLayout(this);
        tbRemisiones = new TClientDataSet(QStringLiteral("tbRemisiones"), this);
        tbProductos = new TClientDataSet(QStringLiteral("tbProductos"), this);
        dsRemisiones = new TDataSource(QStringLiteral("dsRemisiones"), this);
        dsProductos = new TDataSource(QStringLiteral("dsProductos"), this);
        pcRemisiones = new PageControl(this, QStringLiteral("pcRemisiones"));
        tsRemisiones = pcRemisiones->addSheet(QStringLiteral("tsRemisiones"), QStringLiteral(" Remisiones de Salida"));
        tsProductos = pcRemisiones->addSheet(QStringLiteral("tsProductos"), QStringLiteral("Seleccionados"));
        const auto amount = [](const char* field, const char* caption, bool sum = false) {
            return ColumnSpec{.field = QLatin1String(field), .caption = QString::fromUtf8(caption), .format = "#,##0.00",
                              .footerSum = sum};
        };
        const auto page = [](QWidget* sheet, QPushButton*& excel, const char* name) {
            auto* box = new QVBoxLayout(sheet);
            auto* bar = new QHBoxLayout;
            excel = new QPushButton(QStringLiteral("Copiar a Excel"), sheet);
            excel->setObjectName(QLatin1String(name));
            bar->addWidget(excel);
            bar->addStretch(1);
            box->addLayout(bar);
            return box;
        };
        QVBoxLayout* remisiones = page(tsRemisiones, btExcelRem, "btExcelRem");
        tvRemisiones = grid(tsRemisiones, QStringLiteral("tvRemisiones"), dsRemisiones,
                            {{.field = "Selected"},
                             {.field = "TipoDocId", .caption = "T.D."},
                             {.field = "Documento", .caption = "Remisión"},
                             {.field = "FechaMov", .caption = "Fecha", .format = "dd/mm/yyyy"},
                             {.field = "Descripcion", .caption = "Descripción"},
                             amount("SubTotal", "Sub Total", true)},
                            "Selected");
        remisiones->addWidget(tvRemisiones, 1);
        QVBoxLayout* productos = page(tsProductos, btExcelPrd, "btExcelPrd");
        tvProductos = grid(tsProductos, QStringLiteral("tvProductos"), dsProductos,
                           {{.field = "Seleccionado"},
                            {.field = "Remision", .caption = "Remisión"},
                            {.field = "CodigoProd", .caption = "Producto"},
                            {.field = "LoteNro", .caption = "Lote"},
                            amount("Cantidad", "Cantidad"),
                            {.field = "UnidadVta", .caption = "Und"},
                            amount("PrecioVta", "Precio Venta"),
                            amount("Descuento", "Descuento"),
                            amount("SubTotal", "Sub Total", true)},
                           "Seleccionado");
        productos->addWidget(tvProductos, 1);
        v->addWidget(pcRemisiones, 1);
        dbNombreProd = new Label(QString(), this, QStringLiteral("dbNombreProd"));
        v->addWidget(dbNombreProd);
        FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar, QStringLiteral("Aceptar"));
        connect(btAceptar, &QPushButton::clicked, this, guardedSlot([this](bool) { btAceptarClick(); }));
        connect(btExcelRem, &QPushButton::clicked, this,
                guardedSlot([this](bool) { ExportToExcel(tvRemisiones, QStringLiteral("Listado_Remisiones")); }));
        connect(btExcelPrd, &QPushButton::clicked, this,
                guardedSlot([this](bool) { ExportToExcel(tvProductos, QStringLiteral("Productos_Remisionados")); }));
        // The product's name shows while the lines are in front.
        connect(pcRemisiones, &QTabWidget::currentChanged, this,
                [this] { dbNombreProd->setVisible(pcRemisiones->currentWidget() == tsProductos); });
    }

    void doCreateForm(StringList& AParams) override
    {
        setGridParams(tvRemisiones);
        setGridParams(tvProductos);
        // The grids' set-up leaves their columns read-only: the ticks are typed again.
        tvRemisiones->columnByField(QStringLiteral("Selected"))->Options.Editing = true;
        tvProductos->columnByField(QStringLiteral("Seleccionado"))->Options.Editing = true;
        dmLocal = salesdlg::ownData(*this);
        FTipoDocId = AParams.values(QStringLiteral("TipoDocId")).trimmed();
        FDocumento = AParams.values(QStringLiteral("Documento")).trimmed().toLongLong();
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getResimionesPendientesxVenta"), QStringLiteral("TInventar"));
            call->AddParam(QStringLiteral("TipoDocId"), FTipoDocId);
            call->AddParam(QStringLiteral("Documento"), int64_t(FDocumento));
            call->getDataSet(tbRemisiones, nullptr, QStringLiteral("result"), true);
            call->getDataSet(tbProductos, nullptr, QStringLiteral("Productos"), false);
        }
        TFieldDefs selected;
        selected.Add(QStringLiteral("Selected"), ftString, 1);
        TdmSalesInvoices::AgregarCampos(*tbRemisiones, selected);
        FormHelpers::forEachRow(*tbRemisiones, [this] {
            tbRemisiones->Edit();
            tbRemisiones->FieldByName(QStringLiteral("Selected"))->SetAsString(QStringLiteral("N"));
            tbRemisiones->Post();
        });
        tbRemisiones->First();
        tbProductos->BeforePost = [](TClientDataSet& ds) { lineRule(ds); };
        if (tbProductos->Active()) {
            TdmSalesInvoices::AgregarCampos(*tbProductos, lineFields());
            FormHelpers::forEachRow(*tbProductos, [this] {
                tbProductos->Edit();
                tbProductos->FieldByName(QStringLiteral("Seleccionado"))->SetAsString(QStringLiteral("S"));
                tbProductos->Post();
            });
        }
        tbRemisiones->AfterPost = [this](TClientDataSet&) { guarded([this] { remisionTick(); }); };
        bindLines();
        dsRemisiones->SetDataSet(tbRemisiones);
        pcRemisiones->setCurrentWidget(tsRemisiones);
        dbNombreProd->setVisible(false);
        setFocusCtl(tvRemisiones);
    }

    TdmSalesInvoices* dmLocal = nullptr;
    TClientDataSet* tbRemisiones = nullptr;
    TClientDataSet* tbProductos = nullptr;
    TDataSource* dsRemisiones = nullptr;
    TDataSource* dsProductos = nullptr;
    PageControl* pcRemisiones = nullptr;
    TabSheet* tsRemisiones = nullptr;
    TabSheet* tsProductos = nullptr;
    GridView* tvRemisiones = nullptr;
    GridView* tvProductos = nullptr;
    Label* dbNombreProd = nullptr;
    QPushButton* btExcelRem = nullptr;
    QPushButton* btExcelPrd = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    // Every line stored names its remission; an unticked line keeps its value aside and
    // counts 0, ticked again it takes the value back.
    static void lineRule(TClientDataSet& ds)
    {
        if (TField* remision = ds.FindField(QStringLiteral("Remision")))
            remision->SetAsString(fieldText(&ds, QStringLiteral("TipoDocId")) + QLatin1Char('-') +
                                  fieldText(&ds, QStringLiteral("Documento")));
        TField* subtotal = ds.FindField(QStringLiteral("SubTotal"));
        TField* guardado = ds.FindField(QStringLiteral("ValSubtotal"));
        if (!subtotal || !guardado)
            return;
        const bool ticked = fieldText(&ds, QStringLiteral("Seleccionado")) != QLatin1String("N");
        if (!ticked && subtotal->AsCurrency() != Currency()) {
            guardado->SetAsCurrency(subtotal->AsCurrency());
            subtotal->SetAsCurrency(Currency());
        } else if (ticked && subtotal->AsCurrency() == Currency()) {
            subtotal->SetAsCurrency(guardado->AsCurrency());
        }
    }

    void bindLines()
    {
        if (tbProductos->Active() && tbProductos->FindField(QStringLiteral("NombreProd")))
            dbNombreProd->setDataBinding(dsProductos, QStringLiteral("NombreProd"));
        dsProductos->SetDataSet(tbProductos->Active() ? tbProductos : nullptr);
    }

    // A remission ticked brings its pending lines; unticked, its lines go.
    void remisionTick()
    {
        const qint64 traslado = fieldLargeInt(tbRemisiones, QStringLiteral("TrasladoId"));
        const bool ticked = fieldText(tbRemisiones, QStringLiteral("Selected")) == QLatin1String("S");
        if (ticked == FTicked.contains(traslado))
            return;
        if (!ticked) {
            FTicked.remove(traslado);
            if (!tbProductos->Active())
                return;
            tbProductos->DisableControls();
            const FormHelpers::ScopeExit enable([this] { tbProductos->EnableControls(); });
            tbProductos->First();
            while (!tbProductos->Eof()) {
                if (fieldLargeInt(tbProductos, QStringLiteral("TrasladoId")) == traslado)
                    tbProductos->Delete();
                else
                    tbProductos->Next();
            }
            return;
        }
        TClientDataSet* pendientes = dmLocal->tbTrabajo;
        // A remission answered without lines brings none: never another remission's.
        pendientes->Close();
        try {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getProdPendientexRemision"), QStringLiteral("TInventar"));
            call->AddParam(QStringLiteral("TrasladoId"), int64_t(traslado));
            call->getDataSet(pendientes, nullptr, QStringLiteral("result"), true);
        } catch (...) {
            // Lines that never came are not shown as taken: the remission goes back to
            // unticked, so ticking it again asks for them again.
            tbRemisiones->Edit();
            tbRemisiones->FieldByName(QStringLiteral("Selected"))->SetAsString(QStringLiteral("N"));
            tbRemisiones->Post();
            throw;
        }
        FTicked.insert(traslado);
        if (!pendientes->Active())
            return;
        if (!tbProductos->Active()) {
            CreateFromDataSet(pendientes, tbProductos);
            TdmSalesInvoices::AgregarCampos(*tbProductos, lineFields());
            bindLines();
        }
        tbProductos->DisableControls();
        const FormHelpers::ScopeExit enable([this] { tbProductos->EnableControls(); });
        FormHelpers::forEachRow(*pendientes, [this, pendientes] {
            AppendRecordCDS(pendientes, tbProductos);
            tbProductos->Edit();
            tbProductos->FieldByName(QStringLiteral("Seleccionado"))->SetAsString(QStringLiteral("S"));
            tbProductos->Post();
        });
    }

    void btAceptarClick()
    {
        VerificarOnExits();
        if (!tbProductos->Active() || tbProductos->IsEmpty())
            RaiseException(tvProductos, QStringLiteral("No se ha seleccionado ningún Producto a importar"));
        // Every line goes, ticked or not, with its tick.
        salesdlg::sendRows(*this, *dmLocal, *tbProductos, QStringLiteral("getProductosRemision"), FTipoDocId, FDocumento,
                           QStringLiteral("Documentos"));
        CloseSaved(mrOk);
    }

    QString FTipoDocId;
    qint64 FDocumento = 0;
    QSet<qint64> FTicked;   // the remissions whose lines were brought
};

QUORLA_REGISTER_FORM(TfrmSalesInvoicesRemS);
