// Informed-consent formats: the list (also the pick list other modules choose a format
// from), the design of a format's report on sample data, and the editor of a format
// with its numbered variables.
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/reports/PrintOutputDialog.h"
#include "framework/reportprinting/PrintBinding.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "health/healthsettings/dmHealthSettingsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QLabel>

namespace {

const QString kProgramaCIN = QStringLiteral("HEALTHSETTINGSCIN");

const CatalogListSpec kCInf{
    .formClass = "TfrmHealthSettingsCInf",
    .caption = "Consentimiento Informado",
    .editorClass = "TfrmHealthSettingsEInf",
    .list = {.method = "getFormatosCInf", .index = "NombreFrm"},
    .columns = {{.objectName = "tvDatosFormatoId", .field = "FormatoId", .caption = "Id"},
                {.objectName = "tvDatosNombreFrm", .field = "NombreFrm", .caption = "Nombre del Formato"},
                {.objectName = "tvDatosDescripcion", .field = "Descripcion", .caption = "Descripción"}},
    .editorParams = {opLine(), rowLine("FormatoId")},
    .keyFields = {"FormatoId"},
    .resultName = "Formato",
    .gates = {{.rule = byOption("CIN"), .withheld = ActionSet(Act::New | Act::Edit)},
              {.rule = fixedRule(kProgramaCIN, "DEL"), .withheld = ActionSet(Act::Delete)},
              {.rule = fixedRule(kProgramaCIN, "DSG"), .withheld = ActionSet(0, {"acDiseno"})}},
    .addMenu = true,
    .barTitle = "Consentimiento Informado",
    .pick = {.supported = true, .resultField = "FormatoId", .convert = PickResult::Number},
    .dataModule = makeHealthSettingsData,
    .hints = {"Nuevo Formato", "Modificar Formato", "Eliminar Formato", "Seleccionar Formato"},
};

// The list designs a format's report on sample data of an admission.
class TfrmHealthSettingsCInf : public CatalogListForm {
public:
    explicit TfrmHealthSettingsCInf(QObject* AOwner = nullptr) : CatalogListForm(kCInf, AOwner) {}

protected:
    void createActions() override
    {
        acAceptar->setText(QStringLiteral("Seleccionar Formato"));
        dmPrint = new TdmPrint(this);
        acDiseno = acManager->addAction(QStringLiteral("acDiseno"), QStringLiteral("Diseño Informe"), this);
        acDiseno->setHint(QStringLiteral("Modificar diseño del Formato"));
        acDiseno->setProperty("imageName", QStringLiteral("comment"));
        acDiseno->setTag(2);
        acDiseno->setExecuteHandler([this](Action&) { acDisenoExecute(); });
        acDiseno->setUpdateHandler([this](Action& a) { a.setEnabled(handlerOrKeptRule(a) && hasRow()); });
        addBarButton(acDiseno, QStringLiteral("btDiseno"));
    }

    void afterCreate(StringList&) override
    {
        // The designs are the company's; a session without one still designs.
        int empresa = 0;
        if (TdmBase* base = dmData()) {
            try {
                empresa = base->getEmpresaId();
            } catch (const std::exception&) {
                empresa = 0;
            }
        }
        dmPrint->setServerConn(dmLocal->svrCont, empresa);
    }

private:
    void acDisenoExecute()
    {
        auto* dm = static_cast<TdmHealthSettings*>(dmLocal);
        {
            TTCPClientCall call(*dm->svrCont, QStringLiteral("getDatosFormatoCInf"), QStringLiteral("THospital"));
            call->getDataSet(dm->tbIngreso);
            call->getDataSet(dm->tbUsuario, nullptr, QStringLiteral("Usuario"), false);
            call->getDataSet(dm->tbEmpresa, nullptr, QStringLiteral("Empresa"), false);
        }
        const PrintBinding binding{.code = QStringLiteral("CONSINF") + QString::number(num(QString(), QStringLiteral("FormatoId"))),
                                   .datasets = {{.userName = QStringLiteral("Ingreso"), .dataset = QStringLiteral("tbIngreso")},
                                                {.userName = QStringLiteral("Empresa"), .dataset = QStringLiteral("tbEmpresa")},
                                                {.userName = QStringLiteral("Historia"), .dataset = QStringLiteral("tbUsuario")}}};
        // The design right of the consent formats (the action keeps its handler only with it).
        runPrintBinding(*dmPrint, binding, [dm](const QString& name) { return dm->dataset(name); }, acDiseno->Tag(),
                        sessionDesignOptions(*this, kProgramaCIN));
    }

