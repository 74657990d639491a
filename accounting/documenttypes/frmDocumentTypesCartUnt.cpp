#include "accounting/documenttypes/frmDocumentTypesCartUnt.h"

#include "accounting/documenttypes/dmDocumentTypesUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/catalog/DeletableRows.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Guarded.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// One page of accounts: its type, its sheet and the names of its controls and rows.
struct PaginaSpec {
    const char* tipo;
    const char* sheet;
    const char* sufijo;    // of the controls: edCuentaC, edTituloC, lbNombreCtaC, btAgregarC
    const char* dataset;   // its rows
    const char* grid;
};
const PaginaSpec kPaginas[3] = {{"C", "tsCartera", "C", "tbDetalleDocs", "tvDetalleDocs"},
                                {"A", "tsAdicional", "A", "tbDetalleAdic", "tvDetalleAdic"},
                                {"S", "tsSaldo", "S", "tbDetalleSald", "tvDetalleSald"}};

QString nombre(const char* prefijo, const PaginaSpec& p)
{
    return QLatin1String(prefijo) + QLatin1String(p.sufijo);
}

const CatalogListSpec kCart{
    .formClass = "TfrmDocumentTypesCart",
    .caption = "Plantillas para Tesorería",
    .library = kDocumentTypesLibrary,
    .editorClass = "TfrmDocumentTypesCarE",
    .serverClass = "TContable",
    .contextStrings = {"TipoDocId"},
    .list = {.method = "getPlantillasTipoDoc", .params = {ctx("TipoDocId")}, .target = "tbDetalle", .sides = {{"TipoDoc", "tbTipoDoc"}}},
    .columns = {{.field = "PlantillaId", .caption = "Id", .width = 60, .align = Qt::AlignRight | Qt::AlignVCenter, .sortable = false,
                 .filtering = false},
                {.field = "NombrePlnt", .caption = "Nombre de la Plantilla", .width = 280, .filtering = false},
                {.field = "Descripcion", .caption = "Descripción", .width = 500, .filtering = false}},
    .editorParams = {opLine(), ctxLine("TipoDocId"), rowLine("PlantillaId", "PlantillaId", "0")},
    .keyFields = {"PlantillaId"},
    .resultName = "Plantilla",
    .gates = {{.rule = fixedRule(kDocumentTypesLibrary, "MOD"), .withheld = ActionSet(Act::New | Act::Delete)}},
    .editCaption = "Modificar",
    .dataModule = makeDocumentTypesData,
    .hints = {"Nueva Plantilla", "Modificar Plantilla", "Eliminar Plantilla"},
    .header = {{.caption = "Tipo Documento :", .value = [](CatalogListForm& f) { return f.str("tbTipoDoc", "TipoDocId"); }},
               {.caption = "Descripción :", .value = [](CatalogListForm& f) { return f.str("tbTipoDoc", "NombreTDoc"); }}},
};
QUORLA_REGISTER_CATALOG_LIST(kCart);

// An account of a page: a detail account, looked up; its name goes to the page's label
// and short name (a short name typed before is replaced).
CodeCheck cuentaPagina(const PaginaSpec& p)
{
    CodeCheck c = accountCheck(
        nombre("edCuenta", p),
        {.notAuxiliary =
             QStringLiteral("Solo se permite movimientos contables con cuentas Auxiliares.La cuenta especificada no es una cuenta Auxiliar")});
    const QString label = nombre("lbNombreCta", p);
    const QString titulo = nombre("edTitulo", p);
    c.after = [label, titulo](TClientDataSet& reply, DataEditor& editor) {
        auto* w = dynamic_cast<QWidget*>(&editor);
        QWidget* form = w ? w->window() : nullptr;
        const QString nombreCuenta = reply.FieldByName(QStringLiteral("NombreCuenta"))->AsString();
        if (auto* l = form ? form->findChild<QLabel*>(label) : nullptr)
            l->setText(nombreCuenta);
        if (auto* t = form ? form->findChild<QLineEdit*>(titulo) : nullptr)
            t->setText(nombreCuenta);
    };
    return c;
}

