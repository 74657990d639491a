// " Cargo (Histórico)": one period of a contract's position history (dates, employment
// type, position, grade, oath-of-office record and appointment), and " Retiros de
// Cesantías ": one severance withdrawal of a contract (date, amount, reason).
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "payroll/employmentcontracts/dmEmploymentContractsUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/Editors.h"

#include <QWidget>

namespace {

// A period may stay open: only two dates set are compared.
void fechasEnOrden(CatalogEditorForm& AForm)
{
    TClientDataSet* rec = AForm.tbRegistro();
    const TField* ini = rec->FindField(QStringLiteral("FechaIni"));
    const TField* fin = rec->FindField(QStringLiteral("FechaFin"));
    if (!ini || !fin || ini->IsNull() || fin->IsNull())
        return;
    if (fin->AsDateTime().date() < ini->AsDateTime().date()) {
        if (QWidget* c = AForm.control(QStringLiteral("dbFechaIni")))
            c->setFocus();
        throw AppError(QStringLiteral("La fecha de ingreso NO puede ser mayor a la fecha final"));
    }
}

// The salary grade is a whole number above zero: one typed with decimals or below zero is
// refused as typed, never rounded into another grade. (An empty or 0 grade is told by the
// required check.) A stored period is deleted as it stands.
void gradoEntero(CatalogEditorForm& AForm)
{
    if (AForm.FOperacion() == rcDel)
        return;
    VerificarEntero(qobject_cast<CalcEdit*>(AForm.control(QStringLiteral("dbGradoEmpl"))),
                    QStringLiteral("El Grado Salarial debe ser un número entero mayor que cero"));
}

// The grade, then the order of the dates.
void cargoHistorico(CatalogEditorForm& AForm)
{
    gradoEntero(AForm);
    fechasEnOrden(AForm);
}

// Less than nothing is no withdrawal: a negative amount is refused like an empty one. A
// stored withdrawal can still be deleted as it stands.
void valorRetiro(CatalogEditorForm& AForm)
{
    if (AForm.FOperacion() == rcDel)
        return;
    // Below zero, or below the smallest amount of money (stored as 0), is no amount.
    const TField* valor = AForm.tbRegistro()->FindField(QStringLiteral("ValorRet"));
    if (valor && !valor->IsNull() && valor->AsCurrency() <= Currency())
        RaiseException(AForm.control(QStringLiteral("dbValorRet")), QStringLiteral("No se ha especificado el valor del Retiro"));
}

const CatalogEditorSpec kCgoE{
    .formClass = "TfrmEmploymentContractsCgoE",
    .caption = " Cargo (Histórico)",
    .page = "No. Decreto de Nombramiento",
    .dataModule = makeEmploymentContractsData,
    .keys = {"ContratoId", "RegistroId"},
    .load = {.method = "getHistoriaCargo", .params = {ctx("ContratoId"), ctx("RegistroId")}},
    .fields = {{.objectName = "dbFechaIni", .field = "FechaIni", .label = "Fecha Ingreso :", .kind = EditorKind::Date},
               {.objectName = "dbFechaFin", .field = "FechaFin", .label = "Fecha Final  :", .kind = EditorKind::Date},
               {.objectName = "dbCodigoEmp", .field = "CodigoEmp", .label = "Empleo :", .kind = EditorKind::Lookup,
                .lookup = "BuscarTipoEmpleo", .nameField = "NombreEmp", .upperCase = true},
               {.objectName = "dbCodigoCar", .field = "CodigoCar", .label = "Cargo :", .kind = EditorKind::Lookup,
                .lookup = "BuscarCargo", .nameField = "NombreCar", .upperCase = true},
               {.objectName = "dbGradoEmpl", .field = "GradoEmpl", .label = "Grado Salarial :", .kind = EditorKind::Calc,
                .format = "0"},
               {.objectName = "dbActaPoses", .field = "ActaPoses", .label = "Acta Posesión :"},
               {.objectName = "dbResNombram", .field = "ResNombram", .label = "Nombramiento :", .kind = EditorKind::Upper}},
    .newDefaults = {{"ContratoId", NewDefault::Key}},
    .required = {{.objectName = "dbCodigoEmp", .message = "No se ha especificado El Empleo"},
                 {.objectName = "dbCodigoCar", .message = "No se ha especificado el Cargo"},
                 {.objectName = "dbGradoEmpl", .message = "No se ha especificado el Grado Salarial"}},
    .checks = {{.objectName = "dbCodigoCar", .cls = "TConsole", .method = "getCargoXCod",
                .params = {{.src = CodeCheckParam::Text, .name = "CodigoCar"}}, .preClear = {"CargoId"},
                .clearWhenEmpty = true, .clearToZero = true,
                .refusals = {{.kind = CodeRefusal::NoRow, .message = "El Código de cargo especificado no es válido"}},
                .assign = {{"CargoId", "CargoId"}, {"NombreCar", "NombreCar"}}},
               {.objectName = "dbCodigoEmp", .cls = "TNomina", .method = "getTipoEmpleoXCod",
                .params = {{.src = CodeCheckParam::Text, .name = "CodigoEmp"}},
                .refusals = {{.kind = CodeRefusal::NoRow, .message = "El código de Empleo especificado no es válido"}},
                .assign = {{"NombreEmp", "NombreEmp"}}}},
    .saveMethod = "ActualizarHistoricoCgo",
    .resultName = "Registro",
    .extraChecks = cargoHistorico,
};

const CatalogEditorSpec kCesE{
    .formClass = "TfrmEmploymentContractsCesE",
    .caption = " Retiros de Cesantías ",
    .page = " Retiros de Cesantias ",
    .dataModule = makeEmploymentContractsData,
    .keys = {"ContratoId", "RegistroId"},
    .load = {.method = "getRetiroCes", .params = {ctx("ContratoId"), ctx("RegistroId")}},
    .fields = {{.objectName = "dbFechaRet", .field = "FechaRet", .label = "Fecha Retiro :", .kind = EditorKind::Date},
               {.objectName = "dbValorRet", .field = "ValorRet", .label = "Valor del Retiro :", .kind = EditorKind::Calc,
                .format = "#,##0;-#,##0;#"},
               {.objectName = "dbMotivoId", .field = "MotivoId", .label = "Motivo del Retiro :",
                .kind = EditorKind::ImageCombo,
                .items = {{"1", "Compra Inmueble(Vivienda o Lote para edificar)"},
                          {"2", "Construcción de vivienda"},
                          {"3", "Mejora de Vivienda (Remodelación, Reparación o Ampliación)"},
                          {"4", "Liberación de Hipoteca"},
                          {"5", "Estudios"}}},
               {.objectName = "dbDescripcion", .field = "Descripcion", .label = "Descripción :", .kind = EditorKind::Memo}},
    .newDefaults = {{"ContratoId", NewDefault::Key}},
    .required = {{.objectName = "dbFechaRet", .message = "No se ha especificado La fecha de retiro"},
                 {.objectName = "dbValorRet", .message = "No se ha especificado el valor del Retiro"},
                 {.objectName = "dbMotivoId", .message = "No se ha especificado EL Motivo del Retiro"}},
    .saveMethod = "ActualizarRetiroCes",
    .resultName = "Registro",
    .extraChecks = valorRetiro,
};

} // namespace

QUORLA_REGISTER_CATALOG_EDITOR(kCgoE);
QUORLA_REGISTER_CATALOG_EDITOR(kCesE);
