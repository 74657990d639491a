#include "inventory/pricelists/frmPriceListsEditUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "inventory/pricelists/dmPriceListsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QLabel>

namespace {

// An entity of the insurers' register, by code: it must exist, be active and be of the kind asked.
CodeCheck entidadCheck(const char* AObject, const char* AKind, const char* AIdField, const char* ANameField)
{
    const QString kind = QLatin1String(AKind);
    return CodeCheck{.objectName = QLatin1String(AObject),
                     .cls = QStringLiteral("THospital"),
                     .method = QStringLiteral("getEntidadXCodigo"),
                     .params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoFdo")}},
                     .refusals = {{.kind = CodeRefusal::NoRow,
                                   .message = QStringLiteral("El código de %1 especificado no fue encontrado")
                                                  .arg(kind == QLatin1String("EPS") ? QStringLiteral("E.P.S.")
                                                                                    : QStringLiteral("I.P.S."))},
                                  {.kind = CodeRefusal::FieldNotIn,
                                   .field = QStringLiteral("Estado"),
                                   .values = {QStringLiteral("AC")},
                                   .message = QStringLiteral("La entidad especificada no se encuentra Activa")},
                                  {.kind = CodeRefusal::FieldNotIn,
                                   .field = QStringLiteral("TipoFondo"),
                                   .values = {kind},
                                   .message = QStringLiteral("La entidad especificada no corresponde a una ") + kind}},
                     .assign = {{QLatin1String(AIdField), QStringLiteral("FondoId")},
                                {QLatin1String(ANameField), QStringLiteral("NombreFdo")}}};
}

const CatalogEditorSpec kEdit{
    .formClass = "TfrmPriceListsEdit",
    .caption = "Lista de Precios",
    .page = " Lista de Precios ",
    .dataModule = makePriceListsData,
    .keys = {{"PrecioId"}, {"Destino", EditorKey::Str}, {"TipoLista", EditorKey::Str}},
    .load = {.method = "getListaPrecioMon",
             .params = {ctx("PrecioId")},
             .target = "tbPrecio",
             .sides = {{"Monedas", "tbMonedas"}, {"Listas", "tbListas"}}},
    .fields = {{.objectName = "dbCodigoLst", .field = "CodigoLst", .label = "&Código :", .kind = EditorKind::Upper},
               {.objectName = "dbVigencia", .field = "Vigencia", .label = "&Vigente a partir del :", .kind = EditorKind::Date,
                .beside = true},
               {.objectName = "dbNombreLst", .field = "NombreLst", .label = "&Nombre :", .kind = EditorKind::Upper},
               {.objectName = "dbDescripcion", .field = "Descripcion", .label = "Descripción :", .kind = EditorKind::Memo},
               {.objectName = "dbPadreId", .field = "PadreId", .label = "De&pende de :", .kind = EditorKind::ImageCombo},
               {.objectName = "dbDescuento", .field = "Descuento", .label = "&Descuento (%) :", .kind = EditorKind::Calc,
                .format = "0.00 %", .beside = true},
               {.objectName = "dbTipoDescId", .field = "TipoDescId", .label = "Aplicar :", .kind = EditorKind::ImageCombo,
                .items = {{"P", "Sobre el Precio de Venta"}, {"D", "Como Descuento en la Factura"}}},
               {.objectName = "dbMonedaId", .field = "MonedaId", .label = "&Moneda :", .kind = EditorKind::ImageCombo,
                .source = {.dataset = "tbMonedas", .descFields = {"NombreMon"}, .valueField = "MonedaId"}},
               {.objectName = "dbRedondeo", .field = "Redondeo", .label = "Redondeo a :", .kind = EditorKind::Calc,
                .format = "0.####", .beside = true},
               {.objectName = "dbBaseFactor", .field = "BaseFactor", .label = "Precios en :", .kind = EditorKind::ImageCombo,
                .items = {{"M", "Salario Mínimo"}, {"U", "U.V.T."}}},
               {.objectName = "dbTarifaISS", .field = "TarifaISS", .label = "Manual Tarifario para Tarifa I.S.S.",
                .kind = EditorKind::Check},
               {.objectName = "dbCodigoFdo", .field = "CodigoFdo", .label = "&E. P. S. :", .kind = EditorKind::Lookup,
                .lookup = "BuscarFondo", .lookupParams = {{"TipoFondo", constant("EPS")}}, .nameField = "NombreFdo",
                .upperCase = true},
               {.objectName = "dbCodigoIps", .field = "CodigoIps", .label = "&I. P. S. :", .kind = EditorKind::Lookup,
                .lookup = "BuscarFondo", .lookupParams = {{"TipoFondo", constant("IPS")}}, .nameField = "NombreIps",
                .upperCase = true}},
    .required = {{.objectName = "dbCodigoLst", .message = "No se ha especificado un Código para la Lista de Precios"},
                 {.objectName = "dbVigencia", .message = "No se ha especificado la Vigencia para la Lista de Precios"},
                 {.objectName = "dbNombreLst", .message = "No se ha especificado un nombre la Lista de Precios"}},
    .checks = {entidadCheck("dbCodigoFdo", "EPS", "EntidadId", "NombreFdo"),
               entidadCheck("dbCodigoIps", "IPS", "EntidadOt", "NombreIps")},
    .saveMethod = "ActualizarListaPrecio",
    .saveClass = "TInventar",
    .resultName = "Precio",
};

void showRow(CatalogEditorForm& AForm, const char* AField, bool AVisible)
{
    const QString field = QLatin1String(AField);
    if (QWidget* w = AForm.control(QStringLiteral("db") + field))
        w->setVisible(AVisible);
    if (auto* label = AForm.findChild<QLabel*>(QStringLiteral("lb") + field))
        label->setVisible(AVisible);
}

} // namespace

