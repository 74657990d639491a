// The product editor's look-up combos: the family, the group, the four tax rates and the
// five classifications, each typed with a type-ahead list, checked against the server
// when it is left, and picked from its catalogue's list (Ctrl+B or a leading space).
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/catalog/PickListOpener.h"
#include "framework/lookupcore/FindContUnt.h"
#include "inventory/common/InventoryChecks.h"
#include "inventory/productcatalog/dmProductCatalogUnt.h"
#include "inventory/productcatalog/frmProductCatalogEditUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/LookupComboBox.h"

namespace {

const QString kSettingsLibrary = QStringLiteral("INVENTORYSETTINGS.BPL");

// One look-up combo of the upper group: what it checks, keeps and picks from.
struct EdLookup {
    enum Kind { Family, Group, TaxRate };
    const char* combo;
    Kind kind;
    const char* idField;     // the id the server uses
    const char* nameField;   // the name shown beside the combo
    int tipoImpto;           // tax rates: the type of the type-ahead list and of the check
    const char* pickClass;   // the catalogue's list
    const char* pickLine;    // its further line, after "RETURN=SI"
};

const EdLookup kEdLookups[] = {
    {"dbCodigoFam", EdLookup::Family, "FamiliaId", "NombreFam", 0, "TfrmInventorySettingsFaml", nullptr},
    {"dbCodigoGrp", EdLookup::Group, "GrupoId", "NombreGrp", 0, "TfrmInventorySettingsGrup", nullptr},
    {"dbCodigoTar", EdLookup::TaxRate, "TarifaIva", "NombreTarf", 1, "TfrmInventorySettingsTImp", "OpcionId=IVA"},
    {"dbCodigoTarCon", EdLookup::TaxRate, "TarifaConId", "NombreTarfCon", 6, "TfrmInventorySettingsTImp",
     "OpcionId=CON"},
    {"dbCodigoTarBua", EdLookup::TaxRate, "TarifaBuaId", "NombreTarfBua", 7, "TfrmInventorySettingsTImp",
     "OpcionId=BUA"},
    {"dbCodigoTarCui", EdLookup::TaxRate, "TarifaCuiId", "NombreTarfCui", 8, "TfrmInventorySettingsTImp",
     "OpcionId=CUI"},
};

const QString kGrupoNoDetalle = QStringLiteral(
    "El grupo seleccionado no permite asociar productos. Confirme que el grupo de productos sea un grupo de detalle");

CodeCheck lookupCheck(const EdLookup& e)
{
    const QString combo = QLatin1String(e.combo);
    const QString id = QLatin1String(e.idField);
    CodeCheck c;
    switch (e.kind) {
    case EdLookup::Family:
        // The id is cleared only for a code typed: an emptied family keeps its id (the
        // save's required check stops it anyway).
        c = familyCheck(combo);
        c.preClear = {id};
        c.clearToZero = true;
        c.assign = {{id, QStringLiteral("FamiliaId")}, {QLatin1String(e.nameField), QStringLiteral("NombreFam")}};
        break;
    case EdLookup::Group:
        // Nothing is cleared: a refused group leaves the one the record had.
        c = productGroupCheck(combo);
        c.refusals.append({.kind = CodeRefusal::FieldNotIn,
                           .field = QStringLiteral("NivelGrupo"),
                           .values = {QStringLiteral("D")},
                           .message = kGrupoNoDetalle});
        c.assign = {{id, QStringLiteral("GrupoId")}, {QLatin1String(e.nameField), QStringLiteral("NombreGrp")}};
        break;
    case EdLookup::TaxRate:
        // Emptied, the rate's id goes with its code, and its name no longer shows beside it.
        c = taxRateCheck(combo, e.tipoImpto);
        c.preClear = {id};
        c.clearToZero = true;
        c.clearWhenEmpty = true;
        c.emptiedClears = {QLatin1String(e.nameField)};
        c.assign = {{id, QStringLiteral("TarifaId")}, {QLatin1String(e.nameField), QStringLiteral("NombreTarf")}};
        break;
    }
    return c;
}

} // namespace

