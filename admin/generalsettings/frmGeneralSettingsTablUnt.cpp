// Parameter tables the server describes: one list and one record editor for any of
// them, their columns and inputs built at run time from the table's field definitions
// ("Campos"). Other modules open the list as a pick list ("RETURN=SI" returns the
// value of the table's last key column).
#include "admin/generalsettings/dmGeneralSettingsUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QLabel>
#include <QPalette>

#include <algorithm>

namespace {

// Column widths the server gives are kept within what a screen can show.
int clampedWidth(int AWidth) { return std::clamp(AWidth, 20, 2000); }

bool isYes(TClientDataSet& ADefs, const char* AField)
{
    TField* f = ADefs.FindField(QString::fromLatin1(AField));
    return f && f->AsString() == QLatin1String("S");
}

QString defText(TClientDataSet& ADefs, const char* AField)
{
    TField* f = ADefs.FindField(QString::fromLatin1(AField));
    return f ? f->AsString() : QString();
}

int defInt(TClientDataSet& ADefs, const char* AField)
{
    TField* f = ADefs.FindField(QString::fromLatin1(AField));
    return f ? f->AsInteger() : 0;
}

QString tablPickedKey(CatalogListForm& AList);

const CatalogListSpec kTabl{
    .formClass = "TfrmGeneralSettingsTabl",
    .caption = "Tablas",
    .editorClass = "TfrmGeneralSettingsTblE",
    .contextStrings = {"Modulo", "OpcionId", "Tabla"},
    .list = {.method = "getRegistrosTabla", .params = {ctx("Tabla")}, .sides = {{"Campos", "tbCampos"}}},
    .editorParams = {opLine(), ctxLine("Tabla")},
    // Replaced by the table's key columns once its definitions are read.
    .keyFields = {"Codigo"},
    .resultName = "Registro",
    .excelName = "Tablas",
    .pick = {.supported = true, .selectNeedsRow = false, .result = tablPickedKey},
    .dataModule = makeGeneralSettingsData,
};

class TfrmGeneralSettingsTabl : public CatalogListForm {
public:
    explicit TfrmGeneralSettingsTabl(QObject* AOwner = nullptr) : CatalogListForm(kTabl, AOwner) {}

protected:
    void afterCreate(StringList&) override
    {
        AsignarParametrosDefecto();
        // Before server "4.0" the caller's program and the option; from it the
        // option's own program.
        const QString opcion = ctxStr(QStringLiteral("OpcionId"));
        TdmBase* dm = dmData();
        const QString version = dm ? dm->svrParams().values(QStringLiteral("VERSION")) : QString();
        const PermissionRule rule = versionBelow(version, QStringLiteral("4.0"))
                                        ? fixedRule(ctxStr(QStringLiteral("Modulo")), opcion)
                                        : fixedRule(QStringLiteral("GENERALSETTINGS") + opcion, QStringLiteral("MOD"));
        FSpec.gates = {{.rule = rule, .withheld = Act::All}};
    }

    void afterLoad() override
    {
        setCaption(dmLocal->svrCont->getValueStr(QStringLiteral("Titulo"), false));
        FSpec.excelName = Caption();
        if (tvDatos->ColumnCount() == 0)
            ConfigurarGrilla();
    }

    StringList editorParamList(int AOperation) const override
    {
        StringList params = CatalogListForm::editorParamList(AOperation);
        QStringList llave;
        for (const QString& field : FKeyColumns) {
            const QString value = rowValue(field);
            // The server takes the key as one line per column.
            if (value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('\r')))
                throw AppError(QStringLiteral("El valor de la llave %1 del registro ocupa varias líneas: no se puede abrir.").arg(field));
            llave << field + QLatin1Char('=') + value;
        }
        params.add(QStringLiteral("Llave=") + llave.join(QStringLiteral("\r\n")));
        return params;
    }

private:
    void AsignarParametrosDefecto()
    {
        if (!ctxStr(QStringLiteral("Modulo")).isEmpty())
            return;
        const QString opcion = ctxStr(QStringLiteral("OpcionId")).toUpper();
        const struct {
            const char* opcion;
            const char* tabla;
        } defaults[] = {{"REG", "REGIMEN"}, {"NIV", "NIVELVINC"}, {"SIG", "SIGNOS"}};
        for (const auto& d : defaults)
            if (opcion == QLatin1String(d.opcion)) {
                setCtx(QStringLiteral("Modulo"), QStringLiteral("HEALTHSETTINGS.BPL"));
                setCtx(QStringLiteral("Tabla"), QString::fromLatin1(d.tabla));
            }
    }

    // The visible definitions become the grid's columns, key columns tagged 1; the
    // form takes their width (at most 940) plus 40.
    void ConfigurarGrilla()
    {
        TClientDataSet* campos = dmLocal->dataset(QStringLiteral("tbCampos"));
        if (!campos || !campos->Active())
            return;
        int total = 0;
        FKeyColumns.clear();
        for (campos->First(); !campos->Eof(); campos->Next()) {
            if (!isYes(*campos, "Visible"))
                continue;
            const QString nombre = defText(*campos, "Nombre");
            const int width = clampedWidth(defInt(*campos, "Ancho"));
            GridColumn* c = tvDatos->addColumn(QStringLiteral("tvDatos") + nombre, nombre, defText(*campos, "Titulo"), width);
            c->Options.Filtering = true;
            c->Options.Editing = false;
            total += width;
            if (isYes(*campos, "Llave")) {
                c->Tag = 1;
                FKeyColumns << nombre;
            }
        }
        campos->First();
        // The editor's row replaces the list's row of the same key (the current one for a
        // table without key columns).
        FSpec.keyFields = FKeyColumns;
        resize(std::min(total, 940) + 40, height());
    }

public:
    // Each key column in grid order replaces the one before: the last one is returned.
    QString pickedKey() const
    {
        QString result;
        for (const QString& field : FKeyColumns)
            result = rowValue(field);
        return result;
    }

private:
    QStringList FKeyColumns;
};