TfrmPriceListsEdit::TfrmPriceListsEdit(QObject* AOwner) : CatalogEditorForm(kEdit, AOwner) {}

void TfrmPriceListsEdit::doCreateForm(StringList& AParams)
{
    // The list's id is required: a missing or malformed one stops the editor here.
    FPrecioId = StrToInt(AParams.values(QStringLiteral("PrecioId")).trimmed());
    FDestino = AParams.values(QStringLiteral("Destino"));
    FTipoLista = AParams.values(QStringLiteral("TipoLista"));
    CatalogEditorForm::doCreateForm(AParams);
}

void TfrmPriceListsEdit::afterBuild()
{
    if (DataEditor* padre = editor(QStringLiteral("dbPadreId")))
        padre->OnChange = [this, padre] { HabilitarDescuento(padre->editValue().toInt()); };
    DataEditor* vigencia = editor(QStringLiteral("dbVigencia"));
    // A date whose lists could not be read is asked again before the save, so the list is
    // never saved with a parent offered for another date.
    markCodeBox(*vigencia);
    vigencia->OnValidate = [this](QVariant& shown, QString&, bool&) {
        const QString text = shown.toString().trimmed();
        if (text.isEmpty())
            return;
        // A text that is no date refuses the value and leaves the parent as it was.
        VigenciaChanged(StrToDate(text));
    };
}

void TfrmPriceListsEdit::afterLoad()
{
    if (TClientDataSet* listas = dataset(QStringLiteral("tbListas")))
        CargarListasPrecios(*listas);
    const bool salud = FDestino == QLatin1String("SALUD");
    if (salud) {
        setCaption(QStringLiteral("Manual Tarifario"));
        tsCaptura()->setCaption(QStringLiteral(" Manual Tarifario "));
    }
    showRow(*this, "BaseFactor", salud);
    showRow(*this, "TarifaISS", salud);
    const bool contrato = FTipoLista == QLatin1String("C");
    for (const char* f : {"CodigoFdo", "CodigoIps", "NombreFdo", "NombreIps"})
        showRow(*this, f, contrato);
    HabilitarDescuento(FormHelpers::fieldInt(tbRegistro(), QStringLiteral("PadreId")));
}

