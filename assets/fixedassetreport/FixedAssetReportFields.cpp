#include "assets/fixedassetreport/FixedAssetReportFields.h"

#include "assets/common/AssetChecks.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Editors.h"

#include <QLabel>

namespace FixedAssetReport {

namespace {

struct LookupKind {
    const char* binding;     // the type-ahead list
    CallParams params;       // its fixed parameter lines
    CodeCheck (*check)(const QString&);
    const char* idField;     // the reply's id and name
    const char* nameField;
};

LookupKind kindOf(Lookup AKind)
{
    switch (AKind) {
    case Lookup::Group:
        return {"BuscarGrupoAct", {}, &AssetChecks::groupCheck, "GrupoActId", "NombreGrp"};
    case Lookup::Dependency:
        return {"BuscarCarpetaFull", {{QStringLiteral("ArbolId"), constant("3")}}, &AssetChecks::dependencyCheck,
                "CarpetaId", "NombreCar"};
    case Lookup::Responsible:
        return {"BuscarTercero", {{QStringLiteral("TipoTerc"), constant("E")}}, &AssetChecks::thirdPartyCheck,
                "TerceroId", "NombreTerc"};
    case Lookup::CostCentre:
        return {"BuscarProyecto", {}, &AssetChecks::costCentreFilterCheck, "ProyectoId", "NombreProy"};
    case Lookup::Asset:
        return {"BuscarActivoFijo", {}, &AssetChecks::assetCheck, "ActivoId", "NombreAct"};
    }
    return {};
}

} // namespace

ReportField lookup(Lookup AKind, const LookupBox& ABox)
{
    const LookupKind kind = kindOf(AKind);
    CodeCheck check = kind.check(QLatin1String(ABox.objectName));
    check.tagField = QLatin1String(kind.idField);
    check.labelObject = QLatin1String(ABox.labelName);
    check.labelField = QLatin1String(kind.nameField);
    return {.objectName = QLatin1String(ABox.objectName),
            .label = QString::fromUtf8(ABox.label),
            .field = QLatin1String(ABox.field),
            .lookup = ABox.typeAhead ? QLatin1String(kind.binding) : QString(),
            .lookupParams = ABox.typeAhead ? kind.params : CallParams{},
            .check = std::move(check),
            .labelName = QLatin1String(ABox.labelName)};
}

ReportField groupBox()
{
    return lookup(Lookup::Group, {"dbGrupo", "Grupo :", "lbGrupo", "GrupoActId"});
}

ReportField dependencyBox()
{
    return lookup(Lookup::Dependency, {"dbCarpetaId", "Dependencia :", "lbDependencia", "CarpetaId"});
}

ReportField responsibleBox()
{
    return lookup(Lookup::Responsible, {"dbResponsableId", "Responsable :", "lbResponsable", "ResponsableId"});
}

ReportField costCentreBox(bool ATypeAhead)
{
    return lookup(Lookup::CostCentre, {"edProyectoId", "Centro de Co&sto :", "lbProyectoId", "ProyectoId", ATypeAhead});
}

ReportField assetBox(const char* ALabel)
{
    return lookup(Lookup::Asset, {"dbActivo", ALabel, "lbActivo", "ActivoId"});
}

void costCentreParams(ReportLauncherForm& AForm, TClientDataSet& AParams)
{
    DataEditor* proyecto = AForm.editor(QStringLiteral("edProyectoId"));
    TField* codigo = AParams.FieldByName(QStringLiteral("CodigoProy"));
    TField* nombre = AParams.FieldByName(QStringLiteral("NombreProy"));
    if (proyecto->Tag() == 0) {
        codigo->Clear();
        nombre->Clear();
        return;
    }
    codigo->SetAsString(proyecto->displayValue().toString());
    QLabel* label = AForm.nameLabel(QStringLiteral("edProyectoId"));
    nombre->SetAsString(label ? label->text() : QString());
}

ReportColumn column(const char* AField, const char* ACaption, const QString& AFormat)
{
    return {.field = QLatin1String(AField), .caption = QString::fromUtf8(ACaption), .format = AFormat};
}

ReportColumn amount(const char* AField, const char* ACaption, bool ASummed)
{
    ReportColumn c = column(AField, ACaption, kAmounts);
    if (ASummed)
        c.footer = ReportSummary::Sum;
    return c;
}

ReportColumn stateColumn()
{
    ReportColumn c = column("Estado", "Estado");
    c.valueMap = {{QStringLiteral("AC"), QStringLiteral("Activo")}, {QStringLiteral("CE"), QStringLiteral("Baja ")}};
    return c;
}

SpecList<ReportColumn> assetColumns(bool ASummed)
{
    ReportColumn compra = column("FechaCompra", "Fecha Compra", kDate);
    compra.sortable = false;
    QList<ReportColumn> c;
    c << column("CodigoAct", "Código") << column("NombreAct", "Nombre del Activo") << column("CodigoGrp", "Grupo")
      << column("NombreGrp", "Nombre del Grupo") << column("NitRespon", "Responsable")
      << column("NombreRes", "Nombre del Responsable") << column("CodigoCar", "Dependencia")
      << column("NombreCar", "Dependencia del Activo") << compra << column("FechaVenceGrt", "Venc. Garantía", kDate)
      << amount("ValorCompra", "Valor Compra", ASummed) << column("VidaUtil", "Vida Útil")
      << amount("Mejoras", "Mejoras", ASummed) << amount("DepAcum", "Deprec. Acumulada", ASummed)
      << amount("ValorAct", "Valor Actual", ASummed) << column("VidaUtilNif", "Útil NIIF")
      << amount("DepAcumNif", "Deprec. Acum. NIIF", ASummed) << amount("ValorActNif", "Valor Actual NIIF", ASummed)
      << stateColumn() << column("Marca", "Marca") << column("Modelo", "Modelo") << column("Serial", "Serial")
      << column("Ubicacion", "Ubicación") << column("CuentaInvId", "Cuenta de Inventario")
      << column("CuentaDepId", "Cuenta del Gasto") << column("CuentaSldId", "Cuenta de Salida");
    return SpecList<ReportColumn>(c);
}

} // namespace FixedAssetReport
