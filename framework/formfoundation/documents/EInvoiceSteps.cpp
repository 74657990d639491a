#include "framework/formfoundation/documents/EInvoiceSteps.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/iniFilesUnt.h"
#include "framework/formfoundation/catalog/ServerFiles.h"
#include "framework/formfoundation/documents/DocumentListForm.h"
#include "framework/formfoundation/documents/SelectionDataset.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/MessageService.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"

#include <QRegularExpression>
#include <QUrl>

EInvoiceSpec::~EInvoiceSpec() = default;

namespace {

const QList<TFieldDef> kKeyFields{TFieldDef(QStringLiteral("TipoDocId"), ftString, 4),
                                  TFieldDef(QStringLiteral("Documento"), ftLargeint)};

std::unique_ptr<SelectionDataset> selectedKeys(DocumentListForm& AList)
{
    auto docs = std::make_unique<SelectionDataset>(QStringLiteral("Documentos"), kKeyFields);
    docs->fill(*AList.tvDatos, SelectionDataset::Order::Selected);
    return docs;
}

QString keyOf(SelectionDataset& ADocs)
{
    return ADocs.FieldByName(QStringLiteral("TipoDocId"))->AsString() + QLatin1Char('_') +
           QString::number(ADocs.FieldByName(QStringLiteral("Documento"))->AsLargeInt());
}

} // namespace

QString EInvoiceSteps::downloadName(const QString& AScope, SelectionDataset& ADocs)
{
    if (!ADocs.Active() || ADocs.IsEmpty())
        return QString();
    ADocs.First();
    const QString first = keyOf(ADocs);
    ADocs.Last();
    return QStringLiteral("docs_") + AScope + QLatin1Char('_') + first + QLatin1Char('_') + keyOf(ADocs);
}

QString EInvoiceSteps::lookupAddress(const QString& AHost, const QString& ACufe)
{
    const QString host = AHost.trimmed();
    // A host name alone: letters, digits, dots and hyphens, an optional port.
    static const QRegularExpression plainHost(QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?(:[0-9]{1,5})?$"));
    if (host.isEmpty() || !plainHost.match(host).hasMatch())
        return QString();
    return QStringLiteral("https://") + host + QStringLiteral("/document/searchqr?documentkey=") +
           QString::fromLatin1(QUrl::toPercentEncoding(ACufe.trimmed()));
}

QString EInvoiceSteps::lookupHost()
{
    return getIniParam(QStringLiteral("DIAN"), QStringLiteral("HostConsulta"), getProgramIniFile(), QString()).trimmed();
}

const QString& EInvoiceSteps::noHostMessage()
{
    static const QString text = QStringLiteral("No se ha configurado la dirección de consulta de facturas de la DIAN");
    return text;
}

void EInvoiceSteps::selectionStep(DocumentListForm& AList, const QString& ACls, const QString& AMethod)
{
    std::unique_ptr<SelectionDataset> docs = selectedKeys(AList);
    if (docs->IsEmpty())
        return;
    TClientDataSet reply;
    AList.selectionCall(ACls, AMethod, *docs, reply, true, true);
}

void EInvoiceSteps::notify(DocumentListForm& AList, const EInvoiceSpec& ASpec)
{
    TClientDataSet reply;
    const QString event = ASpec.tacitEvent;
    AList.rowCall(ASpec.cls, QStringLiteral("NotificarEventoFactura"),
                  [&AList, event](TTCPClient& c) {
                      AList.addKeyParams(c);
                      c.AddParam(QStringLiteral("Evento"), event);
                  },
                  reply);
}

void EInvoiceSteps::download(DocumentListForm& AList, const EInvoiceSpec& ASpec)
{
    std::unique_ptr<SelectionDataset> docs = selectedKeys(AList);
    if (docs->IsEmpty())
        return;
    const QString name = downloadName(ASpec.scope ? ASpec.scope() : QString(), *docs);
    QString file;
    {
        TTCPClientCall call(AList.connection(), QStringLiteral("DescargarFacturasDIAN"), ASpec.cls);
        call->AddParam(QStringLiteral("Documentos"), docs.get());
        file = ServerFiles::downloadAsNew(call.client(), name, QStringLiteral("zip"), QStringLiteral("Archivo"), true, false);
    }
    if (!file.isEmpty())
        DesktopService::instance().revealInFileManager(file);
}

void EInvoiceSteps::openLookup(DocumentListForm& AList, const EInvoiceSpec& ASpec)
{
    const QString address = lookupAddress(ASpec.host ? ASpec.host() : lookupHost(), AList.text(QStringLiteral("CUFE")));
    if (address.isEmpty()) {
        ShowMessage(noHostMessage());
        return;
    }
    DesktopService::instance().openUrl(address);
}

SpecList<ActionRow> EInvoiceSteps::rows(DocumentListForm& AList, const EInvoiceSpec& ASpec)
{
    DocumentListForm* list = &AList;
    const auto response = [list] { return list->text(QStringLiteral("Response")); };
    const auto unsigned_ = [response] { return response().isEmpty(); };
    const auto step = [list, cls = ASpec.cls](const char* AMethod) {
        return [list, cls, method = QString::fromLatin1(AMethod)] { selectionStep(*list, cls, method); };
    };
    return {{.name = "acFirmarPresentar",
             .caption = ASpec.signAndPresent,
             .keys = {Qt::CTRL | Qt::Key_D},
             .needs = Needs::Rows,
             .states = {"CE"},
             .when = unsigned_,
             .run = step("PresentarFacturasDIAN")},
            {.name = "acFirmar", .caption = ASpec.sign, .needs = Needs::Rows, .states = {"CE"}, .when = unsigned_,
             .run = step("FirmarFacturasDIAN")},
            {.name = "acPresentar",
             .caption = ASpec.present,
             .keys = {Qt::CTRL | Qt::ALT | Qt::Key_F2},
             .needs = Needs::Rows,
             .states = {"CE"},
             .when = [response] { return response() == QLatin1String("100"); },
             .run = step("EnviarFacturasDIAN")},
            {.name = "acVerificar",
             .caption = ASpec.verify,
             .needs = Needs::Rows,
             .states = {"CE"},
             .when =
                 [response] {
                     const QString r = response();
                     return r == QLatin1String("150") || r == QLatin1String("200") || r == QLatin1String("7200002");
                 },
             .run = step("VerificarFacturasDIAN")},
            // The receipt of the goods ("B") is the last event the row shows.
            {.name = "acNotificar",
             .caption = ASpec.notify,
             .needs = Needs::Row,
             .when = [list] { return list->text(QStringLiteral("ResponseTxt")).contains(QLatin1String("B)")); },
             .run = [list, ASpec] { notify(*list, ASpec); }},
            {.name = "acVerDIAN",
             .caption = ASpec.lookup,
             .needs = Needs::Row,
             .when = [list] { return !list->text(QStringLiteral("CUFE")).trimmed().isEmpty(); },
             .run = [list, ASpec] { openLookup(*list, ASpec); }},
            {.name = "acDescargar",
             .caption = ASpec.download,
             .needs = Needs::Rows,
             .when = [response] { return response() == QLatin1String("7200002"); },
             .run = [list, ASpec] { download(*list, ASpec); }}};
}
