#include "budget/common/BudgetPrintDialog.h"

#include "budget/common/BudgetDocSpec.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/reportprinting/PrintBinding.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"

#include <QToolButton>

BudgetPrintDialog::BudgetPrintDialog(const BudgetDocSpec& ASpec, const QString& ACode, const QString& ACaption,
                                     DataFactory AMakeData, QObject* AOwner)
    : PrintOutputDialog(ASpec.printPage,
                        ACode == ASpec.reportSol && !ASpec.printSolItem.isEmpty() ? ASpec.printSolItem : ASpec.printItem, AOwner),
      FSpec(ASpec), FCode(ACode), FMakeData(AMakeData)
{
    setCaption(ACaption);
    lbDocumento = addHeader(FSpec.printDocLabel, QStringLiteral("lbDocumento"));
    for (const BudgetPrintLabel& l : FSpec.printLabels)
        labels << addHeader(l.caption, l.name);
    // The button itself may preview instead of printing.
    if (FSpec.printButtonTag != 0)
        acImprimir->setExecuteHandler([this](Action&) { runOutput(FSpec.printButtonTag); });
}

BudgetPrintDialog::~BudgetPrintDialog() = default;

void BudgetPrintDialog::doCreateForm(StringList& AParams)
{
    dmPrint = new TdmPrint(this);
    dmLocal = FMakeData(this);
    TdmBase* session = dmData();
    if (!session)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    dmLocal->setConexion(*session);
    dmPrint->setServerConn(dmLocal->svrCont, session->getEmpresaId());
    checkDesignRight(FSpec.library);
    TClientDataSet* doc = dmLocal->dataset(QStringLiteral("tbDocumento"));
    {
        TTCPClientCall call(*dmLocal->svrCont, FSpec.mPrint, FSpec.serverClass);
        call->AddParam(QStringLiteral("Vigencia"), AParams.values(QStringLiteral("Vigencia")).trimmed().toInt());
        call->AddParam(FSpec.keyField, AParams.values(FSpec.keyField).trimmed().toInt());
        call->getDataSet(doc, nullptr, QStringLiteral("result"), true);
        call->getDataSet(dmLocal->dataset(QStringLiteral("tbDetalle")), dmLocal->dataset(QStringLiteral("tbDocsFld")),
                         QStringLiteral("Detalle"), false);
        call->getDataSet(dmLocal->dataset(QStringLiteral("tbEmpresa")), nullptr, QStringLiteral("Empresa"), false);
        for (const BudgetPrintSide& side : FSpec.printSides)
            call->getDataSet(dmLocal->dataset(side.dataset), dmLocal->dataset(QStringLiteral("tbDocsFld")), side.member, false);
    }
    QString fecha;
    if (TField* f = doc->Active() && !doc->IsEmpty() ? doc->FindField(QStringLiteral("FechaDoc")) : nullptr; f && !f->IsNull())
        fecha = FormatDateTime(QStringLiteral("dd/mm/yyyy"), f->AsDateTime());
    lbDocumento->setText(FormHelpers::fieldText(doc, FSpec.keyField) + QStringLiteral(" del ") + fecha);
    for (qsizetype i = 0; i < labels.size(); ++i)
        labels[i]->setText(FormHelpers::fieldText(doc, FSpec.printLabels[i].field));
    setFocusCtl(btImprimir);
}

void BudgetPrintDialog::imprimir(int ATag)
{
    // Header, lines, the member's further members, then the company.
    QList<PrintDataSet> datasets{{.userName = "Documento", .dataset = "tbDocumento", .slot = "dbDatos1"},
                                 {.userName = "Detalle", .dataset = "tbDetalle", .slot = "dbDatos2"}};
    for (const BudgetPrintSide& side : FSpec.printSides)
        datasets.append({.userName = side.userName, .dataset = side.dataset, .slot = side.slot});
    datasets.append({.userName = "Empresa", .dataset = "tbEmpresa", .slot = "dbEmpresa"});
    const PrintBinding binding{.code = FCode, .datasets = datasets};
    runPrintBinding(*dmPrint, binding, [this](const QString& name) { return dmLocal->dataset(name); }, ATag,
                    sessionDesignOptions(*this, FSpec.library));
}
