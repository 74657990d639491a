#include "admin/programadmin/dmProgramAdminUnt.h"

#include "admin/programadmin/ProgramRows.h"
#include "framework/clientruntime/ClientAppUnt.h"
#include "framework/formfoundation/catalog/CatalogDefaults.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/SafePath.h"

namespace {

// What the module's tables leave out: their forms open under the module's library,
// call the console's methods and ask their rights on "PROGRAMADMIN.BPL".
const CatalogDefaults kProgramAdminDefaults{
    .library = kProgramAdminLibrary,
    .serverClass = "TConsole",
    .module = "PROGRAMADMIN",
};

QList<DataSetSpec> tables()
{
    QList<DataSetSpec> out;
    const TClientDataSet::Event marks = [](TClientDataSet& ds) { markAttached(ds); };
    out.append(DataSetSpec{QStringLiteral("tbPrograma"), {}, marks, {}});
    out.append(DataSetSpec{QStringLiteral("tbOpciones"), {}, marks, {}});
    for (const char* name : {"tbTrabajo", "tbRegistro", "tbCarpeta", "tbMenu", "tbModulo", "tbEmpresa", "tbSolicitud",
                             "tbInforme", "tbAvances", "tbSolicitudes", "tbTipoSol"})
        out.append(DataSetSpec{QString::fromLatin1(name), {}, {}, {}});
    out.append(DataSetSpec{QStringLiteral("tbDocsFld"),
                           {{QStringLiteral("IndAnexo"), ftInteger},
                            {QStringLiteral("IndMovito"), ftString, 1},
                            {QStringLiteral("IndAvance"), ftString, 10},
                            {QStringLiteral("NombreEst"), ftString, 50},
                            {QStringLiteral("TiempoAsg"), ftInteger},
                            {QStringLiteral("TiempoCie"), ftCurrency}},
                           {},
                           {}});
    out.append(DataSetSpec{QStringLiteral("tbParams"),
                           {{QStringLiteral("TicketId"), ftInteger},
                            {QStringLiteral("TicketOt"), ftInteger},
                            {QStringLiteral("EmpresaId"), ftInteger},
                            {QStringLiteral("FechaIni"), ftDateTime},
                            {QStringLiteral("FechaFin"), ftDateTime},
                            {QStringLiteral("PerfilId"), ftInteger},
                            {QStringLiteral("SolicitaId"), ftInteger},
                            {QStringLiteral("EjecutaId"), ftInteger},
                            {QStringLiteral("Estado"), ftString, 2},
                            {QStringLiteral("NombreEje"), ftString, 120},
                            {QStringLiteral("Cantidad"), ftInteger},
                            {QStringLiteral("Cumplido"), ftInteger}},
                           {},
                           {}});
    return out;
}

} // namespace

QUORLA_CATALOG_DEFAULTS(kProgramAdminDefaults);

TdmProgramAdmin::TdmProgramAdmin(QObject* AOwner) : ModuleData(AOwner, tables())
{
    setObjectName(QStringLiteral("dmProgramAdmin"));
    tbPrograma = dataset(QStringLiteral("tbPrograma"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbOpciones = dataset(QStringLiteral("tbOpciones"));
    tbRegistro = dataset(QStringLiteral("tbRegistro"));
    tbCarpeta = dataset(QStringLiteral("tbCarpeta"));
    tbMenu = dataset(QStringLiteral("tbMenu"));
    tbModulo = dataset(QStringLiteral("tbModulo"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbSolicitud = dataset(QStringLiteral("tbSolicitud"));
    tbInforme = dataset(QStringLiteral("tbInforme"));
    tbAvances = dataset(QStringLiteral("tbAvances"));
    tbSolicitudes = dataset(QStringLiteral("tbSolicitudes"));
    tbTipoSol = dataset(QStringLiteral("tbTipoSol"));
    tbDocsFld = dataset(QStringLiteral("tbDocsFld"));
    tbParams = dataset(QStringLiteral("tbParams"));
}

int TdmProgramAdmin::getImageFile(const QString& AImageName)
{
    if (AImageName.isEmpty() || SafePath::plainName(AImageName) != AImageName)
        return -1;
    int index = FImages32.indexOf(AImageName);
    if (index >= 0)
        return index;
    loadImage(ilImages32, AImageName, FImages32);
    return FImages32.indexOf(AImageName);
}

ModuleData* makeProgramAdminData(QObject* owner)
{
    return new TdmProgramAdmin(owner);
}
