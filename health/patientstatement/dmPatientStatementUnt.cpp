#include "health/patientstatement/dmPatientStatementUnt.h"

#include "framework/formfoundation/documents/DocKey.h"
#include "platform/data/ClientDataSet.h"

namespace {

TFieldDef def(const char* name, TFieldType type, int size = 0)
{
    return TFieldDef(QString::fromLatin1(name), type, size);
}

// Read while a row is being posted: the row in the buffer.
QString text(TClientDataSet& ds, const char* name)
{
    TField* f = ds.FindField(QString::fromLatin1(name));
    return f ? f->AsString() : QString();
}

} // namespace

TdmPatientStatement::TdmPatientStatement(QObject* AOwner) : ClinicalDataModule(AOwner)
{
    addDataSets({
        DataSetSpec{QStringLiteral("tbDetalle"), {}, tbDetalleBeforePost, {}},
        DataSetSpec{QStringLiteral("tbIngreso"), {}, {}, tbIngresoAfterOpen},
        DataSetSpec{QStringLiteral("tbDetalleFld"),
                    {def("Factura", ftString, 20), def("ProcedimPOS", ftString, 2), def("Programa", ftString, 30)},
                    {},
                    {}},
        DataSetSpec{QStringLiteral("tbIngresoFld"),
                    {def("Edad", ftString, 30), def("EdadAA", ftInteger), def("EdadMin", ftString, 20),
                     def("SexoCalc", ftString, 20), def("Tiempo", ftString, 20), def("MotivoCalc", ftMemo),
                     def("Factura", ftString, 20)},
                    {},
                    {}},
    });
    for (const char* name : {"tbRegistro", "tbTrabajo", "tbProducto", "tbTarifas", "tbDetalleQx", "tbContrato",
                             "tbDespacho", "tbUsuario", "tbDatosForm", "tbAtencion", "tbBodegas", "tbBalance"})
        addDataSet(DataSetSpec{QString::fromLatin1(name), {}, {}, {}});
    const auto ds = [this](const char* name) { return &requireDataSet(QString::fromLatin1(name)); };
    tbDetalle = ds("tbDetalle");
    tbIngreso = ds("tbIngreso");
    tbRegistro = ds("tbRegistro");
    tbTrabajo = ds("tbTrabajo");
    tbProducto = ds("tbProducto");
    tbTarifas = ds("tbTarifas");
    tbDetalleQx = ds("tbDetalleQx");
    tbDetalleFld = ds("tbDetalleFld");
    tbContrato = ds("tbContrato");
    tbDespacho = ds("tbDespacho");
    tbIngresoFld = ds("tbIngresoFld");
    tbUsuario = ds("tbUsuario");
    tbDatosForm = ds("tbDatosForm");
    tbAtencion = ds("tbAtencion");
    tbBodegas = ds("tbBodegas");
    tbBalance = ds("tbBalance");
}

void TdmPatientStatement::tbDetalleBeforePost(TClientDataSet& ds)
{
    if (TField* programa = ds.FindField(QStringLiteral("Programa"))) {
        QString value = text(ds, "CodigoPyP");
        const QString etapa = text(ds, "Etapa");
        if (!etapa.isEmpty())
            value += QStringLiteral(" - ") + etapa;
        programa->SetAsString(value);
    }
    if (TField* factura = ds.FindField(QStringLiteral("Factura"))) {
        const QString tipo = text(ds, "TipoDocId");
        if (ds.FindField(QStringLiteral("TipoDocId")) && !tipo.isEmpty())
            factura->SetAsString(DocKey{tipo, text(ds, "Documento").toLongLong()}.text());
    }
    TField* pos = ds.FindField(QStringLiteral("ProcedimPOS"));
    if (pos && ds.FindField(QStringLiteral("Regimen")) && ds.FindField(QStringLiteral("RegimenCont"))) {
        const QString regimen = text(ds, "Regimen");
        QString value = QStringLiteral("S");
        if (regimen == QLatin1String("1") && text(ds, "RegimenCont") != QLatin1String("S"))
            value = QStringLiteral("N");
        if (regimen == QLatin1String("2") && text(ds, "RegimenSubs") != QLatin1String("S"))
            value = QStringLiteral("N");
        pos->SetAsString(value);
    }
}

void TdmPatientStatement::tbIngresoAfterOpen(TClientDataSet& ds)
{
    if (!ds.FindField(QStringLiteral("ValorTOT")))
        return;
    for (const char* name : {"ValorTOT", "ValorEPS", "ValorCGO", "ValorIPS", "ValorOFR", "ValorUSR"})
        if (TField* f = ds.FindField(QString::fromLatin1(name)))
            f->SetDisplayFormat(QStringLiteral("#,##0.00"));
}
