#pragma once
// What the tests of the HealthInvoices module start from: the module fixture over
// "HEALTHINVOICES.BPL", the dialogs of other modules and of later work as doubles, and
// a health invoice written as the server sends it (header, lines, included invoices).
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/system/DesktopService.h"
#include "testing/moduletest/ModuleFixture.h"
#include "testing/picklists/PickListDoubles.h"

#include <ostream>
#include <string>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace healthinv {

namespace fd = formdriver;
using formdriver::Reply;
using picklists::ResultLine;

inline std::string s(const QString& q) { return q.toStdString(); }

inline TClientDataSet* table(QObject* form, const char* name)
{
    return fd::find<TClientDataSet>(form, QString::fromLatin1(name));
}

// The forms the invoice window and the line dialog open that other work builds (the
// module's own dialogs are never doubles: a form the module registers first wins).
inline const QStringList kDoubles{
    "TfrmPatientAdmissionOrdA",    "TfrmServiceRecordUpdateECns", "TfrmServiceRecordUpdateEPrc",
    "TfrmServiceRecordUpdateEHos", "TfrmServiceRecordUpdateEUrg", "TfrmSalesInvoicesRetn",
    "TfrmHealthInvoicesIFac",
};

inline const QStringList kFacturaCols{
    "TipoDocId:S4", "Documento:L", "Alcance:S2", "Estado:S2", "TipoFactura:S4", "FechaDoc:D", "NumeroNit:S20",
    "NombreBen", "SexoMF:S1", "FechaNac:D", "CodigoFdo:S20", "NombreFdo", "ContratoNro:S20", "NivelRetId:I",
    "Soporte:S20", "IngresoId:I", "HistoriaId:I", "BodegaId:I", "TipoDocAn:S4", "DocumentoAn:L", "TipoAtenId:S1",
    "TipoSerId:S1", "ContratoId:I", "EntidadId:I", "PrecioId:I", "Precio2Id:I", "AutorizaNro:S20", "FormulaNro:I",
    "IndActPago:S1", "NivelComp:I", "ValorTOT:C", "ValorEPS:C", "ValorCGO:C", "ValorMOD:C", "ValorIPS:C",
    "ValorOFR:C", "ValorUSR:C"};
inline const QStringList kDetalleCols{"ItemId:I",    "PadreId:I",   "FechaNov:D",   "CodigoProd:S20", "NombreProd",
                                      "ProductoId:I", "CodigoTar:S20", "Cantidad:F", "PrecioVta:C",    "ValorTOT:C",
                                      "ValorUSR:C",  "TipoRegId:S1", "Concepto:S2", "TipoSerId:S1",   "CodigoPyP:S20",
                                      "Etapa:S20"};
inline const QStringList kFacturasMCols{"TipoDocId:S4", "Documento:L", "FechaDoc:D", "NumeroNit:S20", "NombreBen",
                                        "ValorTOT:C"};

// A header row in the order of kFacturaCols.
inline QVariantList header(qlonglong documento, const char* estado, const char* tipoFactura = "",
                           const char* alcance = "FV")
{
    return {"FV", documento, alcance, estado, tipoFactura, naive::dateTime(2024, 3, 1), "52123456", "ANA PEREZ", "F",
            naive::dateTime(1990, 6, 15), "EPS01", "SALUD TOTAL", "C-2024-01", 1, "", 1521, 9001, 3, "", 0, "C", "E", 7,
            8, 1, 0, "AUT-1", 0, "N", 3, 45000, 43500, 1000, 500, 0, 0, 1500};
}

// A line in the order of kDetalleCols.
inline QVariantList line(int item, int padre, const char* codigo, const char* nombre, const char* tipoReg = "",
                         const char* concepto = "02", const char* tipoSer = "E")
{
    return {item, padre, naive::dateTime(2024, 3, 1), codigo, nombre, 100 + item, "T01", 1, 15000, 15000, 0, tipoReg,
            concepto, tipoSer, "", ""};
}

class HealthFixture : public moduletest::ModuleFixture {
protected:
    // The doubles installed: by default the dialogs of other work the invoice window opens.
    explicit HealthFixture(QStringList doubles = kDoubles)
        : ModuleFixture(QStringLiteral("HEALTHINVOICES.BPL")), m_doubles(std::move(doubles))
    {
    }

    void SetUp() override
    {
        ModuleFixture::SetUp();
        picklists::install();
        for (const QString& cls : m_doubles)
            picklists::installDouble(cls);
        picklists::reset();
        permisos(QStringLiteral("RUN=S,MOD=S,ETM=S,CON=S,DES=S,PRC=S"));
    }

    // The reply of the invoice's load.
    void factura(const QVariantList& h, const QList<QVariantList>& lines = {}, const QList<QVariantList>& facturas = {})
    {
        reply(QStringLiteral("THospital.getFacturaVentaDetHsp"),
              Reply()
                  .table(QStringLiteral("result"), kDetalleCols, lines)
                  .table(QStringLiteral("Factura"), kFacturaCols, {h})
                  .table(QStringLiteral("FacturasM"), kFacturasMCols, facturas)
                  .json());
    }

    const QStringList m_doubles;
    RecordingDesktopService desktop;
    ScopedDesktopService scopedDesktop{desktop};
};

} // namespace healthinv
