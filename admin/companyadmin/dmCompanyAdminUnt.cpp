#include "admin/companyadmin/dmCompanyAdminUnt.h"

#include "platform/data/ClientDataSet.h"

namespace {

QList<DataSetSpec> tables()
{
    QList<DataSetSpec> out;
    const auto mark = [](TClientDataSet& ds) { markCompanyAttached(ds); };
    out.append(DataSetSpec{QStringLiteral("tbEmpresas"), {}, mark, {}});
    out.append(DataSetSpec{QStringLiteral("tbDetalle"), {}, mark, {}});
    // Listed companies are all of the one kind of service.
    out.append(DataSetSpec{QStringLiteral("tbArchivo"), {}, [](TClientDataSet& ds) {
                               if (TField* f = ds.FindField(QStringLiteral("ActividadEco")))
                                   f->SetAsString(QStringLiteral("SaaS"));
                           }, {}});
    for (const char* name : {"tbTrabajo", "tbEmpresa", "tbFacturas", "tbFactura", "tbPagos", "tbArchivoAdjunto"})
        out.append(DataSetSpec{QString::fromLatin1(name), {}, {}, {}});
    out.append(DataSetSpec{QStringLiteral("tbArchivoFld"),
                           {{QStringLiteral("Extension"), ftString, 20},
                            {QStringLiteral("NombreFinal"), ftString, 60},
                            {QStringLiteral("ActividadEco"), ftString, 30}},
                           {}, {}});
    out.append(DataSetSpec{QStringLiteral("tbDatosFld"), {{QStringLiteral("IndAnexo"), ftInteger}}, {}, {}});
    out.append(DataSetSpec{QStringLiteral("tbArchivoAdjuntoFld"),
                           {{QStringLiteral("Extension"), ftString, 20}, {QStringLiteral("NombreFinal"), ftString, 60}},
                           {}, {}});
    out.append(DataSetSpec{QStringLiteral("tbParams"),
                           {{QStringLiteral("FechaIni"), ftDateTime},
                            {QStringLiteral("FechaFin"), ftDateTime},
                            {QStringLiteral("Estado"), ftString, 20}},
                           {}, {}});
    QList<TFieldDef> servicios;
    for (const char* name : {"Externa", "Ambulatorio", "Urgencias", "Observacion", "Hospitalizacion", "UCI"})
        servicios.append({QString::fromLatin1(name), ftString, 1});
    out.append(DataSetSpec{QStringLiteral("tbEmpresaFld"), servicios, {}, {}});
    // A module left without a mark is neither authorized nor public.
    out.append(DataSetSpec{QStringLiteral("tbModulos"), {}, [](TClientDataSet& ds) {
                               for (const char* name : {"Aplica", "Publico"})
                                   if (TField* f = ds.FindField(QLatin1String(name)); f && f->AsString().isEmpty())
                                       f->SetAsString(QStringLiteral("N"));
                           }, {}});
    return out;
}

} // namespace

void markCompanyAttached(TClientDataSet& ADataSet)
{
    TField* ind = ADataSet.FindField(QStringLiteral("IndAnexo"));
    TField* anexos = ADataSet.FindField(QStringLiteral("AnexosId"));
    if (ind && anexos)
        ind->SetAsInteger(!anexos->IsNull() && anexos->AsInteger() > 0 ? 1 : 0);
}

TdmCompanyAdmin::TdmCompanyAdmin(QObject* AOwner) : ModuleData(AOwner, tables())
{
    setObjectName(QStringLiteral("dmCompanyAdmin"));
    const auto ds = [this](const char* name) { return dataset(QString::fromLatin1(name)); };
    tbEmpresas = ds("tbEmpresas");
    tbTrabajo = ds("tbTrabajo");
    tbEmpresa = ds("tbEmpresa");
    tbFacturas = ds("tbFacturas");
    tbFactura = ds("tbFactura");
    tbPagos = ds("tbPagos");
    tbDetalle = ds("tbDetalle");
    tbArchivo = ds("tbArchivo");
    tbArchivoFld = ds("tbArchivoFld");
    tbDatosFld = ds("tbDatosFld");
    tbArchivoAdjunto = ds("tbArchivoAdjunto");
    tbArchivoAdjuntoFld = ds("tbArchivoAdjuntoFld");
    tbParams = ds("tbParams");
    tbEmpresaFld = ds("tbEmpresaFld");
    tbModulos = ds("tbModulos");
}
