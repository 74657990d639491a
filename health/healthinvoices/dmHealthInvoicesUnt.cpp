#include "health/healthinvoices/dmHealthInvoicesUnt.h"

#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/documents/DocKey.h"
#include "health/common/AgeMath.h"
#include "health/common/InvoiceHeader.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "sales/common/DocumentRules.h"

namespace {

TField* field(TClientDataSet& ds, const char* name)
{
    return ds.FindField(QString::fromLatin1(name));
}

// Read while a row is being posted: the row in the buffer, whatever the dataset holds.
QString text(TClientDataSet& ds, const char* name)
{
    TField* f = field(ds, name);
    return f ? f->AsString() : QString();
}

Currency money(TClientDataSet& ds, const char* name)
{
    TField* f = field(ds, name);
    return f && !f->IsNull() ? f->AsCurrency() : Currency();
}

// BeforePost of the lines: the programme and its stage.
void lineRule(TClientDataSet& ds)
{
    TField* programa = field(ds, "Programa");
    if (!programa)
        return;
    QString value = text(ds, "CodigoPyP");
    const QString etapa = text(ds, "Etapa");
    if (!etapa.isEmpty())
        value += QStringLiteral(" - ") + etapa;
    programa->SetAsString(value);
}

// BeforePost of a list row: attachment mark, the fee shown, state text, assigned value.
void listRule(TClientDataSet& ds)
{
    if (TField* mark = field(ds, "IndAnexo")) {
        TField* anexos = field(ds, "AnexosId");
        mark->SetAsInteger(anexos && !anexos->IsNull() && anexos->AsLargeInt() >= 1 ? 1 : 0);
    }
    const QString estado = text(ds, "Estado");
    if (TField* shown = field(ds, "ValorModCalc")) {
        const Currency cuota = money(ds, "CuotaMod");
        shown->SetAsCurrency(estado == QLatin1String("AC") && cuota > Currency() ? cuota : money(ds, "ValorMod"));
    }
    if (TField* estadoAct = field(ds, "EstadoAct")) {
        if (estado == QLatin1String("CE"))
            estadoAct->SetAsString(text(ds, "Presentada") == QLatin1String("S") ? QStringLiteral("Presentada")
                                                                                : QStringLiteral("Cerrada"));
        else if (estado == QLatin1String("AC"))
            estadoAct->SetAsString(QStringLiteral("Abierta"));
        else if (estado == QLatin1String("AN"))
            estadoAct->SetAsString(QStringLiteral("Anulada"));
    }
    if (TField* asignado = field(ds, "ValorAsg"))
        asignado->SetAsCurrency(money(ds, "ValorEPS") - money(ds, "ValorMod") + money(ds, "ValorOFR"));
}

// BeforePost of receivable documents: a number and a due date always shown.
void documentRule(TClientDataSet& ds)
{
    if (TField* numero = field(ds, "NumeroDoc"); numero && numero->AsString().isEmpty())
        numero->SetAsString(DocKey{text(ds, "TipoDocId"), text(ds, "Documento").toLongLong()}.text());
    if (TField* due = field(ds, "Vencimiento")) {
        const QDateTime value = due->AsDateTime();
        if (due->IsNull() || !value.isValid() || naive::toSerial(value) == 0)
            if (TField* fecha = field(ds, "FechaDoc"))
                copyFieldValue(fecha, due);
    }
}

TFieldDef def(const char* name, TFieldType type, int size = 0)
{
    return TFieldDef(QString::fromLatin1(name), type, size);
}

} // namespace

