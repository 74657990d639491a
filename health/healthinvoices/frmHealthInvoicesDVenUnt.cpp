// "Factura de Venta - Devolución": the lines of the invoice a credit note corrects, each
// with a tick; Aceptar carries the ticked lines into the note on the server and hands back
// the lines added ("Registros"), the note's header ("Factura") and the lines refused
// ("Errores").
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "health/healthinvoices/dmHealthInvoicesUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/GridView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using FormHelpers::fieldText;

namespace {

qint64 number(const StringList& AParams, const char* AName)
{
    bool ok = false;
    const qint64 v = AParams.values(QLatin1String(AName)).trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

} // namespace

class TfrmHealthInvoicesDVen : public TfrmBase {
public:
    explicit TfrmHealthInvoicesDVen(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmHealthInvoicesDVen"));
        setCaption(QStringLiteral("Factura de Venta - Devolución"));
        auto* v = new QVBoxLayout(this);
        dsDetalle = new TDataSource(QStringLiteral("dsDetalle"), this);
        tvDetalle = new GridView(this, QStringLiteral("tvDetalle"));
        struct Col {
            const char* field;
            const char* caption;
            const char* format;
        };
        static const Col kCols[] = {{"Selected", "", ""},
                                    {"FacturaNro", "Factura", ""},
                                    {"FechaDoc", "Fecha", "dd/mm/yyyy"},
                                    {"CodigoProd", "Producto", ""},
                                    {"Cantidad", "Cantidad", "#,##0.##"},
                                    {"UnidadVta", "Und", ""},
                                    {"PrecioVta", "Precio Venta", "#,##0.00"},
                                    {"ValorUSR", "Valor a Pagar", "#,##0.00"},
                                    {"ValorTOT", "Valor Total Item", "#,##0.00"},
                                    {"CodigoProy", "Centro de Costo", ""}};
        for (const Col& c : kCols) {
            GridColumn* col = tvDetalle->addColumn(QStringLiteral("tvDetalle") + QLatin1String(c.field), QLatin1String(c.field),
                                                   QString::fromUtf8(c.caption));
            col->DisplayFormat = QLatin1String(c.format);
            // Only the tick and the cost centre are typed.
            col->Options.Editing = qstrcmp(c.field, "Selected") == 0 || qstrcmp(c.field, "CodigoProy") == 0;
            if (qstrcmp(c.field, "Selected") == 0) {
                col->Kind = GridCellKind::Check;
                col->setWidth(28);
            }
        }
        tvDetalle->setDataSource(dsDetalle);
        v->addWidget(tvDetalle, 1);
        lbNombreProd = new QLabel(this);
        lbNombreProd->setObjectName(QStringLiteral("lbNombreProd"));
        lbDescripcion = new QLabel(this);
        lbDescripcion->setObjectName(QStringLiteral("lbDescripcion"));
        v->addWidget(lbNombreProd);
        v->addWidget(lbDescripcion);
        auto* h = new QHBoxLayout;
        btExcel = new QPushButton(QStringLiteral("Copiar a Excel"), this);
        btExcel->setObjectName(QStringLiteral("btExcel"));
        h->addWidget(btExcel);
        h->addStretch(1);
        v->addLayout(h);
        FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar, QStringLiteral("&Aceptar"));
        connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
        connect(btExcel, &QPushButton::clicked, this, [this] { guarded([this] { ExportToExcel(tvDetalle, QStringLiteral("FacturaADevolver")); }); });
        resize(860, 480);
    }

    ~TfrmHealthInvoicesDVen() override { tvDetalle->setDataSource(nullptr); }

