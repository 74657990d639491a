#pragma once
// What the tests of the SalesInvoices module start from: the module fixture over
// "SALESINVOICES.BPL", this computer named CAJA1, a session on prefix 3, the dialogs
// of the module not built yet as doubles, and the replies a new point-of-sale sale
// needs (an open cash box and the station's settings).
#include "framework/formfoundation/FormRegistry.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/system/ClipboardService.h"
#include "platform/system/DesktopService.h"
#include "platform/system/SystemInfo.h"
#include "testing/moduletest/ModuleFixture.h"
#include "testing/picklists/PickListDoubles.h"

#include <ostream>
#include <string>

// Readable texts in failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace sales {

namespace fd = formdriver;
using formdriver::Reply;
using picklists::ResultLine;

inline std::string s(const QString& q) { return q.toStdString(); }

// A dataset of a form's data module, by name.
inline TClientDataSet* table(QObject* form, const char* name)
{
    return fd::find<TClientDataSet>(form, QString::fromLatin1(name));
}

// The dialogs the invoice form and the payment dialog open that other work builds.
inline const QStringList kDoubles{
    "TfrmAccountingVouchersCart",
};

// The header of a document as the server sends it.
inline const QStringList kFacturaCols{
    "TipoDocId:S4", "Documento:I", "Alcance:S2", "Estado:S2", "FechaDoc:D", "Vencimiento:D", "NumeroNit:S20",
    "NombreTerc", "NitAgente:S20", "NombreAgen", "AgenteId:I", "SubTotalMon:C", "TotalIvaMon:C", "TotalFacMon:C",
    "TotalPagMon:C", "TotalCon:C", "TasaRetRta:F", "TasaRetIva:F", "TasaRetIca:F", "TasaRetCre:F", "NivelRetId:I",
    "NivelProy:I", "Decimales:F", "IndConsigna:S1", "ConceptoDIAN:I", "Soporte:S20"};
inline const QStringList kDetalleCols{"ItemId:I", "CodigoProd:S20", "NombreProd", "Cantidad:F", "PrecioVta:C",
                                      "SubTotalMon:C", "TotalFacMon:C", "PromoId:I", "DatoTec1:S20"};
inline const QStringList kEmpresaCols{"PreciosIVA:S1", "IndPrecioDec:S1", "Decimales:F", "ValorUVT:C"};

// The liquidation, payments and methods the payment dialog reads.
inline const QStringList kLiqCols{"TipoDocId:S4", "Documento:I", "Alcance:S2", "Estado:S2", "FechaDoc:D", "TerceroId:I",
                           "FormaPagId:I", "NivelRetId:I", "AplicarRet:I", "SubTotalMon:C", "TotalIvaMon:C",
                           "TotalPagMon:C", "PropinaMon:C", "Plazo:I"};
inline const QStringList kLiquidaCols{"TipoLiq:I", "CuentaId:S20", "NombreCuenta", "TarifaLq:F", "ValorLiqMon:C",
                               "CuentaRet:S20", "NombreCtaRet", "TarifaLqRet:F", "ValorRetMon:C"};
inline const QStringList kPagoCols{"FormaPagId:I", "NombrePago", "ValorPagMon:C", "ValorCuota:C", "NroCuotas:I", "Efectivo:C",
                            "Vueltos:C", "Vencimiento:D", "TipoDocAf:S4", "DocumentoAf:I", "TerceroId:I", "Descripcion"};
inline const QStringList kFormaCols{"FormaPagId:I", "NombrePago", "TipoCtaId:I", "Naturaleza:S1", "IndCuota:S1", "IndCreBco:S1",
                             "CuentaId:I"};
inline const QList<QVariantList> kFormas{
    {1, "EFECTIVO", 1, "D", "N", "N", 110505},     {2, "TARJETA", 2, "D", "N", "S", 111005},
    {3, "CREDITO", 3, "D", "N", "N", 130505},      {4, "ANTICIPO", 3, "C", "N", "N", 280505},
    {5, "CUOTAS", 2, "D", "S", "N", 111010},
};

inline QVariantList liq(double subTotal, double iva, double totalPag, double propina, int nivelRet = 1, int aplicar = 0,
                 const char* estado = "AC")
{
    return {"FV", 501, "FV", estado, QDateTime(QDate(2024, 3, 1), QTime()), 88, 1, nivelRet, aplicar, subTotal, iva,
            totalPag, propina, 30};
}