TdmHealthInvoices::TdmHealthInvoices(QObject* AOwner) : ModuleData(AOwner), FechaDoc(naive::fromSerial(0))
{
    const TClientDataSet::Event header = [this](TClientDataSet& ds) { tbFacturaBeforePost(ds); };
    addDataSets({
        DataSetSpec{QStringLiteral("tbFactura"), {}, header, InvoiceHeader::tbFacturaAfterOpen},
        DataSetSpec{QStringLiteral("tbDetalle"), {}, lineRule, {}},
        DataSetSpec{QStringLiteral("tbFacturas"), {}, listRule, InvoiceHeader::tbFacturaAfterOpen},
        DataSetSpec{QStringLiteral("tbBenefici"), {}, header, {}},
        DataSetSpec{QStringLiteral("tbDocumentos"), {}, documentRule, {}},
        DataSetSpec{QStringLiteral("tbParams"),
                    {def("FechaIni", ftDate), def("FechaFin", ftDate), def("TipoDocId", ftString, 4),
                     def("TipoFactura", ftString, 4), def("EntidadId", ftInteger), def("ContratoId", ftInteger),
                     def("HistoriaId", ftInteger), def("Documento", ftLargeint), def("DocFinal", ftLargeint),
                     def("Alcance", ftString, 2), def("CreadoPor", ftInteger), def("Registros", ftInteger),
                     def("Estado", ftString, 2), def("CoPago", ftCurrency), def("CuotaMod", ftCurrency)},
                    {},
                    {}},
        DataSetSpec{QStringLiteral("tbBeneficiaFld"), InvoiceHeader::extraFields(), {}, {}},
        DataSetSpec{QStringLiteral("tbFacturaFld"),
                    {def("ValorModCalc", ftCurrency), def("CUFEStr", ftString, 250), def("EstadoAct", ftString, 20),
                     def("IndAnexo", ftInteger), def("DianCalc", ftString, 10), def("ValorAsg", ftCurrency)},
                    {},
                    {}},
        DataSetSpec{QStringLiteral("tbDetalleFld"), {def("Programa", ftString, 30)}, {}, {}},
        DataSetSpec{QStringLiteral("tbArchivoFld"), {def("Extension", ftString, 20), def("NombreFinal", ftString, 60)},
                    {},
                    {}},
    });
    for (const char* name : {"tbRegistro", "tbTrabajo", "tbPago", "tbFormaPago", "tbContrato", "tbCita", "tbProducto",
                             "tbTarifas", "tbTarifasIva", "tbEmpresa", "tbDetalleQx", "tbRegistros", "tbFacturasM",
                             "tbArchivo", "tbCargue", "tbRegistroPl", "tbFacturaPl"})
        addDataSet(DataSetSpec{QString::fromLatin1(name), {}, {}, {}});

    const auto ds = [this](const char* name) { return &requireDataSet(QString::fromLatin1(name)); };
    tbFactura = ds("tbFactura");
    tbDetalle = ds("tbDetalle");
    tbRegistro = ds("tbRegistro");
    tbTrabajo = ds("tbTrabajo");
    tbPago = ds("tbPago");
    tbFormaPago = ds("tbFormaPago");
    tbParams = ds("tbParams");
    tbFacturas = ds("tbFacturas");
    tbContrato = ds("tbContrato");
    tbBenefici = ds("tbBenefici");
    tbCita = ds("tbCita");
    tbProducto = ds("tbProducto");
    tbTarifas = ds("tbTarifas");
    tbTarifasIva = ds("tbTarifasIva");
    tbEmpresa = ds("tbEmpresa");
    tbDetalleQx = ds("tbDetalleQx");
    tbRegistros = ds("tbRegistros");
    tbFacturasM = ds("tbFacturasM");
    tbDocumentos = ds("tbDocumentos");
    tbArchivo = ds("tbArchivo");
    tbCargue = ds("tbCargue");
    tbRegistroPl = ds("tbRegistroPl");
    tbFacturaPl = ds("tbFacturaPl");
    tbBeneficiaFld = ds("tbBeneficiaFld");
    tbFacturaFld = ds("tbFacturaFld");
    tbDetalleFld = ds("tbDetalleFld");
    tbArchivoFld = ds("tbArchivoFld");
}

QString TdmHealthInvoices::getDocumentTypeCodeInt(TClientDataSet* ADocument) const
{
    return ADocument ? invoicing::getDocumentTypeCodeInt(*ADocument) : QString();
}

QString TdmHealthInvoices::getNombreEdad(const QDateTime& AFechaNac, const QDateTime& AFecha)
{
    return AgeMath::ageText(AFechaNac, AFecha, AgeMath::AgeFormat::YearsMonthsDays);
}

void TdmHealthInvoices::tbFacturaBeforePost(TClientDataSet& ds)
{
    InvoiceHeader::fillComputed(ds, FechaDoc);
}
