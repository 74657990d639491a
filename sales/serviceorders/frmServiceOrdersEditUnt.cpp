#include "sales/serviceorders/frmServiceOrdersEditUnt.h"

#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "sales/serviceorders/dmServiceOrdersUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QAction>
#include <QLabel>
#include <QPointer>

namespace {

const QString kTerceroNoValido = QString::fromUtf8("El Número de Identificación especificado no es válido");

// A client or a seller by identification number: its id and name into the contract.
CodeCheck terceroCheck(const char* AObject, const char* AIdField, const char* ANameField)
{
    CodeCheck check = thirdPartyCheck(QLatin1String(AObject), kTerceroNoValido);
    check.assign = {{QLatin1String(AIdField), QStringLiteral("TerceroId")},
                    {QLatin1String(ANameField), QStringLiteral("NombreTerc")}};
    return check;
}

const CatalogEditorSpec kEdit{
    .formClass = "TfrmServiceOrdersEdit",
    .caption = "Contrato",
    .page = " Contrato ",
    .dataModule = makeServiceOrdersData,
    .keys = {"ContratoId"},
    .load = {.method = "getContrato", .params = {ctx("ContratoId")}, .target = "tbContrato"},
    .fields = {{.objectName = "dbContratoNro", .field = "ContratoNro", .label = "&Contrato # :", .kind = EditorKind::Upper},
               {.objectName = "dbTerceroId", .field = "NumeroNit", .label = "&Cliente :", .kind = EditorKind::Lookup,
                .lookup = "BuscarTercero", .lookupParams = {{"TipoTerc", constant("C")}}, .nameField = "NombreTerc",
                .upperCase = true},
               {.objectName = "dbDescripcion", .field = "Descripcion", .label = "&Objeto :", .kind = EditorKind::Memo},
               {.objectName = "dbFechaIni", .field = "FechaIni", .label = "Fecha &Inicio :", .kind = EditorKind::Date},
               {.objectName = "dbFechaFin", .field = "FechaFin", .label = "Fecha &Final :", .kind = EditorKind::Date,
                .beside = true},
               {.objectName = "dbFechaFac", .field = "FechaFac", .label = "Factu&rado Hasta :", .kind = EditorKind::Date},
               {.objectName = "dbFrecuencia", .field = "Frecuencia", .label = "Fac&turar cada :",
                .kind = EditorKind::ImageCombo,
                .items = {{"99", "Día"}, {"98", "Semana"}, {"97", "Quincena"}, {"1", "Mes"}, {"2", "2 Meses"},
                          {"3", "3 Meses"}, {"4", "4 Meses"}, {"6", "6 Meses"}},
                .beside = true},
               {.objectName = "dbAgenteId", .field = "NumeroNitAg", .label = "&Vendedor :", .kind = EditorKind::Lookup,
                .lookup = "BuscarTercero", .lookupParams = {{"TipoTerc", constant("V")}}, .nameField = "NombreAgente",
                .upperCase = true},
               {.objectName = "edPlantillaId", .field = "CodigoPlan", .label = "Fact. Periodica :",
                .kind = EditorKind::Lookup, .lookup = "BuscarPlantillaFact", .nameField = "NombrePlan", .upperCase = true},
               {.objectName = "dbFormaPagId", .field = "CodigoPago", .label = "&Forma Pago :", .kind = EditorKind::Lookup,
                .lookup = "BuscarFormaPago", .lookupParams = {{"Alcance", constant("FV")}}, .nameField = "NombrePago",
                .upperCase = true},
               {.objectName = "edDocumento", .label = "Documento :", .kind = EditorKind::Upper}},
    .newDefaults = {{"Frecuencia", 1}},
    .required = {{.objectName = "dbContratoNro", .message = "No se ha especificado un número de contrato Contrato"},
                 {.objectName = "dbTerceroId", .message = "No se ha especificado un Cliente para el Contrato"},
                 {.objectName = "dbFechaIni", .message = "No se ha especificado una Fecha de Inicio del Contrato"},
                 {.objectName = "dbFrecuencia", .message = "No se ha especificado la frecuencia de Facturación"}},
    .checks = {terceroCheck("dbTerceroId", "TerceroId", "NombreTerc"),
               terceroCheck("dbAgenteId", "AgenteId", "NombreAgente"),
               {.objectName = "edPlantillaId",
                .cls = "TInventar",
                .method = "getPlantillaXCodigo",
                .params = {{.src = CodeCheckParam::Text, .name = "CodigoPlan"}},
                .refusals = {{.kind = CodeRefusal::NoRow,
                              .message = "El código de Plantilla de Facturación especificado no es válido"}},
                .assign = {{"PlantillaId", "PlantillaId"}, {"NombrePlan", "NombrePlan"}}}},
    .picks = {{.objectName = "dbTerceroId", .library = "THIRDPARTYREGISTRY.BPL", .cls = "TfrmThirdPartyRegistryView"},
              {.objectName = "dbAgenteId", .library = "THIRDPARTYREGISTRY.BPL", .cls = "TfrmThirdPartyRegistryView"},
              {.objectName = "dbFormaPagId", .library = "INVENTORYSETTINGS.BPL", .cls = "TfrmInventorySettingsFpag"},
              // The template's box has no list: a leading space is only kept out of it.
              {.objectName = "edPlantillaId"}},
    .saveMethod = "ActualizarContrato",
    .resultName = "Contrato",
    .gate = moduleWide(),
    .gateDisablesPage = true,
};

} // namespace