class SalesFixture : public moduletest::ModuleFixture {
protected:
    SalesFixture() : ModuleFixture(QStringLiteral("SALESINVOICES.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        SystemInfo::setComputerName(QStringLiteral("CAJA1"));
        ClipboardService::setInstance(&clipboard);
        for (const QString& cls : kDoubles)
            picklists::installDouble(cls);
        picklists::reset();
        session(3);
        reply(QStringLiteral("TContable.getMiCajaActiva"),
              Reply().table(QStringLiteral("result"), {"CajaId:I", "NombreCaja"}, {{1, "CAJA PRINCIPAL"}}));
        settings(QStringLiteral("FV"));
        reply(QStringLiteral("TInventar.getFacturaVentaDetalle"), QByteArray("{}"));
    }

    void TearDown() override
    {
        ModuleFixture::TearDown();
        ClipboardService::setInstance(nullptr);
        SystemInfo::setComputerName(QString());
    }

    // The session parameters of this workstation.
    void session(int prefijo)
    {
        TClientDataSet* prm = dm->tbSessionPrm;
        prm->Close();
        prm->FieldDefs().Clear();
        prm->FieldDefs().Add(QStringLiteral("PrefijoId"), ftInteger);
        prm->FieldDefs().Add(QStringLiteral("SucursalId"), ftInteger);
        prm->CreateDataSet();
        prm->AppendRecord({prefijo, 2});
    }

    // The point-of-sale settings of prefix 3 (and of the station by name).
    void settings(const QString& alcance)
    {
        const QByteArray row = Reply().table(QStringLiteral("result"),
                                             {"TipoDocId:S4", "Alcance:S2", "FechaSys:D", "BodegaId:I", "PrecioId:I"},
                                             {{"FV", alcance, QDateTime(QDate(2024, 3, 1), QTime(15, 42)), 1, 1}});
        reply(QStringLiteral("TInventar.getParamsFactTipoPC"), row);
        reply(QStringLiteral("TInventar.getParamsFactPC"), row);
    }

    // An office document with its lines, payments and company row.
    void documento(const QVariantList& header, const QList<QVariantList>& lines = {},
                   const QVariantList& empresa = {"N", "N", 1, 0})
    {
        reply(QStringLiteral("TInventar.getFacturaVentaDetalle"),
              Reply()
                  .table(QStringLiteral("result"), kDetalleCols, lines)
                  .table(QStringLiteral("Factura"), kFacturaCols, {header})
                  .table(QStringLiteral("FormaPago"), {"NombrePago", "ValorPagMon:C"}, {{"EFECTIVO", 50000}, {"TARJETA", 9500}})
                  .table(QStringLiteral("Empresa"), kEmpresaCols, {empresa}));
    }

    // The replies the payment dialog needs to liquidate, pay and close the document.
    void payable(const QVariantList& header, const QList<QVariantList>& recorded = {})
    {
        reply(QStringLiteral("TInventar.LiquidarPropina"), Reply().table(QStringLiteral("result"), kLiqCols, {header}));
        reply(QStringLiteral("TInventar.LiquidarFacturaVenta"),
              Reply()
                  .table(QStringLiteral("result"), kLiqCols, {header})
                  .table(QStringLiteral("Liquida"), kLiquidaCols,
                         {{1, "413505", "VENTAS", 0, 42016.81, "", "", 0, 0},
                          {2, "240805", "IVA", 19, 7983.19, "135517", "RETE IVA", 15, 1197.48}}));
        reply(QStringLiteral("TInventar.getFacturaVentaLiq"),
              Reply().table(QStringLiteral("result"), kLiqCols, {header}).table(QStringLiteral("Liquida"), kLiquidaCols, {}));
        reply(QStringLiteral("TInventar.getFacturaPagosFormas"),
              Reply().table(QStringLiteral("result"), kPagoCols, recorded).table(QStringLiteral("FormasPago"), kFormaCols, kFormas));
        QVariantList closed = header;
        closed[3] = "CE";
        reply(QStringLiteral("TInventar.CerrarFacturaVenta"),
              Reply().table(QStringLiteral("result"), kLiqCols, {closed}).value(QStringLiteral("AlertaResolucion"), "R"));
    }

    // A header row in the order of kFacturaCols.
    static QVariantList header(qlonglong documento, const char* alcance, const char* estado, double subTotal = 0)
    {
        return {"FV", documento, alcance, estado, QDateTime(QDate(2024, 3, 1), QTime()), QVariant(), "900123", "ANA PEREZ",
                "71000", "CARLOS RUIZ", 5, subTotal, subTotal * 0.19, subTotal * 1.19, subTotal * 1.19, 0, 0.0, 0.0, 0.0,
                0.0, 1, 1, 1, "N", 1, ""};
    }

    MemoryClipboardService clipboard;
    RecordingDesktopService desktop;
    ScopedDesktopService scopedDesktop{desktop};
};

} // namespace sales
