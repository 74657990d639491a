// The company's single parameter records: the general parameters (its own third
// party, default cost centre, customer classification concepts, identification and
// credit rules) and the treasury parameters (aging ranges, preventive collection days,
// receipt option), each with its outgoing mail account and mail lines.
#include "framework/formfoundation/catalog/CompanyRecordDialog.h"
#include "admin/generalsettings/GeneralSettingsMailUnt.h"
#include "admin/generalsettings/dmGeneralSettingsUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QLabel>

#include <memory>

namespace {

FieldSpec parmCheck(const char* field, const char* label)
{
    return {.field = QString::fromLatin1(field), .label = QString::fromUtf8(label), .kind = EditorKind::Check};
}

FieldSpec mailCombo()
{
    return {.field = "CorreoId",
            .label = "Correo Saliente :",
            .kind = EditorKind::ImageCombo,
            .source = {.dataset = "tbTrabajo", .descFields = {"Codigo"}, .valueField = "CorreoId"}};
}

// A cost centre must be a detail one (its code holds a point) the server knows.
CodeCheck costCentreCheck()
{
    CodeCheck c;
    c.objectName = QStringLiteral("dbCodigoProy");
    c.cls = QStringLiteral("TContable");
    c.method = QStringLiteral("getProyectoXCodigo");
    c.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoProy")}};
    c.mustContain = QStringLiteral(".");
    c.mustContainMessage = QStringLiteral(
        "Solo se permite movimientos contables con proyectos Auxiliares. El proyecto especificado no permite movimientos contables");
    c.refusals = {{.kind = CodeRefusal::NoRow, .message = QStringLiteral("El Código de Proyecto especificado no es válido")}};
    c.assign = {{QStringLiteral("NombreProy"), QStringLiteral("NombreProy")}, {QStringLiteral("ProyectoId"), QStringLiteral("ProyectoId")}};
    return c;
}

CodeCheck companyThirdPartyCheck()
{
    CodeCheck c = thirdPartyCheck(QStringLiteral("dbNumeroNit"));
    c.assign = {{QStringLiteral("NombreTerc"), QStringLiteral("NombreTerc")}, {QStringLiteral("TerceroId"), QStringLiteral("TerceroId")}};
    return c;
}

const CatalogEditorSpec kParm{
    .formClass = "TfrmGeneralSettingsParm",
    .caption = "Parámetros Generales",
    .page = " General ",
    .dataModule = makeGeneralSettingsData,
    .load = {.method = "getParamsEmpresa", .target = "tbDatos", .sides = {{"Correos", "tbTrabajo"}}},
    .fields = {{.field = "NumeroNit",
                .label = "&Tercero Empresa :",
                .kind = EditorKind::Lookup,
                .lookup = "BuscarTercero",
                .lookupParams = {{"TipoTerc", constant("")}},
                .nameField = "NombreTerc",
                .upperCase = true},
               {.field = "CodigoProy",
                .label = "C. Co&sto x Defecto :",
                .kind = EditorKind::Lookup,
                .lookup = "BuscarProyecto",
                .nameField = "NombreProy",
                .upperCase = true},
               {.objectName = "lbClasificacion",
                .kind = EditorKind::Display,
                .text = "Especifique los conceptos por los cuales se permite clasificar un Cliente (Máximo 4 conceptos)"},
               {.field = "CodClasif1", .label = "Concepto Clasific. 1 :"},
               {.field = "CodClasif2", .label = "Concepto Clasific. 2 :"},
               {.field = "CodClasif3", .label = "Concepto Clasific. 3 :"},
               {.field = "CodClasif4", .label = "Concepto Clasific. 4 :"},
               parmCheck("IndNumNit", "Permitir varios Terceros con el mismo NIT"),
               parmCheck("CarteraCtl", "Controlar cupo de cartera de Clientes"),
               mailCombo()},
    .sheets = {{.objectName = "tsCorreo", .caption = " Correo Electrónico "}},
    .required = {{.objectName = "dbNumeroNit", .message = "No se ha especificado el tercero para la Empresa"},
                 {.objectName = "dbCodigoProy", .message = "No se ha especificado el centro de costo por defecto para la Empresa"}},
    .checks = {companyThirdPartyCheck(), costCentreCheck()},
    .saveMethod = "ActualizarParamsEmpresa",
    .saveParams = {{.src = SaveParam::Registro}},
    .saveClass = "TConsole",
    .resultName = "Registro",
};

const CatalogEditorSpec kTeso{
    .formClass = "TfrmGeneralSettingsTeso",
    .caption = "Parámetros Tesorería",
    .page = " Tesorería ",
    .dataModule = makeGeneralSettingsData,
    .load = {.method = "getParamsEmpresaTes", .target = "tbDatos", .sides = {{"Correos", "tbTrabajo"}}, .cls = "TContable"},
    .fields = {{.objectName = "lbRangos",
                .kind = EditorKind::Display,
                .text = "Especifique los rangos de meses para los informes de Cartera / Cuentas por Pagar por edades"},
               {.field = "EdadCar1", .label = "Rango 1 :", .kind = EditorKind::Calc, .format = "#,##0.00", .unit = "Mes(es)"},
               {.field = "EdadCar2", .label = "Rango 2 :", .kind = EditorKind::Calc, .format = "#,##0.00", .unit = "Mes(es)"},
               {.field = "EdadCar3", .label = "Rango 3 :", .kind = EditorKind::Calc, .format = "#,##0.00", .unit = "Mes(es)"},
               {.field = "EdadCar4", .label = "Rango 4 :", .kind = EditorKind::Calc, .format = "#,##0.00", .unit = "Mes(es)"},
               {.field = "EdadCar5", .label = "Rango 5 :", .kind = EditorKind::Calc, .format = "#,##0.00", .unit = "Mes(es)"},
               parmCheck("IndCartera", "Mostrar Saldo de Cuentas x Pagar del Tercero al imprimir Recibo de Caja"),
               mailCombo()},
    .sheets = {{.objectName = "tsCorreo", .caption = " Correo Electrónico "}},
    .saveMethod = "ActualizarParamsEmpresaTes",
    .saveParams = {{.src = SaveParam::Registro}},
    .saveClass = "TContable",
    .resultName = "Registro",
};

// What both dialogs share: the mail lines on their page that is not shown, written
// back on every Accept.
class ParamsDialog : public CompanyRecordDialog {
public:
    using CompanyRecordDialog::CompanyRecordDialog;

protected:
    void afterBuild() override
    {
        TabSheet* correo = sheet(QStringLiteral("tsCorreo"));
        FMail = std::make_unique<MailLinesPage>(correo);
        correo->setTabVisible(false);
        pcCaptura()->setActivePage(tsCaptura());
    }