    void doCreateForm(StringList& AParams) override
    {
        setGridParams(tvDetalle);
        // Typing goes into the tick or the cost centre, never into a filter row. The grid's
        // set-up leaves every column read-only: these two are typed again.
        for (int i = 0; i < tvDetalle->ColumnCount(); ++i) {
            GridColumn* c = tvDetalle->Columns(i);
            c->Options.Filtering = false;
            c->Options.Editing = c->FieldName() == QLatin1String("Selected") || c->FieldName() == QLatin1String("CodigoProy");
        }
        TdmBase* dm = dmData();
        if (!dm)
            throw AppError(QStringLiteral("No hay una sesión activa para abrir la devolución."));
        dmLocal = new TdmHealthInvoices(this);
        dmLocal->setConexion(*dm);
        FTipoDocId = AParams.values(QStringLiteral("TipoDocId")).trimmed();
        FDocumento = number(AParams, "Documento");
        const QString tipoAn = AParams.values(QStringLiteral("TipoDocAn")).trimmed();
        const qint64 documentoAn = number(AParams, "DocumentoAn");

        TClientDataSet* reply = dmLocal->tbTrabajo;
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getFacturaXDevolver"), QStringLiteral("THospital"));
            call->AddParam(QStringLiteral("TipoDocId"), tipoAn);
            call->AddParam(QStringLiteral("Documento"), int64_t(documentoAn));
            call->getDataSet(reply, nullptr, QStringLiteral("result"), true);
        }
        // The lines as the server sends them, each unticked and named by its invoice.
        TClientDataSet* lines = dmLocal->tbDetalle;
        TFieldDefs extra;
        extra.Add(QStringLiteral("Selected"), ftString, 1);
        extra.Add(QStringLiteral("FacturaNro"), ftString, 20);
        lines->Close();
        if (reply->Active())
            reply->First();
        CopyClientDataSet(reply, lines, true, &extra);
        ensureFields(*lines, extra);
        const QString factura = tipoAn + QLatin1Char('-') + QString::number(documentoAn);
        for (lines->First(); !lines->Eof(); lines->Next()) {
            lines->Edit();
            lines->FieldByName(QStringLiteral("Selected"))->SetAsString(QStringLiteral("N"));
            lines->FieldByName(QStringLiteral("FacturaNro"))->SetAsString(factura);
            lines->Post();
        }
        lines->First();
        lines->AfterScroll = [this](TClientDataSet& ds) { showLine(ds); };
        dsDetalle->SetDataSet(lines);
        showLine(*lines);
    }

private:
    void showLine(TClientDataSet& ADs)
    {
        lbNombreProd->setText(fieldText(&ADs, QStringLiteral("NombreProd")));
        lbDescripcion->setText(fieldText(&ADs, QStringLiteral("Descripcion")));
    }

    void btAceptarClick()
    {
        TClientDataSet* lines = dmLocal->tbDetalle;
        // A cost centre still being typed goes with its line; a refused one keeps the dialog open.
        if (!tvDetalle->postEditor())
            return;
        if (lines->State() == dsEdit || lines->State() == dsInsert)
            lines->Post();
        // The ticked lines, in their order (none: an empty table all the same).
        TClientDataSet selected;
        CreateFromDataSet(lines, &selected);
        const int at = lines->RecNo();
        lines->DisableControls();
        for (lines->First(); !lines->Eof(); lines->Next())
            if (fieldText(lines, QStringLiteral("Selected")) == QLatin1String("S"))
                AppendRecordCDS(lines, &selected);
        if (at > 0)
            lines->SetRecNo(at);
        lines->EnableControls();

        TClientDataSet* registros = dmLocal->tbRegistro;
        TClientDataSet* factura = dmLocal->tbFactura;
        TClientDataSet* errados = dmLocal->tbCargue;
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("AgregarFacturaADevolucion"), QStringLiteral("THospital"));
            call->AddParam(QStringLiteral("TipoDocId"), FTipoDocId);
            call->AddParam(QStringLiteral("Documento"), int64_t(FDocumento));
            call->AddParam(QStringLiteral("Registros"), &selected);
            call->getDataSet(registros, nullptr, QStringLiteral("result"), true);
            call->getDataSet(factura, nullptr, QStringLiteral("Factura"), false);
            call->getDataSet(errados, nullptr, QStringLiteral("Errados"), false);
        }
        AddResultParam(QStringLiteral("Registros"), registros, true);
        AddResultParam(QStringLiteral("Factura"), factura);
        AddResultParam(QStringLiteral("Errores"), errados);
        // The lines are in the note: the dialog closes even when the note's form then
        // fails with them, so a second Aceptar never adds the same lines again.
        CloseSaved(mrOk);
    }

    TdmHealthInvoices* dmLocal = nullptr;
    QString FTipoDocId;
    qint64 FDocumento = 0;
    GridView* tvDetalle = nullptr;
    TDataSource* dsDetalle = nullptr;
    QLabel* lbNombreProd = nullptr;
    QLabel* lbDescripcion = nullptr;
    QPushButton* btExcel = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;
};

QUORLA_REGISTER_FORM(TfrmHealthInvoicesDVen);