TfrmServiceOrdersEdit::TfrmServiceOrdersEdit(QObject* AOwner) : CatalogEditorForm(kEdit, AOwner)
{
    edDocumento = findChild<TextEdit*>(QStringLiteral("edDocumento"));
}

void TfrmServiceOrdersEdit::afterBuild()
{
    showDocumento(false);
    // The ellipsis button of the document editor.
    auto* boton = new QAction(QStringLiteral("..."), edDocumento);
    boton->setObjectName(QStringLiteral("btDocumento"));
    boton->setText(QStringLiteral("..."));
    edDocumento->addAction(boton, QLineEdit::TrailingPosition);
    QPointer<TfrmServiceOrdersEdit> self(this);
    connect(boton, &QAction::triggered, this, [self] {
        if (self)
            guarded([self] { self->edDocumentoButtonClick(); });
    });
    edDocumento->OnValidate = [this](QVariant& shown, QString& AErrorText, bool& AError) {
        AErrorText = edDocumentoValidate(shown.toString());
        AError = FDocumentoRechazado = !AErrorText.isEmpty();
    };

    // The payment method: no method until one is found; a method on a receivable or
    // payable credit account ties the contract to a document of the client.
    CodeCheck pago{.objectName = QStringLiteral("dbFormaPagId"),
                   .cls = QStringLiteral("TInventar"),
                   .method = QStringLiteral("getFormaPagoXCod"),
                   .params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoPago")}},
                   .target = QStringLiteral("tbFormaPago"),
                   .preClear = {QStringLiteral("FormaPagId")},
                   .clearWhenEmpty = true,
                   .clearToZero = true,
                   .refusals = {{.kind = CodeRefusal::NoRow,
                                 .message = QStringLiteral("La forma de pago especificada no es una forma de pago válida")}},
                   .assign = {{QStringLiteral("FormaPagId"), QStringLiteral("FormaPagId")},
                              {QStringLiteral("NombrePago"), QStringLiteral("NombrePago")}}};
    pago.after = [this](TClientDataSet& reply, DataEditor&) {
        FFormaPago = true;
        FCuentaId = FormHelpers::fieldText(&reply, QStringLiteral("CuentaId"));
        const QString naturaleza = FormHelpers::fieldText(&reply, QStringLiteral("Naturaleza"));
        const int tipoCta = FormHelpers::fieldInt(&reply, QStringLiteral("TipoCtaId"));
        showDocumento(naturaleza == QLatin1String("C") && (tipoCta == 3 || tipoCta == 4));
    };
    DataEditor* metodo = editor(QStringLiteral("dbFormaPagId"));
    bindCodeCheck(*metodo, pago, codeCheckEnv());
    // Only a method this check finds offers its account's documents: a code refused keeps
    // none of the method before, and a box emptied takes no document, so saving drops the tie.
    DataEditor::ValidateHandler check = metodo->OnValidate;
    metodo->OnValidate = [this, check](QVariant& value, QString& text, bool& error) {
        FFormaPago = false;
        FCuentaId.clear();
        if (check)
            check(value, text, error);
        if (value.toString().trimmed().isEmpty())
            showDocumento(false);
    };
}

void TfrmServiceOrdersEdit::showDocumento(bool AShown)
{
    setFieldShown(QStringLiteral("edDocumento"), AShown);
}

void TfrmServiceOrdersEdit::afterLoad()
{
    // Voiding: only the two buttons are left.
    if (FOperacion() == rcAnl) {
        setCaption(QStringLiteral("Anular ") + spec().caption + QStringLiteral("?"));
        tsCaptura()->setEnabled(false);
    }
    MostrarDatosForma();
    TClientDataSet* rec = tbRegistro();
    const QString tipo = FormHelpers::fieldText(rec, QStringLiteral("TipoDocAf"));
    const QString numero = FormHelpers::fieldText(rec, QStringLiteral("DocumentoAf"));
    if (!tipo.isEmpty() && !numero.isEmpty())
        edDocumento->setEditValue(tipo + QLatin1Char('-') + numero);
}