void TfrmProductCatalogEdit::bindCheckAfter(DataEditor& AEditor, CodeCheck ACheck, const CodeCheckEnv& AEnv,
                                            std::function<void(const QString&)> AFirst)
{
    markCodeBox(AEditor);
    DataEditor* ed = &AEditor;
    AEditor.OnValidate = [this, ed, check = std::move(ACheck), env = AEnv, first = std::move(AFirst)](
                             QVariant& value, QString& errorText, bool& error) {
        // Nothing is checked for an editor that is going.
        if (!env.form || DataEditor::insideClosing(this))
            return;
        first(value.toString());
        const QString msg = runCodeCheck(check, env, *ed, value.toString());
        if (!msg.isEmpty()) {
            error = true;
            errorText = msg;
        }
    };
}

void TfrmProductCatalogEdit::bindLookups()
{
    FFindCont->BuscarFamilia(dbCodigoFam);
    FFindCont->BuscarGrupoProd(dbCodigoGrp);
    for (const EdLookup& e : kEdLookups)
        if (e.kind == EdLookup::TaxRate)
            FFindCont->BuscarTarifaImp(findChild<LookupComboBox*>(QLatin1String(e.combo)), e.tipoImpto);
    for (int n = 1; n <= 5; ++n) {
        // The combo's Tag is the classification it stands for: its list, check and pick read it.
        dbCodigoCAlt[n - 1]->setTag(n);
        FFindCont->BuscarCodClasif(dbCodigoCAlt[n - 1], n);
    }
    FFindCont->BuscarReps(dbCodigoSvr);

    const CodeCheckEnv env{.conn = dmLocal->svrCont,
                           .dataset = [dm = dmLocal](const QString& n) { return dm->dataset(n); },
                           .record = dmLocal->tbProducto,
                           .form = this};
    QList<PickBinding> picks;
    for (const EdLookup& e : kEdLookups) {
        auto* combo = findChild<LookupComboBox*>(QLatin1String(e.combo));
        bindCodeCheck(*combo, lookupCheck(e), env);
        PickBinding pick{.objectName = QLatin1String(e.combo), .library = kSettingsLibrary, .cls = QLatin1String(e.pickClass)};
        if (e.pickLine)
            pick.extra = {QLatin1String(e.pickLine)};
        picks.append(pick);
    }
    for (int n = 1; n <= 5; ++n) {
        LookupComboBox* combo = dbCodigoCAlt[n - 1];
        // The matched code goes with the typed one, emptied or refused; emptied, the name
        // goes too. They are cleared here rather than by the check, which would zero the
        // Tag the check asks the tree by.
        CodeCheck c = classificationCheck(combo->objectName());
        c.assign = {{QStringLiteral("NombreClas%1").arg(n), QStringLiteral("NombreClas")},
                    {QStringLiteral("CodigoClas%1").arg(n), QStringLiteral("CodigoClas")}};
        const QString matched = QStringLiteral("CodigoClas%1").arg(n);
        const QString nombre = QStringLiteral("NombreClas%1").arg(n);
        bindCheckAfter(*combo, std::move(c), env, [this, matched, nombre](const QString& text) {
            TClientDataSet* p = dmLocal->tbProducto;
            TField* f = p->Active() && !p->IsEmpty() ? p->FindField(matched) : nullptr;
            if (!f)
                return;
            if (p->State() == dsBrowse)
                p->Edit();
            f->Clear();
            if (TField* name = p->FindField(nombre); name && text.isEmpty())
                name->Clear();
        });
        picks.append({.objectName = combo->objectName(),
                      .library = kSettingsLibrary,
                      .cls = QStringLiteral("TfrmInventorySettingsClas"),
                      .extra = {QStringLiteral("CodClasif=%1").arg(n)}});
    }
    // The REPS service has no list of its own: Ctrl+B and a leading space open nothing.
    picks.append({.objectName = dbCodigoSvr->objectName()});
    FPickLists = new PickListOpener(*this, picks);
}
