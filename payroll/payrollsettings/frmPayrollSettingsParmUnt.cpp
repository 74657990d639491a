// "Parámetros Generales Nómina": the company's one record of general payroll parameters:
// the occupational-risk insurer and rate and the contribution rates (" Seguridad Social "),
// the captions of the free data and values agreed in employment contracts (" Contratos "),
// and the accounting and electronic-payroll interfaces (" Interface(s) "). A company
// without a record starts one as an employer; no right of its own is asked.
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/catalog/CompanyRecordDialog.h"
#include "payroll/payrollsettings/dmPayrollSettingsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"

#include <QKeySequence>

namespace {

FieldSpec rate(const char* AField, const char* ALabel, bool ABeside = false)
{
    return {.field = QLatin1String(AField), .label = QString::fromUtf8(ALabel), .kind = EditorKind::Calc,
            .format = QStringLiteral("0.00"), .beside = ABeside};
}

FieldSpec onSheet(FieldSpec AField, const char* ASheet)
{
    AField.sheet = QLatin1String(ASheet);
    return AField;
}

FieldSpec documentType(const char* AField, const char* ALabel, const char* AName)
{
    return {.field = QLatin1String(AField), .label = QString::fromUtf8(ALabel), .kind = EditorKind::Lookup,
            .lookup = QStringLiteral("BuscarTipoDoc"), .lookupParams = {{"Alcance", constant("")}},
            .nameField = QLatin1String(AName), .upperCase = true, .sheet = QStringLiteral("tsInterface")};
}

CodeCheck insurerCheck()
{
    CodeCheck c;
    c.objectName = QStringLiteral("dbCodigoFdo");
    c.cls = QStringLiteral("TNomina");
    c.method = QStringLiteral("getFondoXCodigo");
    c.params = {{.src = CodeCheckParam::Const, .name = QStringLiteral("TipoFondo"), .value = QStringLiteral("ARP")},
                {.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoFdo")}};
    c.refusals = {{.kind = CodeRefusal::NoRow,
                   .message = QStringLiteral("El Código especificado no corresponde a una Administradora de Riesgos "
                                             "Laborales registrada")}};
    c.assign = {{QStringLiteral("EntidadARP"), QStringLiteral("FondoId")}, {QStringLiteral("NombreARP"), QStringLiteral("NombreFdo")}};
    // An insurer taken away takes its fund with it, or the former one would stay stored.
    c.emptiedClears = {QStringLiteral("EntidadARP"), QStringLiteral("NombreARP")};
    return c;
}

CodeCheck typeCheck(const char* AObject, const char* ANameField)
{
    CodeCheck c = documentTypeCheck(QLatin1String(AObject));
    c.assign = {{QLatin1String(ANameField), QStringLiteral("NombreTDoc")}};
    return c;
}

QList<FieldSpec> contractCaptions()
{
    QList<FieldSpec> out;
    out.append({.objectName = "lbDatosCont", .kind = EditorKind::Display,
                .text = "Nombre para otros Datos (AlfaNuméricos) pactados en el Contrato de Trabajo.", .sheet = "tsContratos"});
    for (int i = 1; i <= 5; ++i)
        out.append({.field = QStringLiteral("DatoCont%1").arg(i), .label = QStringLiteral("Dato %1 :").arg(i), .sheet = "tsContratos"});
    out.append({.objectName = "lbValoresCont", .kind = EditorKind::Display,
                .text = "Nombre para otros Valores (Numéricos) pactados en el Contrato de Trabajo.", .sheet = "tsContratos"});
    for (int i = 1; i <= 5; ++i)
        out.append({.field = QStringLiteral("ValorCont%1").arg(i), .label = QStringLiteral("Valor %1 :").arg(i), .sheet = "tsContratos"});
    return out;
}

SpecList<FieldSpec> fields()
{
    QList<FieldSpec> out{
        {.field = "CodigoFdo", .label = "Entidad ARL :", .kind = EditorKind::Lookup, .lookup = "BuscarFondo",
         .lookupParams = {{"TipoFondo", constant("ARP")}}, .nameField = "NombreARP", .upperCase = true},
        {.field = "TarifaARP", .label = "Tarifa ARL :", .kind = EditorKind::Calc, .format = "0.00000"},
        {.field = "TipoAporte", .label = "Tipo Aportante :", .kind = EditorKind::ImageCombo,
         .items = {{"1", "Empleador"}, {"2", "Independiente"}, {"5", "Cooperativas y Precooperativas"}}},
        {.objectName = "lbTarifas", .kind = EditorKind::Display,
         .text = "Tarifas (%) de Empleado y Empresa que se aplican en la liquidación de nómina y en la planilla de aportes."},
        // The employee's rate and the company's, each under its column.
        {.objectName = "lbColEmpleado", .kind = EditorKind::Display, .text = "Empleado"},
        {.objectName = "lbColEmpresa", .kind = EditorKind::Display, .text = "Empresa", .beside = true},
        rate("TarifaEPSE", "Salud (EPS) :"), rate("TarifaEPSP", "", true),
        rate("TarifaAFPE", "Pensión (AFP) :"), rate("TarifaAFPP", "", true),
        rate("TarifaFPRE", "AFP Alto Riesgo :"), rate("TarifaFPRP", "", true),
        rate("TarifaCCF", "Caja Compensación Familiar :"),
        rate("TarifaSNA", "Servicio Nal Aprendizaje (SENA) :"),
        rate("TarifaIBF", "Bienestar Familiar (ICBF) :"),
        rate("PSenaSueldo", "% Sueldo Contrato SENA Productivo :"),
        {.field = "IndLey1607", .label = "Beneficiario de la Ley 1607 de 2012. (Exonerado de los aportes a SENA e ICBF hasta 10 s.m.l.v.)",
         .kind = EditorKind::Check},
        {.field = "IndLey21", .label = "Aplica Ley 21 de 1982. (Registra aportes de parafiscales tomando como base el total devengado)",
         .kind = EditorKind::Check}};
    out.append(contractCaptions());
    out.append({documentType("TipoDocId", "Planilla Nómina :", "NombreTDoc"),
                documentType("TipoDocLq", "Liquidación Contrato :", "NombreTipoLq"),
                onSheet({.field = "GtoXTercero", .label = "Tercero en Gastos :", .kind = EditorKind::ImageCombo,
                         .items = {{"S", "Empleado como Tercero en los registros contables del Gasto"},
                                   {"N", "Entidad como Tercero en los registros contables del Gasto"}}},
                        "tsInterface"),
                onSheet({.field = "SoftFENom", .label = "Software FE :", .kind = EditorKind::ImageCombo,
                         .source = {.dataset = "tbSoftware", .descFields = {"SoftFENom"}, .valueField = "SoftFENom"}},
                        "tsInterface"),
                onSheet({.field = "CorreoId", .label = "Correo Saliente :", .kind = EditorKind::ImageCombo,
                         .source = {.dataset = "tbCorreos", .descFields = {"Codigo"}, .valueField = "CorreoId"}},
                        "tsInterface")});
    return SpecList<FieldSpec>(out);
}

const CatalogEditorSpec kParm{
    .formClass = "TfrmPayrollSettingsParm",
    .caption = "Parámetros Generales Nómina",
    .page = " Seguridad Social ",
    .dataModule = makePayrollSettingsData,
    .load = {.method = "getParamsEmpresa", .target = "tbDatos", .sides = {{"SoftwareFE", "tbSoftware"}, {"Correos", "tbCorreos"}}},
    .fields = fields(),
    .sheets = {{.objectName = "tsContratos", .caption = " Contratos "}, {.objectName = "tsInterface", .caption = " Interface(s) "}},
    .checks = {insurerCheck(), typeCheck("dbTipoDocId", "NombreTDoc"), typeCheck("dbTipoDocLq", "NombreTipoLq")},
    .saveMethod = "ActualizarParamsEmpresa",
    .saveParams = {{.src = SaveParam::Registro}},
    .resultName = "Registro",
};

class TfrmPayrollSettingsParm : public CompanyRecordDialog {
public:
    explicit TfrmPayrollSettingsParm(QObject* AOwner = nullptr) : CompanyRecordDialog(kParm, AOwner) {}

protected:
    void afterBuild() override
    {
        CompanyRecordDialog::afterBuild();
        // "Guardar Cambios" (Insert) saves as "Aceptar" does.
        auto* save = new Action(QStringLiteral("acGuardar"), QStringLiteral("Guardar Cambios"), this);
        save->setShortcut(QKeySequence(Qt::Key_Insert));
        save->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        save->setExecuteHandler([this](Action&) { btAceptar()->click(); });
        addAction(save);
    }

    // "-- Ninguno --" first: no electronic-payroll software.
    void afterLoad() override
    {
        CompanyRecordDialog::afterLoad();
        if (ImageComboBox* box = software())
            box->Items().Insert(0, QStringLiteral("-- Ninguno --"), QString());
    }

public:
    // A record without software shows "-- Ninguno --" once bound.
    void doCreateForm(StringList& AParams) override
    {
        CompanyRecordDialog::doCreateForm(AParams);
        if (ImageComboBox* box = software(); box && box->ItemIndex() < 0 && box->Items().Count() > 0)
            box->setItemIndex(0);
    }

protected:
    ImageComboBox* software() const { return qobject_cast<ImageComboBox*>(control(QStringLiteral("dbSoftFENom"))); }

    QList<TFieldDef> ownFields() const override
    {
        QList<TFieldDef> out;
        for (const char* name : {"CodigoFdo", "NombreARP", "IndLey1607", "IndLey21", "TipoDocId", "NombreTDoc", "TipoDocLq",
                                 "NombreTipoLq", "GtoXTercero", "SoftFENom", "DatoCont1", "DatoCont2", "DatoCont3", "DatoCont4",
                                 "DatoCont5", "ValorCont1", "ValorCont2", "ValorCont3", "ValorCont4", "ValorCont5"})
            out.append(TFieldDef(QString::fromLatin1(name), ftString));
        for (const char* name : {"EntidadARP", "TipoAporte", "CorreoId"})
            out.append(TFieldDef(QString::fromLatin1(name), ftInteger));
        for (const char* name : {"TarifaARP", "TarifaEPSE", "TarifaEPSP", "TarifaAFPE", "TarifaAFPP", "TarifaFPRE", "TarifaFPRP",
                                 "TarifaCCF", "TarifaSNA", "TarifaIBF", "PSenaSueldo"})
            out.append(TFieldDef(QString::fromLatin1(name), ftFloat));
        return out;
    }

    // A company without parameters contributes as an employer.
    void newRecordDefaults(TClientDataSet& ARecord) override
    {
        if (ARecord.State() == dsInsert)
            if (TField* f = ARecord.FindField(QStringLiteral("TipoAporte")))
                f->SetAsInteger(1);
    }
};

} // namespace

QUORLA_REGISTER_FORM(TfrmPayrollSettingsParm);
