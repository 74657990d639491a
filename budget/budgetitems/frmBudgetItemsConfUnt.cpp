// The company's budget parameters of the year ("Parámetros Presupuesto"): the signers of
// the budget documents, the current values of the expense documents' numbering counters
// and whether sales invoices must be filed before recognitions are made from them.
#include "budget/budgetitems/dmBudgetItemsUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Editors.h"

namespace {

// A signer: the user's code typed (upper case) and looked up, its id and name kept.
// An emptied box leaves the document without a signer (id 0), with no call.
struct Signer {
    const char* suffix;   // "Dsp": FirmaDsp, CodigoDsp, NombreDsp
    const char* label;
};
const Signer kSigners[] = {{"Dsp", "Disponibilidad :"},
                           {"Res", "Registro Presupustal :"},
                           {"Pag", "Definitiva de Pago :"},
                           {"Pre", "Ejecución (Firma 1) :"},
                           {"Con", "Ejecución (Firma 2) :"}};

// The counters, by the first three characters of their code.
const std::pair<const char*, const char*> kCounters[] = {{"DSP", "DisponId"}, {"RSV", "ReservaId"}, {"PAG", "DefPagoId"}};

CodeCheck signerCheck(const Signer& ASigner)
{
    const QString suffix = QLatin1String(ASigner.suffix);
    CodeCheck c = codeLookup(QStringLiteral("dbCodigo") + suffix, QStringLiteral("TConsole"), QStringLiteral("getUsuarioXCod"),
                             QStringLiteral("CodigoUsr"), QStringLiteral("El código de usuario especificado no fue encontrado."),
                             {{QStringLiteral("Firma") + suffix, QStringLiteral("UsuarioId")},
                              {QStringLiteral("Nombre") + suffix, QStringLiteral("NombreUsr")}});
    c.preClear = {QStringLiteral("Firma") + suffix};
    c.clearWhenEmpty = true;
    c.clearToZero = true;
    return c;
}

// The counters' boxes and the names their messages give them.
const std::pair<const char*, const char*> kCounterBoxes[] = {
    {"dbDisponId", "Disponibilidad"}, {"dbReservaId", "Registro Presupuestal"}, {"dbDefPagoId", "Definitiva Pago"}};

// A counter holds the number of the last document of its kind: typed with decimals or
// below zero it is refused as typed, never rounded into the next document's number.
void checkCounters(CatalogEditorForm& AForm)
{
    for (const auto& [box, name] : kCounterBoxes) {
        VerificarEntero(qobject_cast<CalcEdit*>(AForm.control(QLatin1String(box))),
                        QStringLiteral("El consecutivo de %1 debe ser un número entero, cero o mayor").arg(QLatin1String(name)));
    }
}

QList<FieldSpec> fields()
{
    QList<FieldSpec> f;
    for (const Signer& s : kSigners)
        f.append({.field = QStringLiteral("Codigo") + QLatin1String(s.suffix),
                  .label = QString::fromUtf8(s.label),
                  .kind = EditorKind::Lookup,
                  .lookup = QStringLiteral("BuscarUsuario"),
                  .nameField = QStringLiteral("Nombre") + QLatin1String(s.suffix),
                  .upperCase = true});
    f << FieldSpec{.field = QStringLiteral("DisponId"), .label = QStringLiteral("Disponibilidad :"), .kind = EditorKind::Calc, .format = QStringLiteral("0")}
      << FieldSpec{.field = QStringLiteral("ReservaId"), .label = QStringLiteral("Registro Presupuestal :"), .kind = EditorKind::Calc, .format = QStringLiteral("0")}
      << FieldSpec{.field = QStringLiteral("DefPagoId"), .label = QStringLiteral("Definitiva Pago :"), .kind = EditorKind::Calc, .format = QStringLiteral("0")}
      << FieldSpec{.field = QStringLiteral("IndRadica"),
                   .label = QStringLiteral("Requiere radicar Facturas de Venta para generar Reconocimientos "),
                   .kind = EditorKind::Check};
    return f;
}

QList<CodeCheck> checks()
{
    QList<CodeCheck> c;
    for (const Signer& s : kSigners)
        c.append(signerCheck(s));
    return c;
}

// Rewrites every document's signers and counters: accepted only with the items' right.
const CatalogEditorSpec kConf{
    .formClass = "TfrmBudgetItemsConf",
    .caption = "Parámetros Presupuesto",
    .page = " Firmas Documentos ",
    .dataModule = makeBudgetItemsData,
    .keys = {{"Vigencia", EditorKey::FromSession, "VigenciaPr"}},
    .load = {.method = "getParamsEmpresaPres",
             .params = {ctx("Vigencia")},
             .target = "tbParams",
             .sides = {{"Contador", "tbTrabajo"}}},
    .fields = fields(),
    .checks = checks(),
    .saveMethod = "ActualizarParamsEmpresaPres",
    .saveParams = {{.src = SaveParam::Registro}},
    .resultName = "Params",
    .gate = moduleWide(),
    .extraChecks = checkCounters,
};

// The year and the three counters exist in every parameter row, whatever columns the
// server sent: the template's fields the row lacks are added, its values kept.
void addTemplateFields(TClientDataSet& ARows, TClientDataSet& ATemplate)
{
    const TFieldDefs& defs = ATemplate.FieldDefs();
    if (!ARows.Active()) {
        ARows.FieldDefs().Assign(defs);
        ARows.CreateDataSet();
        return;
    }
    TFieldDefs missing;
    for (int i = 0; i < defs.Count(); ++i)
        if (!ARows.FindField(defs[i].Name()))
            missing.Add(defs[i].Name(), defs[i].DataType(), defs[i].Size());
    if (missing.Count() == 0)
        return;
    TClientDataSet copy;
    ARows.First();
    CopyClientDataSet(&ARows, &copy, true);
    copy.First();
    CopyClientDataSet(&copy, &ARows, true, &missing);
}

class TfrmBudgetItemsConf : public CatalogEditorForm {
public:
    explicit TfrmBudgetItemsConf(QObject* AOwner = nullptr) : CatalogEditorForm(kConf, AOwner) {}

protected:
    // The form has one mode, whatever the opening lines say: the year's row as loaded (a
    // first one when there is none), the counters' current values written into it.
    void CrearRegistroNuevo() override { abrirParametros(); }
    void ModificarRegistro() override { abrirParametros(); }
    void EliminarRegistro() override { abrirParametros(); }

private:
    void abrirParametros()
    {
        TClientDataSet* params = tbRegistro();
        addTemplateFields(*params, *dataset(QStringLiteral("tbParamsFld")));
        if (params->IsEmpty()) {
            params->Append();
            params->FieldByName(QStringLiteral("IndRadica"))->SetAsString(QStringLiteral("S"));
            params->Post();
        }
        params->First();
        params->Edit();
        params->FieldByName(QStringLiteral("Vigencia"))->SetAsInteger(keyInt(QStringLiteral("Vigencia")));
        TClientDataSet* contador = tbTrabajo();
        if (contador->Active() && contador->FindField(QStringLiteral("Codigo")) && contador->FindField(QStringLiteral("ValorInt")))
            for (contador->First(); !contador->Eof(); contador->Next()) {
                const QString prefix = contador->FieldByName(QStringLiteral("Codigo"))->AsString().left(3);
                for (const auto& [code, field] : kCounters)
                    if (prefix == QLatin1String(code))
                        params->FieldByName(QLatin1String(field))
                            ->SetAsInteger(contador->FieldByName(QStringLiteral("ValorInt"))->AsInteger());
            }
        params->Post();
    }
protected:
    // The row as stored replaces the one shown. The parameters are stored by now: a reply
    // without the row keeps the one sent, and the form still closes.
    void afterSave() override
    {
        TClientDataSet* stored = tbTrabajo();
        if (stored->Active() && !stored->IsEmpty()) {
            stored->First();
            CopyClientDataSet(stored, tbRegistro(), true);
        }
        CatalogEditorForm::afterSave();
    }
};

} // namespace

QUORLA_REGISTER_FORM(TfrmBudgetItemsConf);