    TdmPrint* dmPrint = nullptr;
    Action* acDiseno = nullptr;
};


const CatalogEditorSpec kEInf{
    .formClass = "TfrmHealthSettingsEInf",
    .caption = "Consentimiento Informado",
    .page = " Consentimiento Informado ",
    .dataModule = makeHealthSettingsData,
    .keys = {"FormatoId"},
    .load = {.method = "getFormatoCInf", .params = {ctx("FormatoId")}, .sides = {{"Variables", "tbDetalle"}}},
    .fields = {{.objectName = "dbNombreFrm", .field = "NombreFrm", .label = "Nombre :"},
               {.objectName = "dbDescripcion", .field = "Descripcion", .label = "&Descripción :", .kind = EditorKind::Memo}},
    .required = {{.objectName = "dbNombreFrm", .message = "No se ha especificado un nombre para el Formato"}},
    .saveMethod = "ActualizarFormatoCInf",
    .saveParams = {{.src = SaveParam::Registro}, {.src = SaveParam::Dataset, .name = "Variables", .dataset = "tbDetalle"},
                   {.src = SaveParam::Op}},
    .resultName = "Formato",
};

// The variables of a format: as many as the spin edit says, numbered 1, 2, ...; the
// names of the first five are also kept in the format row.
class TfrmHealthSettingsEInf : public CatalogEditorForm {
public:
    explicit TfrmHealthSettingsEInf(QObject* AOwner = nullptr) : CatalogEditorForm(kEInf, AOwner) {}

protected:
    void afterBuild() override
    {
        auto* grid = static_cast<QGridLayout*>(tsCaptura()->layout());
        int row = grid->rowCount();
        auto* label = new QLabel(QStringLiteral("Variables :"), tsCaptura());
        label->setObjectName(QStringLiteral("lbVariables"));
        grid->addWidget(label, row, 0);
        edVariables = new SpinEdit(tsCaptura(), QStringLiteral("edVariables"));
        edVariables->setRange(0, 99);
        label->setBuddy(edVariables);
        grid->addWidget(edVariables, row, 1);
        dsDetalle = new TDataSource(QStringLiteral("dsDetalle"), this);
        gvVariables = new GridView(tsCaptura(), QStringLiteral("gvVariables"));
        GridColumn* codigo = gvVariables->addColumn(QStringLiteral("gvVariablesCodigo"), QStringLiteral("Codigo"), QStringLiteral("Variable"), 60);
        codigo->Options.Sorting = false;
        GridColumn* nombre = gvVariables->addColumn(QStringLiteral("gvVariablesNombreParm"), QStringLiteral("NombreParm"),
                                                    QStringLiteral("Nombre Variable"), 180);
        nombre->Options.Sorting = false;
        GridColumn* tipo = gvVariables->addColumn(QStringLiteral("gvVariablesValorInt"), QStringLiteral("ValorInt"), QStringLiteral("Tipo Dato"), 100);
        tipo->Kind = GridCellKind::ImageCombo;
        tipo->ImageItems.Add(QStringLiteral("Texto"), 1);
        tipo->ImageItems.Add(QStringLiteral("Número"), 6);
        tipo->ImageItems.Add(QStringLiteral("Fecha"), 11);
        tipo->Properties.Kind = GridEditorKind::List;
        tipo->Properties.Items = tipo->ImageItems;
        gvVariables->addColumn(QStringLiteral("gvVariablesValorCar"), QStringLiteral("ValorCar"), QStringLiteral("Descripción"), 240);
        gvVariables->setDataSource(dsDetalle);
        grid->addWidget(gvVariables, row + 1, 0, 1, 3);
    }

