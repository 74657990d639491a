#pragma once
// The list of health documents, its search and its print dialogs, driven as the menu
// and the list open them. The header editors, the invoice window, the payment and the
// forms of other modules are doubles here (they have suites of their own).
#include "health/healthinvoices/tests/HealthFixture.h"

#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/report/Report.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/StringListHolder.h"
#include "platform/widgets/GridView.h"

#include <QItemSelectionModel>

namespace healthinv {

inline const QStringList kListDoubles{
    "TfrmHealthInvoicesEdit",      "TfrmHealthInvoicesCapt",          "TfrmHealthInvoicesDevl",
    "TfrmHealthInvoicesFact",      "TfrmHealthInvoicesPago",          "TfrmHealthInvoicesAutr",
    "TfrmHealthInvoicesCMod",      "TfrmHealthInvoicesMipr",          "TfrmAccountingVouchersCNum",
    "TfrmPatientAdmissionImpV",    "TfrmPreventionActivityFilesRias", "TfrmSupportRequestsArch",
};

inline const QStringList kListCols{"TipoDocId:S4", "Documento:L",  "TipoFactura:S4", "Alcance:S2",   "Estado:S2",
                                   "FechaDoc:D",   "NumeroNit:S20", "NombreBen",      "CodigoFdo:S20", "NombreFdo",
                                   "ValorTOT:C",   "ValorUSR:C",    "ValorMOD:C",     "AnexosId:L",   "Response:S10",
                                   "Presentada:S1", "Comments",     "HistoriaId:I",   "IngresoId:I"};

// A list row in the order of kListCols.
inline QVariantList listRow(qlonglong n, const char* estado, const char* response = "", const char* tipoFactura = "",
                            int ingreso = 0)
{
    return {"FV", n, tipoFactura, "FV", estado, naive::dateTime(2024, 3, 1), "52123456", "ANA PEREZ", "EPS01",
            "SALUD TOTAL", 1000000, 200000, 0, 0, response, "", "", 9001, ingreso ? QVariant(ingreso) : QVariant()};
}

// The print reply of one document: header (with the QR's fields), company and detail.
inline const QStringList kImprCols{"TipoDocId:S4", "Documento:L", "Alcance:S2", "TipoFactura:S4", "FechaDoc:D",
                                   "FechaFirma:D", "NumeroNit:S20", "NombreFdo", "SubTotalMon:C", "TotalIvaMon:C",
                                   "TotalFacMon:C", "CUFE:S120", "ValorTOT:C", "ValorUSR:C", "ValorMOD:C",
                                   "DescContrato", "TerceroId:I"};
inline const QStringList kEmpresaCols{"NumeroNit:S20", "NitFiscal:S20", "NombreTerc", "NombreComr"};
inline const QStringList kDetalleImprCols{"ItemId:I", "FechaNov:D", "ProyectoId:I", "CodigoGrp:S10", "CodigoProd:S20",
                                          "PrecioVta:C"};

inline QVariantList imprRow(const char* tipo, qlonglong n, const char* cufe = "ab12", const char* kind = "")
{
    return {tipo, n, "FV", kind, naive::dateTime(2024, 3, 1), QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)), "123",
            "SALUD TOTAL", 1234567.5, -19.0, 1234548.5, cufe, 1000000, 200000, 0, "", 77};
}

inline QByteArray imprReply(const QVariantList& header)
{
    return Reply()
        .table(QStringLiteral("result"), kImprCols, {header})
        .table(QStringLiteral("Empresa"), kEmpresaCols, {{"900123456", "900123456-1", "CLINICA SUR", "CLINICA"}})
        .table(QStringLiteral("Detalle"), kDetalleImprCols,
               {{1, naive::dateTime(2024, 3, 1), 1, "G1", "P2", 500}, {2, naive::dateTime(2024, 3, 1), 1, "G1", "P1", 900}})
        .table(QStringLiteral("FacturasM"), {"TipoDocId:S4", "Documento:L"}, {})
        .table(QStringLiteral("DetalleQx"), {"ItemId:I", "DetalleId:I"}, {})
        .table(QStringLiteral("Liquida"), {"Concepto", "Valor:C"}, {{"TOTAL", 1000}})
        .json();
}

