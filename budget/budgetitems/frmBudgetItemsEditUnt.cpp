#include "budget/budgetitems/frmBudgetItemsEditUnt.h"

#include "budget/budgetitems/dmBudgetItemsUnt.h"
#include "framework/budgetlookup/FindPresUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QTimer>
#include <QToolBar>

namespace {

// The editors bind the budget look-ups by name: the module needs the family's library loaded.
[[maybe_unused]] const auto kBudgetFamily = &lookup::budgetBindings;

const char* const kCgr = "tsCGR";
const char* const kCuipo = "tsCUIPO";
const ValueList kNiveles{{"G", "Mayor (Totalizador)"}, {"D", "Detalle (Movimientos)"}};

// The parent ("Totaliza en") must be an existing totalling item of the year; it is
// looked up once the item has a code of its own.
CodeCheck parentCheck(const char* AMethod)
{
    CodeCheck c;
    c.objectName = QStringLiteral("dbRubroPadre");
    c.cls = QStringLiteral("TPresupto");
    c.method = QLatin1String(AMethod);
    c.params = {{.src = CodeCheckParam::RecordField, .name = QStringLiteral("Vigencia"), .field = QStringLiteral("Vigencia")},
                {.src = CodeCheckParam::Text, .name = QStringLiteral("RubroId")}};
    c.needsField = QStringLiteral("RubroId");
    c.refusals = {{.kind = CodeRefusal::NoRow, .message = QStringLiteral("El Rubro especificado no es un Rubro válido")},
                  {.kind = CodeRefusal::FieldNotIn,
                   .field = QStringLiteral("NivelRubro"),
                   .values = {QStringLiteral("G")},
                   .message = QStringLiteral("El Rubro especificado no corresponde a un rubro Totalizador")}};
    c.assign = {{QStringLiteral("NombrePadre"), QStringLiteral("NombreRubro")}};
    return c;
}


FieldSpec text(const char* AField, const char* ALabel, const char* ASheet = "", const char* AName = "")
{
    return {.objectName = QLatin1String(AName),
            .field = QLatin1String(AField),
            .label = QString::fromUtf8(ALabel),
            .sheet = QLatin1String(ASheet)};
}

FieldSpec parent(const char* ALookup)
{
    return {.field = QStringLiteral("RubroPadre"),
            .label = QStringLiteral("Totaliza en :"),
            .kind = EditorKind::Lookup,
            .lookup = QLatin1String(ALookup),
            .lookupParams = {{"Vigencia", ctx("Vigencia")}},
            .nameField = QStringLiteral("NombrePadre"),
            .upperCase = true};
}

const SpecList<Required> kRequired{
    {.objectName = "dbRubroId", .message = "No se ha especificado un Código para el Rubro"},
    {.objectName = "dbNombreRubro", .message = "No se ha especificado el Nombre del Rubro"},
};

const SpecList<EditorKey> kKeys{{"Vigencia", EditorKey::FromSession, "VigenciaPr"}, {"RubroId", EditorKey::Str}};

// The fields both editors show: the general ones (the expense editor adds the type after
// the level), then the page " CGR " (the expense editor adds the purpose).
QList<FieldSpec> itemFields(const char* ALookup, bool AEgreso)
{
    QList<FieldSpec> f{text("RubroId", "Código :"),
                       text("NombreRubro", "Nombre :"),
                       {.field = QStringLiteral("Descripcion"), .label = QStringLiteral("Descripción :"), .kind = EditorKind::Memo},
                       {.field = QStringLiteral("NivelRubro"), .label = QStringLiteral("Nivel :"), .kind = EditorKind::ImageCombo,
                        .items = kNiveles}};
    if (AEgreso)
        f.append({.field = QStringLiteral("TipoRubro"),
                  .label = QStringLiteral("Tipo de Rubro :"),
                  .kind = EditorKind::ImageCombo,
                  .items = {{"0", ""}, {"1", "Funcionamiento"}, {"2", "Servicio a la Deuda"}, {"3", "Inversión"}}});
    f << parent(ALookup)
      << FieldSpec{.field = QStringLiteral("VigenciaAnt"), .label = QStringLiteral("Vigencia Anterior"), .kind = EditorKind::Check}
      << text("ConceptoCGR", "Concepto :", kCgr) << text("RecursoCGR", "Recurso :", kCgr)
      << text("OrigenCGR", "Origen Ingresos :", kCgr) << text("DestinoCGR", "Destinación :", kCgr);
    if (AEgreso)
        f << text("Finalidad", "Finalidad :", kCgr);
    return f;
}

QList<FieldSpec> expenseFields()
{
    return itemFields("BuscarRubroEgreso", true)
           << FieldSpec{.field = QStringLiteral("VigenciaC"),
                        .label = QStringLiteral("Vigencia Gasto :"),
                        .kind = EditorKind::ImageCombo,
                        .items = {{"1", "1 - VIGENCIA ACTUAL"},
                                  {"2", "2 - RESERVAS"},
                                  {"3", "3 - CUENTAS POR PAGAR"},
                                  {"4", "4 - VIGENCIAS FUTURAS - VIGENCIA ACTUAL"},
                                  {"5", "5 - VIGENCIAS FUTURAS - RESERVAS"},
                                  {"6", "6 - VIGENCIAS FUTURAS - CUENTAS POR PAGAR"}},
                        .sheet = QLatin1String(kCuipo)}
           << text("SectorC", "Sector :", kCuipo) << text("SeccionC", "Sección :", kCuipo)
           << text("PoliticaC", "Política Pública :", kCuipo) << text("TerceroC", "Tercero :", kCuipo)
           << FieldSpec{.field = QStringLiteral("FondoC"),
                        .label = QStringLiteral("Situación Fondos :"),
                        .kind = EditorKind::ImageCombo,
                        .items = {{"C", "C - CON SITUACION DE FONDOS"}, {"S", "S - SIN SITUACION DE FONDOS"}},
                        .sheet = QLatin1String(kCuipo)};
}

// The income editor shows the origin again on its CUIPO page.
QList<FieldSpec> incomeFields()
{
    return itemFields("BuscarRubroIngreso", false) << text("OrigenCGR", "Origen Ingresos :", kCuipo, "dbOrigenCGRC")
                                                   << text("PoliticaC", "Política Pública:", kCuipo)
                                                   << text("TerceroC", "Tercero :", kCuipo);
}

SheetSpec inner(const char* AName, const char* ACaption)
{
    return {.objectName = QLatin1String(AName),
            .caption = QLatin1String(ACaption),
            .parent = QStringLiteral("tsCaptura"),
            .pageControl = QStringLiteral("pcDetalle")};
}

const CatalogEditorSpec kEdit{
    .formClass = "TfrmBudgetItemsEdit",
    .caption = "Rubro de Egreso",
    .page = " Rubro de Egreso ",
    .dataModule = makeBudgetItemsData,
    .keys = kKeys,
    .load = {.method = "getRubroEgreso",
             .params = {ctx("Vigencia"), ctx("RubroId")},
             .target = "tbRubro",
             .sides = {{"RubroCPC", "tbRubroCPC"}}},
    .fields = expenseFields(),
    .sheets = {inner(kCgr, " CGR "), inner(kCuipo, "CUIPO"), inner("tsCPC", " CPC ")},
    .lockedOnModify = {"dbRubroId"},
    .required = kRequired,
    .checks = {parentCheck("getRubroEgreso")},
    .saveMethod = "ActualizarRubroEgreso",
    .saveParams = {{.src = SaveParam::Registro},
                   {.src = SaveParam::Dataset, .name = "RubroCPC", .dataset = "tbRubroCPC"},
                   {.src = SaveParam::Op}},
    .resultName = "Rubro",
    .gate = moduleWide(),
    .gateDisablesPage = true,
};

const CatalogEditorSpec kIngE{
    .formClass = "TfrmBudgetItemsIngE",
    .caption = "Rubro de Ingreso",
    .page = " Rubro de Ingreso",
    .dataModule = makeBudgetItemsData,
    .keys = kKeys,
    .load = {.method = "getRubroIngreso", .params = {ctx("Vigencia"), ctx("RubroId")}, .target = "tbRubro"},
    .fields = incomeFields(),
    .sheets = {inner(kCgr, " CGR "), inner(kCuipo, "CUIPO")},
    .lockedOnModify = {"dbRubroId"},
    .required = kRequired,
    .checks = {parentCheck("getRubroIngreso")},
    .saveMethod = "ActualizarRubroIngreso",
    .resultName = "Rubro",
    .gate = moduleWide(),
    .gateDisablesPage = true,
};

QString fieldText(TClientDataSet* ARec, const char* AField)
{
    if (!ARec || !ARec->Active() || ARec->IsEmpty())
        return QString();
    TField* f = ARec->FindField(QLatin1String(AField));
    return f ? f->AsString() : QString();
}

// The fields of an item the editor writes, for a reply that brought none.
void ensureFields(TClientDataSet& ARec, const QList<std::pair<const char*, TFieldType>>& AFields)
{
    bool complete = ARec.Active();
    for (const auto& [name, type] : AFields)
        complete = complete && ARec.FindField(QLatin1String(name));
    if (complete)
        return;
    ARec.Close();
    ARec.FieldDefs().Clear();
    for (const auto& [name, type] : AFields)
        ARec.FieldDefs().Add(QLatin1String(name), type, type == ftString ? 300 : 0);
    ARec.CreateDataSet();
}

// Entering the code box leaves the caret after the seeded prefix, nothing selected.
class CaretAtEnd : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override
    {
        if (AEvent->type() == QEvent::FocusIn)
            if (auto* edit = qobject_cast<QLineEdit*>(AWatched))
                QTimer::singleShot(0, edit, [edit] {
                    edit->deselect();
                    edit->end(false);
                });
        return false;
    }
};

} // namespace

