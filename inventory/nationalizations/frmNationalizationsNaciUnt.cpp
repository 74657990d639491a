// "Nacionalización <n>": what is tied to one import: its header (supplier, description,
// number, date, state), the purchase invoices and the import expenses, each on its page
// with its own "Copiar a Excel", and the totals of both and of the import.
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/ColumnSpec.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "inventory/nationalizations/dmNationalizationsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

using FormHelpers::fieldText;

const QString kMoney = QStringLiteral("#,##0.00");

QString money(TClientDataSet* ARows, const char* AField)
{
    return FormatCurr(kMoney, FormHelpers::fieldMoney(ARows, QLatin1String(AField)));
}

class TfrmNationalizationsNaci : public TfrmBase {
public:
    explicit TfrmNationalizationsNaci(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmNationalizationsNaci"));
        setCaption(QStringLiteral("Importación"));
        buildComponents();
    }
    ~TfrmNationalizationsNaci() override
    {
        for (GridView* g : {tvFactura, tvGastos})
            if (g)
                g->setDataSource(nullptr);
    }

    void doCreateForm(StringList& AParams) override
    {
        TdmBase* dm = dmData();
        if (!dm)
            throw AppError(QStringLiteral("No hay una sesión activa para ver la importación."));
        setGridParams(tvFactura);
        setGridParams(tvGastos);
        FormHelpers::setActionImages(dm, *acManager);
        for (ToolBar* bar : {tbFactura, tbGastos})
            bar->setImages(dm->ilImages);
        dmLocal = new TdmNationalizations(this);
        dmLocal->setConexion(*dm);
        bool ok = false;
        FNacionalId = AParams.values(QStringLiteral("NacionalId")).trimmed().toInt(&ok);
        if (!ok)
            FNacionalId = 0;
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getDetalleNacional"), QStringLiteral("TInventar"));
            call->AddParam(QStringLiteral("NacionalId"), FNacionalId);
            call->getDataSet(dmLocal->tbDatos, nullptr, QStringLiteral("Documento"), true);
            call->getDataSet(dmLocal->tbFactura, nullptr, QStringLiteral("Compras"), false);
            call->getDataSet(dmLocal->tbGastos, nullptr, QStringLiteral("Gastos"), false);
        }
        // The detail of a nationalization whose header did not come would show none of it.
        if (!dmLocal->tbDatos->Active() || dmLocal->tbDatos->IsEmpty())
            throw AppError(QStringLiteral("El servidor no devolvió la nacionalización %1.").arg(FNacionalId));
        order(dmLocal->tbFactura, QStringLiteral("TipoDocId;Documento"));
        order(dmLocal->tbGastos, QStringLiteral("FechaDoc;TipoDocId;Documento"));
        dsFactura->SetDataSet(dmLocal->tbFactura);
        dsGastos->SetDataSet(dmLocal->tbGastos);
        tvFactura->setDataSource(dsFactura);
        tvGastos->setDataSource(dsGastos);

        TClientDataSet* head = dmLocal->tbDatos;
        setCaption(QStringLiteral("Nacionalización ") + QString::number(FNacionalId));
        lbProveedor->setText(fieldText(head, QStringLiteral("NumeroNit")) + QStringLiteral(" - ")
                             + fieldText(head, QStringLiteral("NombreTerc")));
        lbDescripcion->setText(fieldText(head, QStringLiteral("Descripcion")));
        lbNacionalId->setText(QString::number(FNacionalId));
        TField* fecha = head->Active() && !head->IsEmpty() ? head->FindField(QStringLiteral("FechaNal")) : nullptr;
        lbFechaNal->setText(fecha && !fecha->IsNull() ? FormatDateTime(QStringLiteral("dd/mm/yyyy"), fecha->AsDateTime()) : QString());
        const QString estado = fieldText(head, QStringLiteral("Estado"));
        lbEstado->setText(estado == QLatin1String("AC")   ? QStringLiteral("ABIERTA")
                          : estado == QLatin1String("CE") ? QStringLiteral("CERRADA")
                          : estado == QLatin1String("AN") ? QStringLiteral("ANULADA")
                                                          : QString());
        lbTotalFac->setText(money(head, "TotalFac"));
        lbTotalGto->setText(money(head, "TotalGto"));
        lbTotalNal->setText(money(head, "TotalNal"));
        setFocusCtl(tvFactura);
    }

    // "Copiar a Excel" of the page in front.
    QString acExcelExecute()
    {
        const bool gastos = pcDetalle->ActivePage() == tsGastos;
        return ExportToExcel(gastos ? tvGastos : tvFactura,
                             gastos ? QStringLiteral("Nacional_Gastos") : QStringLiteral("Nacional_Facturas"));
    }