class ListFixture : public HealthFixture {
protected:
    ListFixture() : HealthFixture(kListDoubles) {}

    void SetUp() override
    {
        HealthFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MOD=S,ANL=S,DNL=S,CON=S,DES=S,NRO=S,DSG=S"));
        sessionRow(QStringLiteral("EmpresaId"), 1);
        report::ReportUi::setInstance(&ui);
        // Designs come from the "server": each load is counted.
        TdmPrint::setDesignFetcher([this](TTCPClient*, int, const QString& code) {
            designs << code;
            return QByteArray();
        });
    }
    void TearDown() override
    {
        TdmPrint::setDesignFetcher({});
        report::ReportUi::setInstance(nullptr);
        if (const int i = dm->svrParams().indexOf(QStringLiteral("Modulos")); i >= 0)
            dm->svrParams().removeAt(i);
        HealthFixture::TearDown();
    }

    void replyList(const QList<QVariantList>& rows)
    {
        reply(QStringLiteral("THospital.getFacturasVentaHsp"), Reply().table(QStringLiteral("result"), kListCols, rows));
    }
    TfrmBase* openList(const QString& kind = {})
    {
        return open(QStringLiteral("TfrmHealthInvoicesView"), QStringList{"TIPOFACTURA=" + kind});
    }
    void withElectronicInvoices()
    {
        modules.list.add(QStringLiteral("13=AC"));
        dm->svrParams().addObject(QStringLiteral("Modulos"), &modules);
    }
    static GridView* grid(TfrmBase* list) { return fd::find<GridView>(list, QStringLiteral("tvDatos")); }
    static TClientDataSet* rows(TfrmBase* list) { return table(list, "tbFacturas"); }
    // Selects the rows shown at those positions, in that order; the first is focused.
    static void select(TfrmBase* list, std::initializer_list<int> positions)
    {
        GridView* g = grid(list);
        focusCell(g, *positions.begin());
        g->selectionModel()->clearSelection();
        for (int r : positions)
            g->selectionModel()->select(g->model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    // The selection the list hands the print dialog, built by hand for the dialog alone.
    static std::unique_ptr<TClientDataSet> documentos(const QList<QVariantList>& keys)
    {
        auto docs = std::make_unique<TClientDataSet>(QStringLiteral("Documentos"));
        docs->FieldDefs().Add(QStringLiteral("TipoDocId"), ftString, 4);
        docs->FieldDefs().Add(QStringLiteral("Documento"), ftInteger);
        docs->FieldDefs().Add(QStringLiteral("IngresoId"), ftInteger);
        docs->CreateDataSet();
        for (const QVariantList& k : keys)
            docs->AppendRecord(k);
        docs->First();
        return docs;
    }

    // Opens a dialog modally with the lines and objects; `script` runs once it is up.
    // The finish callback's calls: their lines, and the rows of each one's "Facturas".
    int runDialog(const QString& cls, StringList params, std::function<void(TfrmBase&)> script,
                  QStringList* lines = nullptr, QList<int>* finishes = nullptr)
    {
        onModal(cls, std::move(script));
        TfrmBase* form = shell->createForm(library, cls, &params,
                                           [lines, finishes](QObject*, StringList& r) {
                                               if (lines)
                                                   for (int i = 0; i < r.count(); ++i)
                                                       *lines << r[i];
                                               if (!finishes)
                                                   return;
                                               TClientDataSet* f = TfrmBase::getClientDataSet(r, QStringLiteral("Facturas"));
                                               finishes->append(f && f->Active() ? f->RecordCount() : -1);
                                           },
                                           nullptr);
        const int result = form ? form->showModal() : 0;
        fd::processEvents();
        return result;
    }

    StringListHolder modules;
    report::RecordingReportUi ui;
    QStringList designs;
};

} // namespace healthinv
