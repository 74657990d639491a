// "Exportar Ventas": the sales invoices (scope "FV", the default) or the inventory notes
// (scope "NI", from the menu's "Alcance" line) of a period as the one file the server
// builds for the outside accounting package, saved in the program's Temp folder
// ("Plano_Ven_<n>.txt" or "Plano_Nota_<n>.csv") and opened with its program.
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/catalog/ServerFiles.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "health/accountingexport/TnsPanel.h"
#include "health/accountingexport/dmAccountingExportUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/PageControl.h"

#include <QLabel>

namespace salesexport {

struct Scope {
    QString caption, tab, typeLabel, numberLabel;
};

Scope scopeOf(const QString& AAlcance)
{
    if (AAlcance == QStringLiteral("FV"))
        return {QStringLiteral(" Exportar Ventas"), QStringLiteral(" Exportar Ventas "), QStringLiteral("Tipo Factura :"),
                QStringLiteral("Factura Nro :")};
    if (AAlcance == QStringLiteral("NI"))
        return {QStringLiteral(" Exportar Notas de Inventario"), QStringLiteral(" Exportar Notas de Inventario "),
                QStringLiteral("Tipo Nota :"), QStringLiteral("Nota Nro :")};
    return {QStringLiteral("Exportar Ventas"), QStringLiteral(" Exportar Ventas "), QStringLiteral("Tipo Factura :"),
            QStringLiteral("Factura Nro :")};
}

extern const ReportSpec kSalesExport;

class TfrmAccountingExportEVta : public ReportLauncherForm {
public:
    explicit TfrmAccountingExportEVta(QObject* AOwner = nullptr) : ReportLauncherForm(kSalesExport, AOwner) {}

    QString FAlcance;

    void doCreateForm(StringList& AParams) override
    {
        FAlcance = AParams.values(QStringLiteral("Alcance")).toUpper();
        if (FAlcance.isEmpty())
            FAlcance = QStringLiteral("FV");
        ReportLauncherForm::doCreateForm(AParams);
    }

protected:
    void afterCreate() override
    {
        MostrarDatos();
        TnsPanel::loadDocumentTypes(*this, *TnsPanel::dm(*this).tbTrabajo, FAlcance);
        Action* generate = addOwnAction(QStringLiteral("acGenerar"), QStringLiteral("Generar Archivo"),
                                        QStringLiteral("save"), [this](ReportLauncherForm&) { btAceptarClick(); });
        TnsPanel::replaceMainButton(*this, generate);
    }

private:
    // The captions of the scope.
    void MostrarDatos()
    {
        const Scope s = scopeOf(FAlcance);
        setCaption(s.caption);
        tsInforme->setCaption(s.tab);
        if (auto* type = findChild<QLabel*>(QStringLiteral("lbTipoDocIdCap"))) {
            type->setObjectName(QStringLiteral("lbTipoF"));
            type->setText(s.typeLabel);
        }
        if (auto* number = findChild<QLabel*>(QStringLiteral("lbNumDocCap"))) {
            number->setObjectName(QStringLiteral("lbFacNum"));
            number->setText(s.numberLabel);
        }
    }

    void btAceptarClick()
    {
        TnsPanel::writeParams(*this);
        TdmAccountingExport& d = TnsPanel::dm(*this);
        const bool notes = FAlcance == QStringLiteral("NI");
        TnsPanel::Body body;
        {
            TTCPClientCall call(svrCont(), notes ? QStringLiteral("generarNotaInv") : QStringLiteral("generarPlanoVentas"),
                                QStringLiteral("TTNS"));
            call->AddParam(QStringLiteral("Params"), d.tbParams);
            takeReplyTable(call.client(), d.tbTrabajo);
            call->getStream(body.buffer, notes ? QStringLiteral("PlanoNota") : QStringLiteral("PlanoVen"));
        }
        GenerarPlanoCargue(body.bytes, notes);
    }

    // The file in Temp, opened with its program.
    static void GenerarPlanoCargue(const QByteArray& ABytes, bool ANotes)
    {
        const QString file = ServerFiles::saveAsNew(ABytes, QString(),
                                                    ANotes ? QStringLiteral("Plano_Nota") : QStringLiteral("Plano_Ven"),
                                                    ANotes ? QStringLiteral("csv") : QStringLiteral("txt"));
        if (!DesktopService::instance().openDocument(file))
            DesktopService::instance().revealInFileManager(file);
    }
};

const ReportSpec kSalesExport{
    .formClass = "TfrmAccountingExportEVta",
    .caption = "Exportar Ventas",
    .title = " Exportar Ventas ",
    .module = "ACCOUNTINGEXPORT",
    .library = kAccountingExportLibrary,
    .dataModule = accountingExportData,
    .dates = TnsPanel::period(QStringLiteral("edNumDoc"), DateSend::Day),
    .fields = {TnsPanel::site(), TnsPanel::documentTypes(), TnsPanel::documentNumber()},
    .query = {.target = "tbTrabajo", .fieldsTemplate = "", .company = ""},
    .focus = "dbSede",
    .load = [](ReportLauncherForm&) {},
    // Nothing is printed: the one button saves the file.
    .printCode = [](ReportLauncherForm&) { return QString(); },
};

QUORLA_REGISTER_FORM(TfrmAccountingExportEVta);

} // namespace salesexport