private:
    static void order(TClientDataSet* ARows, const QString& AFields)
    {
        if (!ARows->Active())
            return;
        ARows->SetIndexFieldNames(AFields);
        ARows->First();
    }

    QLabel* value(QWidget* AParent, const char* AName)
    {
        auto* l = new QLabel(AParent);
        l->setObjectName(QLatin1String(AName));
        return l;
    }

    void buildComponents()
    {
        auto* layout = new QVBoxLayout(this);
        auto* head = new QGroupBox(this);
        head->setObjectName(QStringLiteral("pnEncabezado"));
        auto* g = new QGridLayout(head);
        lbProveedor = value(head, "lbProveedor");
        lbDescripcion = value(head, "lbDescripcion");
        lbNacionalId = value(head, "lbNacionalId");
        lbFechaNal = value(head, "lbFechaNal");
        lbEstado = value(head, "lbEstado");
        g->addWidget(new QLabel(QStringLiteral("Proveedor :"), head), 0, 0);
        g->addWidget(lbProveedor, 0, 1);
        g->addWidget(new QLabel(QStringLiteral("Número :"), head), 0, 2);
        g->addWidget(lbNacionalId, 0, 3);
        g->addWidget(new QLabel(QStringLiteral("Descripción :"), head), 1, 0);
        g->addWidget(lbDescripcion, 1, 1);
        g->addWidget(new QLabel(QStringLiteral("Fecha :"), head), 1, 2);
        g->addWidget(lbFechaNal, 1, 3);
        g->addWidget(new QLabel(QStringLiteral("Estado :"), head), 2, 2);
        g->addWidget(lbEstado, 2, 3);
        g->setColumnStretch(1, 1);
        layout->addWidget(head);

        acManager = new ActionList(this);
        acManager->setObjectName(QStringLiteral("acManager"));
        acExcel = FormHelpers::addAction(*acManager, this, QStringLiteral("acExcel"), QStringLiteral("Copiar a Excel"),
                                         QStringLiteral("excel"));
        acExcel->setExecuteHandler([this](Action&) { acExcelExecute(); });

        pcDetalle = new PageControl(this, QStringLiteral("pcDetalle"));
        layout->addWidget(pcDetalle, 1);
        tsFactura = pcDetalle->addSheet(QStringLiteral("tsFactura"), QStringLiteral("Facturas de Compra"));
        tsGastos = pcDetalle->addSheet(QStringLiteral("tsGastos"), QStringLiteral("Gastos de Importación"));
        const auto page = [this](TabSheet* sheet, const char* barName, const char* gridName, ToolBar*& bar, GridView*& grid,
                                 TDataSource*& source, const SpecList<ColumnSpec>& columns) {
            auto* v = new QVBoxLayout(sheet);
            v->setContentsMargins(0, 0, 0, 0);
            bar = new ToolBar(sheet, QLatin1String(barName));
            bar->addActionButton(acExcel);
            v->addWidget(bar);
            grid = new GridView(sheet, QLatin1String(gridName));
            source = new TDataSource(QStringLiteral("ds") + QLatin1String(gridName).mid(2), this);
            addSpecColumns(*grid, columns, QLatin1String(gridName));
            v->addWidget(grid, 1);
            grid->OnGetContentStyle = [this](const GridRecord& r, GridColumn*) -> CellStyle* {
                const QString estado = r.Values(QStringLiteral("Estado")).toString();
                TdmBase* dm = dmData();
                if (!dm)
                    return nullptr;
                if (estado == QLatin1String("AC"))
                    return dm->getStyle(QStringLiteral("StateSU"));
                if (estado == QLatin1String("AN"))
                    return dm->getStyle(QStringLiteral("StateAN"));
                return nullptr;
            };
        };
        page(tsFactura, "tbFactura", "tvFactura", tbFactura, tvFactura, dsFactura,
             {{.field = "TipoDocId", .caption = "T.D."},
              {.field = "Documento", .caption = "Factura"},
              {.field = "FechaDoc", .caption = "Fecha", .format = "dd/mm/yyyy"},
              {.field = "TotalFac", .caption = "Total Factura", .format = "#,##0.00"},
              {.field = "NumeroNit", .caption = "Proveedor"},
              {.field = "NombreTerc", .caption = "Nombre del Proveedor"},
              {.field = "Estado", .caption = "Estado", .valueMap = {{"AC", "Abierta"}, {"CE", "Cerrada"}}}});
        page(tsGastos, "tbGastos", "tvGastos", tbGastos, tvGastos, dsGastos,
             {{.field = "TipoDocId", .caption = "T.D."},
              {.field = "Documento", .caption = "Documento"},
              {.field = "FechaDoc", .caption = "Fecha", .format = "dd/mm/yyyy"},
              {.field = "NombreCuenta", .caption = "Concepto de Gasto"},
              {.field = "Debito", .caption = "Valor Gasto", .format = "#,##0.00"},
              {.field = "NumeroNit", .caption = "Tercero"},
              {.field = "NombreTerc", .caption = "Nombre del Tercero"},
              {.field = "Descripcion", .caption = "Descripción"},
              {.field = "Estado", .caption = "Estado", .valueMap = {{"AC", "Abierto"}, {"CE", "Cerrado"}}}});

        auto* foot = new QHBoxLayout;
        foot->addStretch(1);
        lbTotalFac = value(this, "lbTotalFac");
        lbTotalGto = value(this, "lbTotalGto");
        lbTotalNal = value(this, "lbTotalNal");
        for (const auto& [caption, label] : {std::pair{"Compras :", lbTotalFac}, std::pair{"Gastos :", lbTotalGto},
                                             std::pair{"Total :", lbTotalNal}}) {
            foot->addWidget(new QLabel(QString::fromUtf8(caption), this));
            foot->addWidget(label);
        }
        layout->addLayout(foot);
    }

    TdmNationalizations* dmLocal = nullptr;
    ActionList* acManager = nullptr;
    Action* acExcel = nullptr;
    PageControl* pcDetalle = nullptr;
    TabSheet* tsFactura = nullptr;
    TabSheet* tsGastos = nullptr;
    ToolBar* tbFactura = nullptr;
    ToolBar* tbGastos = nullptr;
    GridView* tvFactura = nullptr;
    GridView* tvGastos = nullptr;
    TDataSource* dsFactura = nullptr;
    TDataSource* dsGastos = nullptr;
    QLabel* lbProveedor = nullptr;
    QLabel* lbDescripcion = nullptr;
    QLabel* lbNacionalId = nullptr;
    QLabel* lbFechaNal = nullptr;
    QLabel* lbEstado = nullptr;
    QLabel* lbTotalFac = nullptr;
    QLabel* lbTotalGto = nullptr;
    QLabel* lbTotalNal = nullptr;
    int FNacionalId = 0;
};

} // namespace

QUORLA_REGISTER_FORM(TfrmNationalizationsNaci);