    void afterLoad() override
    {
        CatalogEditorForm::afterLoad();
        TClientDataSet* vars = detalle();
        if (!vars->Active() || !vars->FindField(QStringLiteral("Codigo")) || !vars->FindField(QStringLiteral("NombreParm"))) {
            vars->Close();
            vars->FieldDefs().Clear();
            vars->FieldDefs().Add(QStringLiteral("Codigo"), ftString, 10);
            vars->FieldDefs().Add(QStringLiteral("NombreParm"), ftString, 60);
            vars->FieldDefs().Add(QStringLiteral("ValorInt"), ftInteger);
            vars->FieldDefs().Add(QStringLiteral("ValorCar"), ftString, 120);
            vars->CreateDataSet();
        }
        const bool editable = FOperacion() == rcAdd || FOperacion() == rcMod;
        if (FOperacion() == rcAdd) {
            edVariables->setValueByCode(5);
            CambiarVariables(5);
        } else if (FOperacion() == rcMod && vars->IsEmpty()) {
            // A format kept only in its row: its five names become its variables.
            TClientDataSet* rec = tbRegistro();
            for (int n = 1; n <= 5; ++n) {
                TField* name = rec->FindField(QStringLiteral("NombreDato%1").arg(n));
                const QString text = name && !rec->IsEmpty() ? name->AsString() : QString();
                vars->Append();
                vars->FieldByName(QStringLiteral("Codigo"))->SetAsString(QString::number(n));
                vars->FieldByName(QStringLiteral("NombreParm"))->SetAsString(text);
                if (!text.isEmpty())
                    vars->FieldByName(QStringLiteral("ValorInt"))->SetAsInteger(1);
                vars->Post();
            }
            vars->First();
        }
        for (int i = 0; i < gvVariables->ColumnCount(); ++i)
            gvVariables->Columns(i)->Options.Editing = editable && i > 0;
        edVariables->setValueByCode(vars->RecordCount());
        edVariables->setEnabled(editable && !refused());
        dsDetalle->SetDataSet(vars);
        edVariables->OnChange = [this] { CambiarVariables(edVariables->Value()); };
    }

    void beforeSave() override
    {
        TClientDataSet* vars = detalle();
        if (vars->State() != dsBrowse)
            vars->Post();
        ActualizarCamposInt();
    }

private:
    TClientDataSet* detalle() { return static_cast<TdmHealthSettings*>(dmLocal())->tbDetalle; }

    // Deletes variables from the end while there are more than n, then appends the
    // missing numbers up to n.
    void CambiarVariables(int n)
    {
        TClientDataSet* vars = detalle();
        if (vars->State() != dsBrowse)
            vars->Post();
        vars->Last();
        while (vars->RecordCount() > n) {
            vars->Last();
            vars->Delete();
        }
        for (int codigo = vars->RecordCount() + 1; codigo <= n; ++codigo) {
            vars->Append();
            vars->FieldByName(QStringLiteral("Codigo"))->SetAsString(QString::number(codigo));
            vars->Post();
        }
        vars->First();
    }

    // The names of variables 1 to 5 go into the format row; a number no longer among
    // the variables leaves no name behind.
    void ActualizarCamposInt()
    {
        TClientDataSet* rec = tbRegistro();
        TClientDataSet* vars = detalle();
        QStringList names(5);
        for (vars->First(); !vars->Eof(); vars->Next()) {
            const int codigo = vars->FieldByName(QStringLiteral("Codigo"))->AsString().toInt();
            if (codigo >= 1 && codigo <= 5)
                names[codigo - 1] = vars->FieldByName(QStringLiteral("NombreParm"))->AsString();
        }
        vars->First();
        rec->Edit();
        for (int n = 1; n <= 5; ++n)
            if (TField* f = rec->FindField(QStringLiteral("NombreDato%1").arg(n))) {
                if (names[n - 1].isEmpty())
                    f->Clear();
                else
                    f->SetAsString(names[n - 1]);
            }
        rec->Post();
    }

    SpinEdit* edVariables = nullptr;
    GridView* gvVariables = nullptr;
    TDataSource* dsDetalle = nullptr;
};

} // namespace

QUORLA_REGISTER_FORM(TfrmHealthSettingsCInf);
QUORLA_REGISTER_FORM(TfrmHealthSettingsEInf);
