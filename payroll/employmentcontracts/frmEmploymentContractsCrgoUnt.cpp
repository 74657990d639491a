// "Histórico Cargos": the positions a contract has held, period by period, with the
// employment type, grade and appointment records, kept in their editor while the
// contract is active; and "Retiros Cesantias", the severance withdrawals of a contract,
// built the same way.
#include "payroll/employmentcontracts/ContractRecordList.h"
#include "payroll/employmentcontracts/dmEmploymentContractsUnt.h"
#include "platform/rtl/StringList.h"

namespace {

const ActionSet kRegistroSinModificar(Act::All, {"acExcel"});

const CatalogListSpec kCrgo{
    .formClass = "TfrmEmploymentContractsCrgo",
    .caption = "Histórico Cargos",
    .library = kEmploymentContractsLibrary,
    .editorClass = "TfrmEmploymentContractsCgoE",
    .contextKeys = {"ContratoId"},
    .list = {.method = "getHistoriaCargos", .params = {ctx("ContratoId")}, .target = "tbDetalle",
             .sides = {{"Contrato", "tbContrato"}}, .index = "FechaIni"},
    .columns = {{.objectName = "tvDatosRegistroId", .field = "RegistroId", .caption = "Novedad", .hidden = true},
                {.objectName = "tvDatosFechaIni", .field = "FechaIni", .caption = "Fecha Inicial", .format = "dd/mm/yyyy"},
                {.objectName = "tvDatosFechaFin", .field = "FechaFin", .caption = "Fecha Final", .format = "dd/mm/yyyy"},
                {.objectName = "tvDatosCodigoEmp", .field = "CodigoEmp", .caption = "Empleo"},
                {.objectName = "tvDatosNombreEmp", .field = "NombreEmp", .caption = "Nombre Empleo (Ley 785)"},
                {.objectName = "tvDatosGradoEmpl", .field = "GradoEmpl", .caption = "Grado"},
                {.objectName = "tvDatosCodigoCar", .field = "CodigoCar", .caption = "Cargo"},
                {.objectName = "tvDatosNombreCar", .field = "NombreCar", .caption = "Nombre del Cargo"},
                {.objectName = "tvDatosActaPoses", .field = "ActaPoses", .caption = "Acta Posesión"},
                {.objectName = "tvDatosResNombram", .field = "ResNombram", .caption = "Nombramiento"}},
    .editorParams = {opLine(), ctxLine("ContratoId"), rowLine("RegistroId", "", "0")},
    .keyFields = {"RegistroId"},
    .resultName = "Registro",
    .gates = {{.rule = fixedRule(kEmploymentContractsLibrary, "MOD"), .withheld = kRegistroSinModificar}},
    .excelName = "Historico_Cargos",
    .dataModule = makeEmploymentContractsData,
    .hints = {"Nuevo Cargo", "Modificar Cargo", "Eliminar Cargo"},
    .header = ContractRecords::header(ContractRecords::activeStates()),
};

const CatalogListSpec kRCes{
    .formClass = "TfrmEmploymentContractsRCes",
    .caption = "Retiros Cesantias",
    .library = kEmploymentContractsLibrary,
    .editorClass = "TfrmEmploymentContractsCesE",
    .contextKeys = {"ContratoId"},
    .list = {.method = "getRetirosCes", .params = {ctx("ContratoId")}, .target = "tbDetalle",
             .sides = {{"Contrato", "tbContrato"}}, .index = "FechaRet"},
    .columns = {{.objectName = "tvDatosRegistroId", .field = "RegistroId", .caption = "Novedad", .hidden = true},
                {.objectName = "tvDatosFechaRet", .field = "FechaRet", .caption = "Fecha Retiro", .format = "dd/mm/yyyy"},
                {.objectName = "tvDatosMotivoId", .field = "MotivoId", .caption = "Tipo de Retiro",
                 .valueMap = {{"1", "Compra Inmueble(Vivienda o Lote para edificar)"},
                              {"2", "Construcción de vivienda"},
                              {"3", "Mejora de Vivienda (Remodelación, Reparación o Ampliación)"},
                              {"4", "Liberación de Hipoteca"},
                              {"5", "Estudios"}}},
                {.objectName = "tvDatosValorRet", .field = "ValorRet", .caption = "Valor Retirado", .format = "#,##0.00"},
                {.objectName = "tvDatosDescripcion", .field = "Descripcion", .caption = "Descripción"}},
    .editorParams = {opLine(), ctxLine("ContratoId"), rowLine("RegistroId", "", "0")},
    .keyFields = {"RegistroId"},
    .resultName = "Registro",
    .gates = {{.rule = fixedRule(kEmploymentContractsLibrary, "MOD"), .withheld = kRegistroSinModificar}},
    .excelName = "Retiro_Cesantias",
    .dataModule = makeEmploymentContractsData,
    .hints = {"Nuevo Retiro", "Modificar Retiro", "Eliminar Retiro"},
    .header = ContractRecords::header(ContractRecords::activeStates()),
};

// New, Edit and Delete only while the contract is active.
class ActiveContractRecords : public CatalogListForm {
public:
    ActiveContractRecords(const CatalogListSpec& ASpec, QObject* AOwner) : CatalogListForm(ASpec, AOwner) {}

protected:
    void createActions() override { ContractRecords::onlyInState(*this, QStringLiteral("AC")); }
};

class TfrmEmploymentContractsCrgo : public ActiveContractRecords {
public:
    explicit TfrmEmploymentContractsCrgo(QObject* AOwner = nullptr) : ActiveContractRecords(kCrgo, AOwner) {}
};

class TfrmEmploymentContractsRCes : public ActiveContractRecords {
public:
    explicit TfrmEmploymentContractsRCes(QObject* AOwner = nullptr) : ActiveContractRecords(kRCes, AOwner) {}
};

} // namespace

QUORLA_REGISTER_FORM(TfrmEmploymentContractsCrgo);
QUORLA_REGISTER_FORM(TfrmEmploymentContractsRCes);