BudgetItemEditor::BudgetItemEditor(const CatalogEditorSpec& ASpec, bool AEgreso, QObject* AOwner)
    : CatalogEditorForm(ASpec, AOwner), FEgreso(AEgreso)
{
}

void BudgetItemEditor::afterBuild()
{
    if (QWidget* codigo = control(QStringLiteral("dbRubroId")))
        codigo->installEventFilter(new CaretAtEnd(codigo));
    if (!FEgreso)
        return;
    TabSheet* cpc = sheet(QStringLiteral("tsCPC"));
    auto* grid = static_cast<QGridLayout*>(cpc->layout());
    auto* bar = new QToolBar(cpc);
    bar->setObjectName(QStringLiteral("tbCPC"));
    acAgregarCPC = bar->addAction(QStringLiteral("Agregar"));
    acAgregarCPC->setObjectName(QStringLiteral("acAgregarCPC"));
    acAgregarCPC->setToolTip(QStringLiteral("Agregar CPC"));
    acEliminarCPC = bar->addAction(QStringLiteral("Eliminar"));
    acEliminarCPC->setObjectName(QStringLiteral("acEliminarCPC"));
    acEliminarCPC->setToolTip(QStringLiteral("Quitar CPC"));
    grid->addWidget(bar, grid->rowCount(), 0, 1, 3);
    dsRubroCPC = new TDataSource(QStringLiteral("dsRubroCPC"), this);
    gvCPC = new GridView(cpc, QStringLiteral("gvCPC"));
    gvCPC->addColumn(QStringLiteral("gvCPCCodigoCPC"), QStringLiteral("CodigoCPC"), QStringLiteral("Código"), 120);
    gvCPC->addColumn(QStringLiteral("gvCPCNombreCPC"), QStringLiteral("NombreCPC"), QStringLiteral("Nombre del CPC"), 360);
    for (int i = 0; i < gvCPC->ColumnCount(); ++i)
        gvCPC->Columns(i)->Options.Editing = false;
    gvCPC->setDataSource(dsRubroCPC);
    grid->addWidget(gvCPC, grid->rowCount(), 0, 1, 3);
    connect(acAgregarCPC, &QAction::triggered, this, [this] { guarded([this] { acAgregarCPCExecute(); }); });
    connect(acEliminarCPC, &QAction::triggered, this, [this] { guarded([this] { acEliminarCPCExecute(); }); });
}