void TfrmPriceListsEdit::onNewRecord(TClientDataSet& rec)
{
    FPrecioId = 0;
    rec.FieldByName(QStringLiteral("Vigencia"))->SetAsDateTime(naive::today());
    TClientDataSet* monedas = dataset(QStringLiteral("tbMonedas"));
    if (monedas->Active() && !monedas->IsEmpty()) {
        monedas->First();
        rec.FieldByName(QStringLiteral("MonedaId"))->SetAsString(FormHelpers::fieldText(monedas, QStringLiteral("MonedaId")));
    }
    rec.FieldByName(QStringLiteral("TipoLista"))->SetAsString(FTipoLista);
    rec.FieldByName(QStringLiteral("PadreId"))->SetAsInteger(0);
    rec.FieldByName(QStringLiteral("Redondeo"))->SetAsCurrency(Currency::fromInt(1));
    rec.FieldByName(QStringLiteral("TarifaISS"))->SetAsString(QStringLiteral("N"));
}

void TfrmPriceListsEdit::ModificarRegistro()
{
    CatalogEditorForm::ModificarRegistro();
    TClientDataSet* rec = tbRegistro();
    TField* padre = rec->FindField(QStringLiteral("PadreId"));
    if (padre && padre->IsNull()) {
        rec->Edit();
        padre->SetAsInteger(0);
        rec->Post();
    }
}

void TfrmPriceListsEdit::CargarListasPrecios(TClientDataSet& ALists)
{
    auto* combo = dynamic_cast<ImageComboBox*>(editor(QStringLiteral("dbPadreId")));
    if (!combo)
        return;
    fillFromDataSet(combo, ALists, ItemSource{.descFields = {QStringLiteral("NombreLst")}, .valueField = QStringLiteral("PrecioId")});
    combo->Items().Insert(0, QStringLiteral("INDEPENDIENTE"), QStringLiteral("0"));
    // The record's parent shows again among the new items.
    if (TField* f = combo->Field())
        FormHelpers::selectValue(combo, f->AsString().isEmpty() ? QStringLiteral("0") : f->AsString());
}

void TfrmPriceListsEdit::HabilitarDescuento(int APadreId)
{
    showRow(*this, "Descuento", APadreId > 0);
    showRow(*this, "TipoDescId", APadreId > 0);
}

void TfrmPriceListsEdit::VigenciaChanged(const QDateTime& AVigencia)
{
    TClientDataSet* listas = dataset(QStringLiteral("tbListas"));
    {
        TTCPClientCall call(svrCont(), QStringLiteral("getPreciosVigencia"), QStringLiteral("TInventar"));
        call->AddParam(QStringLiteral("PrecioId"), FPrecioId);
        call->AddParam(QStringLiteral("Vigencia"), AVigencia);
        // Only the lists in force on the new date are offered as parents: a reply
        // without them leaves the list independent, never under a list of the date before.
        takeReplyTable(call.client(), listas);
    }
    TClientDataSet* rec = tbRegistro();
    if (rec->State() == dsBrowse)
        rec->Edit();
    rec->FieldByName(QStringLiteral("PadreId"))->SetAsInteger(0);
    CargarListasPrecios(*listas);
    HabilitarDescuento(0);
}

void TfrmPriceListsEdit::extraChecks()
{
    if (QWidget* aplicar = control(QStringLiteral("dbTipoDescId")); aplicar && !aplicar->isHidden()) {
        VerificarRequerido(aplicar,
                           QStringLiteral("Favor indicar como aplica en la factura, el descuento de la lista de precios"));
        // More than the whole price off would give the dependent list negative prices; a
        // negative discount (a surcharge over the parent) stays allowed.
        if (FormHelpers::fieldMoney(tbRegistro(), QStringLiteral("Descuento")) > Currency::fromInt(100))
            RaiseException(control(QStringLiteral("dbDescuento")),
                           QString::fromUtf8("El descuento de la lista de precios no puede ser mayor al 100 %"));
    }
    if (QWidget* eps = control(QStringLiteral("dbCodigoFdo")); eps && !eps->isHidden()) {
        VerificarRequerido(eps, QStringLiteral("No se ha especificado el código de la E.P.S."));
        VerificarRequerido(control(QStringLiteral("dbCodigoIps")), QStringLiteral("No se ha especificado el código de la I.P.S."));
    }
}

QUORLA_REGISTER_FORM(TfrmPriceListsEdit);
