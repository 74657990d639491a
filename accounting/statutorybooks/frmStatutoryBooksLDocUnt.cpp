// The voucher listing ("Listado de Comprobantes") on the report family: its parameter
// form (TfrmStatutoryBooksLDoc) over the official books' data module, one row per
// voucher or per entry line, and its two data views, whose document cell opens the
// voucher. Each row gets its document written "TT-N" (and the crossed document's) as it
// loads.
#include "accounting/common/BooksChoice.h"
#include "accounting/common/ReportControls.h"
#include "accounting/common/VoucherLink.h"
#include "accounting/receivablescommon/ReceivablesFields.h"
#include "accounting/statutorybooks/dmStatutoryBooksUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/QuotedCodes.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/SmallEditors.h"

namespace voucherlisting {

enum Listing { ByDocument = 1, ByEntry = 2 };

const QString kDLis = QStringLiteral("TfrmStatutoryBooksDLis");
const QString kDAsi = QStringLiteral("TfrmStatutoryBooksDAsi");

using AccountingReports::choice;

TdmStatutoryBooks& dmOf(ReportLauncherForm& AForm) { return AccountingReports::dataModule<TdmStatutoryBooks>(AForm); }

int listingOf(const ReportLauncherForm& AForm)
{
    return choice(AForm, "cbInforme").editValue().toInt() == ByEntry ? ByEntry : ByDocument;
}

// The lists' items: each ticked one shows its code alone in the box.
const ReportItems kPrefixItems{.dataset = QStringLiteral("tbPrefijos"),
                               .descFields = {QStringLiteral("CodigoPre"), QStringLiteral("NombrePre")},
                               .valueField = QStringLiteral("CodigoPre"),
                               .tagField = QStringLiteral("PrefijoId")};
const ReportItems kTypeItems{.dataset = QStringLiteral("tbTiposDoc"),
                             .descFields = {QStringLiteral("TipoDocId"), QStringLiteral("NombreTDoc")},
                             .valueField = QStringLiteral("TipoDocId")};

void fillWithCodes(ReportLauncherForm& AForm, const char* AName, TClientDataSet& ARows, const ReportItems& AItems)
{
    if (!ARows.Active())
        return;
    AForm.fillItems(QLatin1String(AName), ARows, AItems);
    auto* list = qobject_cast<CheckComboBox*>(AForm.control(QLatin1String(AName)));
    for (int i = 0; list && i < list->ItemCount(); ++i)
        list->setItemShortText(i, list->itemText(i).section(QStringLiteral(" - "), 0, 0));
}

ReportField prefixList()
{
    ReportField f = ReceivablesFields::prefixes("edPrefijos", "&Prefijos(s) :", "Prefijos", "NomPrefijos", "Todos los Prefijos",
                                                "tbPrefijos");
    // Filled by the panel itself, with the short texts.
    f.source = {};
    return f;
}

// The books as the session names them, and both together.
void createPanel(ReportLauncherForm& AForm)
{
    TdmStatutoryBooks& dm = dmOf(AForm);
    QStringList names = BooksChoice::items(AForm.dmData());
    names << (BooksChoice::fiscalNames(AForm.dmData()) ? QStringLiteral("NIIF / FISCAL") : QStringLiteral("PCGA/NIIF"));
    BooksChoice::fill(choice(AForm, "cbSistema"), names);
    {
        TTCPClientCall call(AForm.svrCont(), QStringLiteral("getPrefijosTiposDocXUsu"), QStringLiteral("TContable"));
        call->getDataSet(dm.tbPrefijos);
        call->getDataSet(dm.tbTiposDoc, nullptr, QStringLiteral("TiposDoc"), false);
    }
    fillWithCodes(AForm, "edPrefijos", *dm.tbPrefijos, kPrefixItems);
    fillWithCodes(AForm, "edTiposDocs", *dm.tbTiposDoc, kTypeItems);
}

// Each ticked entry as ", '" + text + "' ", the first character dropped: " 'A' , 'B' ".
// A quote inside a text is doubled, so the server reads it as data.
QString spacedQuoted(const QStringList& AItems)
{
    QString out;
    for (QString item : AItems)
        out += QStringLiteral(", '") + item.replace(QLatin1Char('\''), QStringLiteral("''")) + QStringLiteral("' ");
    return out.mid(1);
}

void fillListingParams(ReportLauncherForm& AForm, TClientDataSet& AParams)
{
    const int sistema = choice(AForm, "cbSistema").ItemIndex();
    BooksChoice::remember(sistema);
    AParams.FieldByName(QStringLiteral("Sistema"))->SetAsInteger(sistema);
    auto* tipos = qobject_cast<CheckComboBox*>(AForm.control(QStringLiteral("edTiposDocs")));
    QStringList codes, names;
    if (tipos)
        codes = tipos->checkedValues();
    for (int i = 0; tipos && i < tipos->ItemCount(); ++i)
        if (tipos->Checked(i))
            names << tipos->itemText(i);
    const QString tiposDoc = spacedQuoted(codes);
    const QString nomTipoDoc = spacedQuoted(names);
    // A list longer than its field would reach the server cut inside a code.
    TField* tiposField = AParams.FieldByName(QStringLiteral("TiposDoc"));
    if (tiposDoc.size() > tiposField->Size())
        AForm.refuse(tipos, tooManyItemsText(QStringLiteral("Tipo Documento")));
    tiposField->SetAsString(tiposDoc);
    AParams.FieldByName(QStringLiteral("NomTipoDoc"))->SetAsString(nomTipoDoc);
    const ImageComboBox& informe = choice(AForm, "cbInforme");
    AParams.FieldByName(QStringLiteral("TipoInf"))->SetAsInteger(listingOf(AForm));
    AParams.FieldByName(QStringLiteral("Informe"))->SetAsString(informe.currentText());
}

// "TT-N" of the voucher and, when there is one, of the document it crosses.
void numberDocuments(ReportLauncherForm&, TClientDataSet& ARow)
{
    ARow.FieldByName(QStringLiteral("NumeroDoc"))
        ->SetAsString(ARow.FieldByName(QStringLiteral("TipoDocId"))->AsString() + QLatin1Char('-') +
                      ARow.FieldByName(QStringLiteral("Documento"))->AsString());
    TField* tipoAf = ARow.FindField(QStringLiteral("TipoDocAf"));
    if (tipoAf && !tipoAf->AsString().isEmpty()) {
        TField* docAf = ARow.FindField(QStringLiteral("DocumentoAf"));
        ARow.FieldByName(QStringLiteral("NumeroDocAf"))
            ->SetAsString(tipoAf->AsString() + QLatin1Char('-') + (docAf ? docAf->AsString() : QString()));
    }
}

const ReportSpec kListado{
    .formClass = QStringLiteral("TfrmStatutoryBooksLDoc"),
    .caption = QStringLiteral("Listado de Comprobantes"),
    .title = QStringLiteral("Listado de Comprobantes"),
    .module = QStringLiteral("STATUTORYBOOKS"),
    .program = ReportProgram::Suffix,
    .programSuffix = QStringLiteral("LDOC"),
    .dataModule = [](QObject* AOwner) -> ModuleData* { return new TdmStatutoryBooks(AOwner); },
    .dates = {.after = QStringLiteral("edTiposDocs"),
              .fromLabel = QStringLiteral("Fecha &Inicial :"),
              .toLabel = QStringLiteral("Fecha &Final :"),
              .preset = DatePreset::CurrentMonth,
              .send = DateSend::WhenSet},
    .fields = {prefixList(),
               {.objectName = QStringLiteral("edTiposDocs"),
                .kind = ReportFieldKind::CheckList,
                .label = QStringLiteral("Ti&po Documento :"),
                .emptyText = QStringLiteral("Todos los Prefijos")},
               {.objectName = QStringLiteral("cbInforme"),
                .kind = ReportFieldKind::Choice,
                .label = QStringLiteral("&Informe :"),
                .items = {{QStringLiteral("1"), QStringLiteral("Listado de Documentos")},
                          {QStringLiteral("2"), QStringLiteral("Detalle de Asientos")}},
                .initial = QStringLiteral("1")},
               {.objectName = QStringLiteral("cbSistema"), .kind = ReportFieldKind::Choice, .label = QStringLiteral("&Contabilidad :")}},
    .query = {.method = QStringLiteral("getInformeListadoDocumentos"),
              .serverClass = QStringLiteral("TContableInf"),
              .fieldsTemplate = QStringLiteral("tbDocsFld"),
              .index = QStringLiteral("FechaDoc;TipoDocId;Documento")},
    .print = {.code = QStringLiteral("STATUTORYBOOKSDOC")},
    .result = {.formClass = kDLis,
               .underProgram = true,
               .objects = {{QStringLiteral("Informe"), QStringLiteral("tbInforme")},
                           {QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")},
                           {QStringLiteral("Params"), QStringLiteral("tbParams")}}},
    .mainButton = MainButton::Preview,
    .focus = QStringLiteral("edPrefijos"),
    .runFocus = QStringLiteral("edFechaIni"),
    .afterCreate = createPanel,
    .fillParams = fillListingParams,
    .computeRow = numberDocuments,
    .queryMethod =
        [](ReportLauncherForm& AForm) {
            return listingOf(AForm) == ByEntry ? QStringLiteral("getInformeListadoAsientos") : QStringLiteral("getInformeListadoDocumentos");
        },
    .printCode =
        [](ReportLauncherForm& AForm) {
            return listingOf(AForm) == ByEntry ? QStringLiteral("STATUTORYBOOKSLDOC") : QStringLiteral("STATUTORYBOOKSDOC");
        },
    .resultClass = [](ReportLauncherForm& AForm) { return listingOf(AForm) == ByEntry ? kDAsi : kDLis; },
};
QUORLA_REGISTER_REPORT_LAUNCHER(kListado);

// ---------------------------------------------------------------- data views

const QString kAmounts = QStringLiteral("#,0.00;-#,0.00;#");

ReportColumn amount(const char* AField, const char* ACaption)
{
    return {.field = QLatin1String(AField), .caption = QString::fromUtf8(ACaption), .width = 110, .format = kAmounts,
            .footer = ReportSummary::Sum, .summaryFormat = kAmounts, .align = Qt::AlignRight | Qt::AlignVCenter};
}

// The books' pairs of amounts as the run asked them (0 the first, 1 the second, 2 both),
// the second pair named as the session names its books.
void booksColumns(ReportResultGridForm& AForm, const char* ADebit, const char* ACredit)
{
    TClientDataSet* params = AForm.object(QStringLiteral("Params"));
    const int sistema = params && params->Active() && !params->IsEmpty() ? params->FieldByName(QStringLiteral("Sistema"))->AsInteger() : 0;
    const bool fiscal = BooksChoice::fiscalNames(AForm.dmData());
    for (const char* field : {ADebit, ACredit})
        if (GridColumn* c = AForm.column(QLatin1String(field)))
            c->setVisible(sistema == 0 || sistema == 2);
    const std::pair<const char*, const char*> second[] = {{"DebitoNIF", "Débito"}, {"CreditoNIF", "Crédito"}};
    for (const auto& [field, caption] : second) {
        GridColumn* c = AForm.column(QLatin1String(field));
        if (!c)
            continue;
        c->setVisible(sistema == 1 || sistema == 2);
        c->setCaption(QString::fromUtf8(caption) + (fiscal ? QStringLiteral(" FISCAL") : QStringLiteral(" NIIF")));
    }
}

ReportColumn hidden(const char* AField)
{
    return {.field = QLatin1String(AField), .caption = QLatin1String(AField), .hidden = true};
}

const ReportGridSpec kListadoDocumentos{
    .formClass = kDLis,
    .caption = QStringLiteral("Listado de Comprobantes"),
    .columns = {{.field = QStringLiteral("NumeroDoc"), .caption = QStringLiteral("Documento")},
                {.field = QStringLiteral("FechaDoc"), .caption = QStringLiteral("Fecha"), .format = QStringLiteral("dd/mm/yyyy")},
                {.field = QStringLiteral("NumeroNit"), .caption = QStringLiteral("Nit")},
                {.field = QStringLiteral("NombreTerc"), .caption = QStringLiteral("Nombre"), .width = 200},
                {.field = QStringLiteral("Descripcion"), .caption = QStringLiteral("Descripción"), .width = 240},
                amount("Debitos", "Débitos"),
                amount("Creditos", "Créditos"),
                amount("DebitoNIF", "Débito NIIF"),
                amount("CreditoNIF", "Crédito NIIF"),
                hidden("TipoDocId"),
                hidden("Documento")},
    .excelName = QStringLiteral("Listado_Documentos"),
    .toolbarCaption = QStringLiteral("Listado de Comprobantes"),
    .sumFormat = kAmounts,
    .showFooter = true,
    .links = {voucherLink(QStringLiteral("tvDatosNumeroDoc"))},
    .afterCreate = [](ReportResultGridForm& AForm) { booksColumns(AForm, "Debitos", "Creditos"); },
};
QUORLA_REGISTER_REPORT_GRID(kListadoDocumentos);

const ReportGridSpec kListadoAsientos{
    .formClass = kDAsi,
    .caption = QStringLiteral("Listado de Asientos"),
    .columns = {{.field = QStringLiteral("NumeroDoc"), .caption = QStringLiteral("Documento")},
                {.field = QStringLiteral("FechaDoc"), .caption = QStringLiteral("Fecha"), .format = QStringLiteral("dd/mm/yyyy")},
                {.field = QStringLiteral("CuentaId"), .caption = QStringLiteral("Cuenta")},
                {.field = QStringLiteral("NombreCuenta"), .caption = QStringLiteral("Nombre de la Cuenta"), .width = 200},
                {.field = QStringLiteral("NumeroNit"), .caption = QStringLiteral("Tercero")},
                {.field = QStringLiteral("NombreTerc"), .caption = QStringLiteral("Nombre del Tercero"), .width = 200},
                {.field = QStringLiteral("Descripcion"), .caption = QStringLiteral("Descripción"), .width = 240},
                amount("Debito", "Débito"),
                amount("Credito", "Crédito"),
                amount("DebitoNIF", "Débito NIIF"),
                amount("CreditoNIF", "Crédito NIIF"),
                {.field = QStringLiteral("CodigoProy"), .caption = QStringLiteral("C.Costo")},
                {.field = QStringLiteral("NombreProy"), .caption = QStringLiteral("Centro de Costo"), .width = 160},
                {.field = QStringLiteral("NumeroDocAf"), .caption = QStringLiteral("Doc. Cruce")},
                {.field = QStringLiteral("Vencimiento"), .caption = QStringLiteral("Vencimiento"), .format = QStringLiteral("dd/mm/yyyy")},
                hidden("TipoDocId"),
                hidden("Documento")},
    .excelName = QStringLiteral("Listado_Asientos"),
    .toolbarCaption = QStringLiteral("Listado de Asientos"),
    .sumFormat = kAmounts,
    .showFooter = true,
    .links = {voucherLink(QStringLiteral("tvDatosNumeroDoc"))},
    .afterCreate = [](ReportResultGridForm& AForm) { booksColumns(AForm, "Debito", "Credito"); },
};
QUORLA_REGISTER_REPORT_GRID(kListadoAsientos);

} // namespace voucherlisting
