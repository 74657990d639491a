#include "accounting/accountstatement/AccountStatementPanel.h"

#include "accounting/receivablescommon/ReceivablesFields.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QLabel>

namespace AccountStatementPanel {

using namespace ReceivablesFields;

SpecList<ReportField> filters()
{
    return {thirdParty("edTerceroId", "&Cliente :", "TerceroId", "NumeroNit", "NombreTerc", "",
                       QStringLiteral("El Número de Identificación especificado no es válido")),
            fiscalId(), city()};
}

ReportDates period()
{
    return {.after = "edCiudadId",
            .fromLabel = "Periodo Desde :",
            .toLabel = "Hasta :",
            .preset = DatePreset::CurrentMonth,
            .send = DateSend::WhenSet,
            .fromMissing = "",
            .toMissing = ""};
}

ReportPrint print(const char* ACode)
{
    return {.code = QLatin1String(ACode),
            .datasets = {{.userName = "Informe", .dataset = "tbInforme", .slot = "dbDatos1"},
                         {.userName = "Empresa", .dataset = "tbEmpresa"},
                         {.userName = "Datos3", .dataset = "tbParams", .slot = "dbDatos3"}}};
}

void create(ReportLauncherForm& AForm, const Captions& ACustomers, const Captions& ASuppliers, const Captions& AStored)
{
    TdmBase* session = AForm.dmData();
    if (session)
        AForm.dmPrint->setServerConn(&AForm.svrCont(), session->getEmpresaId());
    if (QLabel* l = captionOf(AForm, QStringLiteral("edTerceroId")))
        l->setObjectName(QStringLiteral("ttTerceroId"));
    if (QLabel* l = captionOf(AForm, QStringLiteral("dbNitTercero")))
        l->setObjectName(QStringLiteral("lbNitTer"));
    showRow(AForm, QStringLiteral("dbNitTercero"), session && session->sessionFlag(QStringLiteral("IndNumNit")));

    const bool customers = AForm.FInforme == QLatin1String("CC");
    const bool suppliers = AForm.FInforme == QLatin1String("CP");
    const Captions& c = customers ? ACustomers : suppliers ? ASuppliers : AStored;
    AForm.setCaption(QString::fromUtf8(c.caption));
    AForm.tsInforme->setCaption(QString::fromUtf8(c.tab));
    captionOf(AForm, QStringLiteral("edTerceroId"))->setText(QString::fromUtf8(c.tercero));
    if (customers || suppliers) {
        const QDate hoy = naive::today().date();
        AForm.edFechaIni->setEditValue(naive::dateTime(hoy.addDays(-30)));
        AForm.edFechaFin->setEditValue(naive::dateTime(hoy));
    }
}

void fillParams(ReportLauncherForm& AForm, TClientDataSet& AParams)
{
    AParams.FieldByName(QStringLiteral("Alcance"))->SetAsString(AForm.FInforme);
}

void resultLines(ReportLauncherForm& AForm, StringList& ALines)
{
    ALines.add(QStringLiteral("Alcance=") + AForm.FInforme);
}

QString thirdPartyCaption(ReportLauncherForm& AForm)
{
    QLabel* l = captionOf(AForm, QStringLiteral("edTerceroId"));
    return l ? l->text().remove(QLatin1Char('&')) : QString();
}

} // namespace AccountStatementPanel