QString tablPickedKey(CatalogListForm& AList) { return static_cast<TfrmGeneralSettingsTabl&>(AList).pickedKey(); }

const CatalogEditorSpec kTblE{
    .formClass = "TfrmGeneralSettingsTblE",
    .caption = "Registro",
    .page = " Registro ",
    .dataModule = makeGeneralSettingsData,
    .keys = {{"Tabla", EditorKey::Str}, {"Llave", EditorKey::Str}},
    .load = {.method = "getRegistroTabla", .params = {ctx("Tabla"), ctx("Llave")}, .sides = {{"Campos", "tbCampos"}}},
    .saveMethod = "ActualizarRegTabla",
    .saveParams = {{.src = SaveParam::Key, .name = "Tabla"}, {.src = SaveParam::Registro}, {.src = SaveParam::Op}},
    .resultName = "Registro",
};

class TfrmGeneralSettingsTblE : public CatalogEditorForm {
public:
    explicit TfrmGeneralSettingsTblE(QObject* AOwner = nullptr) : CatalogEditorForm(kTblE, AOwner) {}

protected:
    void CrearRegistroNuevo() override
    {
        // A table without rows may answer without columns: the definitions give them.
        TClientDataSet* rec = tbRegistro();
        TClientDataSet* campos = dmLocal()->dataset(QStringLiteral("tbCampos"));
        if (!rec->Active() && campos && campos->Active()) {
            rec->FieldDefs().Clear();
            for (campos->First(); !campos->Eof(); campos->Next())
                rec->FieldDefs().Add(defText(*campos, "Nombre"), ftString);
            rec->CreateDataSet();
        }
        CatalogEditorForm::CrearRegistroNuevo();
    }

    void afterLoad() override
    {
        CatalogEditorForm::afterLoad();
        ConfigurarFormulario();
    }

    // An input the table requires may not be left empty.
    void extraChecks() override
    {
        TClientDataSet* campos = dmLocal()->dataset(QStringLiteral("tbCampos"));
        if (!campos || !campos->Active())
            return;
        for (campos->First(); !campos->Eof(); campos->Next()) {
            if (!isYes(*campos, "Editar") || !isYes(*campos, "Requerido"))
                continue;
            auto* input = pnCampos->findChild<QWidget*>(QStringLiteral("db") + defText(*campos, "Nombre"));
            DataEditor* ed = input ? DataEditor::of(input) : nullptr;
            if (ed && ed->isEmptyValue())
                RaiseException(input, QStringLiteral("No se ha especificado un valor para el campo"));
        }
    }

private:
    // One label and input per editable definition, 34 pixels apart (a memo 20 more),
    // inputs at 120 pixels; the form fits the widest input.
    void ConfigurarFormulario()
    {
        TClientDataSet* campos = dmLocal()->dataset(QStringLiteral("tbCampos"));
        pnCampos = new QWidget(tsCaptura());
        pnCampos->setObjectName(QStringLiteral("pnCampos"));
        static_cast<QGridLayout*>(tsCaptura()->layout())->addWidget(pnCampos, 0, 0, 1, 3);
        int top = 24;
        int widest = 0;
        const bool modify = FOperacion() == rcMod;
        for (campos->First(); campos->Active() && !campos->Eof(); campos->Next()) {
            if (!isYes(*campos, "Editar"))
                continue;
            const QString nombre = defText(*campos, "Nombre");
            const QString tipo = defText(*campos, "Tipo");
            const int width = clampedWidth(defInt(*campos, "Ancho"));
            auto* label = new QLabel(defText(*campos, "Titulo") + QStringLiteral(" :"), pnCampos);
            label->setObjectName(QStringLiteral("lb") + nombre);
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            QPalette pal = label->palette();
            pal.setColor(QPalette::WindowText, QColor(48, 48, 48));
            label->setPalette(pal);
            label->setGeometry(4, top + 3, 112, 19);
            QWidget* input = nullptr;
            if (tipo == QLatin1String("text")) {
                auto* ed = new TextEdit(pnCampos, QStringLiteral("db") + nombre);
                if (defText(*campos, "Case") == QLatin1String("upper"))
                    ed->setCharCase(TEditCharCase::ecUpperCase);
                ed->setDataBinding(dsRegistro(), nombre);
                ed->setGeometry(120, top, width, 25);
                input = ed;
            } else if (tipo == QLatin1String("memo")) {
                auto* ed = new Memo(pnCampos, QStringLiteral("db") + nombre);
                ed->setDataBinding(dsRegistro(), nombre);
                ed->setGeometry(120, top, width, 41);
                input = ed;
                top += 20;
            }
            if (input) {
                label->setBuddy(input);
                if (modify && isYes(*campos, "Llave"))
                    input->setEnabled(false);
            }
            top += 34;
            widest = std::max(widest, width);
        }
        if (campos->Active())
            campos->First();
        // Its height only: the form's width is what the inputs take.
        pnCampos->setMinimumHeight(top);
        resize(widest + 160, top + 120);
    }

    QWidget* pnCampos = nullptr;
};

} // namespace

QUORLA_REGISTER_FORM(TfrmGeneralSettingsTabl);
QUORLA_REGISTER_FORM(TfrmGeneralSettingsTblE);
