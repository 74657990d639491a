// "Facturas Producción": the invoice lines behind one cell of the production matrix. The
// view keeps its own data module and its own copy of the parameter record it was opened
// with, so several stay open side by side; a double click on the document type or the
// invoice number opens that health invoice.
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "health/monthlybillingreport/dmMonthlyBillingReportUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/GridView.h"

namespace {

const QString kDecimales = QStringLiteral("#,##0.00");

// The invoice of the line: its document type, number and item (numbers as integers).
void abrirFactura(ReportResultGridForm& AForm, const GridRecord& ALine)
{
    StringList lines{QStringLiteral("TipoDocId=") + ALine.Values(QStringLiteral("TipoDocId")).toString().trimmed(),
                     QStringLiteral("Documento=%1").arg(ALine.Values(QStringLiteral("Documento")).toLongLong()),
                     QStringLiteral("ItemId=%1").arg(ALine.Values(QStringLiteral("ItemId")).toLongLong())};
    AForm.OpenNewForm(QStringLiteral("HEALTHINVOICES.BPL"), QStringLiteral("TfrmHealthInvoicesFact"), &lines, nullptr, true);
}

ReportLink invoiceLink(const char* AColumn)
{
    return {.column = QLatin1String(AColumn), .keyField = QStringLiteral("Documento"), .open = abrirFactura};
}

ReportColumn col(const char* AField, const char* ACaption, const QString& AFormat = QString())
{
    return {.field = QLatin1String(AField), .caption = QString::fromUtf8(ACaption), .format = AFormat};
}

ReportColumn summed(const char* AField, const char* ACaption)
{
    return {.field = QLatin1String(AField),
            .caption = QString::fromUtf8(ACaption),
            .format = kDecimales,
            .footer = ReportSummary::Sum,
            .summaryFormat = kDecimales};
}

const ReportGridSpec kFacturasProduccion{
    .formClass = "TfrmMonthlyBillingReportPrdF",
    .caption = "Facturas Producción",
    .columns = {col("TipoDocId", "T.F."),
                col("Documento", "Factura"),
                col("FechaDoc", "Fecha Factura", QStringLiteral("dd/mm/yyyy")),
                {.field = "CodigoProd", .caption = "Código", .footer = ReportSummary::Count, .summaryFormat = "0"},
                col("NombreProd", "Nombre del Procedimiento / Medicamento"),
                summed("Cantidad", "Cantidad"),
                summed("ValorTOT", "Valor Total"),
                col("CodigoFdo", "Entidad"),
                col("ContratoNro", "Contrato")},
    .excelName = "FacturasProduccion",
    .toolbarCaption = "Comunicaciones",
    .links = {invoiceLink("TipoDocId"), invoiceLink("Documento")},
};

class TfrmMonthlyBillingReportPrdF : public ReportResultGridForm {
public:
    explicit TfrmMonthlyBillingReportPrdF(QObject* AOwner = nullptr)
        : ReportResultGridForm(kFacturasProduccion, AOwner), dmLocal(new TdmMonthlyBillingReport(this))
    {
    }

    // The lines of the parameters received (copied whole), from the server, then the view
    // over them.
    void doCreateForm(StringList& AParams) override
    {
        TClientDataSet* received = nullptr;
        for (int i = 0; i < AParams.count(); ++i)
            if (AParams[i].compare(QLatin1String("Params"), Qt::CaseInsensitive) == 0)
                received = qobject_cast<TClientDataSet*>(AParams.objects(i));
        if (!received || !received->Active())
            throw AppError(QStringLiteral("No se recibieron los parámetros de las facturas de producción."));
        TdmBase* session = dmData();
        if (!session)
            throw AppError(QStringLiteral("No hay una sesión abierta para consultar las facturas de producción."));
        dmLocal->setConexion(*session);
        TTCPClient& cn = *dmLocal->svrCont;
        {
            const FormHelpers::ScopeExit closed([&cn] { cn.CloseConexion(); });
            received->First();
            CopyClientDataSet(received, dmLocal->tbParams, true);
            TTCPClientCall call(cn, QStringLiteral("GetDetalleInfProduccion"), QStringLiteral("THospitalInf"));
            call->AddParam(QStringLiteral("Params"), dmLocal->tbParams);
            call->getDataSet(dmLocal->tbInforme);
        }
        StringList lines;
        lines.addObject(QStringLiteral("Informe"), dmLocal->tbInforme);
        ReportResultGridForm::doCreateForm(lines);
    }

    TdmMonthlyBillingReport* dmLocal;

protected:
    // The invoice cells in the session's link style.
    void afterCreate() override
    {
        auto links = tvDatos->OnGetContentStyle;
        tvDatos->OnGetContentStyle = [this, links](const GridRecord& ARecord, GridColumn* AColumn) -> CellStyle* {
            TdmBase* dm = dmData();
            if (dm && AColumn && (AColumn == column(QStringLiteral("TipoDocId")) || AColumn == column(QStringLiteral("Documento"))))
                return dm->getStyle(QStringLiteral("LinkStyle"));
            return links ? links(ARecord, AColumn) : nullptr;
        };
    }
};

} // namespace

QUORLA_REGISTER_FORM(TfrmMonthlyBillingReportPrdF);