SpecList<FieldSpec> campos()
{
    SpecList<FieldSpec> f{{.field = "NombrePlnt", .label = "Nombre &Plantilla :"},
                          {.field = "Descripcion", .label = "&Descripción :", .kind = EditorKind::Memo},
                          {.field = "IndAbono", .label = "Unicamente para registro de &Abonos (no permite cruce de documentos)",
                           .kind = EditorKind::Check}};
    for (const PaginaSpec& p : kPaginas) {
        f.append({.objectName = nombre("edCuenta", p), .label = "&Cuenta Contable :", .kind = EditorKind::Lookup,
                  .lookup = "BuscarCuenta", .upperCase = true, .sheet = QLatin1String(p.sheet)});
        f.append({.objectName = nombre("edTitulo", p), .label = "&Nombre Corto :", .sheet = QLatin1String(p.sheet)});
        f.append({.objectName = nombre("lbNombreCta", p), .kind = EditorKind::Display, .sheet = QLatin1String(p.sheet)});
    }
    return f;
}

const CatalogEditorSpec kCarE{
    .formClass = "TfrmDocumentTypesCarE",
    .caption = "Plantilla para Tesorería",
    .page = " Plantilla ",
    .dataModule = makeDocumentTypesData,
    .keys = {{"TipoDocId", EditorKey::Str}, "PlantillaId"},
    .load = {.method = "getPlantillaTipoDoc", .params = {ctx("TipoDocId"), ctx("PlantillaId")}, .sides = {{"Detalle", "tbDetalle"}}},
    .fields = campos(),
    .sheets = {{.objectName = "tsCartera", .caption = " Cartera / Cuentas X Pagar ", .parent = "tsCaptura", .pageControl = "pcCuentas"},
               {.objectName = "tsAdicional", .caption = " Cuenta(s) Adicional(es) ", .parent = "tsCaptura", .pageControl = "pcCuentas"},
               {.objectName = "tsSaldo", .caption = " Cuenta(s) para Saldo ", .parent = "tsCaptura", .pageControl = "pcCuentas"}},
    .newDefaults = {{"TipoDocId", NewDefault::Key}, {"IndAbono", "N"}},
    .required = {{.objectName = "dbNombrePlnt", .message = "No se ha especificado un nombre para la Plantilla"}},
    .checks = {cuentaPagina(kPaginas[0]), cuentaPagina(kPaginas[1]), cuentaPagina(kPaginas[2])},
    .saveMethod = "ActualizarPlantillaCart",
    .saveParams = {{.src = SaveParam::Registro}, {.src = SaveParam::Dataset, .name = "Cuentas", .dataset = "tbDetalle"}, {.src = SaveParam::Op}},
    .resultName = "Plantilla",
    .gate = fixedRule(kDocumentTypesLibrary, "MOD"),
    .gateDisablesPage = true,
};

int indice(const QString& ATipoRegId)
{
    for (int i = 0; i < 3; ++i)
        if (ATipoRegId == QLatin1String(kPaginas[i].tipo))
            return i;
    return -1;
}

} // namespace

TfrmDocumentTypesCarE::TfrmDocumentTypesCarE(QObject* AOwner) : CatalogEditorForm(kCarE, AOwner) {}

TClientDataSet* TfrmDocumentTypesCarE::cuentas(const QString& ATipoRegId) const
{
    const int i = indice(ATipoRegId);
    return i < 0 ? nullptr : FPaginas[size_t(i)].rows;
}

void TfrmDocumentTypesCarE::afterBuild()
{
    for (size_t i = 0; i < 3; ++i) {
        const PaginaSpec& p = kPaginas[i];
        TabSheet* page = sheet(QLatin1String(p.sheet));
        auto* grid = page ? qobject_cast<QGridLayout*>(page->layout()) : nullptr;
        if (!grid)
            continue;
        const int row = grid->rowCount();
        auto* agregar = new QPushButton(QStringLiteral("Agregar Cuenta"), page);
        agregar->setObjectName(nombre("btAgregar", p));
        const QString tipo = QLatin1String(p.tipo);
        connect(agregar, &QPushButton::clicked, this, guardedSlot([this, tipo](bool) { agregarCuenta(tipo); }));
        grid->addWidget(agregar, row, 1, Qt::AlignLeft);

        Pagina& pagina = FPaginas[i];
        pagina.rows = new TClientDataSet(this);
        pagina.rows->setObjectName(QLatin1String(p.dataset));
        auto* source = new TDataSource(QStringLiteral("ds") + QLatin1String(p.dataset).mid(2), this);
        source->SetDataSet(pagina.rows);
        pagina.grid = new GridView(page);
        pagina.grid->setObjectName(QLatin1String(p.grid));
        pagina.grid->addColumn(QLatin1String(p.grid) + QStringLiteral("CuentaId"), QStringLiteral("CuentaId"), QStringLiteral("Cuenta"), 100);
        pagina.grid->addColumn(QLatin1String(p.grid) + QStringLiteral("NombreCuenta"), QStringLiteral("NombreCuenta"),
                               QStringLiteral("Nombre Cuenta"), 280);
        pagina.grid->addColumn(QLatin1String(p.grid) + QStringLiteral("Titulo"), QStringLiteral("Titulo"), QStringLiteral("Nombre Corto"),
                               150);
        setGridParams(pagina.grid);
        pagina.grid->setDataSource(source);
        grid->addWidget(pagina.grid, row + 1, 0, 1, 3);
        grid->setRowStretch(row + 1, 1);
        // The delete key removes the focused account, unasked.
        deleteRowsWithKey(pagina.grid, pagina.rows, this);
    }
}