void BudgetItemEditor::afterLoad()
{
    CatalogEditorForm::afterLoad();
    if (!FEgreso)
        return;
    TClientDataSet* cpc = dataset(QStringLiteral("tbRubroCPC"));
    ensureFields(*cpc, {{"CPCId", ftInteger}, {"CodigoCPC", ftString}, {"NombreCPC", ftString}, {"Unidad", ftString}});
    dsRubroCPC->SetDataSet(cpc);
    updateCpcActions();
}

void BudgetItemEditor::updateCpcActions()
{
    if (!acAgregarCPC)
        return;
    TClientDataSet* cpc = dataset(QStringLiteral("tbRubroCPC"));
    const bool editable = !refused() && FOperacion() != rcDel;
    acAgregarCPC->setEnabled(editable);
    acEliminarCPC->setEnabled(editable && cpc->Active() && !cpc->IsEmpty());
}

void BudgetItemEditor::acAgregarCPCExecute()
{
    TClientDataSet* cpc = dataset(QStringLiteral("tbRubroCPC"));
    StringList lines;
    lines.addObject(QStringLiteral("RubroCPC"), cpc);
    lines.add(QStringLiteral("Operacion=0"));
    FormHelpers::showModalForm(*this, QStringLiteral("BUDGETITEMS.BPL"), QStringLiteral("TfrmBudgetItemsCpcE"), lines,
                               [this, cpc](StringList& results) {
                                   UpdateRecordEdit(cpc, results, QStringLiteral("RubroCPC"));
                                   updateCpcActions();
                               });
}