    void afterLoad() override
    {
        CompanyRecordDialog::afterLoad();
        FMail->load(text(QStringLiteral("MailParams")));
    }

    // ActualizarParamsMail: the lines of the inputs go into the record before it is sent.
    void beforeSave() override
    {
        TClientDataSet* rec = tbRegistro();
        rec->Edit();
        rec->FieldByName(QStringLiteral("MailParams"))->SetAsString(FMail->text(text(QStringLiteral("MailParams"))));
        writeMore(*rec);
        rec->Post();
    }

    virtual void writeMore(TClientDataSet&) {}

    std::unique_ptr<MailLinesPage> FMail;
};

class TfrmGeneralSettingsParm : public ParamsDialog {
public:
    explicit TfrmGeneralSettingsParm(QObject* AOwner = nullptr) : ParamsDialog(kParm, AOwner) {}

protected:
    QList<TFieldDef> ownFields() const override
    {
        QList<TFieldDef> out;
        for (const char* name : {"CodClasif1", "CodClasif2", "CodClasif3", "CodClasif4", "IndNumNit", "CarteraCtl", "NumeroNit",
                                 "NombreTerc", "CodigoProy", "NombreProy", "MailParams"})
            out.append(TFieldDef(QString::fromLatin1(name), ftString));
        for (const char* name : {"TerceroId", "ProyectoId", "CorreoId"})
            out.append(TFieldDef(QString::fromLatin1(name), ftInteger));
        return out;
    }

    void newRecordDefaults(TClientDataSet& rec) override
    {
        if (TField* f = rec.FindField(QStringLiteral("IndNumNit")); f && f->AsString().isEmpty())
            f->SetAsString(QStringLiteral("N"));
    }

    // The session sees the new parameters at once.
    void savedRecord(TClientDataSet& saved) override
    {
        TdmBase* dm = dmData();
        if (dm && dm->tbSession && dm->tbSession->Active() && !dm->tbSession->IsEmpty())
            CopyRecordCDS(&saved, dm->tbSession, false);
    }
};

class TfrmGeneralSettingsTeso : public ParamsDialog {
public:
    explicit TfrmGeneralSettingsTeso(QObject* AOwner = nullptr) : ParamsDialog(kTeso, AOwner) {}

protected:
    void afterBuild() override
    {
        ParamsDialog::afterBuild();
        // The days travel as text: an edit of its own, not bound to the record.
        edDiasCPre = new CalcEdit(tsCaptura(), QStringLiteral("edDiasCPre"));
        auto* grid = static_cast<QGridLayout*>(tsCaptura()->layout());
        const int r = grid->rowCount();
        auto* label = new QLabel(QStringLiteral("Cartera Preventiva :"), tsCaptura());
        label->setObjectName(QStringLiteral("lbDiasCPre"));
        label->setBuddy(edDiasCPre);
        auto* unit = new QLabel(QStringLiteral("Días al vencimiento para informe de cartera preventiva"), tsCaptura());
        unit->setObjectName(QStringLiteral("lbDiasCPreUnidad"));
        grid->addWidget(label, r, 0);
        grid->addWidget(edDiasCPre, r, 1);
        grid->addWidget(unit, r, 2);
    }

    QList<TFieldDef> ownFields() const override
    {
        QList<TFieldDef> out;
        for (const char* name : {"EdadCar1", "EdadCar2", "EdadCar3", "EdadCar4", "EdadCar5"})
            out.append(TFieldDef(QString::fromLatin1(name), ftFloat));
        for (const char* name : {"IndCartera", "DiasCPre", "MailParams"})
            out.append(TFieldDef(QString::fromLatin1(name), ftString));
        out.append(TFieldDef(QStringLiteral("CorreoId"), ftInteger));
        return out;
    }

    void newRecordDefaults(TClientDataSet& rec) override
    {
        // Only a company without a record starts with "N"; a record that came stays.
        if (rec.State() == dsInsert)
            if (TField* f = rec.FindField(QStringLiteral("IndCartera")))
                f->SetAsString(QStringLiteral("N"));
    }

    void afterLoad() override
    {
        ParamsDialog::afterLoad();
        edDiasCPre->setText(text(QStringLiteral("DiasCPre")));
    }

    void writeMore(TClientDataSet& rec) override
    {
        if (TField* f = rec.FindField(QStringLiteral("DiasCPre")))
            f->SetAsString(edDiasCPre->text().trimmed());
    }

private:
    CalcEdit* edDiasCPre = nullptr;
};

} // namespace

QUORLA_REGISTER_FORM(TfrmGeneralSettingsParm);
QUORLA_REGISTER_FORM(TfrmGeneralSettingsTeso);