void TfrmServiceOrdersEdit::MostrarDatosForma()
{
    showDocumento(FormHelpers::fieldLargeInt(tbRegistro(), QStringLiteral("DocumentoAf")) > 0);
}

QString TfrmServiceOrdersEdit::edDocumentoValidate(const QString& AText)
{
    // "<type>-<number>": the type before the first "-", the number after it (0 when
    // there is none); a text without "-" is all number. A number part that is no whole
    // number is refused, so a slip never ties the contract to document 0 unseen.
    const qsizetype dash = AText.indexOf(QLatin1Char('-'));
    const QString tipo = dash < 0 ? QString() : AText.left(dash);
    const QString digits = (dash < 0 ? AText : AText.mid(dash + 1)).trimmed();
    bool ok = digits.isEmpty();
    const qint64 numero = ok ? 0 : digits.toLongLong(&ok);
    if (!ok || numero < 0)
        return QStringLiteral("El número de documento especificado no es válido");
    TClientDataSet* rec = tbRegistro();
    if (rec->State() == dsBrowse)
        rec->Edit();
    rec->FieldByName(QStringLiteral("TipoDocAf"))->SetAsString(tipo);
    rec->FieldByName(QStringLiteral("DocumentoAf"))->SetAsLargeInt(numero);
    return QString();
}

void TfrmServiceOrdersEdit::edDocumentoButtonClick()
{
    DataEditor* pago = editor(QStringLiteral("dbFormaPagId"));
    if (pago->displayValue().toString().trimmed().isEmpty())
        RaiseException(pago->widget(), QStringLiteral("No se ha especificado la forma de pago"));
    if (!FFormaPago)
        RaiseException(pago->widget(), QString::fromUtf8("El código de Forma de pago especificado no es válido"));
    StringList lines;
    lines.add(QStringLiteral("CuentaId=") + FCuentaId);
    lines.add(QStringLiteral("TerceroId=") + FormHelpers::fieldText(tbRegistro(), QStringLiteral("TerceroId")));
    QPointer<TfrmServiceOrdersEdit> self(this);
    TfrmBase* cartera = CreateNewForm(QStringLiteral("ACCOUNTINGVOUCHERS.BPL"), QStringLiteral("TfrmAccountingVouchersCart"),
                                      &lines, [self](QObject*, StringList& r) {
                                          if (self)
                                              self->DocumentoCruceFindFinish(r);
                                      });
    if (cartera)
        cartera->showModal();
}

void TfrmServiceOrdersEdit::DocumentoCruceFindFinish(StringList& AResults)
{
    const QString tipo = AResults.values(QStringLiteral("TipoDocId"));
    if (AResults.count() == 0 || tipo.isEmpty())
        return;
    const qint64 numero = AResults.values(QStringLiteral("Documento")).trimmed().toLongLong();
    edDocumento->setEditValue(tipo + QLatin1Char('-') + QString::number(numero));
    TClientDataSet* rec = tbRegistro();
    if (rec->State() == dsBrowse)
        rec->Edit();
    rec->FieldByName(QStringLiteral("TipoDocAf"))->SetAsString(tipo);
    rec->FieldByName(QStringLiteral("DocumentoAf"))->SetAsLargeInt(numero);
    rec->Post();
}

void TfrmServiceOrdersEdit::extraChecks()
{
    CatalogEditorForm::extraChecks();
    // A document number refused when its box was left is still in the box: the
    // contract is not saved with the tie it had before as if the typing were taken.
    if (!edDocumento->isHidden() && (FDocumentoRechazado || edDocumento->Modified())) {
        const QString error = edDocumentoValidate(edDocumento->text());
        if (!error.isEmpty())
            RaiseException(edDocumento, error);
    }
}

void TfrmServiceOrdersEdit::beforeSave()
{
    // A payment method that takes no document drops the tie.
    TClientDataSet* rec = tbRegistro();
    if (edDocumento->isHidden() && FormHelpers::fieldLargeInt(rec, QStringLiteral("DocumentoAf")) > 0) {
        rec->Edit();
        rec->FieldByName(QStringLiteral("TipoDocAf"))->SetAsString(QString());
        rec->FieldByName(QStringLiteral("DocumentoAf"))->SetAsLargeInt(0);
        rec->Post();
    }
}

QUORLA_REGISTER_FORM(TfrmServiceOrdersEdit);