void BudgetItemEditor::acEliminarCPCExecute()
{
    TClientDataSet* cpc = dataset(QStringLiteral("tbRubroCPC"));
    if (!cpc->Active() || cpc->IsEmpty())
        return;
    cpc->Delete();
    updateCpcActions();
}

void BudgetItemEditor::CrearRegistroNuevo()
{
    // The item loaded is the one focused in the list (none in an empty list).
    TClientDataSet* rec = tbRegistro();
    QString tipo = fieldText(rec, "TipoRubro");
    QString nivel = fieldText(rec, "NivelRubro");
    const QString codigo = nivel == QLatin1String("D") ? fieldText(rec, "RubroPadre") : fieldText(rec, "RubroId");
    if (tipo.isEmpty())
        tipo = QStringLiteral("0");
    if (nivel.isEmpty())
        nivel = QStringLiteral("G");
    QList<std::pair<const char*, TFieldType>> fields{{"Vigencia", ftInteger},    {"RubroId", ftString},
                                                     {"NombreRubro", ftString},  {"Descripcion", ftString},
                                                     {"NivelRubro", ftString},   {"RubroPadre", ftString},
                                                     {"NombrePadre", ftString},  {"VigenciaAnt", ftString},
                                                     {"ConceptoCGR", ftString},  {"RecursoCGR", ftString},
                                                     {"OrigenCGR", ftString},    {"DestinoCGR", ftString},
                                                     {"PoliticaC", ftString},    {"TerceroC", ftString}};
    if (FEgreso)
        fields << std::pair{"TipoRubro", ftString} << std::pair{"Finalidad", ftString} << std::pair{"VigenciaC", ftString}
               << std::pair{"SectorC", ftString} << std::pair{"SeccionC", ftString} << std::pair{"FondoC", ftString};
    ensureFields(*rec, fields);
    // The CPC codes read are the focused item's: the new one starts with none.
    if (TClientDataSet* cpc = FEgreso ? dataset(QStringLiteral("tbRubroCPC")) : nullptr; cpc && cpc->Active())
        cpc->EmptyDataSet();
    CatalogEditorForm::CrearRegistroNuevo();
    rec->Edit();
    rec->FieldByName(QStringLiteral("Vigencia"))->SetAsInteger(keyInt(QStringLiteral("Vigencia")));
    rec->FieldByName(QStringLiteral("RubroId"))->SetAsString(codigo);
    rec->FieldByName(QStringLiteral("NivelRubro"))->SetAsString(nivel);
    if (FEgreso)
        rec->FieldByName(QStringLiteral("TipoRubro"))->SetAsString(tipo);
    rec->Post();
}

TfrmBudgetItemsEdit::TfrmBudgetItemsEdit(QObject* AOwner) : BudgetItemEditor(kEdit, true, AOwner) {}
TfrmBudgetItemsIngE::TfrmBudgetItemsIngE(QObject* AOwner) : BudgetItemEditor(kIngE, false, AOwner) {}

QUORLA_REGISTER_FORM(TfrmBudgetItemsEdit);
QUORLA_REGISTER_FORM(TfrmBudgetItemsIngE);