void TfrmDocumentTypesCarE::afterLoad()
{
    CatalogEditorForm::afterLoad();
    TClientDataSet* detalle = dataset(QStringLiteral("tbDetalle"));
    // A template with no rows read still takes accounts.
    if (detalle->FieldDefs().Count() == 0) {
        for (const char* f : {"CuentaId", "TipoRegId", "NombreCuenta", "Titulo"})
            detalle->FieldDefs().Add(QLatin1String(f), ftString, 120);
        detalle->CreateDataSet();
    }
    for (Pagina& p : FPaginas)
        CreateFromDataSet(detalle, p.rows);
    if (!FOtras) {
        FOtras = new TClientDataSet(this);
        FOtras->setObjectName(QStringLiteral("tbDetalleOtras"));
    }
    CreateFromDataSet(detalle, FOtras);
    // Each row goes to the page of its type; a row of any other type is shown on none,
    // and is kept so that a save does not take it from the template.
    if (detalle->Active())
        for (detalle->First(); !detalle->Eof(); detalle->Next()) {
            TClientDataSet* rows = cuentas(detalle->FieldByName(QStringLiteral("TipoRegId"))->AsString());
            AppendRecordCDS(detalle, rows ? rows : FOtras);
        }
    for (Pagina& p : FPaginas)
        p.rows->First();
}

void TfrmDocumentTypesCarE::agregarCuenta(const QString& ATipoRegId)
{
    const int i = indice(ATipoRegId);
    if (i < 0)
        return;
    const PaginaSpec& spec = kPaginas[size_t(i)];
    auto* cuenta = dynamic_cast<LookupComboBox*>(control(nombre("edCuenta", spec)));
    auto* titulo = qobject_cast<QLineEdit*>(control(nombre("edTitulo", spec)));
    auto* etiqueta = qobject_cast<QLabel*>(control(nombre("lbNombreCta", spec)));
    TClientDataSet* rows = FPaginas[size_t(i)].rows;
    if (!cuenta || !titulo || !etiqueta || !rows)
        return;
    // A code typed and not yet checked is checked first: the row never takes another account's name.
    VerificarOnExits(cuenta);
    const QString codigo = cuenta->Text();
    if (codigo.isEmpty())
        return;
    if (!rows->Locate(QStringLiteral("CuentaId"), codigo)) {
        rows->Append();
        rows->FieldByName(QStringLiteral("CuentaId"))->SetAsString(codigo);
        rows->FieldByName(QStringLiteral("TipoRegId"))->SetAsString(ATipoRegId);
        rows->FieldByName(QStringLiteral("NombreCuenta"))->SetAsString(etiqueta->text());
        rows->FieldByName(QStringLiteral("Titulo"))->SetAsString(titulo->text());
        rows->Post();
        cuenta->setText(QString());
        cuenta->setEditModified(false);
        etiqueta->clear();
        titulo->clear();
    }
    SetFocusControl(cuenta);
}

void TfrmDocumentTypesCarE::beforeSave()
{
    // The rows sent are the pages' rows in page order, then those no page shows.
    TClientDataSet* detalle = dataset(QStringLiteral("tbDetalle"));
    detalle->EmptyDataSet();
    for (Pagina& p : FPaginas) {
        if (p.rows->State() == dsEdit || p.rows->State() == dsInsert)
            p.rows->Post();
        for (p.rows->First(); !p.rows->Eof(); p.rows->Next())
            AppendRecordCDS(p.rows, detalle);
    }
    if (FOtras && FOtras->Active())
        for (FOtras->First(); !FOtras->Eof(); FOtras->Next())
            AppendRecordCDS(FOtras, detalle);
    detalle->First();
}

QUORLA_REGISTER_FORM(TfrmDocumentTypesCarE);
